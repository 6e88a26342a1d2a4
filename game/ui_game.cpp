/*
 * Routes input, time and drawing to the overlay and the scene. Keys go to the scene, typed
 * characters to the overlay, and a pointer move reaches the scene only if the overlay did not take
 * it. A child window blocks input and updates but not Draw, so the game is still drawn meanwhile.
 */
#include "game/ui_game.h"

#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/platform/typed_words.h"
#include "engine/sound/sound_system.h"
#include "game/cursor.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"

UIGame::UIGame() {
    char player[64] = {};
    cfgGetString("main", "cur_player", player, sizeof(player));
    if (player[0]) profSetPlayer(player);
    // Read after the switch, so both volumes come from the player just chosen; an empty cur_player
    // makes no switch.
    const char* current = profCurrentPlayer();
    float soundVolume = 1.0f, musicVolume = 1.0f;
    profGetFloat(current, "SoundVolume", &soundVolume, 0.0f, 1.0f, 1.0f);
    sndSetMasterVolume(soundVolume, 0);
    profGetFloat(current, "MusicVolume", &musicVolume, 0.0f, 1.0f, 1.0f);
    sndSetMasterVolume(musicVolume, 1);
    SetName("GAME_WND");
}

// While the screen holds a window of its own, that window stands in front of the game: input and
// the update step do nothing.

int32_t UIGame::OnKeyDown(int32_t code, int32_t param) {
    if (ChildCount() > 0) return 1;
    if (g_pScene) g_pScene->OnKeyDown(code, param);
    return 1;
}

int32_t UIGame::OnKeyUp(int32_t code, int32_t param) {
    if (ChildCount() > 0) return 1;
    if (g_pScene) g_pScene->OnKeyUp(code, param);
    return 1;
}

int32_t UIGame::OnChar(int32_t code, int32_t param) {
    if (ChildCount() > 0) return 1;
    if (UIWnd* overlay = GetOverlayContainer()) overlay->OnChar(code, param);
    if (IsTypedCommand("awdmh_ljuos")) EnableDebugKeys();
    return 1;
}

int32_t UIGame::OnMouseMove(int32_t code, int32_t param) {
    if (ChildCount() > 0) return 1;
    UIWnd* overlay = GetOverlayContainer();
    // The scene gets code 0, not the button state of the move.
    if ((!overlay || overlay->OnMouseMove(code, param) == 0) && g_pScene) g_pScene->OnMouseMove(0, param);
    return 1;
}

void UIGame::FollowPointerBehindScreens() {
    UIWnd* root = GetRootWindow();
    int32_t pointer = 0;
    if (!root || !g_pScene || root->ChildCount() <= 1 || !LastPointerPosition(&pointer)) return;
    // The position packs x in the low 16 bits and y in the high 16. The signed casts keep negative
    // coordinates negative: 0x0064FFF6 gives x -10 and y 100.
    const int32_t x = static_cast<int16_t>(pointer & 0xFFFF);
    const int32_t y = static_cast<int16_t>(static_cast<uint32_t>(pointer) >> 16);
    // The previous position is set as well, so the jump leaves no difference between the two that
    // could pass for a pointer move.
    g_pScene->prevMouseX = g_pScene->mouseX = x;
    g_pScene->prevMouseY = g_pScene->mouseY = y;
}

int32_t UIGame::Update(int32_t ms) {
    if (ChildCount() > 0) return 1;
    // Comes before the scene's update, so that step already works with the new position.
    FollowPointerBehindScreens();
    SetCursorAlpha(1.0f);
    if (UIWnd* overlay = GetOverlayContainer()) overlay->Update(ms);
    if (g_pScene) g_pScene->Update();
    return 1;
}

int32_t UIGame::Draw() {
    if (UIWnd* overlay = GetOverlayContainer()) overlay->Draw();
    if (g_pScene) {
        g_pScene->Draw();
        g_pScene->DrawEffects();
    }
    return 1;
}
