/*
 * Steps single units through timed actions and checks what each step leaves behind: strokes on a
 * tree, hammer sounds, sinking in swamp, a relocation. A test stands a unit on the fixture's map,
 * sets its private fields through CUnitTestAccess, then calls AdvanceAction for the action alone,
 * Animate for wider state such as selection and sinking, or WorkStep for a phase of work.
 * AdvanceAction gives 1 on the step that ends the action, 0 before it.
 */
#include <gtest/gtest.h>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "host/gfx_recording.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/settlement/units/unit_walk_fixture.h"
#include "tests/support/unit_test_access.h"
#include "world/map_ellement.h"

namespace {

using UnitWorkTest = UnitWalkTest;

// A 1024 x 768 screen on the recording device, so that sounds placed on it are heard.
class RecordingScreen {
public:
    // The recording system has to be chosen before grInit sets up the device. The static int lends
    // its address as a window handle that isn't null. A constructor can't use ASSERT, so ok
    // carries the result out.
    RecordingScreen() {
        host::UseRecordingGfx();
        static int window;
        ok = grInit(1024, 768, 32, 0, 0, &window) == 0;
    }
    // The device is reset before the factory is dropped, so later tests inherit neither.
    ~RecordingScreen() {
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
    }
    RecordingScreen(const RecordingScreen&) = delete;
    RecordingScreen& operator=(const RecordingScreen&) = delete;
    bool ok = false;
};

// A cycle is one second, 8 frames of 0.125. A stroke lands on the first frame past 0.6: frame 5 is
// at 0.625, then 8 + 5 = 13 and 16 + 5 = 21. The action still plays to the close of the third
// cycle, frame 24.
TEST_F(UnitWorkTest, ATreeOfThreeStrokesFallsInThreeCyclesTheLastStrokeAtSixTenthsOfTheThird) {
    CUnit* u = Stand(5, 10, 1, 2, UnitAction::Chop);
    CTree* tree = PlantTree(5, 10, 2, 2);
    tree->ChopsLeft = 3;
    CUnitTestAccess(*u).PlaceCol = 5, CUnitTestAccess(*u).PlaceRow = 10, CUnitTestAccess(*u).PlaceSubCol = 2,
    CUnitTestAccess(*u).PlaceSubRow = 2;
    CUnitTestAccess(*u).Direction = 1;
    std::vector<int32_t> strokesAt;
    int32_t ended = -1;
    for (int32_t frame = 1; frame <= 40 && ended < 0; ++frame) {
        const int32_t before = tree->ChopsLeft;
        if (u->AdvanceAction(0.125f)) ended = frame;
        if (tree->ChopsLeft != before) strokesAt.push_back(frame);
    }
    EXPECT_EQ(strokesAt, (std::vector<int32_t>{5, 13, 21}));
    EXPECT_EQ(ended, 24);
    EXPECT_EQ(tree->ChopsLeft, 0);
    EXPECT_EQ(tree->ShakeSign, -1);
    EXPECT_FLOAT_EQ(tree->Shake, 2.0f);

    // An action of no length lands a stroke each time it wraps.
    tree->ChopsLeft = 2;
    CUnitTestAccess(*u).ActionLength = 0.0f;
    CUnitTestAccess(*u).ActionTime = 0.0f;
    EXPECT_EQ(u->AdvanceAction(0.1f), 0);
    EXPECT_EQ(tree->ChopsLeft, 1);
    EXPECT_EQ(u->AdvanceAction(0.1f), 1);
    EXPECT_EQ(tree->ChopsLeft, 0);
}

// With no tree to count strokes on, one cycle is all there is, and the time rests at 1.0 instead
// of wrapping to 0.
TEST_F(UnitWorkTest, WithoutATreeTheChoppingEndsAtTheCloseOfItsStroke) {
    CUnit* u = Stand(5, 10, 1, 2, UnitAction::Chop);
    CUnitTestAccess(*u).PlaceCol = 5, CUnitTestAccess(*u).PlaceRow = 10, CUnitTestAccess(*u).PlaceSubCol = 2,
    CUnitTestAccess(*u).PlaceSubRow = 2;
    EXPECT_EQ(u->AdvanceAction(0.5f), 0);
    EXPECT_EQ(u->AdvanceAction(0.5f), 1);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).ActionTime, 1.0f);
}

