#include "tests/e2e/replay_player.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/quest_window_base.h"
#include "tests/support/e2e_input.h"
#include "world/map_access.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace {
constexpr int32_t kReplayEscKey = 27;
constexpr int32_t kReplayGoalGoods = 0;
// The part of the screen searched for a quest's journal icon, from the icon's corner.
constexpr int32_t kReplayIconReach = 120, kReplayIconGrid = 4;
// The distance between the spots tried in a tip's lit box.
constexpr int32_t kReplayBoxStep = 8;
// The spots of the map view the pointer sweeps, one a frame, for a tip that waits for the pointer.
constexpr int32_t kReplaySweepGrid = 16, kReplaySweepMargin = 48, kReplaySweepTop = 96, kReplaySweepBottom = 160;

// The button the player presses in an open window: the journal's enabled Done button, else the
// one Esc presses; null when the window has none.
CControl* ReplayAnswerButton(CMenu& window) {
    for (int32_t k = 0; k < window.controls.count; ++k) {
        CControl* c = window.controls[k];
        if (c && c->visible && c->enabled && c->onPress == OnQuestStartAccept) return c;
    }
    const int32_t d = window.defaultButton;
    CControl* button = d >= 0 && d < window.controls.count ? window.controls[d] : nullptr;
    return button && button->visible && button->enabled ? button : nullptr;
}

// A started quest whose goods are in stock, waiting for the player to hand them over.
CQuest* ReplayQuestToHandIn() {
    for (int32_t position = 0; position < WorldQuestLog().Journal.count; ++position) {
        CQuest* quest = WorldQuestLog().GetQuestByRef(position);
        if (quest && quest->IsStarted && !quest->IsFinished && !quest->IsGoalDone &&
            quest->GoalKind == kReplayGoalGoods && quest->CheckResources())
            return quest;
    }
    return nullptr;
}
}  // namespace

int32_t ReplayPlayer::Settled(const void* thing) {
    if (thing != watched_) {
        watched_ = thing;
        watchedFrames_ = 0;
    }
    return watchedFrames_++;
}

void ReplayPlayer::Click(int32_t x, int32_t y) {
    e2e::PointAt(x, y);
    pressPending_ = true;
}

void ReplayPlayer::Press() {
    e2e::KeyAtPointer(e2e::kLeftButton);
    pressPending_ = false;
    // The next answer waits its reading time again, whatever stays on screen.
    watchedFrames_ = 0;
}

void ReplayPlayer::Note(int32_t frame, const std::string& what) {
    if (actions_) actions_->push_back("frame " + std::to_string(frame) + ": " + what);
}

int32_t ReplayPlayer::SweepSpots() {
    const int32_t columns = (ScreenScaleWidth() - 2 * kReplaySweepMargin) / kReplaySweepGrid;
    const int32_t rows = (ScreenScaleHeight() - kReplaySweepTop - kReplaySweepBottom) / kReplaySweepGrid;
    return std::max(columns, 0) * std::max(rows, 0);
}

bool ReplayPlayer::LeftWaiting(const CTipDesc& tip) {
    if (!tip.trackMouse || !tip.specialCheck) return false;
    if (tip.name != sweepTip_) {
        sweepTip_ = tip.name;
        sweepSpot_ = 0;
    }
    return sweepSpot_ >= SweepSpots();
}

void ReplayPlayer::Sweep(int32_t frame, CTipDesc& tip) {
    const int32_t columns = (ScreenScaleWidth() - 2 * kReplaySweepMargin) / kReplaySweepGrid;
    if (columns <= 0 || SweepSpots() <= 0) return;
    const int32_t spot = sweepSpot_++;
    if (sweepSpot_ == SweepSpots()) Note(frame, "tip " + tip.name + " can be done nowhere: left waiting");
    const int32_t x = kReplaySweepMargin + spot % columns * kReplaySweepGrid;
    const int32_t y = kReplaySweepTop + spot / columns * kReplaySweepGrid;
    e2e::PointAt(x, y);
    if (!ControlsOf(*g_pMap).IsTutorialStepDone(tip.name.c_str(), tip.Target())) return;
    Note(frame, "tip " + tip.name + " done at " + std::to_string(x) + ", " + std::to_string(y) + " and clicked");
    Click(x, y);
}

namespace {
// What a tip lights for the player to click: its box, else its zone; false when it lights nothing.
bool ReplayTipRect(const CTipDesc& tip, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
    const bool box = tip.hitW > 0 && tip.hitH > 0;
    *x = box ? tip.hitX : tip.zoneX, *y = box ? tip.hitY : tip.zoneY;
    *w = box ? tip.hitW : tip.zoneW, *h = box ? tip.hitH : tip.zoneH;
    return *w > 0 && *h > 0;
}

// The k-th spot of square rings around a tip box's centre, ring by ring, as an offset from the
// centre; false past the last ring.
bool ReplayBoxSpot(const CTipDesc& tip, int32_t k, int32_t* dx, int32_t* dy) {
    int32_t x0 = 0, y0 = 0, w = 0, h = 0;
    if (!ReplayTipRect(tip, &x0, &y0, &w, &h)) return false;
    const int32_t reach = std::max(w, h) / 2;
    for (int32_t r = 0, n = 0; r <= reach; r += kReplayBoxStep)
        for (int32_t y = -r; y <= r; y += kReplayBoxStep)
            for (int32_t x = -r; x <= r; x += kReplayBoxStep)
                if (std::max(std::abs(x), std::abs(y)) == r && n++ == k) {
                    *dx = x, *dy = y;
                    return true;
                }
    return false;
}
}  // namespace

