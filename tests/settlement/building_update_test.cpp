// The building step: construction by the builders' power, the science a site finds, a forest
// clearing's felling, the zone rings, the animation clocks' sounds, and the quest sign and hint.
#include <string>
#include <vector>

#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building_animation.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"
#include "world/scenery/tree.h"

// Runs placed buildings through Update with chosen time steps and compares the state left behind
// with sums worked out by hand. The work fixture supplies the kinds, the buildings and their
// villagers; a test then sets a private clock, radius or alpha just short of a limit, makes one
// step across it and reads the result. Effects outside the building are read from the map's lists
// and flags and from the sound log. The limits are crossed by exact amounts, so changing a step
// length or a starting value can move a test off the case it covers.
class BuildingUpdateTest : public BuildingWorkTest {
protected:
    // The tree is put straight into the sub-cell, so the cell's tree list has to be rebuilt before
    // the building can work from it.
    CTree* PlantTree(int32_t col, int32_t row, int32_t a, int32_t b) {
        CMapInnerEllement* sub = map_.Grid.GetEllement(col, row)->GetInnerEllement(a, b);
        sub->Tree = new CTree();
        sub->Tree->Age = 120.0f;
        map_.Grid.GetEllement(col, row)->RebuildTreeList();
        return sub->Tree;
    }
};

TEST_F(BuildingUpdateTest, BuildersAddTheirSpeedUnlessTheGameWaitsForTheReader) {
    const int32_t kind = AddKind(8, 2, 1, 10.0f);
    CBuilding* slow = Place(kind, 2, 2, false);
    CBuilding* fast = Place(kind, 5, 5, false);
    AddWorker(slow, 0, 0, UnitAction::Hammer, 1.0f);
    AddWorker(fast, 0, 0, UnitAction::Hammer, 2.0f);
    // Counted by mistake, this villager would lift the site's progress to (2 + 5) * 0.5 = 3.5
    // instead of 1.0.
    CUnit* elsewhere = AddWorker(fast, 0, 0, UnitAction::Hammer, 5.0f);
    elsewhere->WorkBuildingId = slow->Id;  // sent on: dropped from the site
    slow->Update(0.5f);
    fast->Update(0.5f);
    // Progress grows by speed times seconds: 1 * 0.5 here and 2 * 0.5 on the faster site.
    EXPECT_FLOAT_EQ(slow->Progress, 0.5f);
    EXPECT_FLOAT_EQ(fast->Progress, 1.0f);
    EXPECT_EQ(fast->Builders.count, 1);

    BuildingTipLog tips;
    // While a tip is open a step adds nothing, so the site stays at 1.0. Once it is closed, 2 *
    // 0.25 = 0.5 more brings it to 1.5.
    tips.SetActive("ANY_TIP");
    fast->Update(0.5f);
    EXPECT_FLOAT_EQ(fast->Progress, 1.0f);
    tips.SetActive(nullptr);
    fast->Update(0.25f);
    EXPECT_FLOAT_EQ(fast->Progress, 1.5f);
}

TEST_F(BuildingUpdateTest, TheSiteDustStandsAlongThePlotsSides) {
    // Each slot gets its own number, 100 plus its index, so the description index of an effect
    // tells which slot it was made from. The fixture's TearDown puts the slots back.
    for (int32_t k = 0; k < kPyroSlotCount; ++k) g_particleSlots[k] = 100 + k;
    const int32_t kind = AddKind(8, 2, 1, 10.0f, 1, {}, {}, 3, 2);
    CBuilding* b = Place(kind, 4, 6, false);
    b->CreateSiteEffects();
    ASSERT_EQ(b->GetSiteEffects().count, 3);
    // The expected positions are measured from the centre of the plot's far cell, so its screen
    // position is needed as well as the origin's.
    const Point2i far = map_.Grid.OffsetCell(4, 6, 2, 1);
    const Vector2f f = map_.Grid.CellToScreen(far.x, far.y), o = map_.Grid.CellToScreen(4, 6);
    struct Want {
        int32_t slot;
        float x, y;
    };
    // For the 3 x 2 plot the far cell lies (32, 48) from the origin. That puts the centre dust at
    // (-16, -24 - 16) = (-16, -40), the left one at (-48, -32) and the right one at (32, -24).
    const Want wants[3] = {{kPyroRepairDustCenter3, (o.x - f.x) / 2.0f, (o.y - f.y) / 2.0f - 16.0f},
                           {kPyroRepairDustLeft3, -3.0f * 64.0f / 4.0f, -4.0f * 32.0f / 4.0f},
                           {kPyroRepairDustRight2, 2.0f * 64.0f / 4.0f, -3.0f * 32.0f / 4.0f}};
    for (int32_t k = 0; k < 3; ++k) {
        auto* dust = dynamic_cast<CParticleEffect*>(b->GetSiteEffects()[k]);
        ASSERT_NE(dust, nullptr);
        EXPECT_EQ(dust->descIndex, 100 + wants[k].slot) << k;
        EXPECT_FLOAT_EQ(dust->x, wants[k].x) << k;
        EXPECT_FLOAT_EQ(dust->y, wants[k].y) << k;
        EXPECT_EQ(dust->emitDuration, 1.0f);
    }
    const Vector2f tip = b->GetFrontTip();
    // The front tip is the lower corner of the far cell, half a cell height of 16 below its
    // centre.
    EXPECT_FLOAT_EQ(tip.y, f.y + 16.0f);

    // A plot of one cell gets the centre dust alone, with none along its sides.
    CBuilding* single = Place(AddKind(8, 2), 1, 1, false);
    single->CreateSiteEffects();
    ASSERT_EQ(single->GetSiteEffects().count, 1);
    EXPECT_EQ(dynamic_cast<CParticleEffect*>(single->GetSiteEffects()[0])->descIndex, 100 + kPyroRepairDustCenter1);
}

