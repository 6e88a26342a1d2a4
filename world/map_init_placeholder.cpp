// Stand-in until the world's set-up lands: of it only the registration of the hint, tip,
// separator and spotlight pictures, the meteor and lightning pictures, the world's five fonts, the
// description file, and of the id table the cell pictures (road, reed and gold-stone tiles) and the
// evolution line.
#include <cstdio>

#include "game/scene/scene.h"
#include "world/map.h"

namespace {
constexpr int32_t kInitIdTableSize = 500;

struct InitCellPictures {
    int32_t first;
    const char* format;  // %d: 1 to 6
};
constexpr InitCellPictures kInitCellPictures[] = {
    {75, "data\\build\\road_wood\\tile_wood%d.png"},
    {81, "data\\build\\road_stone\\tile_stoneroad%d.png"},
    {87, "data\\build\\irrigation\\tile_trostnik%d.png"},
};
constexpr int32_t kInitGoldStoneEntry = 244;
// The evolution line of the artifacts screen.
constexpr int32_t kInitEvolutionTextEntry = 366;

void InitCellPictureEntries(CMap& map) {
    while (map.MapIdTable.count < kInitIdTableSize) map.MapIdTable.Add(-1);
    for (const InitCellPictures& set : kInitCellPictures)
        for (int32_t i = 0; i < 6; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, set.format, i + 1);
            map.MapIdTable[set.first + i] = g_pScene->FindOrAddTexture(name, 1);
        }
    map.MapIdTable[kInitGoldStoneEntry] = g_pScene->FindOrAddTexture("data\\object\\Stone_gold_map.png", 1);
    map.MapIdTable[kInitEvolutionTextEntry] = g_pScene->FindText("STATISTICS_TEXT_01", "Statistic", 1);
}
}  // namespace

void CMap::Init() {
    RegisterHintPictures();
    if (g_pScene) {
        MeteorPicture = g_pScene->FindOrAddTexture("data\\effect\\meteor.png", 8);
        LightningPicture = g_pScene->FindOrAddTexture("data\\effect\\lightning.png", 3);
        DiaryFont = g_pScene->FindFont("data\\font\\font_dairy.png");
        TipsFont = g_pScene->FindFont("data\\hint\\font_tips.png");
        TipsBigFont = g_pScene->FindFont("data\\hint\\font_tips_big.png");
        ShopFont = g_pScene->FindFont("data\\font\\font_shop.png");
        MenuFont = g_pScene->FindFont("data\\font\\font_menu.png");
    }
    ReadDescriptionFile();
    if (g_pScene) InitCellPictureEntries(*this);
}
