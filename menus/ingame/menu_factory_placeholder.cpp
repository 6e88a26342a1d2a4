// Stand-in until the in-game windows land: every known type but the comics is a window of its
// kind that does nothing of its own; the comics window is refused until it can play its pages.
#include "engine/files/file_log.h"
#include "menus/ingame/game_menus.h"
#include "menus/ingame/menu.h"
#include "menus/ingame/menu_factory.h"

namespace {
CMenu* FactoryNewMenu(int32_t type) {
    switch (type) {
    case MENU_TYPE_BUILD: return new CBuildMenu();
    case MENU_TYPE_MARKET: return new CShopMenu();
    case MENU_TYPE_SCIENCE: return new CScienceMenu();
    case MENU_TYPE_SCIENCE_DONE: return new CScienceDoneMenu();
    case MENU_TYPE_QUEST_ANNOUNCE:
    case MENU_TYPE_QUEST_STATUS: return new CQuestStartMenu();
    case MENU_TYPE_QUEST_END_TIME: return new CQuestEndTimeMenu();
    case MENU_TYPE_QUEST_DONE: return new CQuestDoneMenu();
    case MENU_TYPE_GAME_ADVERT: return new CGameAdvertMenu();
    default: return new CMenu();
    }
}
}  // namespace

CMenu* CreateGameMenu(int32_t type, CMenu*, const void* parameter) {
    if (type == MENU_TYPE_COMICS) {
        filesLog("the comics window cannot play %s yet", parameter ? static_cast<const char*>(parameter) : "");
        return nullptr;
    }
    if (type < MENU_TYPE_BUILD || type > MENU_TYPE_GAME_ADVERT) return nullptr;
    CMenu* menu = FactoryNewMenu(type);
    menu->type = type;
    menu->Init();
    return menu;
}
