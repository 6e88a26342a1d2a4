// The player's moves of the story's last stage: the developer speed-up, a quest taken at its marked
// giver building, a HUD button, a paid act of the god powers on a building and the victory comics.
#include <gtest/gtest.h>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "host/window.h"
#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "tests/support/building_test_access.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/records/quest.h"

namespace {
// Points around a building's picture centre, nearest first, where a click may land on it.
constexpr int32_t kVictoryAimOffsets[][2] = {{0, 0},    {0, -12}, {0, 12}, {-16, 0}, {16, 0}, {0, -24},
                                             {-24, -8}, {24, -8}, {0, 24}, {-32, 8}, {32, 8}, {0, -36}};
}  // namespace

void StoryPlayer::TearDown() {
    // The fast-forward flag is the process's, not the game's: no later test may inherit it, even
    // from a stage that failed half-way.
    DebugFastForward = 0;
    DemoPlayerTest::TearDown();
}

CBuilding* StoryPlayer::FirstBuildingOfDesc(int32_t descIndex) {
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        CBuilding* b = WorldBuildingReg().Buildings[k];
        if (b && b->DescIndex == descIndex && !b->PendingRemoval) return b;
    }
    return nullptr;
}

bool StoryPlayer::TakeQuestAtGiver(int32_t questId, int32_t frames) {
    CMap& map = *g_pMap;
    CQuest* quest = Quest(questId);
    if (!quest) return false;
    const auto giver = [&]() -> CBuilding* {
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (map.BuildingReg.Buildings[k] &&
                CBuildingTestAccess(*map.BuildingReg.Buildings[k]).LinkedQuestId == questId)
                return map.BuildingReg.Buildings[k];
        return nullptr;
    };
    for (int32_t attempt = 0; attempt < 4 && !quest->IsStarted; ++attempt) {
        const auto ready = [&] { return quest->IsStarted || (quest->IsOffered && giver() && TopMenu() == nullptr); };
        if (!PlayUntil(ready, frames)) return false;
        if (quest->IsStarted) break;
        CBuilding* b = giver();
        if (map.Acts.Mode != MouseMode::None) PostRightClick();  // drops the mouse mode when nothing is placed
        float px = 0.0f, py = 0.0f;
        b->GetSpriteCentre(&px, &py);
        if (!ScrollToMapPoint(px, py)) return false;
        Frames(4);
        for (const auto& d : kVictoryAimOffsets) {
            Click(static_cast<int32_t>(px + map.Camera.CameraX) + d[0],
                  static_cast<int32_t>(py + map.Camera.CameraY) + d[1]);
            if (CBuildingTestAccess(*b).LinkedQuestId != questId) break;
        }
        if (!WaitForWindow(MENU_TYPE_QUEST_ANNOUNCE, 100)) continue;
        ClickDefaultButton();
        PlayUntil([&] { return quest->IsStarted != 0; }, 200);
    }
    // The window closes after the quest has started; the map is the player's again once it is gone.
    return quest->IsStarted != 0 && PlayUntil([] { return TopMenu() == nullptr; }, 400);
}

bool StoryPlayer::QuestIconShown(const CQuest& quest) {
    for (int32_t dy = 8; dy < 80; dy += 8)
        for (int32_t dx = 8; dx < 80; dx += 8)
            if (FindMapHud(*g_pMap)->FindQuestAt(static_cast<int32_t>(quest.IconX) + dx,
                                                 static_cast<int32_t>(quest.IconY) + dy) == &quest)
                return true;
    return false;
}

bool StoryPlayer::PressHudButton(CControl::PressCallback press) {
    const CMapHud& hud = *FindMapHud(*g_pMap);
    for (int32_t i = 0; i < hud.HudControls.count; ++i) {
        const CControl* c = hud.HudControls[i];
        if (!c || c->onPress != press) continue;
        if (!c->visible || !c->enabled) return false;
        Click(c->x + c->width / 2, c->y + c->height / 2);
        return true;
    }
    return false;
}

