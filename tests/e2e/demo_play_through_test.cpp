// The demo level played from a new player's first tip, through the game's own input only: mouse
// and key messages posted to the window, the message loop's steps and the game's frames on the
// faked clock. Each step waits for what a player would see (a window, a tip, a quest in the
// journal) and fails naming the step it waited at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/control.h"
#include "menus/ingame/menu.h"
#include "menus/ingame/quest_start_menu.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/demo_player.h"
#include "host/window.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "settlement/buildings/building_desc.h"

namespace {

constexpr uint32_t kVkSpace = 0x20, kVkEscape = 0x1B, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
// Frames of 50 ms.
constexpr int32_t kTenMinutes = 12000;

class DemoPlayThroughTest : public DemoPlayerTest {
protected:
    // The opening comics a new player sees, paged with the space bar until it closes.
    void PageThroughComics() {
        ASSERT_TRUE(FramesUntil([] { return g_pScene->FindMenu(MENU_TYPE_COMICS) != nullptr; }, 100));
        for (int i = 0; i < 200 && g_pScene->FindMenu(MENU_TYPE_COMICS); ++i) Key(kVkSpace);
        ASSERT_EQ(g_pScene->FindMenu(MENU_TYPE_COMICS), nullptr) << "the opening comics never closed";
    }
    // Frames while the village works, the player answering each window the world opens with its
    // default button (a new quest's window taken, a done quest's reward collected); true once the
    // condition holds.
    bool PlayUntil(const std::function<bool()>& done, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            if (done()) return true;
            CMenu* top = TopMenu();
            if (top && top->state == MENU_STATE_OPEN && top->type != MENU_TYPE_BUILD) {
                int32_t x = 0, y = 0;
                if (ControlCentre(*top, top->defaultButton, &x, &y)) Click(x, y);
                else Key(kVkEscape);
                continue;
            }
            Frame();
        }
        return done();
    }
    // Waits for the window of the type to be open on top; false when it did not come.
    bool WaitForWindow(int32_t type, int32_t frames) {
        return FramesUntil(
            [type] {
                CMenu* top = TopMenu();
                return top && top->type == type && top->state == MENU_STATE_OPEN;
            },
            frames);
    }
    // Clicks the open top window's default button (its close or confirm).
    void ClickDefaultButton() {
        CMenu* top = TopMenu();
        ASSERT_NE(top, nullptr);
        int32_t x = 0, y = 0;
        ASSERT_TRUE(ControlCentre(*top, top->defaultButton, &x, &y)) << "window type " << top->type;
        Click(x, y);
    }
    bool WaitForTip(const std::string& name, int32_t frames) {
        return FramesUntil([&] { return ShownTipName() == name; }, frames);
    }
    // A click in the middle of the shown tip's lit box.
    void ClickShownTip() {
        const CTipDesc* tip = g_pTips->GetShownTip();
        ASSERT_NE(tip, nullptr);
        if (tip->hitW > 0 && tip->hitH > 0) Click(tip->hitX + tip->hitW / 2, tip->hitY + tip->hitH / 2);
        else Click(tip->textX + tip->textW / 2, tip->textY + tip->textH / 2);
    }
    // Clicks over the shown tip's lit box, from its middle outwards, until the tip moves on: a
    // player clicks what the box lights, which may not fill it.
    bool ClickThroughShownTip() {
        const CTipDesc* tip = g_pTips->GetShownTip();
        if (!tip) return false;
        const std::string name = tip->name;
        // A tip that brings the camera: the player waits until the view stands still.
        for (int32_t i = 0; i < 200; ++i) {
            const float x = g_pMap->CameraX, y = g_pMap->CameraY;
            Frame();
            if (x == g_pMap->CameraX && y == g_pMap->CameraY) break;
        }
        tip = g_pTips->GetShownTip();
        if (!tip || tip->name != name) return true;
        if (tip->hitW <= 0 || tip->hitH <= 0) {
            // Anywhere goes: the player clicks what the tip lights, else its text.
            if (tip->zoneW > 0 && tip->zoneH > 0) Click(tip->zoneX + tip->zoneW / 2, tip->zoneY + tip->zoneH / 2);
            else ClickShownTip();
            Frames(2);
            return ShownTipName() != name;
        }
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
    // Sweeps the pointer over the open screen until the condition holds; true when it did.
    bool SweepUntil(const std::function<bool()>& done, int32_t step = 16) {
        for (int32_t y = 140; y < 600; y += step)
            for (int32_t x = 60; x < 960; x += step) {
                MoveTo(x, y);
                if (done()) return true;
            }
        return false;
    }
    // The control of the open top window whose press runs the callback; -1 when none.
    static int32_t ControlWithPress(const CMenu& menu, CControl::PressCallback press) {
        for (int32_t i = 0; i < menu.controls.count; ++i)
            if (menu.controls[i] && menu.controls[i]->onPress == press && menu.controls[i]->visible) return i;
        return -1;
    }
    // Clicks a quest's icon in the journal; false when it has none on the screen.
    bool ClickJournalIcon(const CQuest& quest) {
        for (int32_t dy = 8; dy < 80; dy += 8)
            for (int32_t dx = 8; dx < 80; dx += 8) {
                const int32_t x = static_cast<int32_t>(quest.IconX) + dx, y = static_cast<int32_t>(quest.IconY) + dy;
                if (g_pMap->FindQuestAt(x, y) != &quest) continue;
                Click(x, y);
                return true;
            }
        return false;
    }
    // Holds the arrow keys until the map point stands inside the open middle of the screen; false
    // when the view cannot get there.
    bool ScrollToMapPoint(float mx, float my) {
        for (int32_t i = 0; i < 400; ++i) {
            const float sx = mx + g_pMap->CameraX, sy = my + g_pMap->CameraY;
            const uint32_t h = sx < 300 ? kVkLeft : sx > 724 ? kVkRight : 0;
            const uint32_t v = sy < 220 ? kVkUp : sy > 500 ? kVkDown : 0;
            if (!h && !v) return true;
            for (uint32_t key : {h, v})
                if (key) Post(host::msg::kKeyDown, key, 1);
            Frame();
            for (uint32_t key : {h, v})
                if (key) Post(host::msg::kKeyUp, key, static_cast<int64_t>(0xC0000001u));
        }
        return false;
    }
    // A building on the cell, or null.
    static CBuilding* BuildingOn(int32_t col, int32_t row) {
        const CMapEllement* cell = g_pMap->GetEllement(col, row);
        return cell ? g_pMap->FindBuilding(cell->BuildingId) : nullptr;
    }
    // Brings the building into view and clicks its picture's middle; true when it was selected.
    bool SelectBuilding(CBuilding& b) {
        float px = 0.0f, py = 0.0f;
        b.GetSpriteCentre(&px, &py);
        if (!ScrollToMapPoint(px, py)) return false;
        Frames(4);
        Click(static_cast<int32_t>(px + g_pMap->CameraX), static_cast<int32_t>(py + g_pMap->CameraY));
        Frames(2);
        return b.IsSelected != 0;
    }
    static CQuest* Quest(int32_t id) {
        for (int32_t k = 0; k < g_pMap->Quests.count; ++k)
            if (g_pMap->Quests[k] && g_pMap->Quests[k]->Id == id) return g_pMap->Quests[k];
        return nullptr;
    }
};

TEST_F(DemoPlayThroughTest, FromTheFirstTipThroughTheTutorialToTheSecondQuest) {
    frameMs_ = 50;
    ASSERT_TRUE(ReachTitle()) << "the title screen never came";
    ASSERT_TRUE(PlayFromTitle()) << "the level never loaded";
    PageThroughComics();
    if (HasFatalFailure()) return;

    // The first quest's window: a player reads it and closes it, which starts the tutorial.
    ASSERT_TRUE(WaitForWindow(MENU_TYPE_QUEST_ANNOUNCE, 400)) << "the first quest's window never opened";
    ClickDefaultButton();
    ASSERT_TRUE(WaitForTip("BUILD_MENU_1", 400)) << "the tutorial's first tip never showed";
    ClickShownTip();
    ASSERT_TRUE(FramesUntil([] { return g_pScene->FindMenu(MENU_TYPE_BUILD) != nullptr; }, 40)) << "no shop";
    for (const char* next : {"BUILD_MENU_2", "BUILD_MENU_3", "BUILD_MENU_4"}) {
        ASSERT_TRUE(WaitForTip(next, 200)) << "waited for " << next << ", shown '" << ShownTipName() << "'";
        ClickShownTip();
    }
    ASSERT_TRUE(WaitForTip("BUILD_MENU_5", 200)) << "shown '" << ShownTipName() << "'";
    CMap& map = *g_pMap;
    ASSERT_GE(map.PlacementDesc, 0) << "no building on the pointer";
    ASSERT_TRUE(SweepUntil([&] { return map.IsTutorialStepDone("BUILD_MENU_5", nullptr) == 1; }))
        << "the building found no spot where it could stand and be paid for";
    Click(lastX_, lastY_);  // the building is placed where it turned green
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_3", 200)) << "shown '" << ShownTipName() << "'";
    ClickShownTip();
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_4", 200)) << "shown '" << ShownTipName() << "'";
    ASSERT_TRUE(SweepUntil([&] { return map.IsTutorialStepDone("HAND_OF_GOD_4", nullptr) == 1; }, 12))
        << "the hand found no water to gather from";
    Click(lastX_, lastY_);
    // The rest of the chain: each tip lights what the player clicks next (the junk pile and its
    // clear button, the obelisk, the school and its upgrade button, a damaged building and its
    // repair button, a burning one and its alarm).
    for (const char* next : {"JUNK_REMOVE_3", "JUNK_REMOVE_4", "OBELISK_1", "UPGRADE_1", "UPGRADE_2", "DAMAGE_1",
                             "DAMAGE_2", "FIRE_1", "FIRE_2"}) {
        ASSERT_TRUE(WaitForTip(next, 2000)) << "waited for the tip " << next << ", shown '" << ShownTipName() << "'";
        ASSERT_TRUE(ClickThroughShownTip()) << "a click on what " << next << " lights did not take it further";
    }
    EXPECT_TRUE(FramesUntil([] { return !g_pTips->GetActiveTip(); }, 100)) << "the tutorial did not end";

    // The first quest asks for wood, which the tutorial's building, upgrade and repair spent: the
    // player watches the stores until the woodcutters have brought enough, then opens the quest
    // from its journal icon and hands the wood over.
    const CQuest* first = Quest(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->IsStarted, 1) << "the first quest is not in the journal";
    ASSERT_TRUE(PlayUntil([&] { return Quest(0)->CheckResources() != 0; }, kTenMinutes))
        << "the village never gathered what the first quest asks";
    ASSERT_TRUE(ClickJournalIcon(*first)) << "the first quest has no icon in the journal";
    ASSERT_TRUE(WaitForWindow(MENU_TYPE_QUEST_STATUS, 100)) << "the first quest's journal window never opened";
    const int32_t done = ControlWithPress(*TopMenu(), OnQuestStartAccept);
    ASSERT_GE(done, 0) << "the journal window has no done button";
    ASSERT_TRUE(TopMenu()->controls[done]->enabled) << "the done button stays grey";
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ControlCentre(*TopMenu(), done, &x, &y));
    Click(x, y);
    ASSERT_TRUE(PlayUntil([] { return Quest(0)->IsFinished != 0; }, 400)) << "the first quest did not complete";


    // Its follow-up, two junk piles cleared, is offered and taken into the journal.
    ASSERT_TRUE(PlayUntil([] { return Quest(7)->IsStarted != 0; }, 2000)) << "the junk quest was never offered";
    ASSERT_TRUE(BuildingOn(12, 23) != nullptr) << "no second junk pile at (12, 23)";
}

}  // namespace
