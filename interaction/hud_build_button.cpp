// The HUD's build button: the act under way is cleared and the building shop opens.
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "menus/ingame/menu.h"
#include "world/map.h"

int32_t OnBuildButton(CControl*) {
    if (g_pMap) {
        g_pMap->ResetMouseAction();
        g_pMap->RoadTool = -1;
        g_pMap->HandOfGodAction = -1;
        g_pMap->ActionTargetId = -1;
        g_pMap->ActionCellCol = -1;
        g_pMap->ActionCellRow = -1;
        g_pMap->MouseMode = -1;
    }
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_BUILD);
    return 1;
}
