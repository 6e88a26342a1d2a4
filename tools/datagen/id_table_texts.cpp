// The texts of the world's id table that no screen's writer holds: lines for the sections
// "GlobalText", "Object" and "Menu" of the translation file.
#include "tools/datagen/datagen.h"

namespace datagen {

std::u16string IdTableGlobalTexts() {
    return u"BUILDING_MARKET_TRADE_GOODS_TEXT=Goods to trade\r\n"
           u"SELL_RESOURCE_MESSAGE_TEXT=Sold at the market\r\n"
           u"FOUND_SCIENCE_TEXT=A new science is found!\r\n";
}

std::u16string IdTableObjectTexts() {
    return u"OBJECT_ADD_TEXT=Found!\r\n"
           u"OBJECT_ADD_TEXT_2=It is yours to keep.\r\n";
}

std::u16string IdTableMenuTexts() {
    return u"MARKET_HINT_TEXT_1=Sell what the village has too much of.\r\n"
           u"MARKET_HINT_TEXT_2=Ten of a kind bring the price shown in gold.\r\n";
}

}  // namespace datagen
