/*
 * Turns what a player wants to do into pointer moves, clicks, key presses and frames sent to the
 * running game, then reads the game's own state to see whether it worked. Waiting is built on
 * PlayUntil, which answers windows, watches the village and may douse fires between frames.
 * Reaching a building chains ScrollToMapPoint, ReachesMap, SelectBuilding and PressPanelButton,
 * each relying on the view or selection the one before it left. Map points become screen points by
 * adding the camera offset, so a screen point must be worked out again once the view has moved.
 */
#include "tests/e2e/story_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "host/window.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_hit_tests.h"
#include "world/map_quest_log.h"
#include "world/map_units.h"
#include "world/records/quest.h"

// A failed ASSERT leaves only this function, so the caller has to look at HasFatalFailure before
// it plays on.
void StoryPlayer::PageThroughComics() {
    ASSERT_TRUE(FramesUntil([] { return g_pScene->FindMenu(MENU_TYPE_COMICS) != nullptr; }, 100));
    for (int i = 0; i < 200 && g_pScene->FindMenu(MENU_TYPE_COMICS); ++i) Key(kVkSpace);
    ASSERT_EQ(g_pScene->FindMenu(MENU_TYPE_COMICS), nullptr) << "the opening comics never closed";
}

// The condition is tested before anything else in a turn, so one that already holds returns true
// without a frame, a click or a look at the village. The village is looked at on turn 0 and every
// 100 turns after, so even a short call looks once.
bool StoryPlayer::PlayUntil(const std::function<bool()>& done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        if (done()) return true;
        if (i % 100 == 0) {
            if (douseFires_) DouseSpreadingFires();
            CheckTheVillageStands();
        }
        CMenu* top = TopMenu();
        // The shop is left open because the player opened it on purpose. A window that is not
        // fully open yet is not clicked; the turn just draws a frame.
        if (top && top->state == MENU_STATE_OPEN && top->type != MENU_TYPE_BUILD) {
            int32_t x = 0, y = 0;
            if (ControlCentre(*top, top->defaultButton, &x, &y))
                Click(x, y);
            else
                Key(kVkEscape);
            continue;
        }
        Frame();
    }
    return done();
}

// Unlike PlayUntil this answers no window, so another window that stays on top keeps it waiting
// until the frames run out.
bool StoryPlayer::WaitForWindow(int32_t type, int32_t frames) {
    return FramesUntil(
        [type] {
            CMenu* top = TopMenu();
            return top && top->type == type && top->state == MENU_STATE_OPEN;
        },
        frames);
}

void StoryPlayer::ClickDefaultButton() {
    CMenu* top = TopMenu();
    ASSERT_NE(top, nullptr);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ControlCentre(*top, top->defaultButton, &x, &y)) << "window type " << top->type;
    Click(x, y);
}

bool StoryPlayer::WaitForTip(const std::string& name, int32_t frames) {
    return FramesUntil([&] { return ShownTipName() == name; }, frames);
}

void StoryPlayer::ClickShownTip() {
    const CTipDesc* tip = g_pTips->GetShownTip();
    ASSERT_NE(tip, nullptr);
    if (tip->hitW > 0 && tip->hitH > 0)
        Click(tip->hitX + tip->hitW / 2, tip->hitY + tip->hitH / 2);
    else
        Click(tip->textX + tip->textW / 2, tip->textY + tip->textH / 2);
}

bool StoryPlayer::ClickThroughShownTip() {
    const CTipDesc* tip = g_pTips->GetShownTip();
    if (!tip) return false;
    // The name is copied because the tip is fetched again after the frames below, and only the
    // name tells whether it is still the same one.
    const std::string name = tip->name;
    // A tip that brings the camera: the player waits until the view stands still.
    for (int32_t i = 0; i < 200; ++i) {
        const float x = WorldCamera().CameraX, y = WorldCamera().CameraY;
        Frame();
        if (x == WorldCamera().CameraX && y == WorldCamera().CameraY) break;
    }
    tip = g_pTips->GetShownTip();
    // The tip moved on by itself while the view was settling, which counts as success; a click now
    // would land on the next tip.
    if (!tip || tip->name != name) return true;
    if (tip->hitW <= 0 || tip->hitH <= 0) {
        // Anywhere goes: the player clicks what the tip lights, else its text.
        if (tip->zoneW > 0 && tip->zoneH > 0)
            Click(tip->zoneX + tip->zoneW / 2, tip->zoneY + tip->zoneH / 2);
        else
            ClickShownTip();
        Frames(2);
        return ShownTipName() != name;
    }
    // The clicks go out in square rings 8 pixels apart. A box 40 by 24 gives r = 0, 8 and 16,
    // which is 1, 8 and 16 points. The longer side sets the reach, so in a flat box the outer
    // rings pass its short edges.
    const int32_t cx = tip->hitX + tip->hitW / 2, cy = tip->hitY + tip->hitH / 2;
    for (int32_t r = 0; r <= std::max(tip->hitW, tip->hitH) / 2; r += 8)
        for (int32_t dy = -r; dy <= r; dy += 8)
            for (int32_t dx = -r; dx <= r; dx += 8) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                Click(cx + dx, cy + dy);
                Frames(2);
                if (ShownTipName() != name) return true;
            }
    return false;
}

