// What the player sees of a quest's way decides what a click does: a giver whose figure stands on
// the screen wears its mark in sight, clear of the HUD, where one click opens its quest; only a
// giver out of sight gets a pointer at the screen's edge, whose click glides the view. Every place
// a running quest still counts wears a mark where it is seen (turned to point at it where the
// screen's edge or the HUD leaves no room above it) or, out of sight, has a pointer toward it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"
#include "world/records/quest_targets.h"

namespace {

constexpr int32_t kCraterKind = 138, kCraterQuest = 132;
// The mark's badge: its middle this far below the picture's top (pixels).
constexpr int32_t kBadgeY = 22;

class QuestMarkInSightTest : public DemoLevelTest {
protected:
    QuestMarkInSightTest() : DemoLevelTest(u"quest mark in sight") {}

    // The built building standing farthest in from the map's edges: any view of it is one the
    // view's limits allow.
    static CBuilding* InnermostBuilding(CMap& map) {
        const Vector2f extent = map.Grid.PixelExtent();
        CBuilding* best = nullptr;
        float bestRoom = -1.0f;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (!IsStandingBuilding(map, b)) continue;
            float x = 0.0f, y = 0.0f;
            b->GetSpriteCentre(&x, &y);
            const float room = std::fmin(std::fmin(x, extent.x - x), std::fmin(y, extent.y - y));
            if (room > bestRoom) {
                best = b;
                bestRoom = room;
            }
        }
        return best;
    }
    // The view that shows the map point at the screen point.
    static void Show(CMap& map, const Vector2f& at, float sx, float sy) {
        map.Camera.CameraX = std::round(sx - at.x);
        map.Camera.CameraY = std::round(sy - at.y);
        map.Camera.CameraTargetX = map.Camera.CameraTargetY = 1.0f;  // no glide
    }
    static void CloseWindows() {
        for (int32_t i = 0; i < 60 && g_pScene->MenuCount() > 0; ++i) {
            e2e::FadeOutEveryWindow();
            e2e::StepGameScreen(1);
        }
        e2e::AnswerWindowsAndTips();
    }
};

struct ScreenCase {
    const char* where;
    float x, y;  // where the middle of the giver's figure (or the place) stands on the 1024 x 768 screen
    bool inSight;
};

// The giver's figure near each edge and under each part of the HUD: the mark keeps in sight where a
// click opens the quest at once; out of sight the pointer takes the click and glides.
TEST_F(QuestMarkInSightTest, AGiverInSightWearsItsMarkWhereOneClickOpensTheQuest) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    CBuilding* giver = InnermostBuilding(map);
    ASSERT_NE(giver, nullptr);
    CQuest* quest = FirstQuestNotTaken(map);
    ASSERT_NE(quest, nullptr);
    const TextureRecord* mark =
        g_pScene->GetTextureImage(map.Records.GetInterfaceSprite(InterfaceEntry::QuestGiverMark));
    ASSERT_NE(mark, nullptr);
    float gx = 0.0f, gy = 0.0f;
    giver->GetSpriteCentre(&gx, &gy);

    // A running quest's icons in the column at the screen's left edge, where a click opens that
    // quest: a giver's mark beside them keeps off them.
    const MapHintArea::Rect column = QuestColumnBox(map.QuestLog);
    ASSERT_GT(column.right, column.left) << "no running quest shows its icon";
    const std::vector<ScreenCase> cases = {
        {"in the screen's middle", 512.0f, 400.0f, true},
        {"beside a running quest's icon", 10.0f, static_cast<float>(column.top) + 70.0f, true},
        {"near the top edge", 260.0f, 24.0f, true},
        {"under the HUD's top ornament", 512.0f, 40.0f, true},
        {"under the HUD's top right panel", 880.0f, 40.0f, true},
        {"just below the HUD's top", 300.0f, 110.0f, true},
        {"near the left edge", 6.0f, 420.0f, true},
        {"near the right edge", 1018.0f, 420.0f, true},
        {"under the bottom bar", 600.0f, 740.0f, true},
        {"above the screen", 512.0f, -140.0f, false},
        {"left of the screen", -120.0f, 400.0f, false},
        {"right of the screen", 1160.0f, 400.0f, false},
        {"below the screen", 512.0f, 900.0f, false}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.where);
        quest->IsActive = 1;
        quest->IsOffered = 1;
        quest->OfferMode = 2;
        quest->IsStarted = 0;
        quest->GiverBuildingId = giver->Id;
        giver->SetLinkedQuest(quest->Id);
        e2e::StepGameScreen(30);  // the signs fade in
        Show(map, {gx, gy}, c.x, c.y);
        const float cameraX = map.Camera.CameraX, cameraY = map.Camera.CameraY;
        const std::vector<GiverPointer> pointers = FindGiverPointers(map);
        if (!c.inSight) {
            ASSERT_EQ(pointers.size(), 1U) << "no pointer toward the giver out of sight";
            e2e::DrawRootFrame(*GetAppRoot());
            e2e::ClickAt(static_cast<int32_t>(pointers[0].x), static_cast<int32_t>(pointers[0].y));
            EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr) << "the pointer opened the quest";
            EXPECT_LE(map.Camera.CameraTargetX, 0.0f) << "the pointer set no glide";
            CloseWindows();
            continue;
        }
        EXPECT_TRUE(pointers.empty()) << "a pointer at (" << pointers[0].x << ", " << pointers[0].y
                                      << ") though the giver stands in sight";
        // The mark whole on the screen, clear of the HUD.
        float mx = 0.0f, my = 0.0f;
        giver->QuestMarkTopLeft(mark->width, mark->height, &mx, &my);
        const float left = mx + cameraX, top = my + cameraY;
        const auto w = static_cast<float>(mark->width), h = static_cast<float>(mark->height);
        EXPECT_GE(left, 0.0f);
        EXPECT_LE(left + w, 1024.0f);
        EXPECT_GE(top, 0.0f);
        EXPECT_LE(top + h, 768.0f);
        EXPECT_FALSE(quest_way::QuestColumnCovers(map, left, top, w, h)) << "a quest's icon covers the mark";
        EXPECT_FALSE(quest_way::HudCovers(map, left, top, w, h))
            << "the HUD covers the mark at (" << left << ", " << top << ")";
        // One click on its badge opens the quest and leaves the view where it stands.
        const auto x = static_cast<int32_t>(left + w * 0.5f), y = static_cast<int32_t>(top) + kBadgeY;
        e2e::DrawRootFrame(*GetAppRoot());
        e2e::ClickAt(x, y);
        EXPECT_NE(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr)
            << "the click at (" << x << ", " << y << ") opened no quest window";
        EXPECT_GT(map.Camera.CameraTargetX, 0.0f) << "the click set the view gliding";
        EXPECT_EQ(map.Camera.CameraX, cameraX);
        EXPECT_EQ(map.Camera.CameraY, cameraY);
        CloseWindows();
    }
}