// Each unit hammers for 128 steps of 1/64 s, two seconds in all: 4 sounds at factor 1, 8 at factor
// 2. The talk has factor 2 as well, yet half a second moves its time by just 0.5; its end clears
// the partner.
TEST_F(UnitWorkTest, HammeringTwiceAsFastSoundsTwiceAsOftenATalkIsNotSpedUp) {
    RecordingScreen screen;
    ASSERT_TRUE(screen.ok);
    BuildingSoundLog sounds;
    CBuilding* site = Place(AddKind(2, 2, 14), 8, 14, false);
    size_t heard[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        CUnit* u = Stand(5, 10, 2, 2, UnitAction::Hammer, k + 1);
        u->WorkBuildingId = site->Id;
        CUnitTestAccess(*u).SpeedFactor = k == 0 ? 1.0f : 2.0f;
        map_.Camera.CameraX = 512.0f - u->X;  // heard in the middle of the screen
        map_.Camera.CameraY = 384.0f - u->Y;
        const size_t before = sounds.played().size();
        for (int32_t frame = 0; frame < 128; ++frame) ASSERT_EQ(u->AdvanceAction(1.0f / 64.0f), 0);
        heard[k] = sounds.played().size() - before;
        map_.UnitReg.RemoveUnit(u->Id);
    }
    EXPECT_EQ(heard[0], 4u);
    EXPECT_EQ(heard[1], 8u);
    for (const std::string& name : sounds.played()) EXPECT_EQ(name, "anim_hammer");

    CUnit* talker = Stand(5, 12, 2, 2, UnitAction::Talk, 5);
    CUnitTestAccess(*talker).SpeedFactor = 2.0f;
    CUnitTestAccess(*talker).PartnerId = 1;
    EXPECT_EQ(talker->AdvanceAction(0.5f), 0);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*talker).ActionTime, 0.5f);
    EXPECT_EQ(talker->AdvanceAction(0.5f), 1);
    EXPECT_EQ(CUnitTestAccess(*talker).PartnerId, -1);
}

// The site decides only when a cycle closes. Unfinished, a full second wraps the time to 0 and the
// action goes on. With Progress at 10 the begun cycle still plays out, then ends and clears
// WorkBuildingId.
TEST_F(UnitWorkTest, AFinishedOrMissingSiteEndsTheHammeringAtTheCloseOfItsCycle) {
    CBuilding* site = Place(AddKind(2, 2, 14), 8, 14, false);
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Hammer);
    u->WorkBuildingId = site->Id;
    EXPECT_EQ(u->AdvanceAction(1.0f), 0) << "an unfinished site: another cycle";
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).ActionTime, 0.0f);
    site->Progress = 10.0f;
    EXPECT_EQ(u->AdvanceAction(0.5f), 0);
    EXPECT_EQ(u->AdvanceAction(0.5f), 1);
    EXPECT_EQ(u->WorkBuildingId, -1);
}

// ActionLength is 0.2 or 5 and neither counts: the eighth step of 0.125 reaches 1.0 and ends the
// action. The loop counts just the steps that gave 0, hence 7.
TEST_F(UnitWorkTest, EnteringAndLeavingLastOneSecondWhateverTheRecord) {
    for (float length : {0.2f, 5.0f})
        for (UnitAction action : {UnitAction::Enter, UnitAction::Leave}) {
            CUnit* u = Stand(5, 10, 2, 2, action);
            CUnitTestAccess(*u).ActionLength = length;
            int32_t frames = 0;
            while (!u->AdvanceAction(0.125f)) ++frames;
            EXPECT_EQ(frames, 7) << Code(action) << " " << length;
            EXPECT_FLOAT_EQ(CUnitTestAccess(*u).ActionTime, 1.0f);
            map_.UnitReg.RemoveUnit(u->Id);
        }
}

// Four cycles in 4 seconds make each one second long, so speech runs from 0 to 2. Alpha changes by
// 5 a second at both ends: 0.125 x 5 = 0.625, and 1.875 is again 0.125 away from the edge.
TEST_F(UnitWorkTest, TheTalkBubbleFadesInAndOutOnTheSpeakingHalves) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Talk);
    CUnitTestAccess(*u).ActionCycles = 4;
    CUnitTestAccess(*u).ActionLength = 4.0f;
    CUnitTestAccess(*u).TalkSide = 1;  // speaks on cycles 0 and 1, listens on 2 and 3
    const struct { float to, alpha; } steps[] = {{0.125f, 0.625f}, {0.5f, 1.0f}, {1.875f, 0.625f}};
    for (const auto& s : steps) {
        u->AdvanceAction(s.to - CUnitTestAccess(*u).ActionTime);
        EXPECT_FLOAT_EQ(u->GetBubbleAlpha(), s.alpha) << s.to;
    }
    u->AdvanceAction(0.5f);
    EXPECT_FLOAT_EQ(u->GetBubbleAlpha(), 0.0f) << "listening";
}

