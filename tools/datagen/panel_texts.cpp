// The texts of the information panels over buildings and villagers: the level, state and work
// lines of a building, the builders' places, and what a villager is doing.
#include "tools/datagen/datagen.h"

namespace datagen {

// Gives bare KEY=text lines without a section header, so they belong to whatever section the
// caller has open. Each line, the last included, ends in CR LF, so more keys can follow directly.
// The numbers at the end of the BUILDING_NO_UNIT and BUILDING_ASSIGN_UNIT keys run in step: 00
// builder, 01 resident, 02 worker, 03 farmer, 04 priest. A new kind needs a line in both groups.
// The %d in the level text is the one place a number goes in; keep exactly one.
std::u16string PanelGlobalTexts() {
    return u"BUILD_LEVEL_TEXT=Level %d\r\n"
           u"BUILD_FIRE_TEXT=It is burning!\r\n"
           u"BUILD_REPAIR_TEXT=It needs repair\r\n"
           u"BUILD_NO_ROAD_TEXT=It needs a road to the City hall\r\n"
           u"BUILD_NO_STONE_ROAD_TEXT=It needs a stone road to the City hall\r\n"
           u"UPGRADE_NEEDS_ROAD_TEXT=Then it needs a road to the City hall\r\n"
           u"UPGRADE_NEEDS_STONE_ROAD_TEXT=Then it needs a stone road to the City hall\r\n"
           u"BUILD_IN_RESOURCE_TEXT=Uses each day:\r\n"
           u"BUILD_OUT_RESOURCE_TEXT=Makes each day:\r\n"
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

// Opens a section of its own, so it has to come after the last key meant for the section before
// it; anything appended behind it becomes part of UnitAction.
std::u16string PanelSectionTexts() {
    // Indexed by the status number a villager's steps set: 1 and 23 a strike for want of inputs
    // (at its work place, or without one), 12 the way into the store with what it made, 25 the
    // prayer at an altar, 5, 7 and 34 to 38 a wait for the inputs of its kind of work place.
    static const char16_t* const kDoing[41] = {u"Idle",
                                               u"On strike",
                                               u"Working",
                                               u"Looking for a building site",
                                               u"Looking for work",
                                               u"Waiting for goods",
                                               u"Looking for a tree",
                                               u"Waiting for goods",
                                               u"Walking to a tree",
                                               u"Fetching goods",
                                               u"Going to draw water",
                                               u"Carrying goods",
                                               u"Taking goods to the store",
                                               u"Carrying water",
                                               u"Chopping wood",
                                               u"Cutting up the tree",
                                               u"Drawing water",
                                               u"Going to build",
                                               u"Building",
                                               u"Going to a building site",
                                               u"Walking to work",
                                               u"Looking for water",
                                               u"Cheering",
                                               u"On strike",
                                               u"Going to the altar",
                                               u"Praying",
                                               u"Sleeping",
                                               u"Fishing",
                                               u"Mining",
                                               u"Hauling stone",
                                               u"Carrying water to a fire",
                                               u"Fighting a fire",
                                               u"Working",
                                               u"Selling",
                                               u"Waiting for goods",
                                               u"Waiting for goods",
                                               u"Waiting for goods",
                                               u"Waiting for goods",
                                               u"Waiting for goods",
                                               u"Waiting",
                                               u"Dancing"};
    // The leading line break leaves a blank line before the header, and keeps the header on a line
    // of its own even when the text before it lacks a final break.
    std::u16string out = u"\r\n[UnitAction]\r\n";
    // The bound repeats the size of kDoing and the two must change together. If the array is made
    // larger without a text for each new entry, the rest are null pointers, and appending one is
    // undefined behaviour.
    for (int32_t i = 0; i < 41; ++i) {
        out += u"UNIT_ACTION_";
        // Always two digits, so 7 gives UNIT_ACTION_07 and 38 gives UNIT_ACTION_38. This holds up
        // to 99; from 100 on the first character would no longer be a digit. The casts are needed
        // because adding an int to a char16_t yields an int.
        out += static_cast<char16_t>(u'0' + i / 10);
        out += static_cast<char16_t>(u'0' + i % 10);
        out += u"=";
        // The position in the array becomes the number in the key, so a text inserted or removed
        // in the middle shifts every later status to the wrong words. Repeated texts therefore
        // stay in place, each for its own number.
        out += kDoing[i];
        out += u"\r\n";
    }
    return out;
}

}  // namespace datagen
