// The labels on the map stay readable: a quest place's mark lifts over a hovered building's or
// spider's panel and over a site's progress under it, its tip still toward the place, and a
// villager's words rise above a hovered building's panel (or are not drawn while they cannot).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "interaction/quest_target_way.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_events.h"
#include "world/map_hint_area.h"
#include "world/map_warnings.h"
#include "world/mouse_mode.h"
#include "world/records/quest.h"
#include "world/records/quest_targets.h"

namespace {

constexpr int32_t kRepairQuest = 79, kSpiderQuest = 112, kCrystalQuest = 132;
constexpr int32_t kGiantSpider = 115, kSpiderQueen = 118;

using Rect = MapHintArea::Rect;

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

Rect Whole(const float box[4]) {
    return {static_cast<int32_t>(std::floor(box[0])), static_cast<int32_t>(std::floor(box[1])),
            static_cast<int32_t>(std::ceil(box[0] + box[2])), static_cast<int32_t>(std::ceil(box[1] + box[3]))};
}

// The label of this frame the rectangle lies over; null for none.
const Rect* LabelOver(const MapHintArea& area, const Rect& r) {
    for (int32_t k = 0; k < area.LabelCount; ++k)
        if (r.Overlaps(area.Labels[k])) return &area.Labels[k];
    return nullptr;
}

class ReadableLabelsTest : public OpenVillageTest {
protected:
    ReadableLabelsTest() : OpenVillageTest(u"readable labels") {}

