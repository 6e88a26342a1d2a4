// Stand-in until the world's set-up lands: of it only the registration of the hint, tip,
// separator and spotlight pictures, the meteor and lightning pictures, the world's five fonts, the
// description file, the cell pictures of the id table (road, reed and gold-stone tiles), the id
// table's pictures and texts of the HUD and its hints, and the HUD itself.
#include <cstdio>

#include "game/scene/scene.h"
#include "world/map.h"

namespace {
// Registers pictures, fonts and texts with the scene at start-up, and keeps the ids partly in the
// map's own fields and partly at fixed positions of its id table. CMap::Init sets the order:
// pictures and fonts first, then the description file, the table, and the interface last. The
// steps that use the scene directly are skipped without one, while the hint pictures, the
// description file and the interface are called for in either case. The table is filled from two
// lists, one of numbered tile sets and one of single entries.
constexpr int32_t kInitIdTableSize = 500;

struct InitCellPictures {
    // Position of tile 1; the other five follow it directly.
    int32_t first;
    const char* format;  // %d: 1 to 6
};
// The sets lie end to end, at 75 to 80, 81 to 86 and 87 to 92, so a seventh tile in one would
// overwrite the first of the next.
constexpr InitCellPictures kInitCellPictures[] = {
    {75, "data\\build\\road_wood\\tile_wood%d.png"},
    {81, "data\\build\\road_stone\\tile_stoneroad%d.png"},
    {87, "data\\build\\irrigation\\tile_trostnik%d.png"},
};
constexpr int32_t kInitGoldStoneEntry = 244;

// An entry carries its own position, so gaps are allowed and the order of the list does not affect
// the result.
struct InitEntry {
    // Must be below kInitIdTableSize, since the table is written by index; the highest in the list
    // is 420.
    int32_t position;
    const char* name;     // a picture file, or a text key
    const char* section;  // the text's section; null for a picture
};
constexpr const char* kInitGlobal = "GlobalText";
constexpr const char* kInitStatistic = "Statistic";
// A picture is given with its whole path, a text by its key alone. Positions left out here and by
// the tile sets keep what the table already held, or -1 if it was padded.
constexpr InitEntry kInitHudEntries[] = {
    {0, "data\\interface\\main_tile.png", nullptr},
    {1, "data\\interface\\icon_build_n.png", nullptr},
    {2, "data\\interface\\icon_delete.png", nullptr},
    {3, "data\\interface\\icon_delete_dis.png", nullptr},
    {4, "data\\interface\\icon_hand.png", nullptr},
    {5, "data\\interface\\icon_hand_dis.png", nullptr},
    {6, "data\\interface\\icon_replace.png", nullptr},
    {7, "data\\interface\\icon_replace_dis.png", nullptr},
    {8, "data\\interface\\icon_spell.png", nullptr},
    {9, "data\\interface\\icon_spell_dis.png", nullptr},
    {10, "data\\interface\\bar_empty.png", nullptr},
    {11, "data\\interface\\bar_full.png", nullptr},
    {12, "data\\interface\\line_ADD.png", nullptr},
    {13, "data\\interface\\bar_full_red.png", nullptr},
    {14, "data\\interface\\icon_delete_p.png", nullptr},
    {15, "data\\interface\\icon_hand_p.png", nullptr},
    {16, "data\\interface\\icon_replace_p.png", nullptr},
    {17, "data\\interface\\icon_spell_p.png", nullptr},
    {37, "SIGN_PLUS", kInitGlobal},
    {38, "SIGN_MINUS", kInitGlobal},
    {42, "data\\interface\\up_tile.png", nullptr},
    {43, "data\\interface\\wingsOfdesire.png", nullptr},
    {44, "data\\interface\\zakladka_tile_left.png", nullptr},
    {45, "data\\interface\\zakladka_tile_middle.png", nullptr},
    {46, "data\\interface\\zakladka_tile_right.png", nullptr},
    {47, "data\\interface\\zakladka_tile_left_nonactiv.png", nullptr},
    {48, "data\\interface\\zakladka_tile_middle_nonact.png", nullptr},
    {49, "data\\interface\\zakladka_tile_right_nonacti.png", nullptr},
    {50, "data\\interface\\button_menu_left.png", nullptr},
    {51, "data\\interface\\button_menu_middle.png", nullptr},
    {52, "data\\interface\\button_menu_right.png", nullptr},
    {53, "MENU_BUTTON_MENU_TEXT", kInitGlobal},
    {54, "MENU_STATISTIC_TEXT", kInitGlobal},
    {55, "MENU_RESOURCE_TEXT", kInitGlobal},
    {56, "data\\interface\\bar_glass.png", nullptr},
    {57, "data\\resource\\icon_untitled.png", nullptr},
    {58, "RESOURCE_NAME_UNKNOWN", "ResourceName"},
    {59, "data\\interface\\icon_stone_road.png", nullptr},
    {60, "data\\interface\\icon_stone_road_dis.png", nullptr},
    {61, "data\\interface\\icon_stone_road_p.png", nullptr},
    {62, "data\\interface\\icon_woodroad.png", nullptr},
    {63, "data\\interface\\icon_woodroad_dis.png", nullptr},
    {64, "data\\interface\\icon_woodroad_p.png", nullptr},
    {65, "data\\interface\\icon_trostnik.png", nullptr},
    {66, "data\\interface\\icon_trostnik_dis.png", nullptr},
    {67, "data\\interface\\icon_trostnik_p.png", nullptr},
    {71, "BUTTON_08", kInitGlobal},
    {72, "BUTTON_09", kInitGlobal},
    {73, "BUTTON_10", kInitGlobal},
    {74, "BUTTON_11", kInitGlobal},
    {177, "data\\interface\\tile_up.png", nullptr},
    {220, "LOW_UNIT_CAPACITY_UPGRADE", kInitGlobal},
    {222, "data\\interface\\top_bar_empty.png", nullptr},
    {223, "data\\interface\\top_bar_full.png", nullptr},
    {224, "data\\interface\\top_man_empty.png", nullptr},
    {225, "data\\interface\\top_man_full.png", nullptr},
    {226, "UNIT_CAPACITY_TEXT", kInitGlobal},
    {239, "DAY_BAR_HINT", kInitGlobal},
    {240, "MAX_UNIT_HINT", kInitGlobal},
    {245, "UPGRADE_BUTTON_HINT_NO_SCIENCE_TEXT", kInitGlobal},
    {268, "data\\menu_shop\\new_medium.png", nullptr},
    {270, "data\\interface\\icon_build_a.png", nullptr},
    {271, "data\\interface\\icon_build_dis.png", nullptr},
    {272, "data\\interface\\icon_build_p.png", nullptr},
    {300, "UPGRADE_BUTTON_HINT_LEVEL_2_NO_CIENCE_TEXT", kInitGlobal},
    {309, "data\\interface\\house_shovel.png", nullptr},
    {310, "data\\interface\\house_shovel_dis.png", nullptr},
    {311, "data\\interface\\house_treasure.png", nullptr},
    {312, "data\\interface\\house_treasure_dis.png", nullptr},
    {313, "SHOP_MENU_BTN_HINT_NO_CITY_HALL", "ShopMenu"},
    {315, "data\\interface\\science_n.png", nullptr},
    {316, "data\\interface\\science_a.png", nullptr},
    {317, "data\\interface\\science_p.png", nullptr},
    {318, "data\\interface\\science_dis.png", nullptr},
    {319, "data\\interface\\trading_n.png", nullptr},
    {320, "data\\interface\\trading_a.png", nullptr},
    {321, "data\\interface\\trading_p.png", nullptr},
    {322, "data\\interface\\trading_dis.png", nullptr},
    {328, "data\\interface\\icon_delete_a.png", nullptr},
    {329, "data\\interface\\icon_hand_a.png", nullptr},
    {330, "data\\interface\\icon_replace_a.png", nullptr},
    {331, "data\\interface\\icon_stone_road_a.png", nullptr},
    {332, "data\\interface\\icon_woodroad_a.png", nullptr},
    {333, "data\\interface\\icon_trostnik_a.png", nullptr},
    {335, "UPGRADE_BUTTON_HINT_NO_PATH_TEXT", kInitGlobal},
    {344, "data\\Caustics11.jpg", nullptr},
    {347, "data\\menu_artifact\\bar_empty.png", nullptr},
    {348, "data\\menu_artifact\\bar_full.png", nullptr},
    {366, "STATISTICS_TEXT_01", kInitStatistic},
    {392, "data\\interface\\house_take.png", nullptr},
    {393, "data\\interface\\house_take_dis.png", nullptr},
    {413, "STATISTICS_TEXT_02", kInitStatistic},
    {414, "STATISTICS_TEXT_03", kInitStatistic},
    {415, "STATISTICS_TEXT_04", kInitStatistic},
    {416, "STATISTICS_TEXT_05", kInitStatistic},
    {417, "STATISTICS_TEXT_06", kInitStatistic},
    {418, "STATISTICS_TEXT_07", kInitStatistic},
    {419, "STATISTICS_HINT_TEXT_01", kInitStatistic},
    {420, "STATISTICS_HINT_TEXT_02", kInitStatistic},
};

// Brings the table up to 500 entries and then writes the known ones by index. The padding adds
// just what is lacking, so a table that already has its size keeps its other entries. It uses
// g_pScene unchecked, so it may be called only when there is a scene.
void InitCellPictureEntries(CMap& map) {
    while (map.MapIdTable.count < kInitIdTableSize) map.MapIdTable.Add(-1);
    for (const InitCellPictures& set : kInitCellPictures)
        for (int32_t i = 0; i < 6; ++i) {
            // The longest path made here, that of the stone road tiles, has 41 characters, so 64
            // leaves room; a longer folder name should be checked against it.
            char name[64];
            std::snprintf(name, sizeof name, set.format, i + 1);
            // File numbers start at 1 and offsets at 0, hence the i + 1 above: in the set at 81, i
            // = 5 loads tile_stoneroad6.png into position 86.
            map.MapIdTable[set.first + i] = g_pScene->FindOrAddTexture(name, 1);
        }
    // A single picture with no number in its name, so it stands outside the tile sets.
    map.MapIdTable[kInitGoldStoneEntry] = g_pScene->FindOrAddTexture("data\\object\\Stone_gold_map.png", 1);
    // The section alone tells the two kinds apart: a text entered without one would be looked up
    // as a picture file. Pictures from this list are registered with one frame.
    for (const InitEntry& e : kInitHudEntries)
        map.MapIdTable[e.position] =
            e.section ? g_pScene->FindText(e.name, e.section, 1) : g_pScene->FindOrAddTexture(e.name, 1);
}
}  // namespace