bool StoryPlayer::ActOnBuildingByHand(CBuilding& b, MouseMode mouseMode, int32_t frames) {
    CMap& map = *g_pMap;
    const CControl::PressCallback button = mouseMode == MouseMode::Destroy     ? OnDestroyButton
                                           : mouseMode == MouseMode::HandOfGod ? OnHandOfGodButton
                                                                               : nullptr;
    if (!button) return false;
    const int32_t id = b.Id;
    // The mode and a point over the building where the cursor hint names it.
    const auto aim = [&](int32_t* x, int32_t* y) {
        // The map answers only while no window stands over it.
        if (!PlayUntil([] { return TopMenu() == nullptr; }, 400)) return false;
        if (map.Acts.Mode != mouseMode && !PressHudButton(button)) return false;
        float px = 0.0f, py = 0.0f;
        b.GetSpriteCentre(&px, &py);
        if (!ScrollToMapPoint(px, py)) return false;
        Frames(4);
        for (const auto& d : kVictoryAimOffsets) {
            *x = static_cast<int32_t>(px + map.Camera.CameraX) + d[0];
            *y = static_cast<int32_t>(py + map.Camera.CameraY) + d[1];
            MoveTo(*x, *y);
            Frames(2);
            if (map.Acts.Mode == mouseMode && map.Acts.ActionTargetId == id) return true;
        }
        return false;
    };
    for (int32_t attempt = 0; attempt < 3 && map.BuildingReg.FindBuilding(id); ++attempt) {
        int32_t x = 0, y = 0;
        if (!aim(&x, &y)) continue;
        const int32_t price = ControlsOf(map).GetActionCost(nullptr);
        if (!PlayUntil([&] { return map.ManaBar.GetSpendableMana() >= static_cast<float>(price); }, frames))
            return false;
        // A window that opened meanwhile dropped the mode; the view may have moved.
        if (!map.BuildingReg.FindBuilding(id) || !aim(&x, &y)) continue;
        const int32_t acts = map.Stats.HandGatherCount;
        Click(x, y);
        Frames(2);
        if (map.Stats.HandGatherCount > acts) return true;
    }
    return false;
}

bool StoryPlayer::DestroyBuildingByHand(CBuilding& b, int32_t frames) {
    CMap& map = *g_pMap;
    const int32_t id = b.Id;
    const auto standing = [&] {
        const CBuilding* x = map.BuildingReg.FindBuilding(id);
        return x && !x->PendingRemoval;
    };
    for (int32_t attempt = 0; attempt < 2 && standing(); ++attempt) ActOnBuildingByHand(b, MouseMode::Destroy, frames);
    // The tool goes off again: the player does not want to pull down the next thing clicked.
    if (map.Acts.Mode != MouseMode::None) PostRightClick();
    return !standing();
}

void StoryPlayer::PageThroughVictoryComics() {
    ASSERT_TRUE(FramesUntil([] { return g_pScene->FindMenu(MENU_TYPE_COMICS) != nullptr; }, 100))
        << "the victory comics never opened";
    // Each space bar press ends the page that plays; the last page holds the button.
    for (int32_t i = 0; i < 400; ++i) {
        const CMenu* comics = g_pScene->FindMenu(MENU_TYPE_COMICS);
        ASSERT_NE(comics, nullptr) << "the victory comics closed before its last page";
        if (comics->defaultButton >= 0) break;
        if (i % 10 == 0)
            Key(kVkSpace);
        else
            Frame();
    }
    const CMenu* comics = g_pScene->FindMenu(MENU_TYPE_COMICS);
    ASSERT_NE(comics, nullptr);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ControlCentre(*comics, comics->defaultButton, &x, &y)) << "the victory page shows no button";
    Click(x, y);
    EXPECT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_MAIN") != nullptr; }, 400))
        << "the victory page's button did not lead to the title screen";
}
