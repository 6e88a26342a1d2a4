#pragma once
#include <cstdint>

// The scene fonts the world draws with (-1 until it finds them): the rising texts and cards, the
// resource rows, the diary, the hints, the shop, the menus and the tutorial tips' text.
struct MapFonts {
    int32_t MainTextFont = -1;
    int32_t ResourceFont = -1;
    int32_t DiaryFont = -1;
    int32_t TipsFont = -1;
    int32_t ShopFont = -1;
    int32_t MenuFont = -1;
    int32_t TipsBigFont = -1;
    int32_t TipTextFont = -1;
};
