// A quest that waits at its giver is found from anywhere on the map: while the giver stands out of
// view a pointer at the screen's edge turns toward it, and a click on the pointer glides the view
// to the giver; there the mark over the giver opens the quest's window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/quest_offer_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_camera.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/quest.h"

namespace {

class QuestGiverWayTest : public DemoLevelTest {
protected:
    QuestGiverWayTest() : DemoLevelTest(u"quest giver way") {}

    // A quest not yet finished, offered at the building.
    static CQuest* WaitAt(CMap& map, CBuilding& giver) {
        CQuest* quest = FirstQuestNotTaken(map);
        return quest ? OfferAtBuilding(map, quest->Id, giver) : nullptr;
    }
    static Vector2f OnScreen(const CMap& map, const CBuilding& b) {
        float x = 0.0f, y = 0.0f;
        b.GetSpriteCentre(&x, &y);
        return Vector2f(x + map.Camera.CameraX, y + map.Camera.CameraY);
    }
};

TEST_F(QuestGiverWayTest, ThePointerAtTheEdgeBringsTheViewToTheGiverWhoseMarkOpensTheQuest) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    const CQuest* quest = WaitAt(map, *hall);
    ASSERT_NE(quest, nullptr);

    // The view scrolled as far east as it goes, level with the hall: the hall off the screen's
    // left side.
    float px = 0.0f, py = 0.0f;
    hall->GetSpriteCentre(&px, &py);
    map.Camera.CameraX = map.Camera.CameraMinX;
    map.Camera.CameraY = std::round(384.0f - py);
    e2e::StepGameScreen(2);
    const Vector2f before = OnScreen(map, *hall);
    ASSERT_LT(before.x, 0.0f) << "the hall is still in view";

    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    ASSERT_EQ(pointers.size(), 1U) << "no pointer toward the one giver out of view; quest " << quest->Id << " offered "
                                   << quest->IsOffered << " linked " << hall->GetLinkedQuest();
    const GiverPointer& pointer = pointers[0];
    EXPECT_EQ(pointer.buildingId, hall->Id);
    // At the left edge (past the quest column's portraits), clear of the HUD, its tip turned toward
    // the hall.
    EXPECT_GT(pointer.x, 0.0f);
    EXPECT_LE(pointer.x, quest_way::PointersLeft(map) + 0.5f);
    EXPECT_LT(pointer.x, 200.0f);
    EXPECT_GT(pointer.y, 80.0f);
    EXPECT_LT(pointer.y, 600.0f);
    const float toX = before.x - pointer.x, toY = before.y - pointer.y, length = std::hypot(toX, toY);
    EXPECT_GT((-std::sin(pointer.angle) * toX + std::cos(pointer.angle) * toY) / length, 0.95f)
        << "the pointer's tip does not point at the hall";

    // A click on the pointer opens nothing and glides the view until the hall stands in the middle
    // of the screen, as near as the view's limits let it (the hall stands near the map's top).
    e2e::DrawRootFrame(*GetAppRoot());
    e2e::ClickAt(static_cast<int32_t>(pointer.x), static_cast<int32_t>(pointer.y));
    e2e::StepGameScreen(1);
    EXPECT_EQ(g_pScene->MenuCount(), 0) << "the click on the pointer opened a window";
    float lastX = map.Camera.CameraX, lastY = map.Camera.CameraY;
    for (int32_t i = 0; i < 400; ++i) {
        e2e::StepGameScreen(1);
        if (map.Camera.CameraX == lastX && map.Camera.CameraY == lastY) break;
        lastX = map.Camera.CameraX;
        lastY = map.Camera.CameraY;
    }
    const Vector2f after = OnScreen(map, *hall);
    EXPECT_NEAR(after.x, 512.0f, 24.0f) << "the view did not come to the giver";
    EXPECT_GT(after.y, 120.0f) << "the giver stands under the HUD's top";
    EXPECT_LT(after.y, 560.0f) << "the giver stands under the HUD's bottom";
    EXPECT_TRUE(FindGiverPointers(map).empty()) << "a pointer is left though the giver is in view";
    e2e::AnswerWindowsAndTips();  // any window or tip the time brought

    // The mark stands over the giver in view: a click on its middle opens the quest's window.
    e2e::StepGameScreen(30);  // the signs fade in
    TextureRecord* mark = g_pScene->GetTextureImage(map.Records.GetInterfaceSprite(InterfaceEntry::QuestGiverMark));
    ASSERT_NE(mark, nullptr) << "the giver's mark has no picture";
    e2e::DrawRootFrame(*GetAppRoot());
    float mx = 0.0f, my = 0.0f;
    hall->QuestMarkTopLeft(mark->width, mark->height, &mx, &my);
    const auto x = static_cast<int32_t>(mx + map.Camera.CameraX + static_cast<float>(mark->width) * 0.5f);
    const auto y = static_cast<int32_t>(my + map.Camera.CameraY + static_cast<float>(mark->height) * 0.25f);
    ASSERT_GT(y, 40) << "the mark stands above the screen";
    e2e::ClickAt(x, y);
    e2e::StepGameScreen(2);
    EXPECT_NE(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr) << "a click on the mark opened no quest window";
}

}  // namespace
