// A running quest's places are found from anywhere on the map: while none of them shows, a pointer
// at the screen's edge turns toward the nearest, and a click on it glides the view until one stands
// in the part of the screen the HUD leaves clear. A road quest's missing pieces, the swamp's wet
// cells and the spiders are counted on the quest's icon in the quest column. A giver at the map's
// top edge keeps its mark in sight after the glide to it, though the view cannot go higher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/tarray.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/hud_actions.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/quest_offer_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_camera.h"
#include "world/map_effect_lists.h"
#include "world/map_ellement.h"
#include "world/map_events.h"
#include "world/map_hint_area.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"
#include "world/records/quest_targets.h"
#include "world/swamp_quest.h"

namespace {

// The part of the 1024 x 768 screen no piece of the HUD covers: below the top row's right panel
// and its middle ornament, above the tabs over the bottom bar.
constexpr float kClearLeft = 24.0f, kClearRight = 1000.0f, kClearTop = 92.0f, kClearBottom = 634.0f;

class QuestTargetWayTest : public DemoLevelTest {
protected:
    QuestTargetWayTest() : DemoLevelTest(u"quest target way") {}

    // The quest taken, as its window's accept button takes it: started and in the quest column.
    static CQuest* Take(CMap& map, int32_t id) {
        int32_t position = -1;
        CQuest* quest = map.QuestLog.FindQuestById(id, &position);
        if (!quest) return nullptr;
        quest->IsActive = 1;
        quest->SetStarted();
        map.QuestLog.AddQuestRef(0, position);
        return quest;
    }
    static void Drop(CMap& map, CQuest& quest) {
        int32_t position = -1;
        map.QuestLog.FindQuestById(quest.Id, &position);
        map.QuestLog.RemoveQuestRef(0, position);
        quest.IsStarted = 0;
        quest.IsActive = 0;
    }
    // The glide run until the view stands still.
    static void Glide(const CMap& map) {
        float lastX = map.Camera.CameraX, lastY = map.Camera.CameraY;
        for (int32_t i = 0; i < 400; ++i) {
            e2e::StepGameScreen(1);
            if (map.Camera.CameraX == lastX && map.Camera.CameraY == lastY) return;
            lastX = map.Camera.CameraX;
            lastY = map.Camera.CameraY;
        }
    }
    static bool InClearView(const CMap& map, const Vector2f& at) {
        const float x = at.x + map.Camera.CameraX, y = at.y + map.Camera.CameraY;
        return x >= kClearLeft && x <= kClearRight && y >= kClearTop && y <= kClearBottom;
    }
    static bool OffScreen(const CMap& map, const Vector2f& at) {
        const float x = at.x + map.Camera.CameraX, y = at.y + map.Camera.CameraY;
        return x < 0.0f || x > 1024.0f || y < 0.0f || y > 768.0f;
    }
    static const TargetPointer* PointerOf(const std::vector<TargetPointer>& pointers, int32_t questId) {
        for (const TargetPointer& p : pointers)
            if (p.questId == questId) return &p;
        return nullptr;
    }
    // The wooden road's quest taken with every zone open, no window up, and the cells its road
    // still misses from the new City hall to the quest's end (`col`, `row`); null when it cannot.
    static CQuest* TakeWoodenRoad(CMap& map, std::vector<Point2i>* missing, int32_t* col, int32_t* row) {
        e2e::AnswerWindowsAndTips();
        if (g_pScene->MenuCount() != 0) return nullptr;
        map.Grid.OpenZoneLevel = 100;
        CQuest* quest = Take(map, 104);
        bool stone = false;
        if (!quest || !RoadQuestTarget(quest->Id, col, row, &stone)) return nullptr;
        *missing = FindRoadQuestGap(map, stone, *col, *row).cells;
        return quest;
    }
};

// The quests whose places lie on the map, one of each kind of place: buildings to repair, the road's
// missing cells, the black swamp's wet cells, the bound soldiers' tents, the spiders, the junk
// piles, the temple ground's building, the fallen crystals.
TEST_F(QuestTargetWayTest, ARunningQuestsPointerLeadsTheViewToItsNearestPlace) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    // Every zone open: the places of the later quests lie beyond the start's.
    map.Grid.OpenZoneLevel = 100;
    struct Case {
        int32_t quest;
        const char* places;
    };
    const Case cases[] = {{79, "damaged buildings"},
                          {104, "missing road cells"},
                          {110, "wet swamp cells"},
                          {131, "soldiers' tents"},
                          {112, "spiders"},
                          {7, "junk piles"},
                          {103, "temple ground's building"},
                          {132, "fallen crystals"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("quest ") + std::to_string(c.quest) + ", " + c.places);
        if (c.quest == 79 && QuestDamagedBuildingCount(map) == 0)
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
                if (CBuilding* b = map.BuildingReg.Buildings[k]; b && b->DescIndex != 0 && b->CanBeDamaged()) {
                    b->SetDamageMark(1);
                    break;
                }
        // The tents stand once the quest's giver is first clicked; the crystals fall while it runs.
        if (c.quest == 131) SpawnObjectsAwayFromView(map, 5);
        CQuest* quest = Take(map, c.quest);
        ASSERT_NE(quest, nullptr);
        if (c.quest == 132) {
            DropMeteor(map);
            for (int32_t i = 0; i < 400 && QuestTargetPoints(map, *quest).empty(); ++i) e2e::StepGameScreen(1);
        }
        const std::vector<Vector2f> places = QuestTargetPoints(map, *quest);
        ASSERT_FALSE(places.empty()) << "the quest names no place";

        // The view in the corner of the map where no place shows.
        bool hidden = false;
        for (const float cx : {0.0f, map.Camera.CameraMinX})
            for (const float cy : {0.0f, map.Camera.CameraMinY}) {
                if (hidden) break;
                map.Camera.CameraX = cx;
                map.Camera.CameraY = cy;
                hidden = true;
                for (const Vector2f& at : places) hidden = hidden && !InClearView(map, at);
            }
        ASSERT_TRUE(hidden) << "some place shows from every corner of the map";
        e2e::StepGameScreen(2);
        const std::vector<TargetPointer> pointers = FindTargetPointers(map);
        const TargetPointer* pointer = PointerOf(pointers, quest->Id);
        ASSERT_NE(pointer, nullptr) << "no pointer toward the quest's places";
        // Its tip turned toward the place nearest to the view's middle.
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2f& at : places)
            nearest =
                std::fmin(nearest, std::hypot(at.x + map.Camera.CameraX - 512.0f, at.y + map.Camera.CameraY - 363.0f));
        const float toX = pointer->targetX + map.Camera.CameraX - pointer->x,
                    toY = pointer->targetY + map.Camera.CameraY - pointer->y;
        EXPECT_NEAR(
            std::hypot(pointer->targetX + map.Camera.CameraX - 512.0f, pointer->targetY + map.Camera.CameraY - 363.0f),
            nearest, 1.0f)
            << "the pointer leads to a farther place";
        EXPECT_GT((-std::sin(pointer->angle) * toX + std::cos(pointer->angle) * toY) / std::hypot(toX, toY), 0.95f)
            << "the pointer's tip does not point at its place";