// Only moves the pointer and leaves it where the condition first held, so a caller can click at
// the last position.
bool StoryPlayer::SweepUntil(const std::function<bool()>& done, int32_t step) {
    for (int32_t y = 140; y < 600; y += step)
        for (int32_t x = 60; x < 960; x += step) {
            MoveTo(x, y);
            if (done()) return true;
        }
    return false;
}

int32_t StoryPlayer::ControlWithPress(const CMenu& menu, CControl::PressCallback press) {
    for (int32_t i = 0; i < menu.controls.count; ++i)
        if (menu.controls[i] && menu.controls[i]->onPress == press && menu.controls[i]->visible) return i;
    return -1;
}

bool StoryPlayer::ClickJournalIcon(const CQuest& quest) {
    for (int32_t dy = 8; dy < 80; dy += 8)
        for (int32_t dx = 8; dx < 80; dx += 8) {
            const int32_t x = static_cast<int32_t>(quest.IconX) + dx, y = static_cast<int32_t>(quest.IconY) + dy;
            // Asks the HUD which quest lies under the point, so that the click cannot open a
            // neighbouring icon's quest.
            if (FindMapHud(*g_pMap)->FindQuestAt(x, y) != &quest) continue;
            Click(x, y);
            return true;
        }
    return false;
}

bool StoryPlayer::ScrollToMapPoint(float mx, float my) {
    // Frames in a row in which the held keys moved the view no further: it stands at the map's edge.
    int32_t still = 0;
    for (int32_t i = 0; i < 400 && still < 8; ++i) {
        const float sx = mx + WorldCamera().CameraX, sy = my + WorldCamera().CameraY;
        // The open middle runs from 300 to 724 across and 220 to 500 down. A point at map x 1000
        // with CameraX 0 stands at 1000, so the right key is held until CameraX is -276 or less.
        const uint32_t h = sx < 300 ? kVkLeft : sx > 724 ? kVkRight : 0;
        const uint32_t v = sy < 220 ? kVkUp : sy > 500 ? kVkDown : 0;
        const float cx = WorldCamera().CameraX, cy = WorldCamera().CameraY;
        if (!h && !v) {
            // A key's tap runs on for a moment: the player waits until the view stands.
            Frame();
            if (cx == WorldCamera().CameraX && cy == WorldCamera().CameraY) return true;
            continue;
        }
        for (uint32_t key : {h, v})
            if (key) Post(host::msg::kKeyDown, key, 1);
        Frame();
        for (uint32_t key : {h, v})
            if (key) Post(host::msg::kKeyUp, key, static_cast<int64_t>(0xC0000001u));
        still = cx == WorldCamera().CameraX && cy == WorldCamera().CameraY ? still + 1 : 0;
    }
    // Reached when the view stuck for 8 frames or the 400 turns ran out: the point may lie outside
    // the middle, and it will do if a click there still reaches the map.
    return ReachesMap(static_cast<int32_t>(mx + WorldCamera().CameraX),
                      static_cast<int32_t>(my + WorldCamera().CameraY));
}

bool StoryPlayer::ReachesMap(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= g_pScene->GetScreenWidth() || y >= g_pScene->GetScreenHeight()) return false;
    CMapHud* hud = FindMapHud(*g_pMap);
    if (!hud) return true;
    if (hud->HitTestInterface(x, y) || hud->FindQuestAt(x, y)) return false;
    for (int32_t k = 0; k < hud->HudControls.count; ++k)
        if (const CControl* c = hud->HudControls[k];
            c && c->visible && x >= c->x && y >= c->y && x < c->x + c->width && y < c->y + c->height)
            return false;
    return true;
}

CBuilding* StoryPlayer::BuildingOn(int32_t col, int32_t row) {
    const CMapEllement* cell = WorldGrid().GetEllement(col, row);
    return cell ? WorldBuildingReg().FindBuilding(cell->BuildingId) : nullptr;
}

