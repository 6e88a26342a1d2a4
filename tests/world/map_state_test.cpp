// The saved game: written and read back through the scene's file handles in a
// fresh folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/diag/log.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "game/scene/progress_screen.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/support/user_data_home.h"
#include "tests/world/record_bytes.h"
#include "tests/world/scene_world_fixture.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_field.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"
#include "world/scenery/water.h"

class MapStateTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        logs().clear();
        filesSetLogSink([](const char* line) { logs().emplace_back(line); });
        Write("data/map.ini",
              "[Main]\nMapWidth=3\nMapHeight=4\nMapEllementWidth="
              "20\nMapEllementHeight=10\n"
              "MapInnerEllementCount=2\n");
        map_.Grid.SetUpGrid();
        for (int32_t k = 0; k < 3; ++k) map_.Economy.Resources.Add(new CResource(k, 0));
        for (int32_t id : {1, 2, 3, 4, 26, 9}) {
            auto* s = new CScience();
            s->Id = id;
            s->PointsCost = 200;
            map_.Research.AddScience(s);
        }
        for (int32_t k = 0; k < 2; ++k) {
            auto* a = new CAchivmentDesc();
            a->Id = k + 1;
            a->InitiallyActive = 1;
            map_.Records.AddAchivmentDesc(a);
        }
    }
    void TearDown() override {
        filesSetLogSink(nullptr);
        SceneWorldTest::TearDown();
    }
    static std::vector<std::string>& logs() {
        static std::vector<std::string> lines;
        return lines;
    }
    static bool Logged(const std::string& part) {
        for (const std::string& l : logs())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Saved() {
        return RecordBytesWritten(scene_, [this](int32_t h) { EXPECT_EQ(map_.SaveState(h), 1); });
    }
    void Load(const std::string& bytes) {
        const int32_t h = RecordBytesOpen(scene_, bytes);
        map_.LoadState(h);
        scene_->CloseFile(h);
    }
    // A building kind of the type code whose level 0 and level 1 take 10 units of
    // work.
    int32_t AddKind(int32_t typeCode) {
        auto* desc = new CBuildingDesc();
        desc->TypeCode = typeCode;
        for (int32_t k = 0; k < 2; ++k) {
            desc->Levels.Add(new CBuildingLevelDesc());
            desc->Levels[k]->Work = 10.0f;
        }
        map_.BuildingReg.BuildingDescs.Add(desc);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    void Place(int32_t kind, int32_t col, int32_t row, int32_t level, float progress) {
        auto* b = new CBuilding(kind, col, row);
        b->Level = level;
        b->Progress = progress;
        map_.BuildingReg.AddBuilding(b);
    }
};

TEST_F(MapStateTest, HeaderAndSectionsRoundTripAndShownValuesStartAtTheirTargets) {
    map_.Stats.QuestsCompletedCount = 7;
    map_.Economy.SpeedBonus = 1.5f;
    map_.Economy.StorageBonus = 12.9f;
    map_.Grid.OpenZoneLevel = 2;
    map_.BuildingReg.CityHallCol = 1;
    map_.Research.ResearchScienceId = 9;
    map_.Trade.TradeGold = 300;
    map_.Economy.Population = 42;
    map_.ManaBar.Mana = 33.0f;
    map_.ManaBar.ManaMaxBase = 80.0f;
    map_.Scenery.MapEdgesOpened = 1;
    map_.Disasters.DamageDisasterTimer = 17.0f;
    map_.Economy.Kind8Discovered = 1;
    map_.QuestLog.QuestCountdown = 3;
    map_.QuestLog.QuestDelay = 0.5f;  // within its rule: it starts at 1 and only falls
    map_.Economy.Resources[1]->Stock = 25;
    map_.Economy.Resources[1]->ShownOnHud = 1;
    map_.Records.Achievements[1]->IsMet = 1;
    map_.Records.Achievements[1]->HoldTime = 10.0f;
    map_.Records.Achievements[1]->HeldTime = 4.0f;  // within the time it asks for
    map_.Research.FindScience(9)->Progress = 120;
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", "ring.png"));
    map_.Records.ObjectDescs[0]->Count = 2;
    map_.Records.GetOrAddObject("OBJECT_ODD", "odd.png")->Count = 3;
    map_.Grid.GetEllement(2, 3)->RoadStone = 1;
    map_.Grid.GetEllement(0, 2)->TerrainType = Terrain::Land;  // read back as 3
    map_.Research.GrantStartSciences();
    const std::string bytes = Saved();

    map_.QuestLog.QuestCountdown = 14;
    Load(bytes);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 7);
    EXPECT_FLOAT_EQ(map_.Economy.SpeedBonus, 1.5f);
    EXPECT_EQ(map_.Grid.OpenZoneLevel, 2);
    EXPECT_EQ(map_.BuildingReg.CityHallCol, 1);
    EXPECT_EQ(map_.Research.ResearchScienceId, 9);
    EXPECT_EQ(map_.Trade.TradeGold, 300);
    EXPECT_EQ(map_.Economy.Population, 42);
    EXPECT_FLOAT_EQ(map_.Economy.ShownPopulation, 42.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.ShownMana, 33.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.PreviousMana, 33.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.ManaMax, 80.0f);
    EXPECT_FLOAT_EQ(map_.Scenery.MapEdgesFade, 1.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.ManaFlash, 0.0f);
    EXPECT_FLOAT_EQ(map_.Disasters.DamageDisasterTimer, 17.0f);
    EXPECT_EQ(map_.Economy.ResourceCapacity, 62);  // the storage bonus truncated, + 50
    EXPECT_EQ(map_.Economy.Kind8Discovered, 1);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, 3);
    EXPECT_FLOAT_EQ(map_.QuestLog.QuestDelay, 0.5f);
    EXPECT_EQ(map_.Economy.Resources[1]->Stock, 25);
    EXPECT_FLOAT_EQ(map_.Economy.Resources[1]->ShownStock, 25.0f);
    EXPECT_EQ(map_.Economy.Resources[1]->ShownOnHud, 1);
    EXPECT_EQ(map_.Records.Achievements[1]->IsMet, 1);
    EXPECT_FLOAT_EQ(map_.Records.Achievements[1]->HeldTime, 4.0f);
    EXPECT_EQ(map_.Research.FindScience(9)->Progress, 120);
    EXPECT_TRUE(map_.Research.FindScience(26)->IsResearched());
    EXPECT_EQ(map_.Records.ObjectDescs[0]->Count, 2);
    ASSERT_EQ(map_.Records.FoundObjects.count, 1);
    EXPECT_EQ(map_.Records.FoundObjects[0]->Key, "OBJECT_ODD");
    EXPECT_EQ(map_.Records.FoundObjects[0]->Count, 3);
    ASSERT_EQ(map_.Grid.Cells.count, 12);
    EXPECT_EQ(map_.Grid.GetEllement(2, 3)->RoadStone, 1);
    EXPECT_EQ(map_.Grid.GetEllement(0, 2)->TerrainType,
              Terrain::Closed);  // loads force the closed ground
    ASSERT_NE(map_.Scenery.WaterCaustic, nullptr);
    EXPECT_EQ(map_.Scenery.WaterCaustic->Positions.count, 22);
    // What was read writes the same bytes again, but for the closed ground the
    // load forced.
    map_.Grid.GetEllement(0, 2)->TerrainType = Terrain::Land;
    EXPECT_EQ(Saved(), bytes);
}