TEST_F(BuildingUpdateTest, ASiteCrossingItsMarkFindsTheCheapestScienceOnce) {
    while (map_.BuildingReg.BuildingDescs.count < 36) AddKind(8, 2, 1, 50.0f);
    // The cheaper science is added second, so taking the first in the list would give 4 instead of
    // 9.
    for (const auto& [id, cost] : {std::pair{4, 30}, std::pair{9, 12}}) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = cost;
        map_.Research.AddScience(s);
    }
    BuildingSoundLog sounds;
    // The mark belongs to the description index, not to the type code, which is why the kinds are
    // filled up to 35 first.
    CBuilding* b = Place(35, 2, 2, false);
    AddWorker(b, 0, 0, UnitAction::Hammer, 1.0f);
    // One step of 0.5 at speed 1 takes the progress from 29.5 to 30.0 and crosses the mark on the
    // way.
    b->Progress = 29.5f;
    b->Update(0.5f);
    EXPECT_EQ(map_.Research.ResearchScienceId2, 9);
    EXPECT_FLOAT_EQ(map_.Research.ResearchTimer2, 4.0f);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"science_found"});
    // With the timer back at 0 a running find cannot be what holds back a second one; the step
    // from 30.0 to 30.5 simply crosses nothing.
    map_.Research.ResearchTimer2 = 0.0f;
    b->Update(0.5f);  // already past the mark
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);

    // The same work and the same step as before, under another index: the count of screen effects
    // stays at 1.
    CBuilding* other = Place(34, 5, 5, false);  // no mark of its own
    AddWorker(other, 0, 0, UnitAction::Hammer, 1.0f);
    other->Progress = 29.5f;
    other->Update(0.5f);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
}

TEST_F(BuildingUpdateTest, AForestClearingFellsATreeEveryStepOfItsWork) {
    // With 11 units of work and four trees, a tree falls for every 2 units: none at 1.9, one at
    // 2.0, two at 4.0 and all four at 8.0.
    const int32_t kind = AddKind(9, 2, 1, 11.0f);
    CBuilding* b = Place(kind, 3, 3, false);
    CTree* trees[4] = {PlantTree(3, 3, 0, 0), PlantTree(3, 3, 0, 1), PlantTree(3, 3, 1, 0), PlantTree(3, 3, 1, 1)};
    struct Case {
        float progress;
        int32_t falling;
    };
    for (const Case& c : {Case{1.9f, 0}, Case{2.0f, 1}, Case{3.9f, 1}, Case{4.0f, 2}, Case{8.0f, 4}}) {
        b->Progress = c.progress;
        // FellTrees is called directly with the progress set by hand. The number of fallen trees
        // follows from the progress, so calling it again at 3.9 fells no second tree.
        b->FellTrees();
        int32_t falling = 0;
        for (CTree* t : trees) falling += t->Shake > 0.0f ? 1 : 0;
        EXPECT_EQ(falling, c.falling) << c.progress;
    }
    for (CTree* t : trees) {
        EXPECT_EQ(t->ChopsLeft, 0);
        // The trees lie for 20 seconds while there is work left; the check after the loop shows
        // this time being cut short.
        EXPECT_EQ(t->LieTime, 20.0f);
        EXPECT_TRUE(t->ShakeSign == 1 || t->ShakeSign == -1);
    }
    b->Progress = 10.0f;  // the last unit: every tree lies one second at most
    b->FellTrees();
    for (CTree* t : trees) EXPECT_EQ(t->LieTime, 1.0f);
}