// Two fallen stars' craters, one lying in a lake; the one in the lake near each edge of the screen
// and under each part of the HUD, the other in the screen's middle: each wears its mark, whole in
// the clear part of the screen, its tip on the crater; one out of sight has a pointer toward it.
TEST_F(QuestMarkInSightTest, EveryCraterTheQuestCountsWearsAMarkOrHasAPointer) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    map.Grid.OpenZoneLevel = 100;
    int32_t position = -1;
    CQuest* quest = map.QuestLog.FindQuestById(kCraterQuest, &position);
    ASSERT_NE(quest, nullptr);
    quest->IsActive = 1;
    quest->SetStarted();
    map.QuestLog.AddQuestRef(0, position);
    e2e::StepGameScreen(40);  // the quest's icon slides into the column
    const TextureRecord* picture = quest_way::Mark(map);
    ASSERT_NE(picture, nullptr);

    // A crater on the water cell farthest in from the map's edges, one on land well away from it.
    const Vector2f extent = map.Grid.PixelExtent();
    const auto room = [&](const CMapEllement& cell) {
        return std::fmin(std::fmin(cell.X, extent.x - cell.X), std::fmin(cell.Y, extent.y - cell.Y));
    };
    CMapEllement* lake = nullptr;
    CMapEllement* land = nullptr;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || cell->BuildingId >= 0 || cell->RoadWood || cell->RoadStone) continue;
        if (cell->TerrainType == Terrain::Water && (!lake || room(*cell) > room(*lake))) lake = cell;
    }
    ASSERT_NE(lake, nullptr) << "the map has no lake";
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || cell->BuildingId >= 0 || cell->RoadWood || cell->RoadStone || !cell->IsWalkableTerrain()) continue;
        const float d = std::hypot(cell->X - lake->X, cell->Y - lake->Y);
        if (d > 900.0f && (!land || room(*cell) > room(*land))) land = cell;
    }
    ASSERT_NE(land, nullptr);
    std::vector<CBuilding*> craters;
    for (CMapEllement* cell : {lake, land}) {
        auto* crater = new CBuilding(kCraterKind, cell->Col, cell->Row);
        map.BuildingReg.AddBuilding(crater);
        crater->Progress = crater->GetLevelWork();
        crater->OnConstructionDone();
        craters.push_back(crater);
    }
    ASSERT_EQ(QuestTargetPoints(map, *quest).size(), 2U) << "the quest does not count both craters";
    const Vector2f inLake = craters[0]->GetCenter();

    // The quest's own icon in the column at the screen's left edge hides what lies under it.
    const MapHintArea::Rect column = QuestIconsBox(*quest);
    ASSERT_GT(column.right, column.left) << "the quest shows no icon";
    const float besideX = static_cast<float>(column.right) + 10.0f,
                columnY = static_cast<float>(column.top + column.bottom) * 0.5f,
                belowColumnY = static_cast<float>(QuestColumnBox(map.QuestLog).bottom) + 50.0f;
    const std::vector<ScreenCase> cases = {{"in the screen's middle", 512.0f, 380.0f, true},
                                           {"just below the HUD's top", 300.0f, 100.0f, true},
                                           {"below the HUD's top ornament", 512.0f, 104.0f, true},
                                           {"just right of the quest's icon", besideX, columnY, true},
                                           {"near the left edge, below the quest column", 30.0f, belowColumnY, true},
                                           {"under the quest's icon", 30.0f, columnY, false},
                                           {"near the right edge", 994.0f, 300.0f, true},
                                           {"just above the bottom bar", 700.0f, 626.0f, true},
                                           {"under the HUD's top", 512.0f, 40.0f, false},
                                           {"under the bottom bar", 512.0f, 720.0f, false},
                                           {"above the screen", 400.0f, -200.0f, false},
                                           {"right of the screen", 1300.0f, 380.0f, false}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.where);
        // The crater in the lake at the case's place, the other one out of sight or, when the lake
        // crater stands in sight, the other in the screen's middle too: a place seen beside it.
        Show(map, inLake, c.x, c.y);
        for (const bool otherSeen : {false, true}) {
            SCOPED_TRACE(otherSeen ? "the other crater seen" : "the other crater out of sight");
            if (otherSeen && std::hypot(c.x - 512.0f, c.y - 380.0f) < 200.0f) continue;
            CBuilding* middle = nullptr;
            if (otherSeen) {
                const Point2i at = map.Grid.ScreenToCell(static_cast<int32_t>(512.0f - map.Camera.CameraX),
                                                         static_cast<int32_t>(380.0f - map.Camera.CameraY));
                for (int32_t d = 0; d < 6 && !middle; ++d) {
                    const CMapEllement* cell = map.Grid.GetEllement(at.x + d, at.y);
                    if (!cell || cell->BuildingId >= 0) continue;
                    middle = new CBuilding(kCraterKind, cell->Col, cell->Row);
                    map.BuildingReg.AddBuilding(middle);
                    middle->Progress = middle->GetLevelWork();
                    middle->OnConstructionDone();
                }
                ASSERT_NE(middle, nullptr) << "no free cell in the screen's middle";
                ASSERT_EQ(QuestTargetPoints(map, *quest).size(), 3U);
            }
            const std::vector<TargetPointer> marks = FindTargetMarks(map);
            const std::vector<TargetPointer> pointers = FindTargetPointers(map);
            const TargetPointer* markOf = nullptr;
            for (const TargetPointer& m : marks)
                if (m.questId == quest->Id && m.targetX == inLake.x && m.targetY == inLake.y) markOf = &m;
            const TargetPointer* pointerOf = nullptr;
            for (const TargetPointer& p : pointers)
                if (p.questId == quest->Id) pointerOf = &p;
            const bool pointedAt = pointerOf && pointerOf->targetX == inLake.x && pointerOf->targetY == inLake.y;
            if (c.inSight && !markOf) {
                ADD_FAILURE() << "the crater in sight wears no mark";
            } else if (c.inSight) {
                EXPECT_FALSE(pointedAt) << "a pointer toward the crater in sight";
                float box[4];
                quest_way::PointerBox(*picture, {markOf->x, markOf->y, markOf->angle}, box);
                EXPECT_GE(box[0], 24.0f);
                EXPECT_LE(box[0] + box[2], 1000.0f);
                EXPECT_GE(box[1], quest_way::ClearTop());
                EXPECT_LE(box[1] + box[3], quest_way::ClearBottom());
                // Its tip on the crater.
                const float reach = static_cast<float>(picture->height - kBadgeY);
                EXPECT_NEAR(markOf->x - std::sin(markOf->angle) * reach, c.x, 1.5f);
                EXPECT_NEAR(markOf->y + std::cos(markOf->angle) * reach, c.y, 1.5f);
            } else {
                EXPECT_EQ(markOf, nullptr) << "a mark over a crater out of sight";
                EXPECT_TRUE(pointedAt) << "no pointer toward the crater out of sight";
            }
            if (middle) map.BuildingReg.RemoveBuilding(middle->Id);
        }
    }
}

}  // namespace
