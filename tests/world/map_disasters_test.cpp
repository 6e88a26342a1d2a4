// The world's disasters and the crowd's answers: the earthquake, the lightning strike, the random
// fire and damage, cheering, joy and fear, and the announcement of a found object.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/effects/lightning_effect.h"
#include "game/effects/text_effects.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/crowd_reactions.h"
#include "world/effects/card_effects.h"
#include "world/map_disasters.h"
#include "world/map_update.h"
#include "world/records/object_desc.h"
#include "world/rule_constants.h"

// The map has 8 x 20 cells with nine sub-cells apiece and one villager kind. Tests check random
// results by replaying draws on a copy of g_randomSeed, so the order of draws is part of what they
// hold fixed.
class DisasterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        CUnit::ResetIdCounter();
        LayOutGrid(8, 20, 64, 32, 3);
        // A villager kind whose reactions 14, 16 and 17 face only 2 and 6.
        auto* kind = new CUnitDesc();
        // Cycles equals the action number, so the value on a villager names the action it came
        // from: OverlayCycles 14 means action 14.
        for (int32_t a = 0; a <= 17; ++a) {
            auto* action = new CUnitActionDesc(a);
            action->Cycles = a;
            action->Length = 0.5f + static_cast<float>(a);
            action->PictureId[2] = 1;
            action->PictureId[6] = 2;
            kind->Actions.Add(action);
        }
        map_.UnitReg.UnitDescs.Add(kind);
        // Maps 373 to 382 to 1373 to 1382 and the rest to -1, so a prayer text from outside these
        // ten fails the range check.
        for (int32_t k = 0; k < 500; ++k) map_.Records.MapIdTable.Add(k >= 373 && k <= 382 ? 1000 + k : -1);
    }
    // Registers the villager in the unit list and on its cell; both must name the same place. The
    // one sub index serves as column and row.
    CUnit* Villager(int32_t col, int32_t row, int32_t sub = 0) {
        auto* u = new CUnit(0, col, row, sub, sub);
        map_.UnitReg.AddUnit(u);
        map_.Grid.PutUnitOn(u, col, row, sub, sub);
        return u;
    }
    // Progress makes the building count as finished; a test that needs an unfinished site
    // constructs CBuilding itself.
    CBuilding* Built(int32_t desc, int32_t col, int32_t row) {
        auto* b = new CBuilding(desc, col, row);
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    BuildingSoundLog sounds_;
};

namespace {
int32_t DisasterSoundCount(const std::string& name) {
    return static_cast<int32_t>(std::count(BuildingSoundsPlayed().begin(), BuildingSoundsPlayed().end(), name));
}
}  // namespace

TEST_F(DisasterTest, AQuakeDrawsItsAngleThenItsAmplitudeAndASecondOneWaits) {
    CUnit* calm = Villager(2, 2);
    // Replayed on a copy, so g_randomSeed stays for StartEarthquake to consume. r1 is drawn before
    // r2, as the declarators run left to right.
    int32_t seed = g_randomSeed;
    const int32_t r1 = RandomStep(seed), r2 = RandomStep(seed);
    StartEarthquake(map_);
    EXPECT_EQ(map_.Disasters.QuakeTimer, 3.6f);
    // For draws of 16384 the angle is half a turn and the amplitude 50 + 15 = 65; it stays below
    // 80 because a draw is below 32768.
    const float angle = 6.2831853f * static_cast<float>(r1) / 32768.0f;
    const float amplitude = 50.0f + 30.0f * static_cast<float>(r2) / 32768.0f;
    EXPECT_NEAR(map_.Disasters.QuakeDirX, amplitude * std::sin(angle), 1e-3f);
    EXPECT_NEAR(map_.Disasters.QuakeDirY, amplitude * std::cos(angle), 1e-3f);
    EXPECT_EQ(DisasterSoundCount("effect_eartquake"), 1);
    EXPECT_EQ(calm->OverlayAction, Code(UnitAction::Fear));
    EXPECT_EQ(map_.Disasters.FearSoundTimer, 1.0f);

    // Three seconds later the first one still rests.
    for (int32_t k = 0; k < 60; ++k) WorldStepQuake(map_, 0.05f);
    const float x = map_.Disasters.QuakeDirX, y = map_.Disasters.QuakeDirY;
    const int32_t before = g_randomSeed;
    StartEarthquake(map_);
    EXPECT_EQ(DisasterSoundCount("effect_eartquake"), 1);
    EXPECT_EQ(g_randomSeed, before);
    EXPECT_EQ(map_.Disasters.QuakeDirX, x);
    EXPECT_EQ(map_.Disasters.QuakeDirY, y);
}