        // A click on it opens nothing and brings a place into the clear view; the pointer goes.
        e2e::DrawRootFrame(*GetAppRoot());
        e2e::ClickAt(static_cast<int32_t>(pointer->x), static_cast<int32_t>(pointer->y));
        e2e::StepGameScreen(1);
        EXPECT_EQ(g_pScene->MenuCount(), 0) << "the click on the pointer opened a window";
        Glide(map);
        bool shown = false;
        for (const Vector2f& at : QuestTargetPoints(map, *quest)) shown = shown || InClearView(map, at);
        EXPECT_TRUE(shown) << "no place of the quest stands in the clear view after the glide";
        // In view the place wears the mark itself, tip down over it (the road's and the swamp's
        // cells glow on the ground instead). A pointer left leads to another place, out of sight:
        // for the road, to its missing cells beyond the edge; the swamp's goes with a wet cell in
        // view.
        const std::vector<TargetPointer> marks = FindTargetMarks(map);
        const TargetPointer* mark = PointerOf(marks, quest->Id);
        const bool onGround = c.quest == 104 || c.quest == 110;
        const std::vector<TargetPointer> afterGlide = FindTargetPointers(map);
        const TargetPointer* left = PointerOf(afterGlide, quest->Id);
        if (c.quest == 110) {
            EXPECT_EQ(left, nullptr) << "the swamp's pointer stays with a wet cell in view";
        }
        if (left && c.quest == 104) {
            EXPECT_FALSE(InClearView(map, {left->targetX, left->targetY})) << "the pointer left leads into the view";
        }
        for (const TargetPointer& m : marks) {
            if (left && m.questId == quest->Id) {
                EXPECT_FALSE(m.targetX == left->targetX && m.targetY == left->targetY)
                    << "the pointer leads to a place that wears its mark";
            }
        }
        EXPECT_EQ(mark != nullptr, !onGround) << "a place in view wears no mark";
        if (mark) {
            EXPECT_TRUE(InClearView(map, {mark->targetX, mark->targetY}));
            EXPECT_NEAR(mark->x, mark->targetX + map.Camera.CameraX, 1.0f) << "the mark stands beside its place";
            EXPECT_LT(mark->y, mark->targetY + map.Camera.CameraY) << "the mark stands below its place";
        }
        Drop(map, *quest);
        e2e::AnswerWindowsAndTips();
    }
}

