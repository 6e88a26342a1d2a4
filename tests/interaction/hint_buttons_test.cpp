/*
 * Calls the handlers of the upgrade, fire and close hint buttons directly and checks what they
 * change in the map. The handlers are given a null control and find their building through
 * IsSelected, so the tests steer them by setting and clearing that flag. A refused press answers
 * with a screen effect, which is turned into a short string for comparing. An accepted press is
 * read back from the building, the wood in store and the units.
 */
#include "tests/interaction/hint_button_fixture.h"

#include <string>

#include "game/effects/text_effects.h"
#include "interaction/hint_buttons.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "world/effects/resource_effects.h"

namespace {

class HintButtonsTest : public hint_button_test::HintButtonTest {
protected:
    void SetUp() override {
        HintButtonTest::SetUp();
        noPath_ = Text(334, "NO_PATH_MESSAGE_TEXT");
        noCityHall_ = Text(324, "SHOP_MENU_BTN_HINT_NO_CITY_HALL1");
        lowCapacity_ = Text(326, "LOW_UNIT_CAPACITY_BUILD1");
        noBuilder_ = Text(253, "NO_BUILDER_MESSAGE_TEXT");
    }
    // What a refused press put up: "text <id>", "missing <amounts>", or "nothing".
    std::string Refuse() {
        // The effects of the previous call are freed and the list emptied, so what is counted
        // below comes from this one call.
        for (int32_t k = 0; k < map_.EffectLists.ScreenEffects.count; ++k) delete map_.EffectLists.ScreenEffects[k];
        map_.EffectLists.ScreenEffects.Clear();
        OnHintUpgradeRefused(nullptr);
        if (map_.EffectLists.ScreenEffects.count == 0) return "nothing";
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
        if (auto* text = dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[0]))
            return "text " + std::to_string(text->textIndex);
        std::string out = "missing";
        if (auto* missing = dynamic_cast<CResourceEffectText*>(map_.EffectLists.ScreenEffects[0]))
            for (int32_t k = 0; k < missing->row.elements.count; ++k)
                out += " " + std::string(missing->row.elements[k]->text.begin(), missing->row.elements[k]->text.end());
        return out;
    }
    std::string TextOf(int32_t id) const { return "text " + std::to_string(id); }

    int32_t noPath_ = -1, noCityHall_ = -1, lowCapacity_ = -1, noBuilder_ = -1;
};

TEST_F(HintButtonsTest, ARefusalSaysTheFirstReasonThatApplies) {
    // 5 wood is short of both prices: a repair costs 40 / 4 = 10 and leaves 5 missing, level 1
    // costs 80 and leaves 75. Where a case expects a text instead, its reason is found before the
    // shortage.
    map_.Economy.Resources[9]->Stock = 5;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string expected;
    };
    const Case cases[] = {
        {"a blocked plot", [&] { map_.Grid.GetEllement(5, 20)->Blocked = 1; }, TextOf(noPath_)},
        {"no city hall", [&] { map_.Records.TypeCounts[6]->Count = 0; }, TextOf(noCityHall_)},
        {"damaged: a quarter of 40 less 5 in store", [&] { CBuildingTestAccess(*b_).Damaged = 1; }, "missing 5"},
        {"damaged, nobody idle",
         [&] {
             CBuildingTestAccess(*b_).Damaged = 1;
             builder_->WorkBuildingId = 99;
         },
         TextOf(noBuilder_)},
        // Two villagers would live where the village has room for one; the rules' population
        // maximum (2000) is far away.
        {"no room for the next level's workers", [&] { map_.Economy.UnitCapacity = 1; }, TextOf(lowCapacity_)},
        {"the next level: 80 less 5 in store", [] {}, "missing 75"},
        {"the next level, nobody idle", [&] { builder_->WorkBuildingId = 99; }, TextOf(noBuilder_)},
        {"no upgrade to be had", [&] { map_.Research.Sciences[0]->Progress = 0; }, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(Refuse(), c.expected);
        // Whatever the case has set is put back, so that its reason does not hide the one the next
        // case expects.
        map_.Grid.GetEllement(5, 20)->Blocked = 0;
        map_.Records.TypeCounts[6]->Count = 1;
        CBuildingTestAccess(*b_).Damaged = 0;
        builder_->WorkBuildingId = -1;
        map_.Economy.UnitCapacity = 5;
        map_.Research.Sciences[0]->Progress = 10;
    }
    b_->IsSelected = 0;
    // The blocked plot would give a text if a building were selected, so "nothing" shows that the
    // selection is needed first.
    map_.Grid.GetEllement(5, 20)->Blocked = 1;
    EXPECT_EQ(Refuse(), "nothing");  // no selected building
}