// An overlay takes the step in place of the action, so ActionTime stays 0, and the partner is let
// go at once. Selected ends after its OverlayLength, two steps of 0.25; Held stays while
// DraggedUnitId names the unit.
TEST_F(UnitWorkTest, OverlaysFreezeTheActionAndTheHandsSwingDecays) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Hammer);
    u->OverlayAction = Code(UnitAction::Selected);
    u->OverlayLength = 0.5f;
    CUnitTestAccess(*u).PartnerId = 3;
    EXPECT_EQ(u->AdvanceAction(0.25f), 0);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).ActionTime, 0.0f);
    EXPECT_EQ(CUnitTestAccess(*u).PartnerId, -1);
    u->AdvanceAction(0.25f);
    EXPECT_EQ(u->OverlayAction, -1);

    u->OverlayAction = Code(UnitAction::Held);
    CUnitTestAccess(*u).SwingSpeed = 1.5f;
    CUnitTestAccess(*u).SwingPhase = 0.1f;
    map_.Acts.DraggedUnitId = u->Id;
    u->AdvanceAction(0.5f);
    // The speed falls by 1 a second, 1.5 - 0.5 = 1.0, and the phase moves at the lowered speed:
    // 0.1 + 1.0 x 0.5 = 0.6, not 0.85.
    EXPECT_FLOAT_EQ(u->GetSwingSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SwingPhase, 0.6f);
    EXPECT_EQ(u->OverlayAction, Code(UnitAction::Held));
    map_.Acts.DraggedUnitId = -1;
    u->AdvanceAction(0.1f);
    EXPECT_EQ(u->OverlayAction, -1);
}

TEST_F(UnitWorkTest, AVillagerWithoutHomeAndWorkLeavesAtItsNextActionStep) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    map_.BuildingReg.RemoveBuilding(home_->Id);
    EXPECT_EQ(u->AdvanceAction(0.1f), 0);
    EXPECT_EQ(u->Removed, 1);
}

// Sinking adds 0.25 a step and stops at 1.0, so the fifth step changes nothing; rising takes off
// 0.5 a step. The splash belongs to the entry alone: the effect count is still 1 after five steps
// in the swamp and the way out.
TEST_F(UnitWorkTest, SwampEntryGivesOneSplashSinksInHalfASecondAndRisesInAQuarter) {
    Cell(5, 10)->TerrainType = Terrain::Swamp;
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->Job = 1;
    CUnitTestAccess(*u).ActionLength = 100.0f;
    const CMapInnerEllement* sub = Cell(5, 10)->GetInnerEllement(2, 2);
    const float depths[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float depth : depths) {
        u->Animate(0.125f);
        EXPECT_FLOAT_EQ(u->GetSinkDepth(), depth);
    }
    EXPECT_EQ(sub->Effects.count, 1);
    Cell(5, 10)->TerrainType = Terrain::Land;
    u->Animate(0.125f);
    EXPECT_FLOAT_EQ(u->GetSinkDepth(), 0.5f);
    u->Animate(0.125f);
    EXPECT_FLOAT_EQ(u->GetSinkDepth(), 0.0f);
    EXPECT_EQ(u->IsInSwamp(), false);
    EXPECT_EQ(sub->Effects.count, 1);
}

// The pose starts at time 0 in the same step that takes 0.125 off SelectTime.
TEST_F(UnitWorkTest, ASelectedVillagerPosesWithOverlayThirteenInARevoltElseEleven) {
    const struct {
        UnitAction action, overlay;
    } cases[] = {{UnitAction::RevoltWalk, UnitAction::SelectedRevolting},
                 {UnitAction::RevoltStand, UnitAction::SelectedRevolting},
                 {UnitAction::Stand, UnitAction::Selected},
                 {UnitAction::Hammer, UnitAction::Selected}};
    int32_t id = 1;
    for (const auto& c : cases) {
        CUnit* u = Stand(5, 10, 2, 2, c.action, id++);
        u->Job = 1;
        CUnitTestAccess(*u).ActionLength = 100.0f;
        CUnitTestAccess(*u).WalkDelay = 10.0f;  // a walk that has not started
        Target(u, 5, 10, 2, 2);
        u->Selected = 1;
        u->SelectTime = 2.0f;
        u->Animate(0.125f);
        EXPECT_EQ(u->OverlayAction, Code(c.overlay)) << Code(c.action);
        EXPECT_FLOAT_EQ(u->OverlayTime, 0.0f);
        EXPECT_FLOAT_EQ(u->SelectTime, 1.875f);
        map_.UnitReg.RemoveUnit(u->Id);
    }
}

// A SelectTime of 0.1 runs out within the first step. The panel is still full then and fades from
// the next step on, by 3 a second: 1.0 - 0.375 = 0.625.
TEST_F(UnitWorkTest, TheSelectionPoseEndsAfterItsTimeAndThePanelFadesOut) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->Job = 1;
    CUnitTestAccess(*u).ActionLength = 100.0f;
    u->Selected = 1;
    u->SelectTime = 0.1f;
    u->Animate(0.125f);
    EXPECT_EQ(u->Selected, 0);
    EXPECT_FLOAT_EQ(u->PanelAlpha, 1.0f);
    u->Animate(0.125f);
    EXPECT_FLOAT_EQ(u->PanelAlpha, 0.625f);
}