// The hall waits with a quest and is the one damaged building the repair quest asks for: its two
// pointers stand apart at the screen's edge, both turned toward it, and each takes its own click.
TEST_F(QuestTargetWayTest, APlaceAndAGiverTheSameWayGetPointersApart) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k]) b->SetDamageMark(b == hall ? 1 : 0);
    CQuest* repair = Take(map, 79);
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(OfferAtBuilding(map, 7, *hall), nullptr);
    map.Camera.CameraX = map.Camera.CameraMinX;
    map.Camera.CameraY = map.Camera.CameraMinY;
    e2e::StepGameScreen(2);

    const std::vector<GiverPointer> givers = FindGiverPointers(map);
    const std::vector<TargetPointer> places = FindTargetPointers(map);
    ASSERT_EQ(givers.size(), 1U);
    const TargetPointer* place = PointerOf(places, repair->Id);
    ASSERT_NE(place, nullptr);
    EXPECT_GE(std::hypot(place->x - givers[0].x, place->y - givers[0].y), 60.0f) << "the pointers cover each other";
    const float toX = place->targetX + map.Camera.CameraX - place->x,
                toY = place->targetY + map.Camera.CameraY - place->y;
    EXPECT_GT((-std::sin(place->angle) * toX + std::cos(place->angle) * toY) / std::hypot(toX, toY), 0.99f)
        << "the moved pointer's tip does not point at its place";
    EXPECT_EQ(TargetPointerAt(map, static_cast<int32_t>(place->x), static_cast<int32_t>(place->y)), 0);
    EXPECT_EQ(GiverPointerAt(map, static_cast<int32_t>(givers[0].x), static_cast<int32_t>(givers[0].y)), 0);
}

// A pointer at the screen's edge stood over a hovered Quarry's card, on its "Makes each day" row.
// A hovered building's card now reads whole over the pointers, toward a place and toward a giver:
// where it lies over one, the frame shows the card as it shows it with no quest running.
TEST_F(QuestTargetWayTest, AHoveredBuildingsCardReadsWholeOverAPointer) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    const TextureRecord* mark = quest_way::Mark(map);
    ASSERT_NE(mark, nullptr);
    enum Kind { kPlace, kGiver };
    for (const Kind kind : {kPlace, kGiver}) {
        SCOPED_TRACE(kind == kPlace ? "the pointer toward a place" : "the pointer toward a giver");
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (CBuilding* b = map.BuildingReg.Buildings[k]) b->SetDamageMark(b == hall && kind == kPlace ? 1 : 0);
        CQuest* repair = kind == kPlace ? Take(map, 79) : nullptr;
        CQuest* offered = kind == kGiver ? OfferAtBuilding(map, 7, *hall) : nullptr;
        ASSERT_TRUE(repair || offered);
        // The hall a little off the screen's left side, the village before it.
        map.Camera.CameraX = map.Camera.CameraTargetX = std::max(map.Camera.CameraMinX, -150.0f - hall->GetCenter().x);
        map.Camera.CameraY = map.Camera.CameraTargetY =
            std::clamp(384.0f - hall->GetCenter().y, map.Camera.CameraMinY, 0.0f);
        e2e::StepGameScreen(2);
        quest_way::EdgePoint at;
        if (kind == kGiver) {
            const std::vector<GiverPointer> givers = FindGiverPointers(map);
            ASSERT_EQ(givers.size(), 1U);
            at = {givers[0].x, givers[0].y, givers[0].angle};
        } else {
            const std::vector<TargetPointer> pointers = FindTargetPointers(map);
            const TargetPointer* p = PointerOf(pointers, repair->Id);
            ASSERT_NE(p, nullptr);
            at = {p->x, p->y, p->angle};
        }
        // A building in the middle of the view that the pointer rests on, hovered until its card
        // has come up whole, the card then hung so that it lies over the pointer's badge.
        CBuilding* house = nullptr;
        int32_t hx = 0, hy = 0;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !house; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || !b->IsBuilt() || b == hall) continue;
            hx = static_cast<int32_t>(b->GetCenter().x + map.Camera.CameraX);
            hy = static_cast<int32_t>(b->GetCenter().y + map.Camera.CameraY) - 30;
            if (hx < 300 || hx > 800 || hy < 300 || hy > 540) continue;
            for (int32_t i = 0; i < 3; ++i) {
                e2e::FadeOutEveryWindow();
                e2e::PointAt(hx, hy);
                e2e::StepGameScreen(1);
                e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
            }
            if (b->IsHovered) house = b;
        }
        ASSERT_NE(house, nullptr) << "no building in the middle of the view takes the pointer";
        CBuildingTestAccess access(*house);
        for (int32_t i = 0; i < 200 && access.TooltipAlpha < 1.0f; ++i) {
            e2e::FadeOutEveryWindow();
            e2e::PointAt(hx, hy);
            e2e::StepGameScreen(1);
            e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        }
        ASSERT_EQ(access.TooltipAlpha, 1.0f) << "the building's card did not come up";
        access.TooltipX = static_cast<int32_t>(at.x - map.Camera.CameraX);
        access.TooltipY = static_cast<int32_t>(at.y + 40.0f - map.Camera.CameraY);
        e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        // The part of the pointer's badge that the card lies over, a few pixels in from its edges.
        float box[4];
        quest_way::PointerBox(*mark, at, box);
        const MapHintArea& area = map.HintArea;
        ASSERT_GE(area.LabelCount, 1) << "no card drawn";
        const MapHintArea::Rect card = area.Labels[area.LabelCount - 1];
        const int32_t x0 = std::max(static_cast<int32_t>(box[0]), card.left + 6),
                      x1 = std::min(static_cast<int32_t>(box[0] + box[2]), card.right - 6),
                      y0 = std::max(static_cast<int32_t>(at.y) - 20, card.top + 6),
                      y1 = std::min(static_cast<int32_t>(at.y) + 20, card.bottom - 6);
        ASSERT_TRUE(x0 < x1 && y0 < y1) << "the card does not lie over the pointer's badge";
        const auto part = [&](const golden::Image& image) {
            std::vector<uint8_t> out;
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) {
                    const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 3];
                    out.insert(out.end(), p, p + 3);
                }
            return out;
        };
        const std::vector<uint8_t> withPointer = part(golden::BackBuffer());
        // The same frame with no quest running: no pointer, the same card.
        if (repair) Drop(map, *repair);
        if (offered) hall->SetLinkedQuest(-1);
        ASSERT_TRUE(FindGiverPointers(map).empty() && FindTargetPointers(map).empty());
        e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
        const std::vector<uint8_t> withoutPointer = part(golden::BackBuffer());
        // The parchment lets what lies under it show faintly through; the pointer drawn over it
        // stands out by far more.
        int32_t differing = 0;
        for (size_t k = 0; k + 2 < withPointer.size(); k += 3)
            if (std::abs(withPointer[k] - withoutPointer[k]) + std::abs(withPointer[k + 1] - withoutPointer[k + 1]) +
                    std::abs(withPointer[k + 2] - withoutPointer[k + 2]) >
                60)
                ++differing;
        EXPECT_EQ(differing, 0) << "the pointer shows over the card's " << (x1 - x0) << " x " << (y1 - y0)
                                << " pixels at (" << x0 << ", " << y0 << ")";
        if (offered) {
            offered->IsOffered = 0;
            offered->IsActive = 0;
        }
    }
}