TEST_F(BuildingUpdateTest, AZoneOpensRingByRing) {
    // Neither the kind nor the cells have a tag set here, so an opened cell still matches
    // afterwards. The ring of radius 1 has 8 cells, and its 4 corners are visited twice: 8 + 4 =
    // 12.
    const int32_t untagged = AddKind(40, 6);
    CBuilding* b = Place(untagged, 4, 8);
    EXPECT_EQ(b->OpenZoneRing(1), 12);  // every cell matches tag 0: the corners count twice

    const int32_t kind = AddKind(40, 6);
    map_.BuildingReg.BuildingDescs[kind]->ZoneTag = 3;
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->ZoneTag = 3;
    CBuilding* obelisk = Place(kind, 4, 8);
    // With tag 3 an opened cell is set to 0 and no longer matches, so the second visit to a corner
    // counts nothing and the ring gives 8.
    EXPECT_EQ(obelisk->OpenZoneRing(1), 8);
    // A ring does not include what lies inside it, so the building's own cell keeps its tag.
    EXPECT_EQ(map_.Grid.GetEllement(4, 8)->ZoneTag, 3);
    EXPECT_EQ(map_.Grid.GetEllement(3, 7)->ZoneTag, 0);
    EXPECT_EQ(map_.Grid.GetEllement(5, 9)->ZoneTag, 0);
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->ZoneTag = 3;

    // One step from 0.9 to past 2: only the ring of radius 2 opens.
    CBuildingTestAccess(*obelisk).ZoneOpening = 1;
    // The step adds 12 * 0.1 = 1.2, so the radius goes from 0.9 to 2.1 and passes both 1 and 2.
    CBuildingTestAccess(*obelisk).ZoneRadius = 0.9f;
    CBuildingTestAccess(*obelisk).ZoneSpeed = 12.0f;
    // Both flags are cleared first, so the 1 read below must come from this step. Opened cells
    // change where units can walk and what the clouds cover.
    map_.PassGrids.PassabilityDirty = map_.Grid.CloudLayerDirty = 0;
    obelisk->Update(0.1f);
    EXPECT_EQ(static_cast<int32_t>(CBuildingTestAccess(*obelisk).ZoneRadius), 2);
    // This cell belongs to the ring of radius 1, which the step jumped over, so it is still
    // closed.
    EXPECT_EQ(map_.Grid.GetEllement(3, 7)->ZoneTag, 3);
    EXPECT_EQ(map_.Grid.GetEllement(2, 6)->ZoneTag, 0);
    EXPECT_EQ(map_.Grid.GetEllement(6, 10)->ZoneTag, 0);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_EQ(map_.Grid.CloudLayerDirty, 1);

    // Past ten cells the rest of the zone opens at once.
    CBuildingTestAccess(*obelisk).ZoneRadius = 9.99f;
    // The radius would reach 9.99 + 1.2 = 11.19. Opening the rest also covers cells that no ring
    // had opened, such as the building's own cell and the skipped ring.
    obelisk->Update(0.1f);
    EXPECT_FALSE(obelisk->IsOpeningZone());
    EXPECT_EQ(CBuildingTestAccess(*obelisk).ZoneRadius, 0.0f);
    EXPECT_EQ(map_.Grid.GetEllement(4, 8)->ZoneTag, 0);
}