bool StoryPlayer::SelectBuilding(CBuilding& b) {
    float px = 0.0f, py = 0.0f;
    b.GetSpriteCentre(&px, &py);
    // Near the map's edge the view may leave the picture's middle under the HUD; the rest of the
    // picture may still show.
    ScrollToMapPoint(px, py);
    Frames(4);
    // The points of the picture that the pointer hits and the HUD leaves free, the nearest to its
    // middle first; where something walks in front of one, the next.
    std::vector<std::pair<int32_t, int32_t>> points;
    for (int32_t dy = -48; dy <= 48; dy += 4)
        for (int32_t dx = -32; dx <= 32; dx += 8) {
            const int32_t x = static_cast<int32_t>(px + WorldCamera().CameraX) + dx,
                          y = static_cast<int32_t>(py + WorldCamera().CameraY) + dy;
            CHitTestDesc hit;
            // ReachesMap takes screen coordinates and HitTest map coordinates, so the same offset
            // is added to both forms of the centre.
            if (ReachesMap(x, y) &&
                HitTest(*g_pMap, static_cast<int32_t>(px) + dx, static_cast<int32_t>(py) + dy, &hit) && hit.id == b.Id)
                points.emplace_back(x, y);
        }
    const int32_t cx = static_cast<int32_t>(px + WorldCamera().CameraX),
                  cy = static_cast<int32_t>(py + WorldCamera().CameraY);
    // Nearest by the sum of the two distances; the stable sort keeps equal points in scan order,
    // so each run tries them alike.
    std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& c) {
        return std::abs(a.first - cx) + std::abs(a.second - cy) < std::abs(c.first - cx) + std::abs(c.second - cy);
    });
    for (size_t k = 0; k < points.size() && k < 8; ++k) {
        Click(points[k].first, points[k].second);
        Frames(2);
        if (b.IsSelected) return true;
    }
    return false;
}

// True means the button was clicked, not that its act took effect, which the caller checks. The
// frames are spent in steps of 200, so 12000 gives 60 tries. A selection lost while waiting is
// made again on the next try.
bool StoryPlayer::PressPanelButton(CBuilding& b, int32_t index, int32_t frames) {
    for (int32_t waited = 0; waited < frames; waited += 200) {
        if (!b.IsSelected && !SelectBuilding(b)) return false;
        Frames(6);  // the panel fades in and places its buttons
        const CControl* c =
            index < FindMapHud(*g_pMap)->HintButtons.count ? FindMapHud(*g_pMap)->HintButtons[index] : nullptr;
        if (c && c->visible && c->enabled) {
            Click(c->x + c->width / 2, c->y + c->height / 2);
            return true;
        }
        // The condition never holds, so this simply plays 200 turns with windows being answered.
        PlayUntil([] { return false; }, 200);
    }
    return false;
}

CQuest* StoryPlayer::Quest(int32_t id) {
    for (int32_t k = 0; k < WorldQuestLog().Quests.count; ++k)
        if (WorldQuestLog().Quests[k] && WorldQuestLog().Quests[k]->Id == id) return WorldQuestLog().Quests[k];
    return nullptr;
}

size_t StoryPlayer::CountBurning() {
    size_t n = 0;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
        if (const CBuilding* b = WorldBuildingReg().Buildings[k]; b && b->FireLevel > 0.0f) ++n;
    return n;
}

void StoryPlayer::DouseSpreadingFires() {
    // The flag stops this from starting again inside itself, since dousing by hand waits for mana
    // and that wait can come back here through PlayUntil.
    if (dousing_ || TopMenu()) return;
    // Ids are kept instead of pointers because a building may be gone, or its fire out, by the
    // time its turn comes; both are checked again below.
    std::vector<int32_t> burning;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
        if (const CBuilding* b = WorldBuildingReg().Buildings[k]; b && b->FireLevel > 0.0f) burning.push_back(b->Id);
    if (burning.size() < kFiresToDouse) return;
    dousing_ = true;
    for (const int32_t id : burning)
        if (CBuilding* b = WorldBuildingReg().FindBuilding(id); b && b->FireLevel > 0.0f)
            ActOnBuildingByHand(*b, MouseMode::HandOfGod, kDouseWait);
    // The hand may still be on after the last act, and later clicks meant to select a building
    // would act on it instead.
    if (WorldActs().Mode != MouseMode::None) PostRightClick();
    Frame();
    dousing_ = false;
}

void StoryPlayer::CheckTheVillageStands() {
    if (villageLost_) return;
    int32_t burning = 0;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
        if (const CBuilding* b = WorldBuildingReg().Buildings[k]; b && b->FireLevel > 0.0f) ++burning;
    const int32_t villagers = WorldUnitReg().GetUnitCount();
    // Both limits are inclusive: 4 burning buildings and 10 villagers still pass, while 5 burning
    // or 9 villagers fail.
    if (burning <= kMostBuildingsBurning && villagers >= kFewestVillagers) return;
    // Set before reporting so that later looks stay silent. ADD_FAILURE does not stop the test, so
    // the play goes on after it.
    villageLost_ = true;
    std::string running;
    for (int32_t k = 0; k < WorldQuestLog().Quests.count; ++k)
        if (const CQuest* q = WorldQuestLog().Quests[k]; q && (q->IsOffered || q->IsStarted))
            running += " " + std::to_string(q->Id);
    ADD_FAILURE() << "the village is being lost: " << burning << " buildings burning, " << villagers
                  << " villagers left; quests offered or running:" << running;
}