// The tile under the portrait of a road, swamp or spider quest: parchment with the count of what
// it still asks for written on it (the road's missing pieces, the wet cells, the spiders), which
// changes when one of them is done.
TEST_F(QuestTargetWayTest, AQuestsIconCountsWhatItStillAsksFor) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    map.Grid.OpenZoneLevel = 100;
    struct Case {
        int32_t quest;
        const char* counted;
    };
    for (const Case& c : {Case{104, "missing road pieces"}, Case{kSwampQuestId, "wet cells"}, Case{112, "spiders"}}) {
        SCOPED_TRACE(c.counted);
        CQuest* quest = Take(map, c.quest);
        ASSERT_NE(quest, nullptr);
        e2e::StepGameScreen(40);  // the icon slides in
        e2e::AnswerWindowsAndTips();

        // The tile's box: the quest's icon's left, from below its portrait.
        const auto box = [&](const golden::Image& image, int32_t* parchment) {
            std::vector<uint8_t> out;
            *parchment = 0;
            const auto x0 = static_cast<int32_t>(quest->IconX) + 5, y0 = static_cast<int32_t>(quest->IconY) + 66;
            for (int32_t y = y0; y < y0 + 32; ++y)
                for (int32_t x = x0; x < x0 + 64; ++x) {
                    if (x < 0 || y < 0 || x >= static_cast<int32_t>(image.width) ||
                        y >= static_cast<int32_t>(image.height))
                        continue;
                    const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 3];
                    out.insert(out.end(), p, p + 3);
                    if (std::abs(p[0] - 222) < 24 && std::abs(p[1] - 200) < 24 && std::abs(p[2] - 150) < 24)
                        ++*parchment;
                }
            return out;
        };
        e2e::DrawRootFrame(*GetAppRoot());
        int32_t parchment = 0;
        const std::vector<uint8_t> before = box(golden::BackBuffer(), &parchment);
        EXPECT_GT(parchment, 64 * 32 / 4) << "no tile under the quest's portrait";

        // One of them done: a road piece laid, a wet cell drained, a spider gone.
        if (c.quest == 104) {
            int32_t col = 0, row = 0;
            bool stone = false;
            ASSERT_TRUE(RoadQuestTarget(quest->Id, &col, &row, &stone));
            const RoadQuestGap gap = FindRoadQuestGap(map, stone, col, row);
            ASSERT_GT(gap.missing, 1);
            const Point2i cell = gap.cells.front();
            map.Grid.GetEllement(cell.x, cell.y)->RoadWood = 1;
            ASSERT_EQ(FindRoadQuestGap(map, stone, col, row).missing, gap.missing - 1);
        } else {
            const int32_t left = QuestPlacesLeft(map, *quest);
            ASSERT_GT(left, 1);
            if (c.quest == kSwampQuestId) {
                map.Grid.GetEllement(kSwampFirstCol, kSwampFirstRow)->TerrainType = Terrain::IrrigatedSwamp;
            } else {
                for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
                    if (CBuilding* b = map.BuildingReg.Buildings[k]; b && b->DescIndex >= 115 && b->DescIndex <= 118) {
                        map.BuildingReg.RemoveBuilding(b->Id);
                        break;
                    }
            }
            ASSERT_EQ(QuestPlacesLeft(map, *quest), left - 1);
        }
        e2e::StepGameScreen(1);
        e2e::DrawRootFrame(*GetAppRoot());
        const std::vector<uint8_t> after = box(golden::BackBuffer(), &parchment);
        ASSERT_EQ(before.size(), after.size());
        int32_t changed = 0;
        for (size_t k = 0; k < before.size(); k += 3)
            if (std::abs(before[k] - after[k]) + std::abs(before[k + 1] - after[k + 1]) +
                    std::abs(before[k + 2] - after[k + 2]) >
                60)
                ++changed;
        EXPECT_GT(changed, 4) << "the count on the tile did not change with one done";
        Drop(map, *quest);
        e2e::StepGameScreen(40);  // the icon leaves
    }
}