// Can run with or without a scene, but without one the picture and font fields set here keep their
// earlier values and the id table is not even padded.
void CMap::Init() {
    RegisterHintPictures();
    if (g_pScene) {
        // The last argument is the number of frames, 8 for the meteor and 3 for the lightning, and
        // has to agree with the picture file.
        MeteorPicture = g_pScene->FindOrAddTexture("data\\effect\\meteor.png", 8);
        LightningPicture = g_pScene->FindOrAddTexture("data\\effect\\lightning.png", 3);
        // Fonts are looked up by the path of their picture.
        DiaryFont = g_pScene->FindFont("data\\font\\font_dairy.png");
        TipsFont = g_pScene->FindFont("data\\hint\\font_tips.png");
        TipsBigFont = g_pScene->FindFont("data\\hint\\font_tips_big.png");
        ShopFont = g_pScene->FindFont("data\\font\\font_shop.png");
        MenuFont = g_pScene->FindFont("data\\font\\font_menu.png");
    }
    ReadDescriptionFile();
    // The scene is tested again because InitCellPictureEntries relies on it, and the description
    // file is read in either case between the two tests.
    if (g_pScene) InitCellPictureEntries(*this);
    // Comes last, so that the fonts and the table's ids are in place for whatever the interface
    // takes from them.
    CreateInterface();
}
