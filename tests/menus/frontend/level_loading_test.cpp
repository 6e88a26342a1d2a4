/*
 * Drives the level loader in two ways: directly, by setting progress and calling StartGame one
 * stage at a time, and through the app root, from a press on play until the game screen is alone.
 * The direct tests fill the fake world's registers with villagers and buildings and read the
 * result from progress, the texture table and the log. Progress selects the stage, so a test can
 * begin in the middle by writing it, for example 0.8 for the comics. The log sink is global, so
 * the fixture installs it before a test and takes it away afterwards.
 */
#include "tests/menus/frontend/title_fixture.h"

#include "engine/files/file_log.h"
#include "engine/files/profiles.h"
#include "game/cursor.h"
#include "game/scene/resource_descs.h"
#include "menus/frontend/level_loading.h"
#include "menus/frontend/menu_main.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"

namespace frontend_test {
namespace {

// A function-local static, because the sink lambda captures nothing and so can't reach the
// fixture. The list outlives a test, hence the clear in SetUp and before each pass over the
// comics.
std::vector<std::string>& LevelLogLines() {
    static std::vector<std::string> lines;
    return lines;
}

class LevelLoadingTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        LevelLogLines().clear();
        filesSetLogSink([](const char* line) { LevelLogLines().emplace_back(line); });
    }
    void TearDown() override {
        // Taken off before the base teardown, so that lines logged there are no longer collected.
        filesSetLogSink(nullptr);
        TitleTest::TearDown();
    }
    // n villagers of one kind whose action 2 shows a picture, each doing action 2.
    int32_t AddVillagers(int32_t n) {
        WritePicture("data/walk.png", 4, 4);
        auto* desc = new CUnitDesc();
        // Three actions, so that index 2, the one given a picture below, exists.
        for (int32_t a = 0; a < 3; ++a) desc->Actions.Add(new CUnitActionDesc(a));
        const int32_t picture = g_pScene->FindOrAddTexture("data\\walk.png", 1);
        desc->Actions[2]->PictureId[0] = picture;
        map_.UnitReg.UnitDescs.Add(desc);
        for (int32_t i = 0; i < n; ++i) {
            auto* unit = new CUnit();
            // Index 0 is the kind just added only if UnitDescs was empty before the call, so a
            // test that calls this repeatedly must empty the registers in between.
            unit->DescIndex = 0;
            unit->Action = UnitAction::WalkToWork;
            unit->OverlayAction = 40;  // out of range: skipped
            map_.UnitReg.Units.Add(unit);
        }
        return picture;
    }
    void AddBuildings(int32_t n) {
        map_.BuildingReg.BuildingDescs.Add(new CBuildingDesc());
        for (int32_t i = 0; i < n; ++i) {
            auto* building = new CBuilding();
            building->DescIndex = i == 0 ? 5 : 0;  // the first names no kind
            map_.BuildingReg.Buildings.Add(building);
        }
    }
    // Stage calls until the progress reaches the limit; how many it took.
    static int32_t StagesUntil(UILevelLoading* loader, float limit) {
        // The cap of 100 calls ends the loop if progress stops rising; the caller's upper bound
        // then fails instead of the test hanging.
        int32_t calls = 0;
        while (loader->progress < limit && calls < 100) {
            loader->StartGame();
            ++calls;
        }
        return calls;
    }
};