TEST_F(MapStateTest, VillagersAreSavedAndReadBackInTheirOrder) {
    for (int32_t k = 0; k < 2; ++k) {
        auto* unit = new CUnit();
        unit->Col = 1 + k;
        unit->Row = 2;
        unit->SubCol = k;
        unit->SubRow = 1;
        const Vector2f at = map_.Grid.InnerCellToScreen(unit->Col, unit->Row, k, 1);  // where it stands
        unit->X = at.x;
        unit->Y = at.y;
        map_.UnitReg.AddUnit(unit);
    }
    const int32_t firstId = map_.UnitReg.Units[0]->Id, secondId = map_.UnitReg.Units[1]->Id;
    map_.Research.GrantStartSciences();                          // a load grants them
    map_.Grid.GetEllement(0, 2)->TerrainType = Terrain::Closed;  // and forces the closed ground
    const std::string bytes = Saved();
    Load(bytes);
    ASSERT_EQ(map_.UnitReg.Units.count, 2);
    EXPECT_EQ(map_.UnitReg.Units[0]->Id, firstId);
    EXPECT_EQ(map_.UnitReg.Units[1]->Id, secondId);
    EXPECT_EQ(map_.UnitReg.Units[1]->Col, 2);
    EXPECT_EQ(Saved(), bytes);
}

