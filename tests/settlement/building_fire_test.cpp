// Fire and damage: the fire's timeline and spreading, throws of water, the flames that follow the
// level, who is called to fight it, and damage.
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/random.h"
#include "game/windows/menu.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "settlement/buildings/fire_desc.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"

namespace {
constexpr float kFireDt = 0.05f;
}  // namespace

class BuildingFireTest : public BuildingWorkTest {
protected:
    // A built workshop at (col, row), and a second one two rings away along the first axis.
    CBuilding* PlaceWorkshop(int32_t col, int32_t row) { return Place(AddKind(10, 2), col, row); }
    CBuilding* PlaceNeighbour(const CBuilding& b, int32_t rings) {
        const Point2i at = map_.Grid.OffsetCell(b.Col, b.Row, rings, 0);
        return Place(b.DescIndex, at.x, at.y);
    }
    // Runs the fire step until the test holds or the steps run out; the steps taken.
    template <typename Test>
    int32_t StepsUntil(CBuilding& b, int32_t limit, Test test) {
        for (int32_t k = 1; k <= limit; ++k) {
            b.UpdateFire(kFireDt);
            if (test()) return k;
        }
        return -1;
    }
    // The kind's level shows pictures of w x h (its fire spot count is ceil(w h / 1600) + 3), with
    // fire spots at these heights, their scale 2 + y / 100.
    void GiveLevelPicture(int32_t kind, int32_t w, int32_t h, std::initializer_list<float> spotYs) {
        WritePicture("fire_body.png", w, h);
        CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->Levels[0];
        level->SpriteId = scene_->FindOrAddTexture("fire_body.png", 1);
        for (float y : spotYs) {
            level->FireSpots.Add(Vector2f(10.0f, y));
            level->FireSpotScales.Add(2.0f + y / 100.0f);
        }
    }
    static int32_t Live(const CBuilding& b) {
        int32_t n = 0;
        for (int32_t k = 0; k < b.GetFireSprites().count; ++k) n += b.GetFireSprites()[k]->Ending ? 0 : 1;
        return n;
    }
};

TEST_F(BuildingFireTest, AFireGrowsToFullInNinetySecondsThenSpreadsEveryThirtyAndAWindowCostsAnAttempt) {
    CBuilding* a = PlaceWorkshop(2, 4);
    CBuilding* b = PlaceNeighbour(*a, 3);
    a->SetOnFire();
    EXPECT_EQ(a->FireLevel, 5.0f);
    const float start = CBuildingTestAccess(*a).FireSpreadTimer;
    ASSERT_GE(start, 0.0f);
    ASSERT_LT(start, 30.0f);
    // 45 level at 0.5 a second; the timer keeps its draw until then.
    const int32_t full = StepsUntil(*a, 2000, [&] { return a->FireLevel >= 50.0f; });
    EXPECT_NEAR(full * kFireDt, 90.0f, 1.5f * kFireDt);
    EXPECT_EQ(a->FireLevel, 50.0f);
    EXPECT_NEAR(CBuildingTestAccess(*a).FireSpreadTimer, start + kFireDt, 1e-4f);
    EXPECT_EQ(b->FireLevel, 0.0f);

    // The first attempt once the timer has gathered the rest of 30 s, then every 30 s.
    const int32_t first = StepsUntil(*a, 1000, [&] { return b->FireLevel > 0.0f; });
    EXPECT_NEAR(first * kFireDt, 30.0f - start, 1.5f * kFireDt);
    EXPECT_EQ(b->FireLevel, 5.0f);
    b->FireLevel = 0.0f;
    const int32_t second = StepsUntil(*a, 1000, [&] { return b->FireLevel > 0.0f; });
    EXPECT_NEAR(second, 600, 1);
    b->FireLevel = 0.0f;

    // A window open over the world at the next attempt: nothing spreads, the wait starts again.
    scene_->PushMenu(new CMenu());
    EXPECT_EQ(StepsUntil(*a, 602, [&] { return b->FireLevel > 0.0f; }), -1);
    EXPECT_LT(CBuildingTestAccess(*a).FireSpreadTimer, 1.0f);
    scene_->Clear();
    const int32_t after = StepsUntil(*a, 1000, [&] { return b->FireLevel > 0.0f; });
    EXPECT_NEAR(after + 602, 1200, 2);
    EXPECT_EQ(a->FireLevel, 50.0f);
}