// The wooden road laid from the quest's end until two pieces are left at the hall's end: with the
// road's end in view (it takes no piece and does not glow) and those two cells beyond the screen's
// edge, a pointer leads to the missing cells.
TEST_F(QuestTargetWayTest, MissingRoadCellsOffTheScreenGetAPointerWhileTheRoadsEndIsInView) {
    CMap& map = *g_pMap;
    std::vector<Point2i> left;
    int32_t col = 0, row = 0;
    CQuest* quest = TakeWoodenRoad(map, &left, &col, &row);
    ASSERT_NE(quest, nullptr);
    ASSERT_GT(left.size(), 2U);
    while (left.size() > 2) {
        map.Grid.GetEllement(left.back().x, left.back().y)->RoadWood = 1;
        left.pop_back();
    }
    ASSERT_EQ(FindRoadQuestGap(map, false, col, row).cells, left);
    const CMapEllement* end = map.Grid.GetEllement(col, row);
    // A view with the road's end in its clear middle and the two cells beyond its edge.
    bool found = false;
    for (float cx = 0.0f; cx >= map.Camera.CameraMinX && !found; cx -= 16.0f)
        for (float cy = 0.0f; cy >= map.Camera.CameraMinY && !found; cy -= 16.0f) {
            map.Camera.CameraX = cx;
            map.Camera.CameraY = cy;
            found = InClearView(map, Vector2f(end->X, end->Y)) && std::all_of(left.begin(), left.end(), [&](Point2i p) {
                        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
                        return OffScreen(map, Vector2f(cell->X, cell->Y));
                    });
        }
    ASSERT_TRUE(found) << "no view shows the road's end without its missing cells";
    const std::vector<TargetPointer> pointers = FindTargetPointers(map);
    const TargetPointer* pointer = PointerOf(pointers, quest->Id);
    ASSERT_NE(pointer, nullptr) << "no pointer toward the missing cells off the screen";
    EXPECT_TRUE(std::any_of(left.begin(), left.end(),
                            [&](Point2i p) {
                                const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
                                return cell->X == pointer->targetX && cell->Y == pointer->targetY;
                            }))
        << "the pointer leads to (" << pointer->targetX << ", " << pointer->targetY << ")";
    Drop(map, *quest);
}

