// The HUD's build button, and the clearing of the act that the HUD's buttons share.
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "menus/ingame/menu.h"
#include "world/map.h"

void ClearHudAct() {
    if (!g_pMap) return;
    g_pMap->ResetMouseAction();
    g_pMap->RoadTool = -1;
    g_pMap->HandOfGodAction = -1;
    g_pMap->ActionTargetId = -1;
    g_pMap->ActionCellCol = -1;
    g_pMap->ActionCellRow = -1;
}

int32_t OnBuildButton(CControl*) {
    ClearHudAct();
    if (g_pMap) g_pMap->MouseMode = -1;
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_BUILD);
    return 1;
}
