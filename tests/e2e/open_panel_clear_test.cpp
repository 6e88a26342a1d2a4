// An open building panel stays readable: the panel lies whole inside the window and off the quest
// column, and nothing drawn to lead the player (a quest place's mark, a pointer at the screen's
// edge, a warning, a villager's words) lies over it. One case for each kind of panel a quest leads
// to, and a building at each edge of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/map_hud.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/drawing/hint_pictures.h"
#include "world/interface_entries.h"
#include "world/map.h"
#include "world/map_events.h"
#include "world/map_hint_area.h"
#include "world/map_placement.h"
#include "world/map_warnings.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"
#include "world/records/quest_targets.h"

namespace {

constexpr int32_t kJunkQuest = 7, kRepairQuest = 79, kTempleQuest = 103, kCrystalQuest = 132;
constexpr int32_t kTearDownButton = 8;

class OpenPanelClearTest : public OpenVillageTest {
protected:
    OpenPanelClearTest() : OpenVillageTest(u"open panel clear") {}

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
    // The building whose plot middle is one of the quest's places.
    static CBuilding* PlaceOf(CMap& map, CQuest& quest) {
        const std::vector<Vector2f> places = QuestTargetPoints(map, quest);
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (CBuilding* b = map.BuildingReg.Buildings[k]; b && !b->PendingRemoval)
                for (const Vector2f& at : places)
                    if (b->GetCenter().x == at.x && b->GetCenter().y == at.y) return b;
        return nullptr;
    }
    static MapHintArea::Rect Whole(const float box[4]) {
        return {static_cast<int32_t>(std::floor(box[0])), static_cast<int32_t>(std::floor(box[1])),
                static_cast<int32_t>(std::ceil(box[0] + box[2])), static_cast<int32_t>(std::ceil(box[1] + box[3]))};
    }
    // How far from the screen point the view's limits leave the building's plot middle.
    static float Miss(const CMap& map, const CBuilding& b, float sx, float sy) {
        const float cx = std::clamp(std::round(sx - b.GetCenter().x), map.Camera.CameraMinX, 0.0f);
        const float cy = std::clamp(std::round(sy - b.GetCenter().y), map.Camera.CameraMinY, 0.0f);
        return std::abs(b.GetCenter().x + cx - sx) + std::abs(b.GetCenter().y + cy - sy);
    }
    static std::string Text(const MapHintArea::Rect& r) {
        return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    }

    // The building selected with its plot middle at the screen point, one frame drawn; then every
    // check of the open panel against the window, the quest column and what leads the player.
    static void CheckOpenPanel(CMap& map, CBuilding& b, float sx, float sy) {
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (CBuilding* other = map.BuildingReg.Buildings[k]) other->IsSelected = 0;
        map.Camera.CameraX = std::round(sx - b.GetCenter().x);
        map.Camera.CameraY = std::round(sy - b.GetCenter().y);
        b.IsSelected = 1;
        g_pScene->mouseX = 600;
        g_pScene->mouseY = 700;
        e2e::DrawMapFrame(e2e::kBlackGround);
        e2e::DrawMapFrame(e2e::kBlackGround);
        const MapHintArea& area = map.HintArea;
        ASSERT_GE(area.PanelCount, 1) << "no panel open";
        const MapHintArea::Rect panel = area.Panels[0];
        const int32_t sw = g_pScene->GetScreenWidth(), sh = g_pScene->GetScreenHeight();
        EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= sw && panel.bottom <= sh)
            << "the panel " << Text(panel) << " is cut by the window";
        const MapHintArea::Rect column = QuestColumnBox(map.QuestLog);
        ASSERT_GT(column.right, column.left) << "no quest icon in the column";
        EXPECT_FALSE(panel.Overlaps(column))
            << "the panel " << Text(panel) << " lies under the quest column " << Text(column);