// The wooden road's missing cells with some of them in view and others beyond the screen's edge: a
// pointer leads on to those out of sight, as for the places that wear marks, standing off the
// glowing cells in view (it stood on one where the road runs out to the edge, and the click meant
// to lay that piece glided the view away).
TEST_F(QuestTargetWayTest, MissingRoadCellsPartlyInViewLeadAPointerToTheRest) {
    CMap& map = *g_pMap;
    std::vector<Point2i> missing;
    int32_t col = 0, row = 0;
    CQuest* quest = TakeWoodenRoad(map, &missing, &col, &row);
    ASSERT_NE(quest, nullptr);
    ASSERT_GT(missing.size(), 4U);
    const auto at = [&map](Point2i p) {
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        return Vector2f(cell->X, cell->Y);
    };
    const TextureRecord* mark = quest_way::Mark(map);
    ASSERT_NE(mark, nullptr);
    int32_t views = 0, coveredAtEdge = 0;
    for (float cx = 0.0f; cx >= map.Camera.CameraMinX; cx -= 48.0f)
        for (float cy = 0.0f; cy >= map.Camera.CameraMinY; cy -= 48.0f) {
            map.Camera.CameraX = cx;
            map.Camera.CameraY = cy;
            const bool someSeen =
                std::any_of(missing.begin(), missing.end(), [&](Point2i p) { return InClearView(map, at(p)); });
            const bool someBeyond =
                std::any_of(missing.begin(), missing.end(), [&](Point2i p) { return OffScreen(map, at(p)); });
            if (!someSeen || !someBeyond) continue;
            ++views;
            SCOPED_TRACE("view (" + std::to_string(cx) + ", " + std::to_string(cy) + ")");
            const std::vector<TargetPointer> pointers = FindTargetPointers(map);
            const TargetPointer* pointer = PointerOf(pointers, quest->Id);
            ASSERT_NE(pointer, nullptr) << "no pointer toward the missing cells beyond the edge";
            EXPECT_FALSE(InClearView(map, Vector2f(pointer->targetX, pointer->targetY)));
            // The pointer stands on none of the glowing cells on the screen, so that a click on one
            // lays its piece (the pointer took it and glided the view away); straight at the edge it
            // stood on one in some views.
            const auto box = [mark](const quest_way::EdgePoint& e) {
                float b[4];
                quest_way::PointerBox(*mark, e, b);
                return MapHintArea::Rect{static_cast<int32_t>(b[0]), static_cast<int32_t>(b[1]),
                                         static_cast<int32_t>(b[0] + b[2]) + 1, static_cast<int32_t>(b[1] + b[3]) + 1};
            };
            const MapHintArea::Rect standing = box({pointer->x, pointer->y, pointer->angle});
            const MapHintArea::Rect atEdge =
                box(quest_way::EdgeToward(map, pointer->targetX + cx, pointer->targetY + cy));
            bool edgeOnGlow = false;
            for (const Point2i p : missing) {
                const Vector2f c = at(p);
                const auto x = static_cast<int32_t>(c.x + cx), y = static_cast<int32_t>(c.y + cy);
                if (x < 0 || y < 0 || x > 1024 || y > 768) continue;
                const MapHintArea::Rect cell{x - map.Grid.CellWidth / 2, y - map.Grid.CellHeight / 2,
                                             x + map.Grid.CellWidth / 2, y + map.Grid.CellHeight / 2};
                edgeOnGlow = edgeOnGlow || atEdge.Overlaps(cell);
                EXPECT_FALSE(standing.Overlaps(cell)) << "the pointer stands on the glowing cell at " << x << ", " << y;
                EXPECT_LT(TargetPointerAt(map, x, y), 0)
                    << "a click on the glowing cell at " << x << ", " << y << " goes to the pointer";
            }
            if (edgeOnGlow) ++coveredAtEdge;
        }
    EXPECT_GT(views, 0) << "no view shows a part of the missing cells";
    EXPECT_GT(coveredAtEdge, 0) << "in no view would the pointer have stood on a glowing cell";
    Drop(map, *quest);
}