TEST_F(DisasterTest, LightningStrikesAPlotCellACellOrTheMapOriginAndFrightens) {
    const int32_t kind = AddTestBuildingKind(map_, 3, 2, 3, 2, 10);
    CBuilding* target = Built(kind, 2, 4);
    int32_t seed = g_randomSeed;
    const int32_t r1 = RandomStep(seed), r2 = RandomStep(seed);
    // The first draw picks the offset across the plot's 2, the second the one along its 3. With
    // both at 20000 that is 40000 / 32768 = 1 and 60000 / 32768 = 1.
    const Point2i cell = map_.Grid.OffsetCell(2, 4, 3 * r2 / 32768, 2 * r1 / 32768);
    map_.LightningStrike(target, -1, -1);
    ASSERT_EQ(map_.EffectLists.Lightnings.count, 1);
    const Vector2f centre = map_.Grid.CellToScreen(cell.x, cell.y);
    EXPECT_EQ(map_.EffectLists.Lightnings[0]->x, centre.x);
    EXPECT_EQ(map_.EffectLists.Lightnings[0]->y, centre.y);
    // Debris rises from the struck cell's last sub-cell.
    EXPECT_EQ(map_.Grid.GetEllement(cell.x, cell.y)->GetInnerEllement(2, 2)->Effects.count, 1);

    map_.LightningStrike(nullptr, 5, 6);
    EXPECT_EQ(map_.EffectLists.Lightnings[1]->x, map_.Grid.CellToScreen(5, 6).x);
    // Added after two strikes, so its fear comes from the third: a strike off the map still
    // frightens.
    CUnit* scared = Villager(1, 1);
    map_.LightningStrike(nullptr, 50, 50);  // no such cell: the flash stays at the origin
    EXPECT_EQ(map_.EffectLists.Lightnings[2]->x, 0.0f);
    EXPECT_EQ(map_.EffectLists.Lightnings[2]->y, 0.0f);
    EXPECT_EQ(scared->OverlayAction, Code(UnitAction::Fear));
}

TEST_F(DisasterTest, RandomFireAndDamageChooseOnlyEligibleBuildings) {
    const int32_t kind = AddTestBuildingKind(map_, 1, 1, 1, 1, 10);
    // burning has a FireLevel, cooling a FireCooldown and site no Progress, so ready alone may
    // catch fire.
    CBuilding* burning = Built(kind, 0, 0);
    burning->FireLevel = 10.0f;
    CBuilding* cooling = Built(kind, 2, 0);
    CBuildingTestAccess(*cooling).FireCooldown = 5.0f;
    auto* site = new CBuilding(kind, 4, 0);
    map_.BuildingReg.AddBuilding(site);
    CBuilding* ready = Built(kind, 6, 0);
    for (int32_t k = 0; k < 5; ++k) SetRandomBuildingOnFire(map_);
    EXPECT_GT(ready->FireLevel, 0.0f);
    EXPECT_EQ(cooling->FireLevel, 0.0f);
    EXPECT_EQ(site->FireLevel, 0.0f);

    // Puts the fires out before the damage checks. cooling keeps its FireCooldown and must be
    // damaged all the same: the cooldown bars fire, not damage.
    for (CBuilding* b : {burning, cooling, ready}) b->FireLevel = 0.0f;
    CBuildingTestAccess(*burning).Damaged = 1;
    map_.BuildingReg.GetBuildingDesc(kind)->CanBeDamaged = 1;
    for (int32_t k = 0; k < 8; ++k) DamageRandomBuilding(map_);
    EXPECT_EQ(cooling->IsDamaged(), 1);
    EXPECT_EQ(ready->IsDamaged(), 1);
    EXPECT_EQ(site->IsDamaged(), 0);

    // Nothing eligible: no draw.
    map_.BuildingReg.GetBuildingDesc(kind)->CanBurn = 0;
    // CanBurn belongs to the kind the four buildings share, so clearing it rules them all out. An
    // empty choice must leave the random sequence where it was.
    const int32_t before = g_randomSeed;
    SetRandomBuildingOnFire(map_);
    EXPECT_EQ(g_randomSeed, before);
}

TEST_F(DisasterTest, FifteenIdleVillagersCheerWithPrayersOverTheFirstTheSeventhAndTheFourteenth) {
    std::vector<CUnit*> dry;
    for (int32_t k = 0; k < 15; ++k) dry.push_back(Villager(k % 8, 1 + k / 8, k % 3));
    Cell(0, 10)->TerrainType = Terrain::Swamp;
    // wet and busy join after the fifteen, so they cannot shift who is first, seventh and
    // fourteenth.
    CUnit* wet = Villager(0, 10);
    CUnit* busy = Villager(3, 12);
    busy->OverlayAction = Code(UnitAction::Selected);
    // Direction 3 has no picture; 2 is one step away and 6 is three, so the overlay turns to 2.
    CUnitTestAccess(*dry[0]).Direction = 3;
    AllUnitsExclaim(map_);
    for (CUnit* u : dry) EXPECT_EQ(u->OverlayAction, Code(UnitAction::Pray));
    EXPECT_EQ(wet->OverlayAction, -1);
    EXPECT_EQ(busy->OverlayAction, Code(UnitAction::Selected));
    EXPECT_EQ(dry[0]->OverlayDirection, 2);  // the nearest direction with a picture
    EXPECT_EQ(dry[0]->OverlayCycles, 14);
    ASSERT_EQ(map_.EffectLists.MapEffects.count, 3);
    const int32_t speakers[3] = {0, 6, 13};
    for (int32_t k = 0; k < 3; ++k) {
        auto* text = dynamic_cast<CSmallTextEffect*>(map_.EffectLists.MapEffects[k]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->x, dry[speakers[k]]->X);
        // Screen y grows downwards, so minus 20 puts the text above the villager.
        EXPECT_EQ(text->y, dry[speakers[k]]->Y - 20.0f);
        EXPECT_GE(text->textIndex, 1373);
        EXPECT_LE(text->textIndex, 1382);
    }
}