TEST_F(MapStateTest, BuildingBonusesCountFinishedLevelsOnly) {
    const int32_t hangar = AddKind(7), school = AddKind(23), altar = AddKind(18);
    Place(hangar, 0, 0, 1, 10.0f);  // finished level 1: 35
    Place(hangar, 1, 0, 1, 3.0f);   // building level 1: counts as level 0, 20
    Place(school, 2, 0, 0, 3.0f);   // a level-0 site: nothing
    Place(altar, 0, 1, 0, 10.0f);   // 30 mana
    map_.ManaBar.ManaMaxBase = 5.0f;
    const std::string bytes = Saved();
    Load(bytes);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 4);
    EXPECT_EQ(map_.Economy.ResourceCapacity, 50 + 35 + 20);
    EXPECT_EQ(map_.Economy.ScienceCapacity, 0);
    EXPECT_FLOAT_EQ(map_.ManaBar.ManaMax, 35.0f);
    EXPECT_EQ(map_.Economy.UnitCapacity, 5);
}

TEST_F(MapStateTest, ExtraResourcesAreSkippedAndTheSectionsAfterThemStayAligned) {
    map_.Economy.Resources.Add(new CResource(3, 0));
    map_.Economy.Resources[3]->Stock = 99;
    map_.Economy.Kind8Discovered = 1;
    map_.QuestLog.QuestCountdown = 6;
    const std::string bytes = Saved();
    delete map_.Economy.Resources[3];
    map_.Economy.Resources.count = 3;
    map_.Economy.Resources[2]->Stock = 0;
    Load(bytes);
    EXPECT_EQ(map_.Economy.Resources.count, 3);
    EXPECT_EQ(map_.Economy.Kind8Discovered, 1);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, 6);
    EXPECT_EQ(map_.Grid.Cells.count, 12);
}

TEST_F(MapStateTest, JournalKeepsOnlyStartedQuestsThatExistAndProgressIsClamped) {
    for (int32_t k = 0; k < 5; ++k) {
        map_.QuestLog.SpawnedQuests.Add(new CQuest());
        map_.QuestLog.SpawnedQuests[k]->IsStarted = 1;
    }
    map_.QuestLog.Journal.Add(QuestRef{1, 4});
    map_.QuestLog.Journal.Add(QuestRef{1, 5});  // only five generated quests
    map_.QuestLog.Journal.Add(QuestRef{0, 0});  // no first-list quests at all
    map_.Research.FindScience(9)->Progress = 250;
    Load(Saved());
    EXPECT_EQ(map_.QuestLog.SpawnedQuests.count, 5);
    ASSERT_EQ(map_.QuestLog.Journal.count, 1);
    EXPECT_EQ(map_.QuestLog.Journal[0].index, 4);
    EXPECT_EQ(map_.Research.FindScience(9)->Progress, 200);
}

TEST_F(MapStateTest, NegativeProgressReadsAsZero) {
    map_.Research.FindScience(9)->Progress = -3;
    Load(Saved());
    EXPECT_EQ(map_.Research.FindScience(9)->Progress, 0);
}