// The giver standing highest on the map away from its sides: the glide to it ends with the view as
// high as it goes and the giver in the screen's middle, and its mark shows whole, clear of the
// HUD's top ornament, and opens the quest.
TEST_F(QuestTargetWayTest, TheGlideToAGiverAtTheMapsTopLeavesItsMarkInSight) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    CBuilding* giver = nullptr;
    float top = 0.0f;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (!IsStandingBuilding(map, b)) continue;
        float x = 0.0f, y = 0.0f;
        b->GetSpriteCentre(&x, &y);
        // Where the glide brings it to the screen's middle, under the HUD's top ornament.
        if (x < 512.0f || x > map.Grid.PixelExtent().x - 512.0f || (giver && y >= top)) continue;
        giver = b;
        top = y;
    }
    ASSERT_NE(giver, nullptr);
    CQuest* quest = FirstQuestNotTaken(map);
    ASSERT_NE(quest, nullptr);
    quest->IsActive = 1;
    quest->IsOffered = 1;
    quest->OfferMode = 2;
    quest->GiverBuildingId = giver->Id;
    giver->SetLinkedQuest(quest->Id);

    // From the map's bottom, by the pointer.
    map.Camera.CameraY = map.Camera.CameraMinY;
    e2e::StepGameScreen(2);
    const std::vector<GiverPointer> pointers = FindGiverPointers(map);
    ASSERT_EQ(pointers.size(), 1U);
    e2e::DrawRootFrame(*GetAppRoot());
    e2e::ClickAt(static_cast<int32_t>(pointers[0].x), static_cast<int32_t>(pointers[0].y));
    Glide(map);
    EXPECT_EQ(map.Camera.CameraY, 0.0f) << "the giver stands too low to try the map's top edge";
    EXPECT_TRUE(FindGiverPointers(map).empty()) << "a pointer is left though the giver's mark is in sight";
    e2e::AnswerWindowsAndTips();
    e2e::StepGameScreen(30);  // the signs fade in

    // The badge's cream shows on the screen at the mark's place: nothing is drawn over it (the
    // start's notices, which leave in time, taken away first).
    g_pScene->ClearProgressScreens();
    DeleteAllAndClear(map.EffectLists.ScreenEffects);
    TextureRecord* mark = g_pScene->GetTextureImage(map.Records.GetInterfaceSprite(InterfaceEntry::QuestGiverMark));
    ASSERT_NE(mark, nullptr);
    e2e::DrawRootFrame(*GetAppRoot());
    float mx = 0.0f, my = 0.0f;
    giver->QuestMarkTopLeft(mark->width, mark->height, &mx, &my);
    const auto x = static_cast<int32_t>(mx + map.Camera.CameraX + static_cast<float>(mark->width) * 0.5f);
    const auto badgeY = static_cast<int32_t>(my + map.Camera.CameraY) + 22;
    ASSERT_GE(badgeY - 12, 0) << "the mark's badge lies above the screen";
    const golden::Image frame = golden::BackBuffer();
    int32_t cream = 0;
    for (const int32_t dx : {-12, -9, 9, 12})
        for (const int32_t dy : {-10, -5, 0, 5}) {
            const size_t at = (static_cast<size_t>(badgeY + dy) * frame.width + static_cast<size_t>(x + dx)) * 3;
            if (frame.rgb[at] > 225 && frame.rgb[at + 1] > 215 && frame.rgb[at + 2] > 180) ++cream;
        }
    EXPECT_GE(cream, 12) << "the mark's badge is hidden at (" << x << ", " << badgeY << ")";
    // A click on it opens the quest's window.
    e2e::ClickAt(x, badgeY);
    e2e::StepGameScreen(2);
    EXPECT_NE(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr) << "a click on the mark opened no quest window";
}

// Wherever the view stands and whichever of the black swamp's cells are still wet, with the reed
// channel tool in hand or not, a click on the arrow of a pointer toward them (a pointer on the left
// edge turns its arrow toward the quest column's portraits) opens no quest's window and takes the
// view, at the glide's end, to where one of them is seen.
TEST_F(QuestTargetWayTest, TheSwampsPointerAlwaysBringsAWetCellIntoView) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    map.Grid.OpenZoneLevel = 100;
    CQuest* quest = Take(map, kSwampQuestId);
    ASSERT_NE(quest, nullptr);
    e2e::StepGameScreen(40);  // the icon slides in
    std::vector<Point2i> swamp;
    for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
        for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row)
            if (InSwampQuestArea(col, row)) swamp.push_back({col, row});
    // The wet cells left: the whole swamp, then each cell alone.
    std::vector<std::vector<Point2i>> lefts{swamp};
    for (const Point2i& p : swamp) lefts.push_back({p});
    int32_t pointers = 0, stuck = 0;
    std::string first;
    for (const bool tool : {false, true})
        for (const std::vector<Point2i>& left : lefts) {
            // With the reed channel tool in hand, as the player holds it while draining, and without.
            if (tool != (map.Acts.RoadTool >= 0)) OnRoadButton3(nullptr);
            for (const Point2i& p : swamp) map.Grid.GetEllement(p.x, p.y)->TerrainType = Terrain::IrrigatedSwamp;
            for (const Point2i& p : left) map.Grid.GetEllement(p.x, p.y)->TerrainType = Terrain::Swamp;
            for (float cx = 0.0f; cx >= map.Camera.CameraMinX; cx -= 256.0f)
                for (float cy = 0.0f; cy >= map.Camera.CameraMinY; cy -= 256.0f) {
                    map.Camera.CameraX = cx;
                    map.Camera.CameraY = cy;
                    const std::vector<TargetPointer> shown = FindTargetPointers(map);
                    const TargetPointer* pointer = PointerOf(shown, quest->Id);
                    if (!pointer) continue;
                    ++pointers;
                    // On its arrow, beyond the badge: what a player takes for the pointer.
                    const auto ax = static_cast<int32_t>(pointer->x - 48.0f * std::sin(pointer->angle));
                    const auto ay = static_cast<int32_t>(pointer->y + 48.0f * std::cos(pointer->angle));
                    e2e::ClickAt(ax, ay);
                    if (g_pScene->MenuCount() > 0) {
                        if (stuck++ == 0)
                            first = "a window opened by the click at (" + std::to_string(pointer->x) + ", " +
                                    std::to_string(pointer->y) + ")";
                        e2e::AnswerWindowsAndTips();
                        continue;
                    }
                    // The glide's end.
                    if (map.Camera.CameraTargetX <= 0.0f && map.Camera.CameraTargetY <= 0.0f) {
                        map.Camera.CameraX = map.Camera.CameraTargetX;
                        map.Camera.CameraY = map.Camera.CameraTargetY;
                    }
                    map.Camera.CameraTargetX = map.Camera.CameraTargetY = 1.0f;
                    if (!PointerOf(FindTargetPointers(map), quest->Id)) continue;
                    if (stuck++ == 0)
                        first = std::string(tool ? "tool in hand, " : "") + "wet cells " + std::to_string(left.size()) +
                                " from (" + std::to_string(left[0].x) + ", " + std::to_string(left[0].y) + "), view (" +
                                std::to_string(cx) + ", " + std::to_string(cy) + ") to (" +
                                std::to_string(map.Camera.CameraX) + ", " + std::to_string(map.Camera.CameraY) + ")";
                }
        }
    EXPECT_GT(pointers, 0);
    EXPECT_EQ(stuck, 0) << "the pointer's glide leaves no wet cell in sight, first: " << first;
}