bool ReplayPlayer::BoxTried(const CTipDesc& tip) const {
    int32_t dx = 0, dy = 0;
    return tip.name == boxTip_ && boxTries_ > 0 && !ReplayBoxSpot(tip, boxTries_, &dx, &dy);
}

void ReplayPlayer::ClickInBox(int32_t frame, const CTipDesc& tip) {
    boxTip_ = tip.name;
    int32_t dx = 0, dy = 0, x = 0, y = 0, w = 0, h = 0;
    ReplayTipRect(tip, &x, &y, &w, &h);
    ReplayBoxSpot(tip, boxTries_++, &dx, &dy);
    Note(frame, "tip " + tip.name + (tip.hitW > 0 && tip.hitH > 0 ? " clicked in its box" : " clicked in its zone") +
                    (dx || dy ? " at " + std::to_string(dx) + ", " + std::to_string(dy) + " from its centre" : ""));
    if (BoxTried(tip)) Note(frame, "tip " + tip.name + " takes no click in what it lights: left waiting");
    Click(x + w / 2 + dx, y + h / 2 + dy);
}

void ReplayPlayer::Act(int32_t frame) {
    if (!g_pScene || !g_pMap) return;
    if (pressPending_) {
        Press();
        return;
    }
    // Whatever the player waits on is watched in every frame, none included, so that a thing made
    // where a gone one lay is never taken for it.
    CTipDesc* tip = g_pTips && g_pTips->GetActiveTip() ? g_pTips->GetShownTip() : nullptr;
    // A tip shown again later is tried from its centre again.
    if (!tip || tip->name != boxTip_) {
        boxTip_.clear();
        boxTries_ = 0;
    }
    if (g_pTips && g_pTips->GetActiveTip() && !(tip && (LeftWaiting(*tip) || BoxTried(*tip)))) {
        // A tip that stays after a click in its box is tried again at once, a spot further out.
        const bool retry = tip && boxTries_ > 0 && tip->name == boxTip_;
        if (Settled(tip) < (retry ? kRetryFrames : kReadFrames) || !tip) return;
        if (tip->trackMouse && tip->specialCheck) {
            Sweep(frame, *tip);
            return;
        }
        int32_t x = 0, y = 0, w = 0, h = 0;
        if (ReplayTipRect(*tip, &x, &y, &w, &h)) {
            ClickInBox(frame, *tip);
            return;
        }
        Note(frame, "tip " + tip->name + " clicked");
        Click(ScreenScaleWidth() / 2, ScreenScaleHeight() / 2);
        return;
    }
    if (g_pScene->MenuCount() > 0) {
        CMenu* window = g_pScene->MenuAt(g_pScene->MenuCount() - 1);
        if (!window) {
            Settled(nullptr);
            return;
        }
        auto* questWindow = dynamic_cast<CQuestWindow*>(window);
        if (questWindow && questWindow->dialogPhase) {
            if (Settled(window) < kReadFrames) return;
            Note(frame, "dialog page of quest " + std::to_string(questWindow->questId) + " turned");
            Click(ScreenScaleWidth() / 2, ScreenScaleHeight() / 2);
            return;
        }
        if (Settled(window->state == MENU_STATE_OPEN ? window : nullptr) < kReadFrames ||
            window->state != MENU_STATE_OPEN)
            return;
        const std::string name = "window " + std::to_string(window->type) +
                                 (questWindow ? " of quest " + std::to_string(questWindow->questId) : "");
        if (CControl* button = ReplayAnswerButton(*window)) {
            Note(frame, name + (button->onPress == OnQuestStartAccept ? ": Done" : ": its button"));
            Click(button->x + button->width / 2, button->y + button->height / 2);
        } else {
            Note(frame, name + ": Esc");
            e2e::KeyAtPointer(kReplayEscKey);
            watchedFrames_ = 0;
        }
        return;
    }
    CQuest* quest = ReplayQuestToHandIn();
    if (Settled(quest) < kReadFrames || !quest) return;
    const int32_t left = static_cast<int32_t>(quest->IconX), top = static_cast<int32_t>(quest->IconY);
    for (int32_t y = top; y < top + kReplayIconReach; y += kReplayIconGrid)
        for (int32_t x = left; x < left + kReplayIconReach; x += kReplayIconGrid)
            if (FindMapHud(*g_pMap)->FindQuestAt(x, y) == quest) {
                Note(frame, "journal icon of quest " + std::to_string(quest->Id) + " clicked");
                Click(x, y);
                return;
            }
}
