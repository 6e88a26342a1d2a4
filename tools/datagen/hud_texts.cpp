// The HUD's texts: the button hints, the tab and menu labels, the signs of the balances and the
// two counters, each counter with two integers.
#include "tools/datagen/datagen.h"

namespace datagen {

std::u16string HudGlobalTexts() {
    return u"BUTTON_01=Build\r\n"
           u"BUTTON_02=Hand of god\r\n"
           u"BUTTON_03=Move a building or a road\r\n"
           u"BUTTON_04=Tear down\r\n"
           u"BUTTON_05=Cast a spell\r\n"
           u"BUTTON_08=Stone road: click cell after cell\r\n"
           u"BUTTON_09=Wooden road: click cell after cell\r\n"
           u"BUTTON_10=Reed channel\r\n"
           u"BUTTON_11=Remove a road\r\n"
           u"BUTTON_27=Sciences\r\n"
           u"BUTTON_28=Market\r\n"
           u"BUTTON_HINT_CLOSE=Close\r\n"
           u"BUTTON_HINT_01=Send workers here\r\n"
           u"BUTTON_HINT_02=Call the workers off\r\n"
           u"BUTTON_HINT_03=Everyone to the fire!\r\n"
           u"MANA_GROW_TEXT=Mana refills slowly; villagers praying at the altars add more\r\n"
           u"MENU_BUTTON_MENU_TEXT=Menu\r\n"
           u"MENU_STATISTIC_TEXT=Village\r\n"
           u"MENU_RESOURCE_TEXT=Stores\r\n"
           u"SIGN_PLUS=+\r\n"
           u"SIGN_MINUS=-\r\n"
           u"UNIT_CAPACITY_TEXT=Villagers %d/%d\r\n"
           u"DAY_BAR_HINT=The day runs out when the bar is full:<>then the workshops deliver their goods.\r\n"
           u"MAX_UNIT_HINT=Villagers on the island / room the lodges give them.<>Build lodges for more.\r\n"
           u"LOW_UNIT_CAPACITY_UPGRADE=Build more lodges before this upgrade\r\n"
           // The sciences every upgrade and every upgrade from the second level need, by name.
           u"UPGRADE_BUTTON_HINT_NO_SCIENCE_TEXT=Research " +
           ScienceTitle(7) +
           u" first\r\n"
           u"UPGRADE_BUTTON_HINT_LEVEL_2_NO_CIENCE_TEXT=Research " +
           ScienceTitle(16) +
           u" first\r\n"
           u"UPGRADE_BUTTON_HINT_NO_PATH_TEXT=There is no road to it\r\n"
           // The titles of the cost panels and the head of the list of what is missing.
           u"BUILD_HINT_TEXT=Build\r\n"
           u"UPGRADE_BUTTON_HINT_TEXT=Upgrade\r\n"
           u"REPAIR_BUTTON_HINT_TEXT=Repair\r\n"
           u"UPGRADE_BUTTON_JUNK_HINT_TEXT=Clear away\r\n"
           u"UPGRADE_BUTTON_TREASURE_HINT_TEXT=Open\r\n"
           u"UPGRADE_BUTTON_TAPOK_HINT_TEXT=Free\r\n"
           u"NO_RESOURCE_MESSAGE_TEXT_1=Missing:\r\n";
}

std::u16string HudSectionTexts() {
    return u"\r\n[Statistic]\r\n"
           u"STATISTICS_TEXT_01=Prosperity %d of %d\r\n"
           u"STATISTICS_TEXT_02=Buildings\r\n"
           u"STATISTICS_TEXT_03=Villagers\r\n"
           u"STATISTICS_TEXT_04=Sciences learned\r\n"
           u"STATISTICS_TEXT_05=Quests done\r\n"
           u"STATISTICS_TEXT_06=Artifacts found\r\n"
           u"STATISTICS_TEXT_07=Achievements earned\r\n"
           u"STATISTICS_HINT_TEXT_01=Artifacts\r\n"
           u"STATISTICS_HINT_TEXT_02=Achievements\r\n"
           u"\r\n[ShopMenu]\r\n"
           u"SHOP_MENU_BTN_HINT_NO_CITY_HALL=Build a city hall first\r\n" +
           ShopMenuTexts() + ShopSectionTexts();
}

}  // namespace datagen
