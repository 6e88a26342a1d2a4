// The world's update: its pause rules, the ambient choice, the clocks that stop for windows and
// tips, the capped stocks and the treaty sale, the mana bar, the earthquake, scrolling, the gold
// source's lightnings and the building pass.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/ui_game.h"
#include "game/windows/menu.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/world/world_fixture.h"
#include "world/map_debug_keys.h"
#include "world/map_gold_source.h"
#include "world/map_resources.h"
#include "world/map_update.h"
#include "world/records/object_count_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
// Tips that record what is shown and can hold an active tip.
class UpdateTips : public cTips {
public:
    void ShowTip(const char* tipName, float delay) override { shown.emplace_back(tipName, delay); }
    CTipDesc* GetActiveTip() override { return active; }
    std::vector<std::pair<std::string, float>> shown;
    CTipDesc* active = nullptr;
};

// A world whose lightnings are counted with the time they strike.
class StrikeCountingMap : public CMap {
public:
    void LightningStrike(CBuilding*, int32_t col, int32_t row) override { strikes.emplace_back(col, row); }
    std::vector<std::pair<int32_t, int32_t>> strikes;
};

// A building whose steps are counted.
class CountingBuilding : public CBuilding {
public:
    CountingBuilding(int32_t desc, int32_t col, int32_t row, int32_t* steps)
        : CBuilding(desc, col, row), steps_(steps) {}
    int32_t Update(float) override {
        ++*steps_;
        return 1;
    }

private:
    int32_t* steps_;
};

class MapUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousMap_ = g_pMap;
        previousTips_ = g_pTips;
        g_pMap = &map_;
        g_pTips = &tips_;
        g_randomSeed = 1234;
        SetScreenScaleSize(1024, 768);
        ResetShellForTests();
        if (g_pScene) g_pScene->Clear();
        LayOutBlankGrid(map_, 12, 12, 64, 32, 5);
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k));
        map_.PassGrids.PassabilityDirty = 0;
        CBuilding::ResetIdCounter();
    }
    void TearDown() override {
        DebugFastForward = 0;
        if (g_pScene) g_pScene->Clear();
        ResetShellForTests();
        map_.Reset();
        map_.Clear();
        g_pMap = previousMap_;
        g_pTips = previousTips_;
        g_ruleConstants = RuleConstants();
        ResetRandomSeeds();
    }
    CResource& Stock(int32_t kind) { return *map_.Economy.Resources[kind]; }
    int32_t AddKind(int32_t type, int32_t levels = 1) {
        auto* d = new CBuildingDesc();
        d->TypeCode = type;
        for (int32_t k = 0; k < levels; ++k) {
            auto* l = new CBuildingLevelDesc();
            l->Work = 10.0f;
            d->Levels.Add(l);
        }
        map_.BuildingReg.BuildingDescs.Add(d);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    CBuilding* Place(int32_t kind, int32_t col, int32_t row, int32_t level, bool built) {
        auto* b = new CBuilding(kind, col, row);
        b->Level = level;
        b->Progress = built ? 10.0f : 0.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    void Own(const char* key) {
        CObjectDesc* object = map_.Records.GetOrAddObject(key, "");
        object->Count = 1;
    }
    void AddScience(int32_t id, bool researched) { AddFixtureScience(map_, id, researched); }

    StrikeCountingMap map_;
    UpdateTips tips_;
    CMap* previousMap_ = nullptr;
    cTips* previousTips_ = nullptr;
};

TEST_F(MapUpdateTest, APauseMenuOverTheGameHoldsTheWorld) {
    // Cells large enough that the map reaches past the screen's own scroll range.
    map_.Grid.CellWidth = map_.Grid.CellHeight = 512;
    auto* root = new UIAppRoot();
    SetAppRootForTests(root);
    root->AddScreen(new UIGame());
    auto* quest = new CQuest();
    quest->Id = 125;
    quest->IsFinished = 1;
    map_.QuestLog.Quests.Add(quest);
    map_.Economy.CycleTimer = 10.0f;
    map_.Upkeep.AutosaveTimer = 50.0f;
    map_.Scenery.BirdTimer = 3.0f;
    map_.Camera.ScrollKeyLeft = map_.Camera.ScrollKeyDown = 1;
    map_.Camera.CameraX = -100.0f;
    EXPECT_EQ(map_.Update(0.05f), 1);
    EXPECT_EQ(map_.Economy.CycleTimer, 10.0f);
    EXPECT_EQ(map_.Upkeep.AutosaveTimer, 50.0f);
    EXPECT_EQ(map_.Scenery.BirdTimer, 3.0f);
    EXPECT_EQ(map_.Camera.CameraX, -100.0f);
    EXPECT_EQ(map_.Camera.ScrollKeyLeft, 0);
    EXPECT_EQ(map_.Camera.ScrollKeyDown, 0);
    EXPECT_TRUE(tips_.shown.empty());  // no win check
    // Over the game alone the clocks run and the finished last quest asks for the victory comics.
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    map_.Update(0.05f);
    EXPECT_FLOAT_EQ(map_.Economy.CycleTimer, 10.05f);
    EXPECT_FLOAT_EQ(map_.Upkeep.AutosaveTimer, 50.05f);
    ASSERT_EQ(tips_.shown.size(), 1u);
    EXPECT_EQ(tips_.shown[0], std::make_pair(std::string("COMICS_3"), 0.0f));
}

TEST_F(MapUpdateTest, TheAmbientLoopIsTheFirstOfTheHeaviestFromEighty) {
    struct Case {
        int32_t weights[7];
        const char* loop;
    };
    const Case cases[] = {
        {{79, 0, 0, 0, 0, 0, 0}, "ambient_default"},  {{80, 0, 0, 0, 0, 0, 0}, "ambient_city"},
        {{10, 80, 0, 0, 0, 0, 90}, "ambient_fog"},    {{0, 90, 90, 0, 0, 0, 0}, "ambient_forest"},
        {{0, 0, 0, 95, 95, 95, 95}, "ambient_swamp"}, {{0, 0, 0, 0, 120, 121, 0}, "ambient_water"},
        {{0, 0, 85, 0, 0, 0, 0}, "ambient_lava"},
    };
    for (const Case& c : cases) EXPECT_STREQ(PickAmbientLoop(c.weights), c.loop);
}

TEST_F(MapUpdateTest, TheCycleClockStandsWhileATipIsActiveAndTheFastForwardRunsTenBodies) {
    CTipDesc tip("");
    tips_.active = &tip;
    map_.Economy.CycleTimer = 34.99f;
    map_.Camera.ScrollKeyUp = 1;
    map_.Update(0.05f);
    EXPECT_EQ(map_.Economy.CycleTimer, 34.99f);
    EXPECT_EQ(map_.Camera.ScrollKeyUp, 0);
    tips_.active = nullptr;
    g_pScene->PushMenu(new CMenu());
    map_.Update(0.05f);
    EXPECT_EQ(map_.Economy.CycleTimer, 34.99f);
    g_pScene->Clear();
    map_.Update(0.02f);
    EXPECT_EQ(map_.Economy.CycleTimer, 0.0f);  // the cycle ran and restarted
    DebugFastForward = 1;
    map_.Upkeep.AutosaveTimer = 0.0f;
    map_.Update(0.05f);
    EXPECT_NEAR(map_.Upkeep.AutosaveTimer, 0.5f, 1e-5f);
    EXPECT_NEAR(map_.Economy.CycleTimer, 0.5f, 1e-5f);
}

TEST_F(MapUpdateTest, AFinishedResearchIsResearchedAndACaravanArrivesOnItsClock) {
    AddScience(3, false);
    map_.Research.ResearchTimer = 0.01f;
    map_.Research.ResearchScienceId = 3;
    map_.Trade.TradeTimer = 0.03f;
    map_.Trade.TradeGold = 40;
    map_.Update(0.02f);
    EXPECT_TRUE(map_.Research.FindScience(3)->IsResearched());
    EXPECT_EQ(map_.Research.ResearchTimer, 0.0f);
    EXPECT_FLOAT_EQ(map_.Trade.TradeTimer, 0.01f);
    // The caravan's clock stands while a window is open.
    g_pScene->PushMenu(new CMenu());
    map_.Update(0.02f);
    EXPECT_FLOAT_EQ(map_.Trade.TradeTimer, 0.01f);
    g_pScene->Clear();
    map_.Update(0.02f);
    EXPECT_EQ(map_.Trade.TradeTimer, 0.0f);
}

TEST_F(MapUpdateTest, StockBeyondTheStorageIsSoldUnderATreatyOrLost) {
    Stock(2).Stock = 70;
    Stock(2).SalePrice = 5;  // 20 x 0.4 x 5 / 10 = 4
    Stock(3).Stock = 53;
    Stock(3).SalePrice = 3;  // 3 x 0.4 x 3 / 10 = 0.36
    Stock(kResourceGold).Stock = 10;
    map_.Tips.ResourceTipTimer = 0.0f;
    Own("TRADE_TREATY_2");
    map_.Update(0.02f);
    EXPECT_EQ(Stock(2).Stock, 50);
    EXPECT_EQ(Stock(3).Stock, 50);
    EXPECT_EQ(Stock(kResourceGold).Stock, 14);  // the fractions summed, then floored
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
    EXPECT_TRUE(tips_.shown.empty());
    EXPECT_EQ(g_ruleConstants.ResourceTipDelay, 180.0f);

    // Without a treaty the cut is lost; the tip's delay doubles, but it shows only with science 11.
    map_.Records.FoundObjects[0]->Count = 0;
    Stock(2).Stock = 70;
    map_.Update(0.02f);
    EXPECT_EQ(Stock(2).Stock, 50);
    EXPECT_EQ(Stock(kResourceGold).Stock, 14);
    EXPECT_TRUE(tips_.shown.empty());
    EXPECT_EQ(g_ruleConstants.ResourceTipDelay, 360.0f);
    AddScience(11, true);
    map_.Tips.ResourceTipTimer = 0.0f;
    Stock(2).Stock = 70;
    map_.Update(0.02f);
    ASSERT_EQ(tips_.shown.size(), 1u);
    EXPECT_EQ(tips_.shown[0].first, "MAX_RESOURCE_CAPACITY");
    EXPECT_EQ(map_.Tips.ResourceTipTimer, 360.0f);
    EXPECT_EQ(g_ruleConstants.ResourceTipDelay, 720.0f);

    // Gold stops at 20000 whatever the storage; science points at the science capacity.
    Stock(kResourceGold).Stock = 25000;
    Stock(kResourceScience).Stock = 7;
    map_.Update(0.02f);
    EXPECT_EQ(Stock(kResourceGold).Stock, 20000);
    EXPECT_EQ(Stock(kResourceScience).Stock, 0);
    // The science tip waits for its own timer and doubles its own delay.
    map_.Tips.ScienceTipTimer = 0.0f;
    Stock(kResourceScience).Stock = 9;
    map_.Update(0.02f);
    ASSERT_EQ(tips_.shown.size(), 2u);
    EXPECT_EQ(tips_.shown[1], std::make_pair(std::string("MAX_SCIENCE_CAPACITY"), 0.0f));
    EXPECT_EQ(map_.Tips.ScienceTipTimer, 100.0f);
    EXPECT_EQ(g_ruleConstants.ScienceTipDelay, 200.0f);
}

// A capacity tip asks for more storage, schools or altars: however often the stock meets the cap,
// it comes back only once the capacity has risen since it last showed.
TEST_F(MapUpdateTest, ACapacityTipComesBackOnlyOnceTheCapacityRose) {
    AddScience(5, true);
    AddScience(11, true);
    const int32_t school = AddKind(24);
    map_.ManaBar.ManaMaxBase = 100.0f;
    int32_t schools = 0;
    const struct {
        const char* tip;
        float* timer;
        std::function<void()> meetTheCap, raiseTheCapacity;
    } cases[] = {
        {"MAX_RESOURCE_CAPACITY", &map_.Tips.ResourceTipTimer,
         [&] {
             Stock(2).Stock = map_.Economy.ResourceCapacity + 20;
             map_.Update(0.02f);
         },
         [&] { map_.Economy.StorageBonus += 10.0f; }},
        {"MAX_SCIENCE_CAPACITY", &map_.Tips.ScienceTipTimer,
         [&] {
             Stock(kResourceScience).Stock = map_.Economy.ScienceCapacity + 5;
             map_.Update(0.02f);
         },
         [&] { Place(school, 1 + 2 * schools++, 1, 0, true); }},
        {"MAX_MANA_CAPACITY", &map_.Tips.ManaTipTimer,
         [&] {
             map_.Update(0.02f);
             map_.ManaBar.Mana = map_.ManaBar.ManaMax;
             AddMana(map_, 5.0f);
         },
         [&] { map_.ManaBar.ManaMaxBase += 50.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        const auto shown = [&] {
            return std::count_if(tips_.shown.begin(), tips_.shown.end(),
                                 [&](const auto& s) { return s.first == c.tip; });
        };
        for (int32_t again = 0; again < 3; ++again) {
            *c.timer = 0.0f;
            c.meetTheCap();
        }
        EXPECT_EQ(shown(), 1) << "the tip came back at the same capacity";
        c.raiseTheCapacity();
        map_.Update(0.02f);
        *c.timer = 0.0f;
        c.meetTheCap();
        EXPECT_EQ(shown(), 2) << "the tip did not come back after the capacity rose";
    }
}

TEST_F(MapUpdateTest, TheShownStockSlidesFasterOverWiderGaps) {
    struct Case {
        int32_t stock;
        float shown, after;
    };
    // One 0.1 s step: 1000, 300, 120 or 60 a second by the gap, never past the stock.
    const Case cases[] = {{300, 0.0f, 100.0f}, {150, 0.0f, 30.0f}, {60, 0.0f, 12.0f},
                          {40, 0.0f, 6.0f},    {3, 0.0f, 3.0f},    {0, 10.0f, 4.0f}};
    for (const Case& c : cases) {
        Stock(kResourceGold).Stock = c.stock;
        Stock(kResourceGold).ShownStock = c.shown;
        map_.Update(0.1f);
        EXPECT_FLOAT_EQ(Stock(kResourceGold).ShownStock, c.after) << c.stock;
    }
}

TEST_F(MapUpdateTest, AManaGainIsShownWithinHalfASecondWithoutRegeneration) {
    map_.ManaBar.ManaMaxBase = 100.0f;
    map_.ManaBar.ManaMax = 100.0f;
    map_.ManaBar.Mana = 10.0f;
    map_.ManaBar.ManaFlash = 1.0f;
    map_.Update(0.25f);
    EXPECT_FLOAT_EQ(map_.ManaBar.ShownMana, 5.0f);
    EXPECT_EQ(map_.ManaBar.Mana, 10.0f);
    map_.Update(0.25f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, 0.0f);
    EXPECT_EQ(map_.ManaBar.ShownMana, 10.0f);
    EXPECT_EQ(map_.ManaBar.Mana, 10.0f);
    map_.Update(1.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 10.25f);
    EXPECT_EQ(map_.ManaBar.ShownMana, map_.ManaBar.Mana);
}

TEST_F(MapUpdateTest, AQuakeShakesInTwoDirectionsThenRestsAndKeepsTheCameraInRange) {
    // Cells large enough that the map reaches past the screen's own scroll range.
    map_.Grid.CellWidth = map_.Grid.CellHeight = 512;
    map_.Camera.CameraX = -2.0f;
    map_.Camera.CameraY = -1400.0f;
    map_.Disasters.QuakeTimer = g_ruleConstants.QuakeDuration;
    map_.Disasters.QuakeDirX = 40.0f;  // the direction the start gives
    map_.Disasters.QuakeDirY = 30.0f;
    std::vector<std::pair<float, float>> directions{{40.0f, 30.0f}};
    float shaking = 0.0f, still = 0.0f;
    for (int32_t k = 0; k < 200; ++k) {
        const float cameraX = map_.Camera.CameraX, cameraY = map_.Camera.CameraY;
        map_.Update(0.02f);
        if (map_.Disasters.QuakeShakeStep != 0.0f) {
            shaking += 0.02f;
            if (std::make_pair(map_.Disasters.QuakeDirX, map_.Disasters.QuakeDirY) != directions.back())
                directions.emplace_back(map_.Disasters.QuakeDirX, map_.Disasters.QuakeDirY);
        } else if (map_.Disasters.QuakeTimer > 0.0f) {
            // At rest the camera drops the shake's fraction once and stays.
            if (still > 0.0f) {
                EXPECT_EQ(map_.Camera.CameraX, cameraX);
                EXPECT_EQ(map_.Camera.CameraY, cameraY);
            }
            EXPECT_EQ(map_.Camera.CameraX, std::trunc(map_.Camera.CameraX));
            still += 0.02f;
        }
        EXPECT_LE(map_.Camera.CameraX, 0.0f);
        EXPECT_GE(map_.Camera.CameraX, map_.Camera.CameraMinX);
        EXPECT_LE(map_.Camera.CameraY, 0.0f);
        EXPECT_GE(map_.Camera.CameraY, map_.Camera.CameraMinY);
    }
    EXPECT_EQ(directions.size(), 2u);
    EXPECT_NEAR(shaking, 1.6f, 0.03f);
    EXPECT_NEAR(still, 2.0f, 0.03f);
    EXPECT_EQ(map_.Disasters.QuakeTimer, 0.0f);
    EXPECT_FLOAT_EQ(map_.Camera.CameraMinY, -1370.0f);
}

TEST_F(MapUpdateTest, ArrowKeysScrollWholePixelsAtFourHundredFiftyASecond) {
    // Cells large enough that the map reaches past the screen's own scroll range.
    map_.Grid.CellWidth = map_.Grid.CellHeight = 512;
    map_.Camera.CameraX = -500.0f;
    map_.Camera.CameraY = -500.0f;
    map_.Camera.ScrollKeyLeft = 1;
    map_.Camera.ScrollKeyDown = 1;
    map_.Update(0.1f);
    EXPECT_EQ(map_.Camera.CameraX, -455.0f);
    EXPECT_EQ(map_.Camera.CameraY, -545.0f);
    map_.Update(0.015f);  // 6.75 pixels: the fraction is dropped
    EXPECT_EQ(map_.Camera.CameraX, -448.0f);
    EXPECT_EQ(map_.Camera.CameraY, -551.0f);
    // A target takes over: the keys do nothing while the camera glides to it.
    map_.Camera.CameraTargetX = -400.0f;
    map_.Camera.CameraTargetY = -551.0f;
    map_.Update(0.01f);
    EXPECT_FLOAT_EQ(map_.Camera.CameraX, -438.0f);
    map_.Update(1.0f);
    EXPECT_EQ(map_.Camera.CameraX, -400.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, 1.0f);
}

TEST_F(MapUpdateTest, TheGoldSourceStrikesThreeTimesAndDoesNotRestart) {
    SetGoldSource(map_.Grid, map_.GoldSource, map_.PassGrids, 1);
    std::vector<float> times;
    float t = 0.0f;
    for (int32_t k = 0; k < 220; ++k) {
        const size_t before = map_.strikes.size();
        map_.Update(0.01f);
        if (map_.strikes.size() > before) times.push_back(t);
        t += 0.01f;
        if (k == 50) SetGoldSource(map_.Grid, map_.GoldSource, map_.PassGrids, 1);  // already on
    }
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.0f, 1e-4f);
    EXPECT_NEAR(times[1], 0.28f, 0.011f);
    EXPECT_NEAR(times[2], 1.1f, 0.011f);
    EXPECT_EQ(map_.strikes[0], std::make_pair(6, 16));
    EXPECT_EQ(map_.GoldSource.GoldLightningTimer, 0.0f);
}

TEST_F(MapUpdateTest, ARemovedBuildingLeavesItsPlaceToTheNextInTheSamePass) {
    const int32_t kind = AddKind(7, 3);
    int32_t steps = 0;
    auto* first = new CountingBuilding(kind, 1, 1, &steps);
    first->Progress = 10.0f;
    first->PendingRemoval = 1;
    map_.BuildingReg.AddBuilding(first);
    auto* second = new CountingBuilding(kind, 4, 4, &steps);
    second->Level = 1;
    second->Progress = 10.0f;
    map_.BuildingReg.AddBuilding(second);
    CBuilding* site = Place(kind, 7, 7, 2, false);
    map_.Update(0.02f);
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 2);
    EXPECT_EQ(map_.BuildingReg.Buildings[0], second);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0);  // rebuilt at the end of the same update
    // The site is listed at its place after the removal; the storage bonuses by level: built
    // level 1 gives 35, the site of level 2 counts as level 1 again.
    EXPECT_EQ(std::vector<int32_t>(map_.BuildingReg.ConstructionSites.items,
                                   map_.BuildingReg.ConstructionSites.items + map_.BuildingReg.ConstructionSites.count),
              std::vector<int32_t>{1});
    EXPECT_EQ(map_.Economy.ResourceCapacity, 50 + 35 + 35);
    EXPECT_EQ(map_.Records.TypeCounts.count, 56);
    EXPECT_EQ(map_.Records.ProfessionCounts.count, 6);
    EXPECT_EQ(map_.Records.TypeCounts[7]->Count, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[kind]->PlacedCount, 1);
    EXPECT_EQ(map_.Stats.BuiltBuildingCount, 1);
    EXPECT_EQ(site->Id, map_.BuildingReg.Buildings[1]->Id);
}

