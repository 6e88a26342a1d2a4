// The story check reads the demo's start save into a world sized as the game sizes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/files/ini_cache.h"
#include "game/scene/scene.h"
#include "tools/story/story_table.h"
#include "world/map.h"

namespace {

TEST(StoryWorldLoadTest, TheStartSaveIsReadWithTheMapsCellSize) {
    if (!g_pScene || !g_pMap) GTEST_SKIP() << "no scene and world in this test program";
    const std::string ini = std::string(KH_DEMO_RUN_DIR) + "/data/map.ini";
    const int32_t cellWidth = iniGetInt(ini.c_str(), "Main", "MapEllementWidth", 0);
    const int32_t cellHeight = iniGetInt(ini.c_str(), "Main", "MapEllementHeight", 0);
    ASSERT_GT(cellWidth, 0);
    g_pMap->Grid.CellWidth = g_pMap->Grid.CellHeight = 10;  // a world sized by no map yet
    ASSERT_TRUE(story::LoadStoryWorld(KH_DEMO_RUN_DIR));
    EXPECT_EQ(g_pMap->Grid.CellWidth, cellWidth);
    EXPECT_EQ(g_pMap->Grid.CellHeight, cellHeight);
    story::ForgetStoryWorld();
}

}  // namespace