TEST_F(BuildingFireTest, TenThrowsEndAFullFireAndAWindowStopsTheThrows) {
    CBuilding* a = PlaceWorkshop(2, 4);
    a->SetOnFire();
    a->FireLevel = 50.0f;
    scene_->PushMenu(new CMenu());
    a->Extinguish();
    EXPECT_EQ(a->FireLevel, 50.0f);
    scene_->Clear();
    for (int32_t k = 0; k < 9; ++k) a->Extinguish();
    EXPECT_EQ(a->FireLevel, 5.0f);
    EXPECT_EQ(map_.Stats.FiresPutOutCount, 0);
    a->Extinguish();
    EXPECT_EQ(a->FireLevel, 0.0f);
    EXPECT_EQ(a->IsOnFire(), 0);
    EXPECT_EQ(map_.Stats.FiresPutOutCount, 1);
    EXPECT_EQ(CBuildingTestAccess(*a).FireCooldown, 120.0f);
    EXPECT_EQ(a->CanCatchFire(), 0);
    EXPECT_GE(CBuildingTestAccess(*a).FireSpreadTimer, 0.0f);
    EXPECT_LT(CBuildingTestAccess(*a).FireSpreadTimer, 30.0f);
    // The cool-down runs off in the update; then it may burn again.
    a->Update(119.0f);
    EXPECT_EQ(a->CanCatchFire(), 0);
    a->Update(2.0f);
    EXPECT_EQ(CBuildingTestAccess(*a).FireCooldown, 0.0f);
    EXPECT_EQ(a->CanCatchFire(), 1);
}

TEST_F(BuildingFireTest, FlamesFollowTheLevelSortedByHeightAndEndingOnesFadeAndGoInOnePass) {
    CBuilding* a = PlaceWorkshop(2, 4);
    GiveLevelPicture(a->DescIndex, 80, 80, {30.0f, 10.0f, 20.0f});
    ASSERT_EQ(a->GetFireSpotCount(), 7);
    a->SetOnFire();
    a->FireLevel = 25.0f;
    a->UpdateFire(kFireDt);
    ASSERT_EQ(CBuildingTestAccess(*a).FireSprites.count, 4);  // ceil(7 x 25.025 / 50)
    for (int32_t k = 0; k < CBuildingTestAccess(*a).FireSprites.count; ++k) {
        const CFireDesc& f = *CBuildingTestAccess(*a).FireSprites[k];
        if (k > 0) {
            EXPECT_LE(CBuildingTestAccess(*a).FireSprites[k - 1]->Y, f.Y);
        }
        EXPECT_EQ(f.X, 10.0f);
        EXPECT_FLOAT_EQ(f.Scale, 2.0f + f.Y / 100.0f);
        EXPECT_FLOAT_EQ(f.Alpha, kFireDt);
    }
    a->FireLevel = 50.0f;
    for (int32_t k = 0; k < 30; ++k) a->UpdateFire(kFireDt);
    ASSERT_EQ(CBuildingTestAccess(*a).FireSprites.count, 7);
    for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(CBuildingTestAccess(*a).FireSprites[k]->Alpha, 1.0f);

    // Down to 25: three picks among the seven live flames, drawn from the list as it was.
    a->FireLevel = 25.0f;
    int32_t seed = g_randomSeed;
    std::set<int32_t> picked;
    for (int32_t k = 0; k < 3; ++k) picked.insert(RandomValueToInt(RandomStep(seed), 7));
    a->UpdateFire(kFireDt);
    ASSERT_EQ(CBuildingTestAccess(*a).FireSprites.count, 7);
    for (int32_t k = 0; k < 7; ++k) {
        EXPECT_EQ(CBuildingTestAccess(*a).FireSprites[k]->Ending, picked.count(k) ? 1 : 0) << k;
        EXPECT_FLOAT_EQ(CBuildingTestAccess(*a).FireSprites[k]->Alpha, picked.count(k) ? 0.9f : 1.0f) << k;
    }
    // Flames that fade out go in the pass that empties them, the next one taking their place.
    for (int32_t k = 0; k < 7; ++k)
        if (CBuildingTestAccess(*a).FireSprites[k]->Ending) CBuildingTestAccess(*a).FireSprites[k]->Alpha = 0.05f;
    const float phase = CBuildingTestAccess(*a).FireSprites[6]->Phase;
    a->UpdateFire(kFireDt);
    EXPECT_EQ(CBuildingTestAccess(*a).FireSprites.count, 7 - static_cast<int32_t>(picked.size()));
    EXPECT_EQ(Live(*a), 4);  // a pick drawn twice left one too many, picked now
    if (!picked.count(6)) {
        EXPECT_NE(CBuildingTestAccess(*a).FireSprites[CBuildingTestAccess(*a).FireSprites.count - 1]->Phase, phase);
    }

    // Out: every flame ends and fades out in half a second.
    a->StopFire();
    a->UpdateFire(kFireDt);
    EXPECT_EQ(Live(*a), 0);
    for (int32_t k = 0; k < 10 && CBuildingTestAccess(*a).FireSprites.count > 0; ++k) a->UpdateFire(kFireDt);
    EXPECT_EQ(CBuildingTestAccess(*a).FireSprites.count, 0);
}