TEST_F(MapUpdateTest, CapacitiesComeFromTheBuildingsByLevelAndTypeCodesOutsideTheTableCountNowhere) {
    const int32_t school = AddKind(24, 3), altar = AddKind(18, 3), house = AddKind(14, 3), odd = AddKind(77);
    Place(school, 1, 1, 2, true);
    Place(altar, 3, 3, 5, true);   // no such level: unfinished, its bonus that of level 2
    Place(house, 5, 5, 0, false);  // an unfinished first level adds nothing
    Place(odd, 7, 7, 0, true);
    map_.ManaBar.ManaMaxBase = 5.0f;
    map_.Economy.StorageBonus = 12.7f;
    map_.Update(0.02f);
    EXPECT_EQ(map_.Economy.ScienceCapacity, 700);
    EXPECT_EQ(map_.ManaBar.ManaMax, 105.0f);
    EXPECT_EQ(map_.Economy.UnitCapacity, 5);
    EXPECT_EQ(map_.Economy.ResourceCapacity, 62);
    EXPECT_EQ(map_.Stats.BuiltBuildingCount, 2);
    int32_t counted = 0;
    for (int32_t k = 0; k < map_.Records.TypeCounts.count; ++k) counted += map_.Records.TypeCounts[k]->Count;
    EXPECT_EQ(counted, 1);
}