    static CQuest* Take(CMap& map, int32_t id) {
        int32_t position = -1;
        CQuest* quest = map.QuestLog.FindQuestById(id, &position);
        if (!quest) return nullptr;
        if (!quest->IsStarted) {
            quest->IsActive = 1;
            quest->SetStarted();
            map.QuestLog.AddQuestRef(0, position);
        }
        return quest;
    }
    static CBuilding* PlaceOf(CMap& map, CQuest& quest, int32_t desc = -1) {
        const std::vector<Vector2f> places = QuestTargetPoints(map, quest);
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (CBuilding* b = map.BuildingReg.Buildings[k];
                b && !b->PendingRemoval && (desc < 0 || b->DescIndex == desc))
                for (const Vector2f& at : places)
                    if (b->GetCenter().x == at.x && b->GetCenter().y == at.y) return b;
        return nullptr;
    }
    // The building's plot middle brought to the screen point and, when asked, the pointer resting
    // on it until its panel has come up; the windows the world opens meanwhile answered.
    static void Show(CMap& map, CBuilding& b, float sx, float sy, bool hover) {
        for (int32_t i = 0; i < 80; ++i) {
            e2e::FadeOutEveryWindow();
            map.Camera.CameraX = map.Camera.CameraTargetX = std::round(sx - b.GetCenter().x);
            map.Camera.CameraY = map.Camera.CameraTargetY = std::round(sy - b.GetCenter().y);
            e2e::StepGameScreen(1);
            // Where the view's limits let the building come; the pointer on its picture a little
            // above the ground, off the villagers walking by.
            const auto px = static_cast<int32_t>(b.GetCenter().x + map.Camera.CameraX);
            const auto py = static_cast<int32_t>(b.GetCenter().y + map.Camera.CameraY) - 30;
            e2e::PointAt(hover ? px : 1000, hover ? py : 20);
            e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        }
    }
};

// A mark over a quest's place lay over the label under it: a spider's name when hovered, a
// Quarry's hover panel, a crater's "0 %". It stands above the label now, over the same place.
TEST_F(ReadableLabelsTest, AQuestPlacesMarkStandsAboveTheLabelsUnderIt) {
    CMap& map = *g_pMap;
    enum Kind { kSpider, kQuarry, kCrater };
    struct Case {
        const char* what;
        Kind kind;
    };
    const Case cases[] = {{"a spider's hover label", kSpider},
                          {"a Quarry's hover label", kQuarry},
                          {"a crater's progress label", kCrater}};
    const TextureRecord* mark = quest_way::Mark(map);
    ASSERT_NE(mark, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBuilding* place = nullptr;
        if (c.kind == kSpider) {
            CQuest* quest = Take(map, kSpiderQuest);
            ASSERT_NE(quest, nullptr);
            place = PlaceOf(map, *quest, kGiantSpider);
        } else if (c.kind == kQuarry) {
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !place; ++k)
                if (CBuilding* b = map.BuildingReg.Buildings[k];
                    b && b->IsBuilt() && b->CanBeDamaged() && b->GetDesc() &&
                    std::u16string(g_pScene->GetText(b->GetDesc()->NameTextId)) == u"Quarry")
                    place = b;
            ASSERT_NE(place, nullptr) << "no Quarry on the map";
            place->SetDamageMark(1);
            CQuest* quest = Take(map, kRepairQuest);
            ASSERT_NE(quest, nullptr);
        } else {
            CQuest* quest = Take(map, kCrystalQuest);
            ASSERT_NE(quest, nullptr);
            DropMeteor(map);
            for (int32_t i = 0; i < 400 && !PlaceOf(map, *quest); ++i) e2e::StepGameScreen(1);
            place = PlaceOf(map, *quest);
            // Its clearing ordered: its progress shows over it.
            if (place) place->Upgrade(1);
        }
        ASSERT_NE(place, nullptr) << "the quest names no building";
        Show(map, *place, 512.0f, 420.0f, c.kind != kCrater);
        const float sx = place->GetCenter().x + map.Camera.CameraX, sy = place->GetCenter().y + map.Camera.CameraY;
        // Upright with its tip on the place, the mark would lie over a label.
        float upright[4];
        quest_way::MarkOverBox(*mark, quest_way::MarkOver(*mark, sx, sy), upright);
        const Rect* label = LabelOver(map.HintArea, Whole(upright));
        ASSERT_NE(label, nullptr) << "no label under the mark at " << Text(Whole(upright));
        bool marked = false;
        for (const TargetPointer& m : FindTargetMarks(map)) {
            float box[4];
            quest_way::MarkOverBox(*mark, {m.x, m.y, 0.0f}, box);
            if (const Rect* under = LabelOver(map.HintArea, Whole(box)))
                ADD_FAILURE() << "the mark of quest " << m.questId << " at " << Text(Whole(box))
                              << " lies over the label " << Text(*under);
            if (m.targetX != place->GetCenter().x || m.targetY != place->GetCenter().y) continue;
            marked = true;
            EXPECT_NEAR(m.x, sx, 0.5f) << "the mark left the place's column";
            EXPECT_LE(box[1] + box[3], static_cast<float>(label->top)) << "the mark is not above the label";
        }
        EXPECT_TRUE(marked) << "the place lost its mark";
        place->SetDamageMark(0);
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// A villager's words over a hovered building's panel rise above it, and are left out while above
// it the HUD leaves them no room (the Academy's, at the map's top); words beside the panel stay.
TEST_F(ReadableLabelsTest, AVillagersWordsKeepOffAHoveredBuildingsPanel) {
    CMap& map = *g_pMap;
    CBuilding* academy = nullptr;
    CBuilding* house = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k]; b && b->IsBuilt()) {
            if (!academy && b->GetType() == BuildingType::Academy) academy = b;
            if (!house && b->CanBeDamaged() && b->GetCenter().y > 560.0f) house = b;
        }
    ASSERT_NE(academy, nullptr) << "no Academy on the map";
    ASSERT_NE(house, nullptr) << "no building low enough on the map";
    const float w = 160.0f, h = 22.0f;
    struct Case {
        const char* what;
        CBuilding* building;
        float y;          // the building's plot middle on the screen, as near as the view comes
        int32_t dx, dy;   // the words' middle from the panel's middle
        const char* end;  // "stay", "rise" or "hidden"
    };
    const Case cases[] = {{"over the panel's middle", house, 500.0f, 0, 0, "rise"},
                          {"over the panel's bottom edge", house, 500.0f, 0, 40, "rise"},
                          {"beside the panel", house, 500.0f, 300, 0, "stay"},
                          {"over the Academy's panel under the top row", academy, 0.0f, 0, 0, "hidden"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(map, *c.building, 512.0f, c.y, true);
        // The largest label is the hover panel.
        Rect panel;
        for (int32_t k = 0; k < map.HintArea.LabelCount; ++k) {
            const Rect& r = map.HintArea.Labels[k];
            if ((r.right - r.left) * (r.bottom - r.top) > (panel.right - panel.left) * (panel.bottom - panel.top))
                panel = r;
        }
        ASSERT_GT(panel.bottom - panel.top, 60) << "no hover panel";
        const float x0 = static_cast<float>(panel.left + panel.right) / 2.0f + static_cast<float>(c.dx);
        const float y0 = static_cast<float>(panel.top + panel.bottom) / 2.0f + static_cast<float>(c.dy);
        float x = x0, y = y0;
        const bool shown = KeepMapWordsReadable(map, w, h, &x, &y);
        const Rect words{static_cast<int32_t>(std::floor(x - w / 2.0f)), static_cast<int32_t>(std::floor(y - h / 2.0f)),
                         static_cast<int32_t>(std::ceil(x + w / 2.0f)), static_cast<int32_t>(std::ceil(y + h / 2.0f))};
        const std::string end = !shown ? "hidden" : (x == x0 && y == y0) ? "stay" : y < y0 ? "rise" : "moved";
        EXPECT_EQ(end, c.end) << "the words at " << Text(words) << ", the panel " << Text(panel);
        if (shown) {
            EXPECT_FALSE(words.Overlaps(panel))
                << "the words at " << Text(words) << " lie over the panel " << Text(panel);
        }
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// In the destroy mode the pointer's hint ("Pull down" and its price) stood over the Spider queen's
// panel, pinned where the pointer came onto her, once the pointer went up her web: it stands beside
// the panel now, off the pointer.
TEST_F(ReadableLabelsTest, ThePointersHintKeepsOffTheHoveredSpidersPanel) {
    CMap& map = *g_pMap;
    CBuilding* queen = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !queen; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k]; b && b->DescIndex == kSpiderQueen) queen = b;
    ASSERT_NE(queen, nullptr);
    for (const int32_t up : {0, 40, 60}) {
        SCOPED_TRACE("the pointer " + std::to_string(up) + " pixels up her picture");
        int32_t px = 0, py = 0;
        for (int32_t i = 0; i < 120; ++i) {
            e2e::FadeOutEveryWindow();
            map.Acts.Mode = MouseMode::Destroy;
            // Off her first, then onto her legs; up her web once her panel is up.
            map.Camera.CameraX = map.Camera.CameraTargetX = std::round(512.0f - queen->GetCenter().x);
            map.Camera.CameraY = map.Camera.CameraTargetY = std::round(450.0f - queen->GetCenter().y);
            e2e::StepGameScreen(1);
            px = static_cast<int32_t>(queen->GetCenter().x + map.Camera.CameraX);
            py = static_cast<int32_t>(queen->GetCenter().y + map.Camera.CameraY) + 10 - (i >= 100 ? up : 0);
            if (i < 10)
                e2e::PointAt(px, 700);
            else
                e2e::PointAt(px, py);
            e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        }
        ASSERT_TRUE(queen->IsHovered) << "the pointer is not on her";
        const Rect hint = map.HintArea.PointerHint;
        ASSERT_GT(hint.right, hint.left) << "no pointer hint";
        const Rect* panel = LabelOver(map.HintArea, Rect{px - 1, py - 2, px + 1, py});
        ASSERT_NE(panel, nullptr) << "no panel at the point she was come onto";
        EXPECT_FALSE(hint.Overlaps(*panel)) << "the hint " << Text(hint) << " lies over her panel " << Text(*panel);
        EXPECT_FALSE(px >= hint.left && px < hint.right && py >= hint.top && py < hint.bottom)
            << "the hint " << Text(hint) << " lies under the pointer";
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
