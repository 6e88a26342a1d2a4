// The one place in-game windows are made.
#include "menus/ingame/menu_factory.h"

#include <new>

#include "engine/files/file_log.h"
#include "game/windows/menu.h"
#include "menus/ingame/build_menu.h"
#include "menus/ingame/comics_menu.h"
#include "menus/ingame/game_advert_menu.h"
#include "menus/ingame/market_menu.h"
#include "menus/ingame/quest_done_menu.h"
#include "menus/ingame/quest_end_time_menu.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/science_done_menu.h"
#include "menus/ingame/science_menu.h"
#include "menus/ingame/trade_done_menu.h"
#include "world/records/science.h"

namespace {
// Builds the window and picks from the parameter what its constructor takes. The nothrow form
// yields null when there is no memory for the object, so null means either that or a refused type
// or parameter.
CMenu* FactoryConstruct(int32_t type, const MenuParameter& parameter) {
    switch (type) {
        case MENU_TYPE_BUILD:
            return new (std::nothrow) CBuildMenu();
        // Neither keeps the building it may be opened for.
        case MENU_TYPE_MARKET:
            return new (std::nothrow) CShopMenu();
        case MENU_TYPE_SCIENCE:
            return new (std::nothrow) CScienceMenu();
        case MENU_TYPE_SCIENCE_DONE:
            // The id is read through this pointer, so a null science has to be refused first; the
            // pair below is checked for the same reason.
            if (!parameter.science) return nullptr;
            return new (std::nothrow) CScienceDoneMenu(parameter.science->Id);
        case MENU_TYPE_COMICS:
            return new (std::nothrow) CComicsMenu(parameter.animation);
        case MENU_TYPE_GAME_ADVERT:
            // Passed on even when null: the advert then takes -1 as its quest id and starts fading
            // out.
            return new (std::nothrow) CGameAdvertMenu(parameter.questId);
        case MENU_TYPE_TRADE_DONE:
            if (!parameter.pair) return nullptr;
            return new (std::nothrow) CTradeDoneMenu(parameter.pair[0], parameter.pair[1]);
        case MENU_TYPE_QUEST_ANNOUNCE:
            // Announcement and status share one class, told apart by the second argument, 0 or 1.
            return new (std::nothrow) CQuestStartMenu(parameter.quest, 0);
        case MENU_TYPE_QUEST_STATUS:
            return new (std::nothrow) CQuestStartMenu(parameter.quest, 1);
        case MENU_TYPE_QUEST_END_TIME:
            return new (std::nothrow) CQuestEndTimeMenu(parameter.quest);
        case MENU_TYPE_QUEST_DONE:
            return new (std::nothrow) CQuestDoneMenu(parameter.quest);
        default:
            return nullptr;
    }
}
}  // namespace

CMenu* CreateGameMenu(int32_t type, CMenu*, const MenuParameter& parameter) {
    CMenu* menu = FactoryConstruct(type, parameter);
    // Init runs on the finished object, since a virtual call made in the base constructor would
    // not reach the derived window's override. Its result is ignored.
    if (menu) menu->Init();
    return menu;
}
