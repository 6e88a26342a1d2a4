// Stand-in until the in-game windows land: every known type is a plain window of that type.
#include "menus/ingame/menu.h"
#include "menus/ingame/menu_factory.h"

CMenu* CreateGameMenu(int32_t type, CMenu*, const void*) {
    if (type < MENU_TYPE_BUILD || type > MENU_TYPE_GAME_ADVERT) return nullptr;
    CMenu* menu = type == MENU_TYPE_QUEST_DONE ? new CQuestDoneMenu() : new CMenu();
    menu->type = type;
    menu->Init();
    return menu;
}
