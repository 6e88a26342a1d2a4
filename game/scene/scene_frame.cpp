#include <algorithm>

#include "engine/ui/ui_wnd.h"
#include "game/cursor.h"
#include "game/effects/effect.h"
#include "game/effects/text_effects.h"
#include "game/game_shell.h"
#include "game/scene/progress_screen.h"
#include "game/scene/root_screens.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"

// The run of windows at the start of the root's child list.
int32_t SceneRootScreenCount() {
    const UIWnd* root = GetRootWindow();
    if (!root) return 0;
    int32_t n = 0;
    while (n < root->ChildCount() && root->Child(n)) ++n;
    return n;
}

namespace {

// The sign-extended halves of a packed position.
int32_t ScenePackedX(int32_t position) { return static_cast<int16_t>(position & 0xFFFF); }
int32_t ScenePackedY(int32_t position) { return static_cast<int16_t>(static_cast<uint32_t>(position) >> 16); }

}  // namespace

int32_t CScene::LastPointerPosition() const {
    return static_cast<int32_t>(static_cast<uint32_t>(mouseY) << 16 | (static_cast<uint32_t>(mouseX) & 0xFFFF));
}

void CScene::MovePointer(int32_t position) {
    prevMouseX = mouseX;
    prevMouseY = mouseY;
    mouseX = ScenePackedX(position);
    mouseY = ScenePackedY(position);
}

int32_t CScene::Update() {
    if (stepMs < 0) return 1;
    // The step in nominal 40 ms frames, at most 1.25 of them: min(stepMs, 50) ms, the longest
    // world step.
    constexpr float kMostFrames = 1.25f;
    static_assert(kMostFrames * 40.0f / 1000.0f == kSceneLongestWorldStep);
    float dt = std::min(static_cast<float>(stepMs) / 40.0f, kMostFrames) * 40.0f / 1000.0f;
    // A front-end screen over the game (the pause menu) holds every clock of the scene.
    if (SceneRootScreenCount() > 1) dt = 0.0f;
    undrawnTime += dt;
    stepMs = -1;

    // Only the head notice runs; a finished one gives way to the next in the same frame, and one
    // fully shown gives way to a later one waiting. Under a modal window it waits unseen (a
    // research's "Well done" window comes with its population notice), and runs once it is gone.
    while (progressScreens.count > 0 && !NoticeUnderWindows()) {
        CProgressScreen* head = progressScreens[0];
        if (!head) {
            progressScreens.RemoveAt(0);
            continue;
        }
        head->Update(dt);
        // A later notice takes the banner over: the head ends now and the later one runs on.
        CProgressScreen* later = progressScreens.count > 1 ? progressScreens[1] : nullptr;
        if (!head->Finished && later && head->GiveWayTo(*later)) head->Update(0.0f);
        if (!head->Finished) break;
        delete head;
        progressScreens.RemoveAt(0);
    }

    int32_t paused = 0;
    if (g_pTips) {
        g_pTips->Update(dt);
        paused = g_pTips->IsWorldStopped();
    }

    // Windows may open others (pushed on top, so updated in this frame too) and close themselves.
    for (int32_t i = 0; i < menus.count;) {
        CMenu* menu = menus[i];
        if (!menu) {
            menus.RemoveAt(i);
            continue;
        }
        // Read before the update: a modal window holds the world in its closing frame too.
        if (menu->modal) paused = 1;
        menu->Update(dt);
        if (!menu->closed) {
            ++i;
            continue;
        }
        // The follow-up runs before the delete: the next window may copy from this one.
        RunFollowUp(menu->followUp, menu);
        for (int32_t k = 0; k < menus.count; ++k)
            if (menus[k] == menu) i = k;
        delete menu;
        menus.RemoveAt(i);
        const int32_t position = LastPointerPosition();
        if (i > 0 && menus[i - 1])
            menus[i - 1]->OnMouseMove(0, position);
        else if (i == 0)
            OnMouseMove(0, position);
    }

    for (int32_t i = 0; i < effects.count;) {
        CEffect* effect = effects[i];
        if (!effect) {
            effects.RemoveAt(i);
            continue;
        }
        effect->Update(dt);
        if (effect->finished) {
            delete effect;
            effects.RemoveAt(i);
            continue;
        }
        ++i;
    }

    if (!paused && SceneWorld()) SceneWorld()->Update(dt);

    for (int32_t i = 0; i < menus.count; ++i)
        if (menus[i]) menus[i]->UpdateMusic(dt);
    return 1;
}

int32_t CScene::Draw() {
    int32_t start = -1;
    for (int32_t i = menus.count - 1; i >= 0; --i) {
        const CMenu* m = menus[i];
        if (m && !m->closed && m->opaque && m->state == MENU_STATE_OPEN) {
            start = i;
            break;
        }
    }
    noticeDrawn_ = false;
    if (start < 0) {
        if (SceneWorld()) SceneWorld()->Draw(1.0f);
        start = 0;
    }
    for (int32_t i = start; i < menus.count; ++i) {
        CMenu* m = menus[i];
        if (!m || m->closed) continue;
        if (g_pCursor) g_pCursor->SetKind(nullptr);
        m->Draw();
    }
    if (g_pTips) g_pTips->Draw(1.0f);
    undrawnTime = 0.0f;
    if (!noticeDrawn_) DrawHeadNotice();
    return 1;
}

void CScene::DrawNoticeUnderHud() {
    DrawHeadNotice();
    noticeDrawn_ = true;
}

void CScene::DrawHeadNotice() {
    if (NoticeUnderWindows()) return;
    for (int32_t i = 0; i < progressScreens.count; ++i) {
        if (!progressScreens[i]) continue;
        progressScreens[i]->Draw(1.0f);
        return;
    }
}

int32_t CScene::DrawEffects() {
    for (int32_t i = 0; i < effects.count; ++i)
        if (effects[i] && !dynamic_cast<const CNoticeTextEffect*>(effects[i])) effects[i]->Draw(1.0f);
    gameDrawn_ = true;
    return 1;
}

void CScene::DrawNoticesOnTop() {
    if (!gameDrawn_) return;
    gameDrawn_ = false;
    for (int32_t i = 0; i < effects.count; ++i)
        if (effects[i] && dynamic_cast<const CNoticeTextEffect*>(effects[i])) effects[i]->Draw(1.0f);
}

int32_t CScene::OnKeyDown(int32_t code, int32_t position) {
    if (g_pTips && g_pTips->FilterInput(code, position)) return 1;
    if (code == 1 || code == 2) {
        MovePointer(position);
    }
    if (menus.count > 0 && menus[menus.count - 1]) return menus[menus.count - 1]->OnPress(code, position);
    return SceneWorld() ? SceneWorld()->OnInput(code, position) : 0;
}

int32_t CScene::OnKeyUp(int32_t code, int32_t position) {
    if (g_pTips && g_pTips->FilterInputUp(code, position)) return 1;
    if (code == 1 || code == 2) {
        MovePointer(position);
    }
    if (menus.count > 0 && menus[menus.count - 1]) return menus[menus.count - 1]->OnRelease(code, position);
    return SceneWorld() ? SceneWorld()->OnMouseButtonUp(code, position) : 0;
}

int32_t CScene::OnMouseMove(int32_t code, int32_t position) {
    MovePointer(position);
    if (menus.count > 0 && menus[menus.count - 1]) return menus[menus.count - 1]->OnMouseMove(code, position);
    return SceneWorld() ? SceneWorld()->OnMouseMove(code, position) : 0;
}