TEST_F(LevelLoadingTest, VillagersAndBuildingsOnePerStageEndingExactlyOnTheirLimits) {
    // With nothing to load, one stage is still needed to move progress to the limit, hence the
    // max(n, 1) below. With three villagers, one to three stages are accepted.
    const struct { int32_t villagers, buildings; } cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.villagers) + " villagers, " + std::to_string(c.buildings) + " buildings");
        const int32_t picture = AddVillagers(c.villagers);
        AddBuildings(c.buildings);
        UILevelLoading loader;
        loader.progress = 0.2f;
        const int32_t villagerStages = StagesUntil(&loader, 0.4f);
        EXPECT_GE(villagerStages, 1);
        EXPECT_LE(villagerStages, std::max(c.villagers, 1));
        // Compared exactly, not nearly: the next group starts from this value, so a sum of
        // fractions has to end on the limit itself.
        EXPECT_EQ(loader.progress, 0.4f);
        // The picture is registered in each case, but it has to be loaded only when there is a
        // villager to show it.
        EXPECT_EQ(g_pScene->GetTextureDesc(picture)->picture != nullptr, c.villagers > 0);
        const int32_t buildingStages = StagesUntil(&loader, 0.8f);
        EXPECT_GE(buildingStages, 1);
        EXPECT_LE(buildingStages, std::max(c.buildings, 1));
        EXPECT_EQ(loader.progress, 0.8f);
        // Undoes the case: the next one must start with the picture unloaded, and the emptied
        // registers make index 0 the newly added kind again.
        g_pScene->UnloadTexture(picture);
        DeleteAllAndClear(map_.UnitReg.Units);
        DeleteAllAndClear(map_.UnitReg.UnitDescs);
        DeleteAllAndClear(map_.BuildingReg.Buildings);
        DeleteAllAndClear(map_.BuildingReg.BuildingDescs);
    }
}

TEST_F(LevelLoadingTest, TheOpeningComicsAreAskedForOnlyWhileThePlayerHasNotSeenThem) {
    Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
    iniFreeAll();
    // -1: no entry yet.
    for (const int32_t stored : {-1, 1, 0, 5}) {
        profSetPlayer("Ada");
        // Nothing in the loop removes an entry, so -1 must stay first in the list, while Ada still
        // has none.
        if (stored >= 0) profSetInt("Ada", "IsStartComics", stored);
        LevelLogLines().clear();
        UILevelLoading loader;
        loader.progress = 0.8f;
        loader.StartGame();
        EXPECT_EQ(loader.progress, 0.9f);
        // The request is seen through the log: one line naming the first comic is enough.
        bool asked = false;
        for (const std::string& line : LevelLogLines())
            asked = asked || line.find("comics\\1.anm") != std::string::npos;
        // No entry, 1, or a value out of range: the comics are due.
        EXPECT_EQ(asked, stored != 0) << stored;
    }
}

TEST_F(LevelLoadingTest, FromPlayToTheGameAloneWithTheCursorHiddenWhileLoading) {
    Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
    iniFreeAll();
    CreateCursor();
    ASSERT_NE(g_pCursor, nullptr);
    AddVillagers(2);
    UIAppRoot* root = InstallScreens({"GAME_WND"});
    auto* menu = new UIMenuMain();
    root->AddScreen(menu);
    Steps(21);
    g_pScene->levelReloadNeeded = 1;
    menu->OnCommand(menu->FindChild("play"));
    auto* loader = dynamic_cast<UILevelLoading*>(root->FindChild("LEVEL_LOAD"));
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->FindChild("loadbar"), nullptr);  // no layout here
    Steps(16);
    EXPECT_EQ(loader->fadeState, 1);
    EXPECT_EQ(g_pCursor->alpha, 0.0f);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "LEVEL_LOAD"}));
    EXPECT_TRUE(root->FindChild("GAME_WND")->IsHidden());
    // One step per stage. The cap of 20 stops the loop if the fade state stays at 1.
    int32_t frames = 0;
    while (loader->fadeState == 1 && frames < 20) {
        EXPECT_EQ(g_pCursor->alpha, 0.0f);
        Steps(1);
        ++frames;
    }
    // 0.1, the game, two villagers, the buildings, the comics, 1.0 and the end.
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(g_pScene->gameLoaded, 1);
    EXPECT_FALSE(root->FindChild("GAME_WND")->IsHidden());
    // The fade-out goes on from the time the loading took.
    Steps(2);
    EXPECT_GT(g_pCursor->alpha, 0.0f);
    EXPECT_LT(g_pCursor->alpha, 1.0f);
    // After these steps the loader has left the root, so its pointer must not be used any more.
    Steps(8);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"GAME_WND"});
    EXPECT_EQ(g_pCursor->alpha, 1.0f);
    DestroyCursor();
}

}  // namespace
}  // namespace frontend_test