        // The marks over the places in view and the pointers at the screen's edge.
        const TextureRecord* mark = quest_way::Mark(map);
        ASSERT_NE(mark, nullptr);
        for (const TargetPointer& m : FindTargetMarks(map)) {
            float box[4];
            quest_way::MarkOverBox(*mark, {m.x, m.y, 0.0f}, box);
            EXPECT_FALSE(area.CoversPanel(Whole(box))) << "the mark of quest " << m.questId << " at "
                                                       << Text(Whole(box)) << " covers the panel " << Text(panel);
        }
        std::vector<quest_way::EdgePoint> pointers;
        for (const TargetPointer& p : FindTargetPointers(map)) pointers.push_back({p.x, p.y, p.angle});
        for (const GiverPointer& g : FindGiverPointers(map)) pointers.push_back({g.x, g.y, g.angle});
        for (const quest_way::EdgePoint& p : pointers)
            EXPECT_FALSE(quest_way::PointerHidesReadable(map, *mark, p))
                << "a pointer at (" << p.x << ", " << p.y << ") covers the panel " << Text(panel);

        // A warning raised on the panel rises beside it.
        const int32_t before = map.EffectLists.ScreenEffects.count;
        ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoManaMessage, (panel.left + panel.right) / 2,
                        (panel.top + panel.bottom) / 2);
        ASSERT_EQ(map.EffectLists.ScreenEffects.count, before + 1);
        if (const auto* warning = dynamic_cast<const CTextEffect*>(map.EffectLists.ScreenEffects[before])) {
            const float box[4] = {warning->x - warning->Width() / 2.0f, warning->y - warning->Height() / 2.0f,
                                  warning->Width(), warning->Height()};
            EXPECT_FALSE(area.CoversPanel(Whole(box))) << "the warning at " << Text(Whole(box)) << " covers the panel";
        }
    }
};