// The storage bonus only ever takes the rewards' values (0 up to 120): a damaged one is kept
// within them, and the capacity follows.
TEST_F(MapStateTest, AStorageBonusOutsideTheRewardsIsKeptWithinThemAndTheCapacityFollows) {
    const struct {
        float bonus;
        int32_t capacity;
    } cases[] = {{-1.70141e38f, 50}, {3.0e38f, 170}, {std::nanf(""), 50}, {-7.9f, 50}, {60.5f, 110}};
    for (const auto& c : cases) {
        map_.Economy.StorageBonus = c.bonus;
        Load(Saved());
        EXPECT_EQ(map_.Economy.ResourceCapacity, c.capacity) << c.bonus;
    }
}

// A timer that is no number reads as its start, but for a disaster's: that waits its longest, so
// no disaster strikes the village at once.
TEST_F(MapStateTest, TimersOfADamagedSaveAreKeptWithinTheirRules) {
    const struct {
        float& (*timer)(CMap&);
        float high, unread;
    } timers[] = {
        {&MapField<&CMap::Economy, &MapEconomy::CycleTimer>, 35.0f, 0.0f},
        {&MapField<&CMap::Research, &MapResearch::ResearchTimer>, 5.0f, 0.0f},
        {&MapField<&CMap::Research, &MapResearch::ResearchTimer2>, 5.0f, 0.0f},
        {&MapField<&CMap::Trade, &MapTrade::TradeTimer>, 5.0f, 0.0f},
        {&MapField<&CMap::Trade, &MapTrade::ShipTimer>, 5.0f, 0.0f},
        {&MapField<&CMap::Disasters, &MapDisasters::FireDisasterTimer>, 600.0f, 600.0f},
        {&MapField<&CMap::Disasters, &MapDisasters::DamageDisasterTimer>, 600.0f, 600.0f},
        {&MapField<&CMap::QuestLog, &MapQuestLog::QuestDelay>, 1.0f, 0.0f},
    };
    for (const auto& t : timers) {
        for (const float saved : {1e30f, -1e30f, std::nanf(""), 0.5f}) {
            t.timer(map_) = saved;
            Load(Saved());
            const float expected = std::isnan(saved) ? t.unread : saved == 0.5f ? 0.5f : saved > 0.0f ? t.high : 0.0f;
            EXPECT_EQ(t.timer(map_), expected) << t.high << " " << saved;
            t.timer(map_) = 0.0f;
        }
    }
}

