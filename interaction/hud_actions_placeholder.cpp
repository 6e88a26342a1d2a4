// Stand-ins until the HUD's button actions land: a press does nothing. The menu button has a
// stand-in of its own (interaction/menu_button_placeholder.cpp).
#include "interaction/hud_actions.h"

int32_t OnBuildButton(CControl*) { return 1; }
int32_t OnMarketButton(CControl*) { return 1; }
int32_t OnHandOfGodButton(CControl*) { return 1; }
int32_t OnMoveButton(CControl*) { return 1; }
int32_t OnDestroyButton(CControl*) { return 1; }
int32_t OnSpellButton(CControl*) { return 1; }
int32_t OnArtifactsButton(CControl*) { return 1; }
int32_t OnAchievementsButton(CControl*) { return 1; }
int32_t OnRoadButton1(CControl*) { return 1; }
int32_t OnRoadButton2(CControl*) { return 1; }
int32_t OnRoadButton3(CControl*) { return 1; }
int32_t OnRoadRemoveButton(CControl*) { return 1; }