TEST_F(BuildingUpdateTest, TheWorkerClockSoundsThroughItsWrap) {
    const int32_t kind = AddKind(8, 2);
    CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->Levels[0];
    level->WorkerAnimPeriod = 1.0f;
    level->RunAnimPeriod = 100.0f;
    for (const auto& [name, start] : {std::pair{"late", 0.9f}, std::pair{"early", 0.05f}, std::pair{"", 0.5f}}) {
        auto* part = new CBuildingAnimation();
        part->SoundName = name;
        // A part's sound is due at its start time plus its delay, so taking 0.01 from one and
        // giving it to the other leaves the due moments at 0.9 and 0.05.
        part->StartTime = start - 0.01f;
        part->SoundDelay = 0.01f;
        level->WorkerAnimations.Add(part);
    }
    CBuilding* b = Place(kind, 2, 2);
    CBuildingTestAccess(*b).AnchorX = 512.0f;  // its picture centre in the middle of the screen
    CBuildingTestAccess(*b).AnchorY = 384.0f;
    AddWorker(b, 2, 0, UnitAction::Inside, 1.0f);
    BuildingSoundLog sounds;
    // The clock runs from 0.2 to 0.5 and passes neither 0.9 nor 0.05, so both named parts stay
    // silent.
    CBuildingTestAccess(*b).WorkerAnimTime = 0.2f;
    b->Update(0.3f);
    EXPECT_TRUE(sounds.played().empty());
    // 0.8 + 0.3 = 1.1 wraps to 0.1 with a period of 1. The step covers 0.8 to 1.0 and then 0 to
    // 0.1, so the late sound comes before the early one.
    CBuildingTestAccess(*b).WorkerAnimTime = 0.8f;
    b->Update(0.3f);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"late", "early"}));
    EXPECT_NEAR(b->GetWorkerAnimTime(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(b->GetWorkerAnimAlpha(), 1.0f);

    // Burning: no run animation, and the worker picture goes.
    b->FireLevel = 5.0f;
    CBuildingTestAccess(*b).RunAnimAlpha = 1.0f;
    b->Update(0.1f);
    // The run picture fades by 2 per second, 0.2 in this step, while the worker picture drops from
    // 1 to 0 at once.
    EXPECT_FLOAT_EQ(CBuildingTestAccess(*b).RunAnimAlpha, 0.8f);
    EXPECT_EQ(b->GetWorkerAnimAlpha(), 0.0f);
}

// A worker clock without a period stops where its parts have nothing more to show or play: a
// level without parts keeps it at 0; one whose last moment is a sound 2 s into a part at 1 s
// stops half a second past the sound, which has played. With a period a step longer than it
// still lands inside it. The next level's clocks start from 0.
TEST_F(BuildingUpdateTest, AClockWithoutAPeriodStopsWhereItsPartsEnd) {
    // The second level is there for the upgrade at the end; the parts are added to level 0.
    const int32_t kind = AddKind(8, 2, 2);
    CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->Levels[0];
    CBuilding* b = Place(kind, 2, 2);
    CBuildingTestAccess(*b).AnchorX = 512.0f;  // its picture centre in the middle of the screen
    CBuildingTestAccess(*b).AnchorY = 384.0f;
    AddWorker(b, 2, 0, UnitAction::Inside, 1.0f);
    BuildingSoundLog sounds;
    // Sets the clock and makes a number of steps of 0.05 s, then returns where the clock stands.
    const auto run = [&](float from, int32_t steps) {
        CBuildingTestAccess(*b).WorkerAnimTime = from;
        for (int32_t k = 0; k < steps; ++k) b->Update(0.05f);
        return b->GetWorkerAnimTime();
    };
    EXPECT_EQ(run(0.0f, 10), 0.0f);

    auto* part = new CBuildingAnimation();
    part->StartTime = 1.0f;
    part->SoundName = "bell";
    part->SoundDelay = 2.0f;
    level->WorkerAnimations.Add(part);
    // Four steps lead from 2.9 to 3.1 and pass the sound, due at 1 + 2 = 3.0.
    EXPECT_FLOAT_EQ(run(2.9f, 4), 3.1f);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"bell"}));
    // Ten steps would reach 3.9, but the clock stops at 3.0 + 0.5 = 3.5. It started past the
    // sound, so the bell is not heard again.
    EXPECT_FLOAT_EQ(run(3.4f, 10), 3.5f);
    EXPECT_EQ(sounds.played().size(), 1u);

    level->WorkerAnimPeriod = 0.25f;
    CBuildingTestAccess(*b).WorkerAnimTime = 0.125f;
    b->Update(0.5f);
    // 0.125 + 0.5 = 0.625, less two whole periods of 0.25, is 0.125 again. Taking off a single
    // period would leave 0.375, outside the period.
    EXPECT_EQ(b->GetWorkerAnimTime(), 0.125f);

    // Both clocks are moved off 0 so that the reset made by Upgrade can be seen.
    CBuildingTestAccess(*b).RunAnimTime = 2.0f;
    CBuildingTestAccess(*b).WorkerAnimTime = 0.02f;
    b->Upgrade(1);
    EXPECT_EQ(b->Level, 1);
    EXPECT_EQ(CBuildingTestAccess(*b).RunAnimTime, 0.0f);
    EXPECT_EQ(b->GetWorkerAnimTime(), 0.0f);
}