TEST_F(MapUpdateTest, AWanderingObjectOffItsOriginCellIsFinishedEveryUpdate) {
    int32_t kind = -1;
    while (kind < 136) kind = AddKind(39, 2);
    CBuilding* settled = Place(kind, 2, 2, 0, false);
    CBuilding* moved = Place(kind, 6, 6, 0, false);
    moved->IsSelected = 1;
    map_.Grid.GetEllement(6, 6)->BuildingId = -1;
    map_.Update(0.02f);
    EXPECT_EQ(settled->Progress, 0.0f);
    EXPECT_EQ(moved->IsSelected, 0);
    EXPECT_EQ(moved->Progress, 10.0f);
    // It counts nowhere.
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[kind]->PlacedCount, 0);
    EXPECT_EQ(map_.Stats.BuiltBuildingCount, 0);
}

TEST_F(MapUpdateTest, TheViewScrollsNoFurtherThanTheMapReaches) {
    // 12 x 12 cells of 64 x 32: the map reaches 768 x 192 pixels, less than the screen in both.
    map_.Camera.ScrollKeyRight = map_.Camera.ScrollKeyDown = 1;
    map_.Update(1.0f);
    EXPECT_EQ(map_.Camera.CameraMinX, 0.0f);
    EXPECT_EQ(map_.Camera.CameraMinY, 0.0f);
    EXPECT_EQ(map_.Camera.CameraX, 0.0f);
    EXPECT_EQ(map_.Camera.CameraY, 0.0f);
    // Cells of 256 x 256 reach 3072 x 1536: the view stops with the map's bottom corner at the
    // screen's, short of the screen's own range of 1024 x 1370.
    map_.Grid.CellWidth = map_.Grid.CellHeight = 256;
    for (int32_t k = 0; k < 20; ++k) map_.Update(0.5f);
    EXPECT_EQ(map_.Camera.CameraMinX, -1024.0f);
    EXPECT_EQ(map_.Camera.CameraMinY, -(1536.0f - 768.0f));
    EXPECT_EQ(map_.Camera.CameraX, -1024.0f);
    EXPECT_EQ(map_.Camera.CameraY, -(1536.0f - 768.0f));
}

}  // namespace
