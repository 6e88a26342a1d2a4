#include "tests/interaction/hint_button_fixture.h"

#include <string>

#include "interaction/hint_buttons.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/support/building_test_access.h"

namespace {

// Enough wood for the repair and the next level.
constexpr int32_t kWoodInStore = 200;

// The hint of an upgrade-type button below the selected workshop's panel.
class UpgradeButtonHintTest : public hint_button_test::HintButtonTest {
protected:
    void SetUp() override {
        HintButtonTest::SetUp();
        WriteTexts(
            "NOPATH=NOPATH\r\nNOHALL=NOHALL\r\nNOROOM=NOROOM\r\nNOSCIENCE=NOSCIENCE\r\nNOLAST=NOLAST\r\n"
            "UPGRADE=UPGRADE\r\nREPAIR=REPAIR\r\nNOBUILDER=NOBUILDER\r\nSHORT=SHORT OF\r\nWOOD=WOOD\r\n"
            "UPGRADE_NEEDS_ROAD_TEXT=THEN A ROAD\r\nUPGRADE_NEEDS_STONE_ROAD_TEXT=THEN A STONE ROAD\r\n");
        const std::pair<int32_t, const char*> texts[] = {{335, "NOPATH"},    {313, "NOHALL"},    {220, "NOROOM"},
                                                         {245, "NOSCIENCE"}, {300, "NOLAST"},    {36, "UPGRADE"},
                                                         {41, "REPAIR"},     {253, "NOBUILDER"}, {251, "SHORT"}};
        for (const auto& [entry, key] : texts) Text(entry, key);
        map_.Economy.Resources[9]->NameTextId = Text(-1, "WOOD");
        map_.Economy.Resources[9]->Stock = kWoodInStore;
        button_.x = 480;
        button_.y = 300;
        button_.width = 40;
        button_.height = 33;
        button_.hintAlpha = 1.0f;
        Frame();
    }
    // The text the hint drew, or "" for nothing.
    std::string Hint(float a = 1.0f) {
        EXPECT_EQ(DrawTipBuildingHints(&button_, a), 1);
        return TextOf(Quads());
    }
    // The level an upgrade of the workshop would give.
    CBuildingLevelDesc* NextLevel() { return map_.BuildingReg.BuildingDescs[b_->DescIndex]->Levels[b_->Level + 1]; }
    CControl button_;
};

TEST_F(UpgradeButtonHintTest, TheHintTellsWhatStandsInTheWayOrWhatTheActCosts) {
    BuildingTipLog tips;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string expected;
    };
    // A cost view: the title, then the one builder needed (its kind has no icon) and the wood;
    // under it what keeps a grey button from acting: no builder free, or the wood short by name.
    const Case cases[] = {
        {"an upgrade to be had", [] {}, "UPGRADE 180"},
        {"a blocked plot", [&] { map_.Grid.GetEllement(5, 20)->Blocked = 1; }, "NOPATH"},
        {"a blocked plot in the tutorial",
         [&] {
             map_.Grid.GetEllement(5, 20)->Blocked = 1;
             tips.SetActive("UPGRADE_2");
         },
         "NOPATH"},
        {"no city hall", [&] { map_.Records.TypeCounts[6]->Count = 0; }, "NOHALL"},
        {"damaged", [&] { CBuildingTestAccess(*b_).Damaged = 1; }, "REPAIR 110"},
        {"damaged, nobody idle",
         [&] {
             CBuildingTestAccess(*b_).Damaged = 1;
             builder_->WorkBuildingId = 99;
         },
         "REPAIR 110NOBUILDER"},
        {"damaged, 5 wood of the 10",
         [&] {
             CBuildingTestAccess(*b_).Damaged = 1;
             map_.Economy.Resources[9]->Stock = 5;
         },
         "REPAIR 110SHORT OF WOOD"},
        {"the next level, nobody idle", [&] { builder_->WorkBuildingId = 99; }, "UPGRADE 180NOBUILDER"},
        {"the next level, 5 wood of the 80", [&] { map_.Economy.Resources[9]->Stock = 5; }, "UPGRADE 180SHORT OF WOOD"},
        // A next level that asks for a road link the building lacks (a school's third level and
        // its stone road) works only once the road is laid: the hint says so beforehand.
        {"the next level needs a stone road it lacks", [&] { NextLevel()->AccessType = 2; },
         "UPGRADE 180THEN A STONE ROAD"},
        {"the next level needs a road it lacks", [&] { NextLevel()->AccessType = 1; }, "UPGRADE 180THEN A ROAD"},
        {"the next level needs a stone road, 5 wood of the 80",
         [&] {
             NextLevel()->AccessType = 2;
             map_.Economy.Resources[9]->Stock = 5;
         },
         "UPGRADE 180SHORT OF WOOD"},
        {"damaged, the next level needs a stone road",
         [&] {
             NextLevel()->AccessType = 2;
             CBuildingTestAccess(*b_).Damaged = 1;
         },
         "REPAIR 110"},
        {"no room for the workers", [&] { map_.Economy.UnitCapacity = 1; }, "NOROOM"},
        {"no room, but damaged",
         [&] {
             map_.Economy.UnitCapacity = 1;
             CBuildingTestAccess(*b_).Damaged = 1;
         },
         "REPAIR 110"},
        {"no science yet", [&] { map_.Research.Sciences[0]->Progress = 0; }, "NOSCIENCE"},
        {"no science for the last level",
         [&] {
             AddScience(16, false);
             b_->Level = 1;
             b_->Progress = 200.0f;
         },
         "NOLAST"},
        {"the last level", [&] { b_->Level = 2; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(Hint(), c.expected);
        map_.Grid.GetEllement(5, 20)->Blocked = 0;
        map_.Records.TypeCounts[6]->Count = 1;
        CBuildingTestAccess(*b_).Damaged = 0;
        b_->Level = 0;
        map_.Economy.UnitCapacity = 5;
        map_.Research.Sciences[0]->Progress = 10;
        builder_->WorkBuildingId = -1;
        map_.Economy.Resources[9]->Stock = kWoodInStore;
        NextLevel()->AccessType = 0;
        tips.SetActive(nullptr);
    }
    EXPECT_EQ(Hint(0.0f), "");
}

TEST_F(UpgradeButtonHintTest, DuringTheThreeTutorialStepsTheCostShowsWhateverElseIsMissing) {
    BuildingTipLog tips;
    map_.Records.TypeCounts[6]->Count = 0;
    map_.Research.Sciences[0]->Progress = 0;
    map_.Economy.UnitCapacity = 1;
    map_.Economy.Resources[9]->Stock = 0;  // the step pays: no shortfall is shown
    for (const char* tip : {"JUNK_REMOVE_4", "DAMAGE_2", "UPGRADE_2"}) {
        SCOPED_TRACE(tip);
        tips.SetActive(tip);
        EXPECT_EQ(Hint(), "UPGRADE 180");
    }
    tips.SetActive("DAMAGE_20");
    EXPECT_EQ(Hint(), "NOHALL");
}

}  // namespace