// A place the view shows but a quest's portrait in the column at the screen's left edge stands over
// is not seen: its pointer shows until the place comes out from under the portrait.
TEST_F(QuestTargetWayTest, APlaceUnderAQuestPortraitKeepsItsPointer) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    ASSERT_EQ(g_pScene->MenuCount(), 0);
    map.Grid.OpenZoneLevel = 100;
    CQuest* quest = Take(map, 103);  // one place: the temple ground's building
    ASSERT_NE(quest, nullptr);
    e2e::StepGameScreen(40);  // the icon slides in
    const std::vector<Vector2f> places = QuestTargetPoints(map, *quest);
    ASSERT_EQ(places.size(), 1U);
    map.Camera.CameraX = std::fmax(std::fmin(300.0f - places[0].x, 0.0f), map.Camera.CameraMinX);
    map.Camera.CameraY = std::fmax(std::fmin(360.0f - places[0].y, 0.0f), map.Camera.CameraMinY);
    const float sx = places[0].x + map.Camera.CameraX, sy = places[0].y + map.Camera.CameraY;
    ASSERT_TRUE(InClearView(map, places[0])) << "the place is not in the clear view at (" << sx << ", " << sy << ")";
    EXPECT_EQ(PointerOf(FindTargetPointers(map), quest->Id), nullptr) << "a pointer toward a place in view";

    // The quest's portrait over the place.
    quest->IconX = sx - 40.0f;
    quest->IconY = sy - 40.0f;
    EXPECT_NE(PointerOf(FindTargetPointers(map), quest->Id), nullptr) << "the place under the portrait counts as seen";
    // Beside it, the place shows again.
    quest->IconX = sx - 160.0f;
    EXPECT_EQ(PointerOf(FindTargetPointers(map), quest->Id), nullptr) << "the place beside the portrait is not seen";
}

// Every pointer toward a place beyond the screen's edge, all the way round, has its arrow's tip a
// few pixels clear of the HUD: none touches a tab or a button as if it pointed at it (the pointer
// toward a place below the screen had its tip on the Stores tab).
TEST_F(QuestTargetWayTest, APointersTipStandsClearOfTheHud) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    e2e::StepGameScreen(2);
    // The arrow's tip lies this far from the badge's middle, along the way it points (layout
    // units); the tip keeps this gap from the HUD.
    constexpr float kArrowReach = 66.0f, kGap = 6.0f;
    std::vector<Vector2f> beyond;
    for (float x = -200.0f; x <= 1224.0f; x += 32.0f) {
        beyond.emplace_back(x, -150.0f);
        beyond.emplace_back(x, 918.0f);
    }
    for (float y = -150.0f; y <= 918.0f; y += 32.0f) {
        beyond.emplace_back(-200.0f, y);
        beyond.emplace_back(1224.0f, y);
    }
    for (const Vector2f& at : beyond) {
        const quest_way::EdgePoint p = quest_way::EdgeToward(map, at.x, at.y);
        const float tipX = p.x - std::sin(p.angle) * kArrowReach, tipY = p.y + std::cos(p.angle) * kArrowReach;
        EXPECT_FALSE(quest_way::HudCovers(map, tipX - kGap, tipY - kGap, 2.0f * kGap, 2.0f * kGap))
            << "the pointer toward (" << at.x << ", " << at.y << ") has its tip at (" << tipX << ", " << tipY
            << "), on the HUD or touching it";
    }
}

}  // namespace