// One throw takes 5 off the fire, 12 to 7. In the second half the work place's level has no
// record, so the pending step is dropped and the phase goes from 2 back to 0.
TEST_F(UnitWorkTest, AThrowOfWaterLowersTheFireAndAWaitingTakingInCycleStartsAgain) {
    CBuilding* burning = Place(AddKind(2, 2, 10), 8, 14);
    burning->FireLevel = 12.0f;
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::WorkAtPlace);
    u->Job = 4;
    u->Phase = 4;
    u->FireBuildingId = burning->Id;
    u->WorkStep();
    EXPECT_FLOAT_EQ(burning->FireLevel, 7.0f);

    const int32_t labourer = AddUnitKind(2);
    CBuilding* work = Place(AddKind(2, 2, 26), 2, 4);
    work->Level = 3;  // no record for it
    CUnit* w = AddVillager(labourer, 7);
    w->HomeBuildingId = home_->Id;
    w->WorkBuildingId = work->Id;
    w->Phase = 2;
    CUnitTestAccess(*w).StepPending = 1;
    w->WorkStep();
    EXPECT_EQ(CUnitTestAccess(*w).StatusText, 35);
    EXPECT_EQ(w->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*w).StepPending, 0);
}

}  // namespace

namespace {

// The fade gains 0.25 a step: the first step leaves the unit in place, the second moves it, the
// fourth ends the fade and resets RelocateTime.
TEST_F(UnitWorkTest, ARelocationMovesTheVillagerHalfWayThroughItsFade) {
    map_.BuildingReg.SetVillageAreaOrigin(3, 8);
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->Job = 1;
    CUnitTestAccess(*u).ActionLength = 100.0f;
    u->StartRelocation();
    // A fixed seed repeats the same random choices on every run, so the new place doesn't vary.
    g_randomSeed = 77;
    u->Animate(0.125f);
    EXPECT_EQ(Place4(u), "5,10,2,2");
    u->Animate(0.125f);  // 0.5 of the fade: elsewhere, listed there only
    ASSERT_EQ(Listings(u->Id).size(), 1u);
    EXPECT_EQ(Listings(u->Id)[0], Place4(u));
    EXPECT_NE(Place4(u), "5,10,2,2");
    u->Animate(0.125f);
    EXPECT_TRUE(u->IsRelocating());
    u->Animate(0.125f);
    EXPECT_FALSE(u->IsRelocating());
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).RelocateTime, 0.0f);
}

// Puffs come 0.1 s apart and need a changed position: four moved steps of 0.05 give 2. The last
// step overruns what is left of SpeedUpTime, which stops at 0, and the factor goes to the
// economy's SpeedBonus, not to a plain 1.
TEST_F(UnitWorkTest, ASpedUpVillagerLeavesTenPuffsASecondWhileItMovesThenSlowsDown) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->Job = 1;
    CUnitTestAccess(*u).ActionLength = 100.0f;
    CUnitTestAccess(*u).SpeedUpTime = 0.3f;
    CUnitTestAccess(*u).SpeedFactor = 2.5f;
    CUnitTestAccess(*u).TrailTimer = 0.0f;
    const CMapInnerEllement* sub = Cell(5, 10)->GetInnerEllement(2, 2);
    u->Animate(0.05f);  // not moved: no trail
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).TrailTimer, 0.0f);
    for (int32_t k = 0; k < 4; ++k) {
        u->X += 1.0f;
        u->Animate(0.05f);
    }
    EXPECT_EQ(sub->Effects.count, 2);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SpeedFactor, 2.5f);
    u->Animate(0.2f);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SpeedUpTime, 0.0f);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SpeedFactor, map_.Economy.SpeedBonus);
}

TEST_F(UnitWorkTest, AVillagerWithoutWorkPlaceAnswersAFire) {
    CBuilding* burning = Place(AddKind(2, 2, 10), 8, 14);
    burning->FireLevel = 20.0f;
    // BurningBuildings holds indexes into Buildings, not ids or pointers, so the building's slot
    // has to be looked up first.
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k)
        if (map_.BuildingReg.Buildings[k] == burning) map_.BuildingReg.BurningBuildings.Add(k);
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->Job = 1;
    CUnitTestAccess(*u).ActionLength = 100.0f;
    u->Animate(0.05f);
    EXPECT_EQ(u->Job, 4);
    EXPECT_EQ(u->FireBuildingId, burning->Id);
}

}  // namespace
