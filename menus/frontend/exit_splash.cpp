/*
 * Runs the closing sequence as a small state machine stepped by Update: fade in, hold, then save,
 * clear the map and request the exit. One timer, in seconds, serves both phases and restarts
 * between them. Draw paints black first, so the picture rises out of black.
 */
#include "menus/frontend/exit_splash.h"

#include "engine/files/ini_cache.h"
#include "game/cursor.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_logo.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map.h"

MenuExit::MenuExit() {
    SetName("EXIT_MENU");
    CreateChildFromIni("data/exit_splash.ini", "splash", 0, 0);
    splashTime = iniGetFloat("data/exit_splash.ini", "splash", "splashTime", 1.0f);
    SetColor(ScreenFadeColour(0.0f));
}

int32_t MenuExit::OnKeyDown(int32_t, int32_t) { return 1; }

int32_t MenuExit::Update(int32_t ms) {
    if (g_pMusicManager) {
        g_pMusicManager->SetAmbientSound(nullptr);
        g_pMusicManager->SetMusicKind(MUSIC_SILENCE);
    }
    timer += static_cast<float>(ms) * 0.001f;
    SetColor(ScreenFadeColour(alpha));
    if (fadeState == 0) {
        alpha = timer / fadeInTime;
        SetCursorAlpha(1.0f - alpha);
        if (timer >= fadeInTime) {
            fadeState = 1;
            timer = 0.0f;
        }
    }
    // Not an else: the step that ends the fade goes on into this block, which pulls an overshoot
    // back into range. At 0.5 s the division by 0.4 gives an alpha of 1.25 and a cursor alpha of
    // -0.25.
    if (fadeState == 1) {
        alpha = 1.0f;
        SetCursorAlpha(0.0f);
        if (splashTime <= timer) {
            // The cleared flag keeps the shutdown from saving a second time.
            if (g_pScene) {
                g_pScene->SaveCurrentGame();
                g_pScene->TellUnsavedOnLeaving();
                g_pScene->gameLoaded = 0;
            }
            if (g_pMap) g_pMap->Clear();
            timer = 0.0f;
            RequestExit();
            return 1;
        }
    }
    UIWnd::Update(ms);
    return 1;
}

int32_t MenuExit::Draw() {
    DrawBlackScreen();
    UIWndSprite::Draw();
    return 1;
}
