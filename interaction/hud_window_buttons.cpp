// The HUD's build, science and market buttons: each drops what the pointer was doing and opens
// its window; the science tree stays shut while a research counts down.
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "interaction/hint_buttons.h"
#include "interaction/hud_actions.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_research.h"

int32_t OnBuildButton(CControl*) {
    if (!g_pMap) return 1;
    ClearHudAct();
    WorldActs().Mode = MouseMode::None;
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_BUILD);
    return 1;
}

int32_t OnScienceButton(CControl*) {
    if (!g_pMap || WorldResearch().ResearchTimer > 0.0f || WorldResearch().ResearchTimer2 > 0.0f) return 1;
    ClearHudAct();
    WorldActs().Mode = MouseMode::None;
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_SCIENCE);
    return 1;
}

int32_t OnMarketButton(CControl*) {
    if (!g_pMap) return 1;
    ClearHudAct();
    WorldActs().Mode = MouseMode::None;
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_MARKET);
    return 1;
}
