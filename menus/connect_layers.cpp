#include "menus/connect_layers.h"

#include "game/game_shell.h"
#include "game/scene/scene_windows.h"
#include "interaction/map_controls.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/menu_factory.h"
#include "menus/ingame/quest_done_menu.h"

void ConnectLayers() {
    InstallMapControls();
    ShellHooks().makeRoot = []() -> UIWnd* { return new UIAppRoot(); };
    SceneWindows().create = CreateGameMenu;
    // The advert window reads the quest id of the quest-completed window that closed.
    SceneWindows().closedQuestId = [](const CMenu* window) -> const int32_t* {
        const auto* done = dynamic_cast<const CQuestDoneMenu*>(window);
        return done ? &done->questId : nullptr;
    };
}
