// The HUD's science and market buttons: each drops what the pointer was doing and opens its
// window; the science tree stays shut while a research counts down.
#include "game/scene/scene.h"
#include "interaction/hint_buttons.h"
#include "interaction/hud_actions.h"
#include "menus/ingame/menu.h"
#include "world/map.h"

namespace {
// Ends the act in progress and leaves the mouse mode.
void HudWindowButtonClearAct(CMap& map) {
    map.ResetMouseAction();
    map.RoadTool = -1;
    map.HandOfGodAction = -1;
    map.ActionTargetId = -1;
    map.ActionCellCol = -1;
    map.ActionCellRow = -1;
    map.MouseMode = -1;
}
}  // namespace

int32_t OnScienceButton(CControl*) {
    if (!g_pMap || g_pMap->ResearchTimer > 0.0f || g_pMap->ResearchTimer2 > 0.0f) return 1;
    HudWindowButtonClearAct(*g_pMap);
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_SCIENCE);
    return 1;
}

int32_t OnMarketButton(CControl*) {
    if (!g_pMap) return 1;
    HudWindowButtonClearAct(*g_pMap);
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_MARKET);
    return 1;
}