// The camera reads back as the game wrote it wherever the map or the screen lets it lie, and a
// target right of the map's corner (the game writes the obelisk's focus there) is none, not damage.
TEST_F(MapStateTest, CameraFieldsAreKeptWithinTheMapAndAnyTargetRightOfItsCornerIsNone) {
    const float reachX = std::max(map_.Grid.PixelExtent().x, static_cast<float>(ScreenScaleWidth()));
    const float reachY = std::max(map_.Grid.PixelExtent().y, static_cast<float>(ScreenScaleHeight()));
    const struct {
        const char* what;
        float& (*field)(CMap&);
        float saved, read;
    } cases[] = {
        {"the obelisk's focus", &MapField<&CMap::Camera, &MapCamera::CameraTargetX>, 600.0f, 600.0f},
        {"the zone opener's focus", &MapField<&CMap::Camera, &MapCamera::CameraTargetY>, 3200.0f, 3200.0f},
        {"a target on the map", &MapField<&CMap::Camera, &MapCamera::CameraTargetX>, -0.5f * reachX, -0.5f * reachX},
        {"a target past the map", &MapField<&CMap::Camera, &MapCamera::CameraTargetY>, -5000.0f, -reachY},
        {"a target that is no number", &MapField<&CMap::Camera, &MapCamera::CameraTargetX>, std::nanf(""), 1.0f},
        {"the camera on the map", &MapField<&CMap::Camera, &MapCamera::CameraY>, -0.5f * reachY, -0.5f * reachY},
        {"the camera past the map", &MapField<&CMap::Camera, &MapCamera::CameraX>, -5000.0f, -reachX},
        {"a minimum past the map", &MapField<&CMap::Camera, &MapCamera::CameraMinY>, -5000.0f, -reachY},
    };
    diagSetWarningSink([](const char* line) { logs().emplace_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logs().clear();
        c.field(map_) = c.saved;
        Load(Saved());
        EXPECT_EQ(c.field(map_), c.read);
        EXPECT_EQ(Logged("camera"), c.saved != c.read) << "the loader's word on the camera";
        map_.Camera = MapCamera();
    }
    diagSetWarningSink(nullptr);
}

TEST_F(MapStateTest, ASaveDuringAPopulationNoticeRaisesThePopulationOnce) {
    map_.Economy.Population = 10;
    map_.Economy.AddPopulation(5, 0, 0);
    scene_->ProgressScreenAt(0)->Update(0.1f);
    ASSERT_EQ(map_.Economy.Population, 15);
    const std::string bytes = Saved();
    Load(bytes);
    EXPECT_EQ(map_.Economy.Population, 10);
    scene_->ProgressScreenAt(0)->Update(0.1f);
    EXPECT_EQ(map_.Economy.Population, 15);
}

TEST_F(MapStateTest, FieldsThatDoNotFitRefuseTheSaveAndCountersSaturate) {
    map_.Stats.QuestsCompletedCount = 40000;
    map_.Economy.Resources[0]->Stock = -50000;
    std::string bytes = Saved();
    EXPECT_TRUE(Logged("quests completed 40000 kept as 32767"));
    Load(bytes);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 32767);
    EXPECT_EQ(map_.Economy.Resources[0]->Stock, -32768);

    struct Case {
        const char* what;
        void (*spoil)(CMap&);
    };
    const Case cases[] = {
        {"map width", [](CMap& m) { m.Grid.MapWidth = 128; }},
        {"researched science", [](CMap& m) { m.Research.ResearchScienceId = 200; }},
        {"cell building id", [](CMap& m) { m.Grid.Cells[0]->BuildingId = 40000; }},
        {"journal index",
         [](CMap& m) {
             m.QuestLog.Journal.Add(QuestRef{1, 70000});
         }},
    };
    for (const Case& c : cases) {
        Load(bytes);
        logs().clear();
        c.spoil(map_);
        const std::string refused = RecordBytesWritten(scene_, [this](int32_t h) { EXPECT_EQ(map_.SaveState(h), 0); });
        EXPECT_TRUE(refused.empty()) << c.what;
        EXPECT_TRUE(Logged(c.what)) << c.what;
        EXPECT_EQ(map_.CanSaveState(), 0) << c.what;
    }
    EXPECT_EQ(map_.SaveState(0), 0);
}

TEST_F(MapStateTest, DamagedSavesLeaveABlankPreparedGridAndTellTheScene) {
    map_.Grid.GetEllement(1, 1)->TerrainType = Terrain::Stone;
    const std::string bytes = Saved();
    // The tutorial step and the capacity tips' marks end the file (an empty step and three
    // numbers here); a file may lack them, so the last cut falls just before them.
    constexpr size_t kTutorialEnd = 2 + 4 + 4 + 4;
    for (size_t cut : {size_t{3}, bytes.size() / 2, bytes.size() - kTutorialEnd - 1}) {
        logs().clear();
        Load(bytes.substr(0, cut));
        EXPECT_TRUE(Logged("the level starts blank")) << cut;
        ASSERT_EQ(map_.Grid.Cells.count, 12) << cut;
        EXPECT_NE(map_.Grid.GetEllement(1, 1)->TerrainType, Terrain::Stone) << cut;
        EXPECT_NE(map_.Scenery.CloudLayer, nullptr) << cut;
    }
    // A map width the cells do not fill (byte 38 of the header) reaches the
    // player's save path, which keeps the file aside: the game's own start save reads. The
    // player's files lie in a user data folder of this test's own, whatever folder an earlier
    // test of the run left set.
    UserDataHome home;
    std::filesystem::create_directory(dir_ + "/appdata");
    home.Set(dir_ + "/appdata");
    Write("game.ini", "[main]\r\nname=Kinhold\r\n");
    iniFreeAll();
    InitProfilePaths();
    home.Restore();
    std::string wide = bytes;
    wide[38] = 4;
    Write(UserDataFolder() + "/pat_save.dat", wide);
    Write("data/start_save.dat", bytes);
    logs().clear();
    scene_->LoadGameSave("pat", 0);
    EXPECT_TRUE(Logged("12 cells for a map of 4 x 4"));
    EXPECT_TRUE(Logged("kept as pat_save.dat.bad"));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/appdata/Kinhold/pat_save.dat.bad"));
    EXPECT_EQ(map_.Grid.Cells.count, 0);  // the scene clears what was half read
}

