// A left press on a building that gives a quest opens the quest's window while the button is down:
// the release goes to the window, and the map must not be left holding the press. (Opening a
// quest's window drops what the pointer does on the map, the held press with it.)
#include <gtest/gtest.h>

#include <cmath>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_acts.h"
#include "world/map_camera.h"
#include "world/map_hit_tests.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/quest.h"

namespace {

class QuestGiverPressTest : public DemoLevelTest {
protected:
    QuestGiverPressTest() : DemoLevelTest(u"quest giver press") {}
};

TEST_F(QuestGiverPressTest, TheWindowThePressOpensLeavesTheMapWithoutAHeldButton) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    // The start's city hall marks a quest that is offered at its giver.
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    CQuest* quest = nullptr;
    for (int32_t k = 0; k < map.QuestLog.Quests.count && !quest; ++k)
        if (map.QuestLog.Quests[k] && !map.QuestLog.Quests[k]->IsFinished) quest = map.QuestLog.Quests[k];
    ASSERT_NE(quest, nullptr);
    quest->IsOffered = 1;
    quest->OfferMode = 2;
    hall->SetLinkedQuest(quest->Id);
    // The view on the hall; a point of its picture the pointer hits, in the open middle of the
    // screen.
    float px = 0.0f, py = 0.0f;
    hall->GetSpriteCentre(&px, &py);
    map.Camera.CameraX = std::round(512.0f - px);
    map.Camera.CameraY = std::round(384.0f - py);
    e2e::StepGameScreen(2);
    e2e::DrawRootFrame(*GetAppRoot());  // what the pointer can hit is what was drawn
    int32_t x = -1, y = -1;
    for (int32_t dy = -48; dy <= 48 && x < 0; dy += 4)
        for (int32_t dx = -48; dx <= 48 && x < 0; dx += 8) {
            const int32_t sx = static_cast<int32_t>(px + map.Camera.CameraX) + dx,
                          sy = static_cast<int32_t>(py + map.Camera.CameraY) + dy;
            CHitTestDesc hit;
            if (sx > 100 && sx < 900 && sy > 150 && sy < 550 &&
                HitTest(map, static_cast<int32_t>(px) + dx, static_cast<int32_t>(py) + dy, &hit) && hit.kind == 1 &&
                hit.id == hall->Id) {
                x = sx;
                y = sy;
            }
        }
    ASSERT_GE(x, 0) << "no point of the hall's picture in view";

    // The press opens the window; the release comes after it, to the window.
    e2e::PressAt(x, y);
    ASSERT_NE(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr) << "the press opened no quest window";
    e2e::StepGameScreen(2);
    GetAppRoot()->OnKeyUp(1, e2e::Packed(x, y));
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0) << "the map still holds the press";
    EXPECT_EQ(map.Acts.DragScrolling, 0);

    // The window closed, the pointer moving on moves nothing.
    for (int32_t i = 0; i < 60 && g_pScene->MenuCount() > 0; ++i) {
        e2e::FadeOutEveryWindow();
        e2e::StepGameScreen(1);
    }
    ASSERT_EQ(g_pScene->MenuCount(), 0) << "the quest window did not close";
    const float cameraX = map.Camera.CameraX, cameraY = map.Camera.CameraY;
    e2e::PointAt(x + 150, y + 90);
    e2e::StepGameScreen(2);
    e2e::PointAt(x - 100, y + 40);
    e2e::StepGameScreen(2);
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0);
    EXPECT_EQ(map.Acts.DragScrolling, 0);
    EXPECT_FLOAT_EQ(map.Camera.CameraX, cameraX);
    EXPECT_FLOAT_EQ(map.Camera.CameraY, cameraY);
}

}  // namespace
