/*
 * Plays the player and the clock for tests. Input goes either straight to the app root or through
 * GameInput, and time moves only when a step function is called. The root's path also writes the
 * pointer into the scene, where KeyAtPointer later reads it back.
 */
#include "tests/support/e2e_input.h"

#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "menus/frontend/ui_app_root.h"

namespace e2e {

void PointAt(int32_t x, int32_t y) {
    g_pScene->mouseX = x;
    g_pScene->mouseY = y;
    GetAppRoot()->OnMouseMove(0, Packed(x, y));
}

int32_t PressAt(int32_t x, int32_t y) {
    PointAt(x, y);
    return GetAppRoot()->OnKeyDown(kLeftButton, Packed(x, y));
}

int32_t ClickAt(int32_t x, int32_t y) {
    const int32_t pressed = PressAt(x, y);
    GetAppRoot()->OnKeyUp(kLeftButton, Packed(x, y));
    return pressed;
}

void KeyAtPointer(int32_t code) {
    const int32_t at = Packed(g_pScene->mouseX, g_pScene->mouseY);
    GetAppRoot()->OnKeyDown(code, at);
    GetAppRoot()->OnKeyUp(code, at);
}

void StepGameScreen(int32_t count, int32_t stepMs) {
    for (int32_t i = 0; i < count; ++i) {
        g_pScene->stepMs = stepMs;
        GetAppRoot()->Update(stepMs);
    }
}

void UpdateRoot(UIAppRoot& root, int32_t count) {
    for (int32_t i = 0; i < count; ++i) root.Update(kStepMs);
}

void InputPointerTo(int32_t x, int32_t y) { GameInput(input_kind::kMouseMove, 0, Packed(x, y)); }

void InputClickAt(int32_t x, int32_t y) {
    InputPointerTo(x, y);
    GameInput(input_kind::kKeyDown, kLeftButton, Packed(x, y));
    GameInput(input_kind::kKeyUp, kLeftButton, Packed(x, y));
}

void StepScene(int32_t stepMs) {
    // Cleared so that time left from earlier frames doesn't add to this step.
    g_pScene->undrawnTime = 0.0f;
    g_pScene->stepMs = stepMs;
    g_pScene->Update();
}

void FadeOutEveryWindow() {
    for (int32_t k = 0; k < g_pScene->MenuCount(); ++k)
        if (CMenu* window = g_pScene->MenuAt(k)) window->state = MENU_STATE_FADE_OUT;
}

void LeaveActiveTip() {
    if (g_pTips && g_pTips->GetActiveTip()) g_pTips->Clear();
}

// Fading only marks a window's state, so a step must follow for it to close. Each round repeats
// both, since a step may bring up something new; after 200 rounds it returns even if something is
// still up.
void AnswerWindowsAndTips() {
    StepGameScreen(4);
    for (int32_t i = 0; i < 200 && (g_pScene->MenuCount() > 0 || g_pTips->GetActiveTip()); ++i) {
        FadeOutEveryWindow();
        LeaveActiveTip();
        StepGameScreen(1);
    }
}

}  // namespace e2e
