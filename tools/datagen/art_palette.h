#pragma once
#include "tools/datagen/iso_paint.h"

// The colours every map picture shares: warm earthy materials, saturated but never neon, lit
// from the upper left. Bytes 0..255.
namespace datagen::art {

// Walls.
inline constexpr IsoRgb kPlaster{232, 220, 196}, kPlasterWarm{226, 200, 160}, kTimber{176, 128, 80},
    kTimberDark{122, 84, 50}, kLog{150, 104, 62}, kStone{168, 160, 148}, kStoneWarm{190, 172, 146},
    kMarble{236, 232, 222}, kBrick{178, 96, 66}, kClay{196, 128, 84};
// Roofs.
inline constexpr IsoRgb kThatch{210, 172, 96}, kTileRed{186, 78, 52}, kTileBrown{150, 82, 56}, kSlate{92, 104, 120},
    kShingle{120, 90, 70}, kCopper{86, 156, 130}, kRoofBlue{70, 100, 160}, kRoofGreen{86, 132, 70},
    kRoofPurple{118, 78, 140};
// Details.
inline constexpr IsoRgb kOutline{52, 36, 28}, kGlass{64, 86, 118}, kGlassLit{250, 214, 120}, kDoor{104, 68, 40},
    kGold{236, 190, 64}, kFire{255, 150, 46}, kFlame{255, 222, 110}, kWater{84, 150, 206}, kWaterLight{170, 214, 240},
    kLeaf{88, 150, 62}, kLeafDark{56, 110, 48}, kGrass{120, 170, 80}, kSoil{128, 92, 58}, kStraw{226, 196, 112},
    kCloth{214, 70, 64}, kClothBlue{66, 112, 184}, kSkin{238, 198, 160}, kSkinDark{196, 146, 104}, kHair{96, 64, 40},
    kIron{96, 98, 104}, kBread{204, 138, 62}, kFish{150, 176, 196}, kMeat{196, 92, 86}, kMilk{244, 244, 236},
    kHerb{112, 168, 72}, kMana{92, 156, 236}, kCrystal{160, 220, 240}, kSmoke{210, 210, 214};

// Shades of a light from the upper left: a wall facing down-left, one facing down-right, a top.
inline constexpr double kLitLeft = 0.96, kLitRight = 0.72, kLitTop = 1.08;

}  // namespace datagen::art