TEST_F(DisasterTest, CheeringAroundSkipsTheAnchorAndARadiusOfZeroIsEverybody) {
    CUnit* anchor = Villager(3, 6);
    CUnit* near = Villager(3, 6, 1);
    CUnit* far = Villager(7, 18);
    UnitsExclaimAroundUnit(map_, anchor, 1);
    EXPECT_EQ(anchor->OverlayAction, -1);
    EXPECT_EQ(near->OverlayAction, Code(UnitAction::Pray));
    EXPECT_EQ(far->OverlayAction, -1);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 1);  // the first cheering villager prays
    const int32_t kind = AddTestBuildingKind(map_, 2, 2, 2, 2, 10);
    // Radius 0 lifts the limit instead of shrinking it to the plot, so even the villager down at
    // row 18 cheers.
    UnitsExclaimAroundBuilding(map_, Built(kind, 0, 0), 0);
    EXPECT_EQ(anchor->OverlayAction, Code(UnitAction::Pray));
    EXPECT_EQ(far->OverlayAction, Code(UnitAction::Pray));
}

TEST_F(DisasterTest, JoyReplacesFearAndFearReplacesJoyButCheeringStays) {
    CUnit* afraid = Villager(1, 1);
    CUnit* cheering = Villager(2, 1);
    // Overlays set by hand isolate the precedence: fear and joy displace each other, and neither
    // displaces Pray.
    afraid->OverlayAction = Code(UnitAction::Fear);
    cheering->OverlayAction = Code(UnitAction::Pray);
    AllUnitsJoy(map_);
    EXPECT_EQ(afraid->OverlayAction, Code(UnitAction::Joy));
    EXPECT_EQ(cheering->OverlayAction, Code(UnitAction::Pray));
    EXPECT_EQ(map_.Disasters.JoySoundTimer, 1.0f);
    AllUnitsFear(map_);
    EXPECT_EQ(afraid->OverlayAction, Code(UnitAction::Fear));
    EXPECT_EQ(cheering->OverlayAction, Code(UnitAction::Pray));
}

TEST_F(DisasterTest, AFoundObjectIsCountedAnnouncedAndCheered) {
    struct Case {
        const char* key;
        const char* icon;
        int32_t count;
        int32_t announced;
    };
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", "ring.png"));
    map_.Records.ObjectDescs[0]->Count = 1;
    const Case cases[] = {
        {"OBJECT_RING", "ring.png", 2, 1},  // known: counted again and shown
        {"OBJECT_NEW", nullptr, 1, 0},      // new without an icon: counted silently
        {"OBJECT_CUP", "cup.png", 1, 1},    // new with an icon: shown
        {"", "x.png", 0, 0},
        {nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // The log is cleared but screen effects pile up, so they are measured as a difference; the
        // old count is also the index of the effect an announced object adds.
        BuildingSoundsPlayed().clear();
        const int32_t effects = map_.EffectLists.ScreenEffects.count;
        // A null key must not be streamed into the message, hence the substitute text.
        EXPECT_EQ(map_.ShowFoundObject(c.key, c.icon), c.count) << (c.key ? c.key : "null");
        EXPECT_EQ(map_.EffectLists.ScreenEffects.count - effects, c.announced) << (c.key ? c.key : "null");
        EXPECT_EQ(DisasterSoundCount("effect_object"), c.announced) << (c.key ? c.key : "null");
        if (c.announced) {
            EXPECT_NE(dynamic_cast<CObjectEffect*>(map_.EffectLists.ScreenEffects[effects]), nullptr);
        }
    }
    EXPECT_EQ(map_.Records.FoundObjects.count, 2);
    CUnit* afraid = Villager(1, 1);
    afraid->OverlayAction = Code(UnitAction::Fear);
    map_.ShowFoundObject("OBJECT_RING", nullptr);
    EXPECT_EQ(afraid->OverlayAction, Code(UnitAction::Joy));
}

TEST_F(DisasterTest, TheGoldMineSwitchesTheSourceOnAndThreeLightningsFollow) {
    // A find like the others, returning 1, that also switches the source on; cell (6, 16) exists
    // because the map is 8 x 20.
    EXPECT_EQ(map_.ShowFoundObject("OBJECT_GOLD_MINE", "gold.png"), 1);
    EXPECT_EQ(map_.GoldSource.GoldSourceOn, 1);
    EXPECT_EQ(Cell(6, 16)->TerrainType, Terrain::GoldSource);
    // 60 steps of 0.05 cover 3.0 seconds, and exactly three strikes may fall in them.
    for (int32_t k = 0; k < 60; ++k) WorldStepGoldLightning(map_, 0.05f);
    EXPECT_EQ(map_.EffectLists.Lightnings.count, 3);
}
