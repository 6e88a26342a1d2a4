// The texts of the information panels over buildings and villagers: the level, state and work
// lines of a building, the builders' places, and what a villager is doing.
#include "tools/datagen/datagen.h"

namespace datagen {

std::u16string PanelGlobalTexts() {
    return u"BUILD_LEVEL_TEXT=Level %d\r\n"
           u"BUILD_FIRE_TEXT=It is burning!\r\n"
           u"BUILD_REPAIR_TEXT=It needs repair\r\n"
           u"BUILD_IN_RESOURCE_TEXT=Uses:\r\n"
           u"BUILD_OUT_RESOURCE_TEXT=Makes:\r\n"
           u"BUILD_NO_WORK_TEXT_1=A worker has walked off:\r\n"
           u"BUILD_NO_WORK_TEXT_2=there is no food in store\r\n"
           u"UNIT_NO_WORK_PLACE_00=No building site\r\n"
           u"UNIT_NO_WORK_PLACE_01=No work place\r\n"
           u"BUILDING_NO_UNIT_00=A builder's place is free\r\n"
           u"BUILDING_NO_UNIT_01=No residents\r\n"
           u"BUILDING_NO_UNIT_02=No workers\r\n"
           u"BUILDING_NO_UNIT_03=No farmers\r\n"
           u"BUILDING_NO_UNIT_04=No priests\r\n"
           u"BUILDING_ASSIGN_UNIT_00=Send a builder\r\n"
           u"BUILDING_ASSIGN_UNIT_01=Move a resident in\r\n"
           u"BUILDING_ASSIGN_UNIT_02=Send a worker\r\n"
           u"BUILDING_ASSIGN_UNIT_03=Send a farmer\r\n"
           u"BUILDING_ASSIGN_UNIT_04=Send a priest\r\n";
}

std::u16string PanelSectionTexts() {
    static const char16_t* const kDoing[41] = {u"Idle",
                                               u"Strolling",
                                               u"Going home",
                                               u"Looking for work",
                                               u"Resting",
                                               u"Walking to work",
                                               u"Working",
                                               u"Carrying goods",
                                               u"Fetching goods",
                                               u"Chopping wood",
                                               u"Gathering",
                                               u"Farming",
                                               u"Praying",
                                               u"Studying",
                                               u"Trading",
                                               u"Talking",
                                               u"Eating",
                                               u"Going to build",
                                               u"Building",
                                               u"Going to a site",
                                               u"Fighting a fire",
                                               u"Running from fire",
                                               u"Cheering",
                                               u"Afraid",
                                               u"Going to the altar",
                                               u"At the altar",
                                               u"Sleeping",
                                               u"Fishing",
                                               u"Mining",
                                               u"Hauling stone",
                                               u"Baking",
                                               u"Brewing",
                                               u"Weaving",
                                               u"Smithing",
                                               u"Selling",
                                               u"Buying",
                                               u"On strike",
                                               u"Leaving the village",
                                               u"Coming back",
                                               u"Waiting",
                                               u"Dancing"};
    std::u16string out = u"\r\n[UnitAction]\r\n";
    for (int32_t i = 0; i < 41; ++i) {
        out += u"UNIT_ACTION_";
        out += static_cast<char16_t>(u'0' + i / 10);
        out += static_cast<char16_t>(u'0' + i % 10);
        out += u"=";
        out += kDoing[i];
        out += u"\r\n";
    }
    return out;
}

}  // namespace datagen