// Each panel a running quest leads to, opened in the middle of the view: its mark over the place
// gives way to it (it hid the Old altar's Tear down button and level, its rubble's Clear away
// button, the junk's and the crater's cost rows, the damaged building's builders).
TEST_F(OpenPanelClearTest, NothingThatLeadsThePlayerLiesOverAnOpenPanel) {
    CMap& map = *g_pMap;
    struct Case {
        const char* what;
        int32_t quest;
    };
    const Case cases[] = {{"a junk pile", kJunkQuest},
                          {"the Old altar", kTempleQuest},
                          {"the Old altar's rubble", kTempleQuest},
                          {"a meteor crater", kCrystalQuest},
                          {"a damaged building", kRepairQuest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        if (c.quest == kRepairQuest)
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
                if (CBuilding* b = map.BuildingReg.Buildings[k];
                    b && b->IsBuilt() && IsHouseType(b->GetType()) && b->CanBeDamaged()) {
                    b->SetDamageMark(1);
                    break;
                }
        CQuest* quest = map.QuestLog.FindQuestById(c.quest);
        ASSERT_NE(quest, nullptr);
        if (!quest->IsStarted) {
            ASSERT_NE(Take(map, c.quest), nullptr);
        }
        if (c.quest == kCrystalQuest) {
            DropMeteor(map);
            for (int32_t i = 0; i < 400 && !PlaceOf(map, *quest); ++i) e2e::StepGameScreen(1);
        }
        if (what == "the Old altar's rubble") {
            // Pulled down with its panel's button: its rubble is the quest's place now.
            CBuilding* altar = PlaceOf(map, *quest);
            ASSERT_NE(altar, nullptr);
            map.ManaBar.Mana = map.ManaBar.ShownMana = 50.0f;
            altar->IsSelected = 1;
            e2e::DrawMapFrame(e2e::kBlackGround);
            CControl* button = FindMapHud(map)->GetHintButton(kTearDownButton);
            ASSERT_TRUE(button && button->visible);
            e2e::ClickAt(button->x + button->width / 2, button->y + button->height / 2);
            e2e::StepGameScreen(40);
            ASSERT_EQ(quest->Progress, 1);
        }
        e2e::StepGameScreen(80);
        CBuilding* place = PlaceOf(map, *quest);
        ASSERT_NE(place, nullptr) << "the quest names no building";
        CheckOpenPanel(map, *place, 512.0f, 420.0f);
        // The mark stands again once the panel is closed.
        place->IsSelected = 0;
        e2e::DrawMapFrame(e2e::kBlackGround);
        bool marked = false;
        for (const TargetPointer& m : FindTargetMarks(map))
            marked = marked || (m.targetX == place->GetCenter().x && m.targetY == place->GetCenter().y);
        EXPECT_TRUE(marked) << "no mark over the place with its panel closed";
        e2e::AnswerWindowsAndTips();
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// A damaged building at each edge of the window: its panel comes whole inside it, clear of the quest
// portraits at the left ("...s repair" stood cut under them).
TEST_F(OpenPanelClearTest, APanelAtTheWindowsEdgeComesWholeInsideIt) {
    CMap& map = *g_pMap;
    ASSERT_NE(Take(map, kRepairQuest), nullptr);
    // The quest's icon comes into the column.
    e2e::StepGameScreen(80);
    CBuilding* house = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !house; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k];
            b && b->IsBuilt() && IsHouseType(b->GetType()) && b->CanBeDamaged())
            house = b;
    ASSERT_NE(house, nullptr);
    house->SetDamageMark(1);
    const float sw = static_cast<float>(g_pScene->GetScreenWidth()),
                sh = static_cast<float>(g_pScene->GetScreenHeight());
    struct Case {
        const char* edge;
        float x, y;
    };
    const Case cases[] = {{"left, by the quest portraits", 30.0f, sh * 0.45f},
                          {"left, low", 10.0f, sh * 0.7f},
                          {"right", sw - 10.0f, sh * 0.45f},
                          {"top", sw * 0.5f, 40.0f},
                          {"bottom", sw * 0.5f, sh - 60.0f},
                          {"top left corner", 20.0f, 60.0f},
                          {"bottom right corner", sw - 20.0f, sh - 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        CheckOpenPanel(map, *house, c.x, c.y);
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// A villager's words rising near the window's sides or under the HUD's top row show whole, inside
// the window and below the HUD ("...ssed be the tribe!" was cut at the left edge, others stood over
// the top row's ornament); words wholly off the screen stay off it.
TEST_F(OpenPanelClearTest, AVillagersWordsShowWholeInsideTheWindowAndBelowTheHud) {
    CMap& map = *g_pMap;
    e2e::DrawMapFrame(e2e::kBlackGround);
    const float sw = static_cast<float>(g_pScene->GetScreenWidth()),
                sh = static_cast<float>(g_pScene->GetScreenHeight());
    const float w = 180.0f, h = 22.0f;
    struct Case {
        const char* where;
        float x, y;
        bool moves;
    };
    const Case cases[] = {
        {"in the middle", sw * 0.5f, sh * 0.5f, false},         {"cut at the left edge", 30.0f, sh * 0.5f, true},
        {"cut at the right edge", sw - 20.0f, sh * 0.4f, true}, {"over the top row's ornament", sw * 0.5f, 20.0f, true},
        {"over the top row's left end", 60.0f, 30.0f, true},    {"over the bottom bar", sw * 0.3f, sh - 40.0f, true},
        {"wholly off the screen", -300.0f, sh * 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        float x = c.x, y = c.y;
        KeepMapWordsInView(map, w, h, &x, &y);
        EXPECT_EQ(x != c.x || y != c.y, c.moves) << "now at " << x << ", " << y;
        if (!c.moves) continue;
        EXPECT_GE(x - w / 2.0f, 0.0f);
        EXPECT_LE(x + w / 2.0f, sw);
        EXPECT_GE(y - h / 2.0f, 0.0f);
        EXPECT_LE(y + h / 2.0f, sh);
        EXPECT_FALSE(quest_way::HudCovers(map, x - w / 2.0f, y - h / 2.0f, w, h))
            << "the words at " << x << ", " << y << " lie under the HUD";
    }
}

// A tutorial tip up while a building's panel is open: its text box and frame stand beside the
// panel, off its lines, buttons and costs (the box kept its place under the zone it lit, and with
// the building low in the view it lay over the panel), and the arrows pointing at the panel's button
// stand in that button's row, off its face. A notice that comes while a panel is open gives way too.
TEST_F(OpenPanelClearTest, ATipStandsBesideAnOpenPanel) {
    CMap& map = *g_pMap;
    const float sw = static_cast<float>(g_pScene->GetScreenWidth()),
                sh = static_cast<float>(g_pScene->GetScreenHeight());
    enum Kind { kJunk, kSchool, kHouse, kDamaged, kBurning };
    struct Case {
        const char* tip;
        Kind kind;
        int32_t button;  // the panel's button the tip lights; -1 none
        float x, y;
    };
    const Case cases[] = {
        {"JUNK_REMOVE_4", kJunk, 5, sw * 0.5f, sh * 0.55f},       {"JUNK_REMOVE_4", kJunk, 5, sw * 0.5f, sh - 60.0f},
        {"JUNK_REMOVE_4", kJunk, 5, sw - 20.0f, sh - 40.0f},      {"JUNK_REMOVE_4", kJunk, 5, sw * 0.2f, sh * 0.4f},
        {"UPGRADE_2", kSchool, 3, sw * 0.5f, sh * 0.55f},         {"UPGRADE_2", kSchool, 3, sw * 0.3f, sh * 0.78f},
        {"UPGRADE_2", kHouse, 3, sw * 0.6f, sh * 0.8f},           {"UPGRADE_2", kHouse, 3, sw * 0.85f, sh * 0.75f},
        {"DAMAGE_2", kDamaged, 3, sw * 0.5f, sh * 0.55f},         {"FIRE_2", kBurning, 4, sw * 0.5f, sh * 0.55f},
        {"MAX_MANA_CAPACITY", kHouse, -1, sw * 0.5f, sh * 0.83f}, {"STONE_ROAD", kJunk, -1, sw * 0.35f, sh - 60.0f}};
    const TextureRecord* arrow = g_pScene->GetTextureImage(WorldHintPictures().arrow);
    ASSERT_NE(arrow, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        // The building of the kind that the view can bring nearest to the screen point.
        CBuilding* target = nullptr;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || !b->IsBuilt() || b->PendingRemoval) continue;
            const bool fits = c.kind == kJunk      ? b->GetType() == BuildingType::Junk
                              : c.kind == kSchool  ? b->GetType() == BuildingType::School && b->Level == 0
                              : c.kind == kHouse   ? IsHouseType(b->GetType()) && b->HasNextLevel()
                              : c.kind == kDamaged ? IsHouseType(b->GetType()) && b->CanBeDamaged()
                                                   : IsHouseType(b->GetType()) && b->GetDesc() && b->GetDesc()->CanBurn;
            if (fits && (!target || Miss(map, *b, c.x, c.y) < Miss(map, *target, c.x, c.y))) target = b;
        }
        ASSERT_NE(target, nullptr);
        if (c.kind == kDamaged) target->SetDamageMark(1);
        if (c.kind == kBurning) target->SetOnFire();
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (CBuilding* other = map.BuildingReg.Buildings[k]) other->IsSelected = 0;
        map.Camera.CameraX = map.Camera.CameraTargetX = std::round(c.x - target->GetCenter().x);
        map.Camera.CameraY = map.Camera.CameraTargetY = std::round(c.y - target->GetCenter().y);
        target->IsSelected = 1;
        // The view settles where its limits let it, the panel opens; then the tip comes and shows.
        // A window the world opens (a quest's offer) lets the selection go: it is answered at once
        // and the building selected again, as the player would.
        const auto frames = [target](int32_t count) {
            for (int32_t i = 0; i < count; ++i) {
                e2e::FadeOutEveryWindow();
                target->IsSelected = 1;
                e2e::StepGameScreen(1);
                e2e::DrawRootFrame(*GetAppRoot(), e2e::kBlackGround);
            }
        };
        frames(10);
        g_pTips->AddTip(c.tip);
        frames(40);
        // The view moves a little while the tip waits (the panel with it).
        map.Camera.CameraX = map.Camera.CameraTargetX =
            std::clamp(map.Camera.CameraX + (map.Camera.CameraX - 40.0f >= map.Camera.CameraMinX ? -40.0f : 40.0f),
                       map.Camera.CameraMinX, 0.0f);
        map.Camera.CameraY = map.Camera.CameraTargetY =
            std::clamp(map.Camera.CameraY + (map.Camera.CameraY - 24.0f >= map.Camera.CameraMinY ? -24.0f : 24.0f),
                       map.Camera.CameraMinY, 0.0f);
        frames(1);
        const CTipDesc* tip = g_pTips->GetShownTip();
        ASSERT_NE(tip, nullptr) << "the tip is not shown";
        const MapHintArea& area = map.HintArea;
        ASSERT_GE(area.PanelCount, 1) << "no panel open";
        int32_t f[4];
        ASSERT_TRUE(tip->FrameBox(f));
        const MapHintArea::Rect frame{f[0], f[1], f[0] + f[2], f[1] + f[3]};
        EXPECT_TRUE(frame.left >= 0 && frame.top >= 0 && frame.right <= sw && frame.bottom <= sh)
            << "the tip's frame " << Text(frame) << " is cut by the window";
        for (int32_t k = 0; k < area.PanelCount; ++k)
            EXPECT_FALSE(frame.Overlaps(area.Panels[k]))
                << "the tip's frame " << Text(frame) << " covers the panel " << Text(area.Panels[k]);
        if (c.button >= 0) {
            const CControl* button = FindMapHud(map)->GetHintButton(c.button);
            ASSERT_TRUE(button && button->visible);
            const MapHintArea::Rect face{button->x, button->y, button->x + button->width, button->y + button->height};
            // The zone lights the button's middle; the arrows beyond its sides touch the button.
            const int32_t mx = (face.left + face.right) / 2, my = (face.top + face.bottom) / 2;
            EXPECT_TRUE(tip->zoneX <= mx && mx < tip->zoneX + tip->zoneW && tip->zoneY <= my &&
                        my < tip->zoneY + tip->zoneH)
                << "the lit zone does not light the middle of the button " << Text(face);
            TipArrowPlace places[4];
            const int32_t n = TipArrowPlaces(tip->zoneX, tip->zoneY, tip->zoneW, tip->zoneH, tip->horizontalArrows,
                                             tip->verticalArrows, arrow->width, arrow->height, places);
            for (int32_t k = 0; k < n; ++k) {
                const MapHintArea::Rect a{places[k].x, places[k].y, places[k].x + places[k].width,
                                          places[k].y + places[k].height};
                EXPECT_FALSE(a.Overlaps(face)) << "the arrow " << Text(a) << " lies on the button " << Text(face);
                EXPECT_FALSE(a.Overlaps(frame)) << "the arrow " << Text(a) << " lies on the tip's text";
                // Over the panel only in the button's own row: off its lines above and its costs below.
                for (int32_t p = 0; p < area.PanelCount; ++p)
                    if (a.Overlaps(area.Panels[p])) {
                        EXPECT_TRUE(a.top >= face.top - 1 && a.bottom <= face.bottom + 1)
                            << "the arrow " << Text(a) << " leaves the button's row " << Text(face)
                            << " over the panel";
                    }
            }
        }
        g_pTips->Clear();
        target->IsSelected = 0;
        if (c.kind == kDamaged) target->SetDamageMark(0);
        if (c.kind == kBurning) target->StopFire();
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
