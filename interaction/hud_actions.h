#pragma once
#include <cstdint>

class CControl;

// The press actions of the HUD buttons; each 1.
int32_t OnBuildButton(CControl* control);
int32_t OnMarketButton(CControl* control);
int32_t OnHandOfGodButton(CControl* control);
int32_t OnMoveButton(CControl* control);
int32_t OnDestroyButton(CControl* control);
int32_t OnSpellButton(CControl* control);
// Also the Escape key on the map, with no control.
int32_t OnMenuButton(CControl* control);
int32_t OnArtifactsButton(CControl* control);
int32_t OnAchievementsButton(CControl* control);
// Road tools 0, 1 and 2, and the road-removal button.
int32_t OnRoadButton1(CControl* control);
int32_t OnRoadButton2(CControl* control);
int32_t OnRoadButton3(CControl* control);
int32_t OnRoadRemoveButton(CControl* control);
// The front-end screens the HUD opens over the game.
enum class HudScreen : int32_t { kGameMenu, kArtifacts, kAchievements };
// How the HUD opens one of them: the front end's root fills it in when it is made.
struct HudScreenHooks {
    void (*open)(HudScreen screen) = nullptr;
};
HudScreenHooks& HudScreens();
// Clearing the act: the world's mouse action is reset, then no road tool, no hand-of-god
// sub-action and no target.
void ClearHudAct();