TEST_F(HintButtonsTest, APressRepairsOrUpgradesTheFirstSelectedBuilding) {
    // 200 wood pays for both jobs: the repair takes a quarter of 40 and leaves 190, the upgrade to
    // level 1 takes 80 and leaves 110.
    map_.Economy.Resources[9]->Stock = 200;
    AddUnit(0, {0, 0, 0, 0});  // a builder for each of the two jobs below
    AddUnit(0, {0, 0, 0, 0});
    auto* other = AddBuilding(workshop_, {0, 0, 0, 0}, 8, 20);
    other->Progress = 100.0f;
    other->IsSelected = 1;
    CBuildingTestAccess(*b_).Damaged = 1;
    OnHintUpgradePressed(nullptr);
    EXPECT_EQ(CBuildingTestAccess(*b_).Damaged, 0);
    EXPECT_EQ(b_->IsSelected, 0);
    EXPECT_FLOAT_EQ(b_->Progress, 75.0f);
    EXPECT_EQ(map_.Economy.Resources[9]->Stock, 190);
    EXPECT_EQ(other->Level, 0);

    OnHintUpgradePressed(nullptr);  // now the other one is the first selected
    EXPECT_EQ(other->Level, 1);
    EXPECT_EQ(other->IsSelected, 0);
    EXPECT_EQ(map_.Economy.Resources[9]->Stock, 110);
    EXPECT_EQ(map_.Milestones.JunkClearedOnce, 0);

    // Without the science no upgrade, unless a tutorial step forces it.
    map_.Research.Sciences[0]->Progress = 0;
    // The 110 wood left would pay the 80 for level 1, so it is the science that holds this press
    // back. The building then stays selected.
    b_->IsSelected = 1;
    OnHintUpgradePressed(nullptr);
    EXPECT_EQ(b_->Level, 0);
    EXPECT_EQ(b_->IsSelected, 1);
    BuildingTipLog tips;
    tips.SetActive("UPGRADE_2");
    OnHintUpgradePressed(nullptr);
    EXPECT_EQ(b_->Level, 1);
}

TEST_F(HintButtonsTest, TheTwoSpecialObjectsFinishTheirUpgradeAtOnce) {
    struct Case {
        int32_t index, type;
        bool atOnce;
    };
    // 110 and 111 share type code 38, yet only 110 is finished at once, so the type alone does not
    // decide it. The milestone is set for all three.
    for (const Case c : {Case{110, 38, true}, Case{111, 38, false}, Case{136, 39, true}}) {
        SCOPED_TRACE(c.index);
        // AddKindAt fills the table with null up to the index: from 112 entries, index 136 takes
        // 24 empty places first. An index already in the table is used as it is.
        const int32_t kind = c.index < map_.BuildingReg.BuildingDescs.count ? c.index : AddKindAt(c.index, c.type, 2);
        ASSERT_EQ(kind, c.index);
        b_->IsSelected = 0;
        // The remainders 2, 0 and 1 give 9, 3 and 6 as the first coordinate, which keeps the three
        // buildings apart.
        auto* b = AddBuilding(kind, {0, 0, 0, 0}, 3 + c.index % 3 * 3, 30);
        b->Progress = 100.0f;
        b->IsSelected = 1;
        map_.Milestones.JunkClearedOnce = 0;
        OnHintUpgradePressed(nullptr);
        EXPECT_EQ(b->Level, 1);
        EXPECT_EQ(map_.Milestones.JunkClearedOnce, 1);
        EXPECT_EQ(b->IsBuilt(), c.atOnce ? 1 : 0);
        b->IsSelected = 0;
    }
}

TEST_F(HintButtonsTest, TheFireAlarmTurnsTheWholeTribeToTheFire) {
    auto* burning = AddBuilding(workshop_, {0, 0, 0, 0}, 8, 20);
    burning->FireLevel = 10.0f;
    // The workshop from SetUp is selected too but does not burn, so the handler has to pass it
    // over to find this one.
    burning->IsSelected = 1;
    auto* fighter = AddUnit(1, {0, 0, 0, 0});
    fighter->Job = 4;
    fighter->Phase = 3;
    builder_->Job = 1;
    builder_->Phase = 2;
    CUnitTestAccess(*builder_).JobTimer = 50.0f;
    OnHintFireButton(nullptr);
    for (auto* u : {builder_, fighter}) EXPECT_EQ(u->FireBuildingId, burning->Id);
    EXPECT_EQ(builder_->Job, 4);
    EXPECT_EQ(builder_->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*builder_).JobTimer, 0.0f);
    EXPECT_EQ(builder_->nextActions, 1);
    EXPECT_EQ(fighter->Phase, 3);  // already at a fire: left as it is
    EXPECT_EQ(fighter->nextActions, 0);
    EXPECT_EQ(b_->IsSelected, 0);
    EXPECT_EQ(burning->IsSelected, 0);

    builder_->Job = 0;
    builder_->FireBuildingId = -1;
    // The other building keeps its fire level of 10 but is no longer selected: a fire outside the
    // selection raises no alarm.
    b_->IsSelected = 1;  // nothing selected burns: only the selection goes
    OnHintFireButton(nullptr);
    EXPECT_EQ(builder_->Job, 0);
    EXPECT_EQ(builder_->FireBuildingId, -1);
    EXPECT_EQ(b_->IsSelected, 0);
}

TEST_F(HintButtonsTest, TheCloseButtonEndsTheSelection) {
    builder_->Selected = 1;
    OnHintCloseButton(nullptr);
    EXPECT_EQ(b_->IsSelected, 0);
    EXPECT_EQ(builder_->Selected, 0);
    EXPECT_EQ(CUnitTestAccess(*builder_).WasSelected, 1);
}

}  // namespace