TEST_F(BuildingFireTest, ALevelWithoutSpotsBurnsAtItsCornerAndAMissingLevelShowsNone) {
    CBuilding* a = PlaceWorkshop(2, 4);
    GiveLevelPicture(a->DescIndex, 40, 40, {});
    a->SetOnFire();
    a->FireLevel = 50.0f;
    a->UpdateFire(kFireDt);
    ASSERT_EQ(CBuildingTestAccess(*a).FireSprites.count, 4);  // 1 + 3 spots at full fire
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(CBuildingTestAccess(*a).FireSprites[k]->X, 0.0f);
        EXPECT_EQ(CBuildingTestAccess(*a).FireSprites[k]->Y, 0.0f);
        EXPECT_EQ(CBuildingTestAccess(*a).FireSprites[k]->Scale, 1.0f);
    }
    // No such level: no flame is wanted, and random picks end them all within a few passes.
    a->Level = 3;
    const int32_t passes = StepsUntil(*a, 20, [&] { return Live(*a) == 0; });
    EXPECT_GE(passes, 1);
    EXPECT_GE(StepsUntil(*a, 20, [&] { return CBuildingTestAccess(*a).FireSprites.count == 0; }), 1);
}

TEST_F(BuildingFireTest, NoFireTakesADamagedUnfinishedOrBurningBuilding) {
    const int32_t kind = AddKind(10, 2);
    struct Case {
        const char* what;
        bool built, damaged;
        float fire;
    };
    const Case cases[] = {
        {"damaged", true, true, 0.0f},
        {"unfinished", false, false, 0.0f},
        {"burning", true, false, 12.0f},
    };
    for (const Case& c : cases) {
        CBuilding* b = Place(kind, 2, 4, c.built);
        CBuildingTestAccess(*b).Damaged = c.damaged ? 1 : 0;
        b->FireLevel = c.fire;
        CBuildingTestAccess(*b).FireCooldown = 7.0f;
        WorkTestUnit* worker = AddWorker(b, 2, 0);
        const int32_t seed = g_randomSeed;
        const float timer = CBuildingTestAccess(*b).FireSpreadTimer;
        b->SetOnFire();
        EXPECT_EQ(b->FireLevel, c.fire) << c.what;
        EXPECT_EQ(CBuildingTestAccess(*b).FireCooldown, 7.0f) << c.what;
        EXPECT_EQ(CBuildingTestAccess(*b).FireSpreadTimer, timer) << c.what;
        EXPECT_EQ(g_randomSeed, seed) << c.what;
        EXPECT_EQ(worker->Job, 0) << c.what;
    }
}