TEST_F(BuildingUpdateTest, AnExpiringQuestTakesItsSignAndTheHintWaitsASecond) {
    auto* quest = new CQuest();
    quest->Id = 12;
    quest->IsGenerated = 1;
    quest->AcceptTimeLeft = 0.2f;
    map_.QuestLog.Quests.Add(quest);
    CBuilding* b = Place(AddKind(8, 2), 2, 2);
    b->SetLinkedQuest(12);
    CBuildingTestAccess(*b).QuestSignAlpha = 1.0f;
    b->IsSelected = 1;
    b->Update(0.1f);
    // The sign fades by 6 per second, so a step of 0.1 takes it from 1.0 to 0.4. The building also
    // loses its selection while the offer runs out.
    EXPECT_FLOAT_EQ(CBuildingTestAccess(*b).QuestSignAlpha, 0.4f);
    EXPECT_EQ(b->IsSelected, 0);
    // With no time left the fade would pass 0 and is held there, and the building drops its link
    // to the quest.
    quest->AcceptTimeLeft = 0.0f;
    b->Update(0.1f);
    EXPECT_EQ(CBuildingTestAccess(*b).QuestSignAlpha, 0.0f);
    EXPECT_EQ(CBuildingTestAccess(*b).LinkedQuestId, -1);

    b->IsHovered = 1;
    // A position left from an earlier hint must go back to -1 while no hint is shown.
    CBuildingTestAccess(*b).TooltipX = 5;
    for (int32_t k = 0; k < 9; ++k) b->Update(0.1f);
    EXPECT_EQ(CBuildingTestAccess(*b).TooltipAlpha, 0.0f);
    EXPECT_EQ(CBuildingTestAccess(*b).TooltipX, -1);
    // 0.9 + 0.2 would be 1.1, but the hover time is held at 1.0. The hint then appears in the same
    // step, at 2 per second: 0.2 * 2 = 0.4.
    b->Update(0.2f);
    EXPECT_FLOAT_EQ(CBuildingTestAccess(*b).HoverTime, 1.0f);
    EXPECT_FLOAT_EQ(CBuildingTestAccess(*b).TooltipAlpha, 0.4f);
}

TEST_F(BuildingUpdateTest, AMetObeliskGrowsALevelAndStartsItsZone) {
    const int32_t kind = AddKind(40, 6, 2);
    map_.BuildingReg.BuildingDescs[kind]->FocusX = 3;
    map_.BuildingReg.BuildingDescs[kind]->FocusY = 4;
    CBuilding* b = Place(kind, 4, 8);
    CBuildingTestAccess(*b).Condition = new CConditionDesc();  // an empty condition holds
    BuildingSoundLog sounds;
    b->Update(0.1f);
    // The condition is removed once it is met, so the next step cannot raise the level again for
    // the same reason.
    EXPECT_EQ(CBuildingTestAccess(*b).Condition, nullptr);
    EXPECT_EQ(b->Level, 1);
    EXPECT_TRUE(b->IsOpeningZone());
    // The camera is sent to the focus point stored with the kind, not to the building's own cell
    // (4, 8).
    EXPECT_EQ(map_.Camera.CameraTargetX, 3.0f);
    EXPECT_EQ(map_.Camera.CameraTargetY, 4.0f);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 1);
}

TEST_F(BuildingUpdateTest, SitesOfTheTempleGroundAreCountedForTheWorld) {
    while (map_.BuildingReg.BuildingDescs.count < 57) AddKind(8, 2);
    map_.Grid.GetEllement(2, 2)->TerrainType = Terrain::TempleGround;
    map_.Grid.GetEllement(5, 5)->TerrainType = Terrain::TempleGround;
    map_.Grid.GetEllement(7, 7)->TerrainType = Terrain::TempleGround;
    // A site counts when both its description index and the terrain under it fit; the two further
    // down each fail one of these.
    Place(48, 2, 2)->Update(0.1f);
    Place(55, 5, 5)->Update(0.1f);
    Place(47, 7, 7)->Update(0.1f);  // not one of the counted descriptions
    Place(50, 3, 9)->Update(0.1f);  // not on terrain 15
    // The building step adds to the running tally alone. The finished count is a separate field
    // and stays 0 here, so it never shows a half-done sum.
    EXPECT_EQ(map_.Upkeep.Terrain15SiteCounting, 2);
    EXPECT_EQ(map_.Upkeep.Terrain15SiteCount, 0);
}