namespace {
std::string FirstTipName() { return g_pTips && g_pTips->TipCount() > 0 ? g_pTips->TipAt(0)->name : std::string(); }
}  // namespace

// A game closed in the middle of the tutorial goes on, at the next load, from the first tip of the
// step it stood in; one closed after the tutorial, or without one, shows none. The load also drops
// the tutorial tips of the world it replaces, so that none shows twice.
TEST_F(MapStateTest, AnUnfinishedTutorialGoesOnFromItsStepAfterALoad) {
    Write("data/tips.ini",
          "[HAND_OF_GOD_3]\r\nNextTipName=HAND_OF_GOD_4\r\n[HAND_OF_GOD_4]\r\nNextTipName=BUILD_MENU_1\r\n"
          "[BUILD_MENU_1]\r\n[BUILD_MENU_2]\r\n[MAX_MANA_CAPACITY]\r\n");
    iniFreeAll();
    cTips tips;
    cTips* previousTips = g_pTips;
    g_pTips = &tips;
    const struct {
        const char* what;
        const char* shown;
        bool done, keptOpen;
        const char* resumed;
    } cases[] = {
        {"a step's later tip starts the step again", "HAND_OF_GOD_4", false, false, "HAND_OF_GOD_3"},
        {"a step's first tip", "HAND_OF_GOD_3", false, false, "HAND_OF_GOD_3"},
        {"a tip done and fading hands over to the next step", "HAND_OF_GOD_4", true, false, "BUILD_MENU_1"},
        {"the last tip done: the tutorial is over", "BUILD_MENU_2", true, false, ""},
        {"a tip outside the tutorial", "MAX_MANA_CAPACITY", false, false, ""},
        {"the tips of the world replaced are dropped", "HAND_OF_GOD_4", false, true, "HAND_OF_GOD_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tips.Clear();
        tips.ShowTip(c.shown, -1.0f);
        ASSERT_EQ(tips.TipCount(), 1);
        if (c.done) tips.TipAt(0)->active = 0;
        const std::string bytes = Saved();
        if (!c.keptOpen) tips.Clear();  // the game was closed; the tips went with it
        Load(bytes);
        map_.Update(0.02f);
        EXPECT_EQ(FirstTipName(), c.resumed);
        EXPECT_EQ(tips.TipCount(), c.resumed[0] ? 1 : 0);
        // Shown once: the next update shows it no more.
        map_.Update(0.02f);
        EXPECT_EQ(tips.TipCount(), c.resumed[0] ? 1 : 0);
    }
    tips.Clear();
    g_pTips = previousTips;
}

// A saved step the world has not shown yet, and one this game does not know (the tips file may name
// more), are written back as they were rather than dropped; the unknown one is said in the log.
TEST_F(MapStateTest, ATutorialStepNotShownIsSavedAgainAsItWas) {
    Write("data/tips.ini", "[HAND_OF_GOD_3]\r\nNextTipName=HAND_OF_GOD_4\r\n[HAND_OF_GOD_4]\r\n");
    iniFreeAll();
    cTips tips;
    cTips* previousTips = g_pTips;
    g_pTips = &tips;
    const struct {
        const char* step;
        bool known;
    } cases[] = {{"HAND_OF_GOD_3", true}, {"SHIPYARD_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        tips.Clear();
        map_.Tips.TutorialStep = c.step;
        // Saved and loaded again before the world ran: no tip was shown for it yet.
        Load(Saved());
        EXPECT_EQ(map_.Tips.TutorialStep, c.step);
        EXPECT_EQ(Logged(std::string("tutorial step \"") + c.step), !c.known);
        map_.Update(0.02f);
        EXPECT_EQ(FirstTipName(), c.known ? c.step : "");
        Load(Saved());
        EXPECT_EQ(map_.Tips.TutorialStep, c.step);
    }
    tips.Clear();
    g_pTips = previousTips;
}

// A file written before the tutorial step and the capacity tips' marks were kept ends without them:
// it loads whole, with no tutorial to resume and the marks unset; a newer file brings the marks back.
TEST_F(MapStateTest, TheTutorialAndCapacityMarksAtTheEndAreReadOnlyWhenThere) {
    map_.Economy.Resources[1]->Stock = 25;
    map_.Tips.ScienceTipCapacity = 300;
    map_.Tips.ResourceTipCapacity = 62;
    map_.Tips.ManaTipCapacity = 105.0f;
    const std::string bytes = Saved();
    constexpr size_t kMarksAndEmptyStep = 2 + 4 + 4 + 4;
    ASSERT_GT(bytes.size(), kMarksAndEmptyStep);
    Load(bytes.substr(0, bytes.size() - kMarksAndEmptyStep));
    EXPECT_EQ(map_.Economy.Resources[1]->Stock, 25);
    EXPECT_FALSE(Logged("ends early"));
    EXPECT_EQ(map_.Tips.ScienceTipCapacity, -1);
    EXPECT_EQ(map_.Tips.ResourceTipCapacity, -1);
    EXPECT_EQ(map_.Tips.ManaTipCapacity, -1.0f);
    EXPECT_TRUE(map_.Tips.TutorialStep.empty());
    Load(bytes);
    EXPECT_EQ(map_.Tips.ScienceTipCapacity, 300);
    EXPECT_EQ(map_.Tips.ResourceTipCapacity, 62);
    EXPECT_EQ(map_.Tips.ManaTipCapacity, 105.0f);
    // A cut end keeps the level and leaves the tutorial out, with a line in the log.
    Load(bytes.substr(0, bytes.size() - 3));
    EXPECT_EQ(map_.Economy.Resources[1]->Stock, 25);
    EXPECT_TRUE(Logged("tutorial step"));
    EXPECT_EQ(map_.Tips.ScienceTipCapacity, -1);
}

// A saved value that is no number never takes what the player has: each case saves a state with
// one value set to NaN, loads it, and finds the player's work as it was (and the load's mending
// told to the scene).
TEST_F(MapStateTest, AValueThatIsNoNumberNeverTakesWhatThePlayerHas) {
    const int32_t house = AddKind(1), road = AddKind(33);
    const float nan = std::nanf("");
    for (const int32_t id : {22, 23, 12, 13}) {
        auto* a = new CAchivmentDesc();
        a->Id = id;
        map_.Records.AddAchivmentDesc(a);
    }
    const auto building = [this](int32_t k) -> const CBuilding& { return *map_.BuildingReg.Buildings[k]; };
    const struct {
        const char* what;
        std::function<void()> save;   // the state saved, with its value that is no number
        std::function<void()> check;  // what the load leaves
    } cases[] = {
        {"a finished building stands finished", [&] { Place(house, 1, 1, 0, nan); },
         [&] {
             ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
             EXPECT_EQ(building(0).IsBuilt(), 1);
             EXPECT_EQ(building(0).Progress, 10.0f);
         }},
        {"an upgraded building stands finished at its level", [&] { Place(house, 1, 1, 1, nan); },
         [&] {
             ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
             EXPECT_EQ(building(0).Level, 1);
             EXPECT_EQ(building(0).IsBuilt(), 1);
         }},
        {"a site its builders work on stays a site",
         [&] {
             Place(house, 1, 1, 0, nan);
             map_.BuildingReg.Buildings[0]->Builders.Add(5);
         },
         [&] {
             ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
             EXPECT_EQ(building(0).IsBuilt(), 0);
             EXPECT_EQ(building(0).Builders.count, 1);
         }},
        {"a road being laid stays a site", [&] { Place(road, 1, 1, 0, nan); },
         [&] {
             ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
             EXPECT_EQ(building(0).IsBuilt(), 0);
         }},
        {"a research on its way runs on",
         [&] {
             map_.Research.ResearchScienceId = 9;
             map_.Research.ResearchTimer = nan;
         },
         [&] { EXPECT_EQ(map_.Research.ResearchTimer, g_ruleConstants.ResearchTime); }},
        {"a research done stays done",
         [&] {
             map_.Research.FindScience(9)->Progress = 200;
             map_.Research.ResearchScienceId = 9;
             map_.Research.ResearchTimer = nan;
         },
         [&] {
             EXPECT_EQ(map_.Research.ResearchTimer, 0.0f);
             EXPECT_TRUE(map_.Research.FindScience(9)->IsResearched());
         }},
        {"a found science on its way runs on",
         [&] {
             map_.Research.ResearchScienceId2 = 9;
             map_.Research.ResearchTimer2 = nan;
         },
         [&] { EXPECT_GT(map_.Research.ResearchTimer2, 0.0f); }},
        {"the storage the achievements gave stays",
         [&] {
             map_.Records.FindAchivmentDesc(22)->IsGranted = 1;
             map_.Records.FindAchivmentDesc(23)->IsGranted = 1;
             map_.Economy.StorageBonus = nan;
         },
         [&] {
             EXPECT_EQ(map_.Economy.StorageBonus, 60.0f);
             EXPECT_EQ(map_.Economy.ResourceCapacity, 110);
         }},
        {"the speed the achievements gave stays",
         [&] {
             map_.Records.FindAchivmentDesc(13)->IsGranted = 1;
             map_.Economy.SpeedBonus = nan;
         },
         [&] { EXPECT_EQ(map_.Economy.SpeedBonus, 1.5f); }},
        {"the mana gathered is not emptied",
         [&] {
             map_.ManaBar.ManaMaxBase = 80.0f;
             map_.ManaBar.Mana = nan;
         },
         [&] { EXPECT_EQ(map_.ManaBar.Mana, 80.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map_.Clear();
        map_.Grid.SetUpGrid();
        map_.Research.ResearchScienceId = map_.Research.ResearchScienceId2 = -1;
        map_.Research.ResearchTimer = map_.Research.ResearchTimer2 = 0.0f;
        map_.Research.FindScience(9)->Progress = 0;
        map_.Economy.SpeedBonus = 1.0f;
        map_.Economy.StorageBonus = 0.0f;
        for (int32_t k = 0; k < map_.Records.Achievements.count; ++k) map_.Records.Achievements[k]->IsGranted = 0;
        c.save();
        const std::string bytes = Saved();
        scene_->TakeReadMended();
        Load(bytes);
        EXPECT_TRUE(scene_->TakeReadMended());
        c.check();
    }
    // A save without such a value loads without a mend.
    map_.Clear();
    map_.Grid.SetUpGrid();
    map_.Camera.CameraMinX = map_.Camera.CameraMinY = 0.0f;
    Place(house, 1, 1, 0, 4.0f);
    const std::string sound = Saved();
    scene_->TakeReadMended();
    Load(sound);
    EXPECT_FALSE(scene_->TakeReadMended());
}