TEST_F(BuildingFireTest, AFireCallsResidentsAtLeisureOrWorkersAtOrWaitingForWork) {
    struct Case {
        const char* what;
        int32_t type;
        int32_t called[5];  // by job 0..4
    };
    const Case cases[] = {
        {"dwelling", 1, {0, 1, 0, 1, 0}},
        {"workshop", 10, {1, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        CBuilding* b = Place(AddKind(c.type, 2), 2, 4);
        WorkTestUnit* units[5];
        for (int32_t job = 0; job < 5; ++job) {
            units[job] = AddWorker(b, 2, job);
            units[job]->Phase = 3;
        }
        b->Workers.Add(999);  // names nobody
        b->SetOnFire();
        for (int32_t job = 0; job < 5; ++job) {
            const bool called = c.called[job] != 0;
            EXPECT_EQ(units[job]->Job, called ? 4 : job) << c.what << " job " << job;
            EXPECT_EQ(units[job]->Phase, called ? 0 : 3) << c.what << " job " << job;
            EXPECT_EQ(units[job]->FireBuildingId, called ? b->Id : -1) << c.what << " job " << job;
            EXPECT_EQ(units[job]->replans, called ? 1 : 0) << c.what << " job " << job;
        }
    }
}

TEST_F(BuildingFireTest, DamageSendsAWorkshopsWorkersToWaitAndLeavesResidentsAlone) {
    CBuilding* house = Place(AddKind(1, 1), 2, 4);
    WorkTestUnit* resident = AddWorker(house, 1, 0);
    house->SetDamaged();
    EXPECT_EQ(house->IsDamaged(), 1);
    EXPECT_EQ(resident->Job, 0);
    EXPECT_EQ(resident->replans, 0);

    CBuilding* shop = Place(AddKind(10, 2, 1, 10.0f, 3), 5, 8);
    WorkTestUnit* atWork[2] = {AddWorker(shop, 2, 0), AddWorker(shop, 2, 0)};
    WorkTestUnit* atLeisure = AddWorker(shop, 2, 1);
    atWork[0]->Phase = atWork[1]->Phase = 2;
    shop->SetDamaged();
    for (WorkTestUnit* u : atWork) {
        EXPECT_EQ(u->Job, 2);
        EXPECT_EQ(u->Phase, 0);
        EXPECT_EQ(u->replans, 1);
    }
    EXPECT_EQ(atLeisure->Job, 1);
    EXPECT_EQ(shop->IsDamaged(), 1);
    EXPECT_EQ(shop->IsReadyForWork(), 0);
    EXPECT_EQ(shop->CanUpgrade(), 0);
    // A damaged building catches no fire; a burning or unfinished one takes no damage.
    shop->SetOnFire();
    EXPECT_EQ(shop->IsOnFire(), 0);
    CBuilding* burning = Place(shop->DescIndex, 2, 10);
    burning->SetOnFire();
    burning->SetDamaged();
    CBuilding* site = Place(shop->DescIndex, 6, 12, false);
    site->SetDamaged();
    EXPECT_EQ(burning->IsDamaged() + site->IsDamaged(), 0);
}

TEST_F(BuildingFireTest, ABuiltBuildingThatDoesNotBurnDrawsItsSpreadTimerEveryUpdate) {
    CBuilding* a = PlaceWorkshop(2, 4);
    CBuildingTestAccess(*a).FireCooldown = 0.03f;
    for (int32_t k = 0; k < 3; ++k) {
        int32_t seed = g_randomSeed;
        const float expected = RandomValueToFloat(RandomStep(seed), 30.0f);
        a->UpdateFire(kFireDt);
        EXPECT_EQ(CBuildingTestAccess(*a).FireSpreadTimer, expected);
        EXPECT_EQ(g_randomSeed, seed);
    }
    a->Update(kFireDt);
    EXPECT_EQ(CBuildingTestAccess(*a).FireCooldown, 0.0f);
}

TEST_F(BuildingFireTest, FireValuesReadFromASaveStayWithinTheirRules) {
    // Each saved value against the level (0..50), spread timer (0..30) and cool-down (0..120).
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float saved;
        float level, spread, cooldown;  // as read back
    } cases[] = {
        {12.5f, 12.5f, 12.5f, 12.5f}, {1e30f, 50.0f, 30.0f, 120.0f}, {-4.0f, 0.0f, 0.0f, 0.0f},
        {nan, 0.0f, 0.0f, 0.0f},      {inf, 0.0f, 0.0f, 0.0f},       {45.0f, 45.0f, 30.0f, 45.0f},
    };
    for (const Case& c : cases) {
        warnings().clear();
        CBuilding saved;
        saved.FireLevel = CBuildingTestAccess(saved).FireSpreadTimer = CBuildingTestAccess(saved).FireCooldown =
            c.saved;
        const std::string bytes = Written([&](int32_t h) { saved.Save(h); });
        CBuilding loaded;
        loaded.Load(Open(bytes));
        EXPECT_EQ(loaded.FireLevel, c.level) << c.saved;
        EXPECT_EQ(CBuildingTestAccess(loaded).FireSpreadTimer, c.spread) << c.saved;
        EXPECT_EQ(CBuildingTestAccess(loaded).FireCooldown, c.cooldown) << c.saved;
        const size_t changed = (c.level != c.saved) + (c.spread != c.saved) + (c.cooldown != c.saved);
        EXPECT_EQ(warnings().size(), changed) << c.saved;
    }
}

TEST_F(BuildingFireTest, AFireSpreadTimerFarOutOfRangeInASaveSpreadsOnlyEveryThirtySeconds) {
    CBuilding* burning = PlaceWorkshop(2, 4);
    PlaceWorkshop(6, 4);
    burning->SetOnFire();
    burning->FireLevel = kFireDamageRules.FullLevel;
    CBuildingTestAccess(*burning).FireSpreadTimer = 1e30f;
    const std::string bytes = Written([&](int32_t h) { burning->Save(h); });
    burning->Load(Open(bytes));
    EXPECT_EQ(CBuildingTestAccess(*burning).FireSpreadTimer, 30.0f);
    // The first step spreads (the timer stood at its end); the next 25 seconds do not.
    int32_t spreads = 0;
    for (int32_t k = 0; k < 50; ++k) {
        const float before = CBuildingTestAccess(*burning).FireSpreadTimer;
        burning->UpdateFire(0.5f);
        spreads += CBuildingTestAccess(*burning).FireSpreadTimer < before ? 1 : 0;
    }
    EXPECT_EQ(spreads, 1);
}
