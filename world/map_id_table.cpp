// MapIdTable: the 500 text and picture ids that the HUD, the hint panels, the quest windows and
// the drawing read by fixed index.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/scene/scene.h"
#include "world/map_records.h"
#include "world/map_text_tables.h"

namespace {
// Turns a compact list of names into ids at fixed positions. Filling sets the whole table to -1
// and then, if there is a scene, walks the rows and the portrait sets, hands the names one by one
// to IdTableRegister and stores the id that comes back. The two visiting functions run the same
// walk over a scratch table, with a visitor held in a file-level pointer, so that names are
// reported and nothing is asked of the scene. Since both uses share one walk, a row added to the
// data reaches the game and the visitors alike.
constexpr int32_t kIdTableSize = 500;

// The kind decides both the scene call and the use of `where`: a picture's folder is joined in
// front of its name, while a text's section is passed beside the key.
enum IdTableKind { kIdPicture, kIdText };

// Consecutive entries from first: the names are '|'-separated, or one printf format with %d
// running from `from` to `to`; pictures get `frames` frames, texts live in the section `where`
// (pictures: the folder the names are in).
struct IdTableRow {
    // Position of the row's first name; the others take the positions after it. A row does not
    // state where it ends, so a name added to it may run into the next one: the row at 42 has 11
    // names and fills 42 to 52, right up to the row at 53.
    int32_t first;
    IdTableKind kind;
    const char* where;
    // In the format form this goes straight to snprintf with one int, so it must hold exactly one
    // integer conversion.
    const char* names;
    // One count serves the whole row, so neighbouring pictures with different counts need rows of
    // their own, as bird01.png with 12 and bird02.png with 10 do. For texts it has no effect.
    int32_t frames = 1;
    int32_t from = 0;
    // With the defaults 0 and -1 the range is empty, which is what marks a row as a '|'-separated
    // list.
    int32_t to = -1;
};

// Folders end in a backslash because folder and name are joined with nothing put between them.
constexpr const char* kIdInterface = "data\\interface\\";
constexpr const char* kIdQuestInterface = "data\\quest\\interface\\";
// The quest givers' portraits, in their fixed order.
constexpr const char* kIdPortraits[12] = {"yupiter", "merkuriy", "venera",    "mars",     "flora", "ariadna",
                                          "all",     "fermery",  "stroiteli", "rabochie", "torg",  "jrecy"};

// Rows must stay in ascending order of `first`, because IdTableFill compares it with the portrait
// sets to slot them in. Positions that no row or set covers keep -1: the row at 59 ends at 67 and
// the next starts at 71, so 68 to 70 are empty.
const IdTableRow kIdTableRows[] = {
    {0, kIdPicture, kIdInterface,
     "main_tile.png|icon_build_n.png|icon_delete.png|icon_delete_dis.png|icon_hand.png|icon_hand_dis.png|"
     "icon_replace.png|icon_replace_dis.png|icon_spell.png|icon_spell_dis.png|bar_empty.png|bar_full.png|"
     "line_ADD.png|bar_full_red.png|icon_delete_p.png|icon_hand_p.png|icon_replace_p.png|icon_spell_p.png"},
    {18, kIdPicture, "data\\resource\\", "icon_mana.png"},
    {19, kIdText, "MouseText", "MOUSE_TEXT_%02d", 1, 1, 15},
    {34, kIdPicture, "data\\hint\\", "on_field_hint_2x2.png"},
    {35, kIdText, "GlobalText",
     "BUILDING_MARKET_TRADE_GOODS_TEXT|UPGRADE_BUTTON_HINT_TEXT|SIGN_PLUS|SIGN_MINUS|BUILD_HINT_TEXT"},
    {40, kIdText, "MouseText", "MOUSE_TEXT_16"},
    {41, kIdText, "GlobalText", "REPAIR_BUTTON_HINT_TEXT"},
    {42, kIdPicture, kIdInterface,
     "up_tile.png|wingsOfdesire.png|zakladka_tile_left.png|zakladka_tile_middle.png|zakladka_tile_right.png|"
     "zakladka_tile_left_nonactiv.png|zakladka_tile_middle_nonact.png|zakladka_tile_right_nonacti.png|"
     "button_menu_left.png|button_menu_middle.png|button_menu_right.png"},
    {53, kIdText, "GlobalText", "MENU_BUTTON_MENU_TEXT|MENU_STATISTIC_TEXT|MENU_RESOURCE_TEXT"},
    {56, kIdPicture, kIdInterface, "bar_glass.png"},
    {57, kIdPicture, "data\\resource\\", "icon_untitled.png"},
    {58, kIdText, "ResourceName", "RESOURCE_NAME_UNKNOWN"},
    {59, kIdPicture, kIdInterface,
     "icon_stone_road.png|icon_stone_road_dis.png|icon_stone_road_p.png|icon_woodroad.png|icon_woodroad_dis.png|"
     "icon_woodroad_p.png|icon_trostnik.png|icon_trostnik_dis.png|icon_trostnik_p.png"},
    {71, kIdText, "GlobalText", "BUTTON_%02d", 1, 8, 11},
    {75, kIdPicture, "data\\build\\road_wood\\", "tile_wood%d.png", 1, 1, 6},
    {81, kIdPicture, "data\\build\\road_stone\\", "tile_stoneroad%d.png", 1, 1, 6},
    {87, kIdPicture, "data\\build\\irrigation\\", "tile_trostnik%d.png", 1, 1, 6},
    {93, kIdPicture, "data\\build\\", "none_roadwood.png|none_roadstone.png"},
    {139, kIdPicture, kIdQuestInterface, "window_talk.png"},
    {140, kIdText, "QuestMenu", "QUEST_CLICK_TO_CONTINUE_TEXT"},
    {141, kIdText, "GlobalText", "BUILD_LEVEL_TEXT"},
    {142, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_%02d", 1, 0, 15},
    {158, kIdText, "QuestStartMenu",
     "QUEST_START_MENU_PROGRESS_00|QUEST_START_MENU_PROGRESS_01|QUEST_START_MENU_PROGRESS_02|"
     "QUEST_START_MENU_PROGRESS_05|QUEST_START_MENU_PROGRESS_06|QUEST_START_MENU_PROGRESS_07|"
     "QUEST_START_MENU_PROGRESS_09|QUEST_START_MENU_PROGRESS_10|QUEST_START_MENU_PROGRESS_11|"
     "QUEST_START_MENU_PROGRESS_12|QUEST_START_MENU_PROGRESS_13|QUEST_START_MENU_PROGRESS_14|"
     "QUEST_START_MENU_PROGRESS_15"},
    {171, kIdText, "QuestMenu",
     "QUEST_START_MENU_TIME_TEXT|QUEST_SHOW_MENU_TIME_TEXT|QUEST_MENU_MULTIPLIER|QUEST_MENU_PROGRESS|"
     "QUEST_ANU_BUILDING_TEXT"},
    {176, kIdText, "QuestStartMenu", "QUEST_START_MENU_PROGRESS_04_YES"},
    {177, kIdPicture, kIdInterface, "tile_up.png"},
    {178, kIdPicture, kIdQuestInterface, "time_tile.png"},
    {179, kIdText, "QuestStartMenu",
     "QUEST_START_MENU_BUTTON_CLOSE|QUEST_START_MENU_BUTTON_DONE|QUEST_START_MENU_BUTTON_SKIP|"
     "QUEST_START_MENU_HINT_DONE_TEXT|QUEST_START_MENU_HINT_SKIP_TEXT"},
    {184, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_%02d", 1, 0, 15},
    {200, kIdText, "QuestMenu", "QUEST_TIME_TEXT"},
    {201, kIdText, "Object", "OBJECT_ADD_TEXT"},
    {220, kIdText, "GlobalText", "LOW_UNIT_CAPACITY_UPGRADE|LOW_UNIT_CAPACITY_BUILD"},
    {222, kIdPicture, kIdInterface, "top_bar_empty.png|top_bar_full.png|top_man_empty.png|top_man_full.png"},
    {226, kIdText, "GlobalText", "UNIT_CAPACITY_TEXT"},
    {227, kIdText, "Menu",
     "SCIENCE_HINT_TEXT_1|SCIENCE_HINT_TEXT_2|SCIENCE_HINT_TEXT_3|MARKET_HINT_TEXT_1|MARKET_HINT_TEXT_2"},
    {232, kIdText, "QuestStartMenu", "QUEST_START_MENU_PROGRESS_04_NO|QUEST_START_MENU_QUEST_16"},
    {234, kIdText, "Menu", "MARKET_MENU_SELL_HINT_1|MARKET_MENU_SELL_HINT_2"},
    {236, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_17|QUEST_START_MENU_PROGRESS_17"},
    {238, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_17"},
    {239, kIdText, "GlobalText", "DAY_BAR_HINT|MAX_UNIT_HINT"},
    {241, kIdPicture, kIdQuestInterface, "bubble_small.png|bubble_medium.png|bubble_big.png"},
    {244, kIdPicture, "data\\object\\", "Stone_gold_map.png"},
    {245, kIdText, "GlobalText",
     "UPGRADE_BUTTON_HINT_NO_SCIENCE_TEXT|BUILD_FIRE_TEXT|BUILD_REPAIR_TEXT|BUILD_IN_RESOURCE_TEXT|"
     "BUILD_OUT_RESOURCE_TEXT|NO_MANA_MESSAGE_TEXT|NO_RESOURCE_MESSAGE_TEXT|CANT_PLACE_MESSAGE_TEXT|"
     "NO_BUILDER_MESSAGE_TEXT"},
    {254, kIdText, "Unit", "UNIT_TYPE_TEXT_%d", 1, 1, 5},
    {263, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_16"},
    {264, kIdText, "GlobalText", "BUILD_NO_WORK_TEXT_1|BUILD_NO_WORK_TEXT_2"},
    {266, kIdPicture, kIdInterface, "anim_arrow.png", 6},
    {267, kIdPicture, "data\\menu_shop\\", "new.png|new_medium.png|new_small.png"},
    {270, kIdPicture, kIdInterface, "icon_build_a.png|icon_build_dis.png|icon_build_p.png"},
    {273, kIdText, "ShopMenu",
     "SHOP_MENU_HINT_TEXT_10|SHOP_MENU_HINT_TEXT_11|SHOP_MENU_HINT_TEXT_13|SHOP_MENU_HINT_TEXT_14|"
     "SHOP_MENU_HINT_TEXT_2|SHOP_MENU_HINT_TEXT_3|SHOP_MENU_HINT_TEXT_4|SHOP_MENU_HINT_TEXT_5|"
     "SHOP_MENU_HINT_TEXT_6|SHOP_MENU_HINT_TEXT_7|SHOP_MENU_HINT_TEXT_8|SHOP_MENU_HINT_TEXT_9|"
     "SHOP_MENU_HINT_TEXT_12"},
    {286, kIdPicture, "data\\research_win\\", "scincebar_empty.png|scincebar_full.png"},
    {288, kIdPicture, "data\\research_win\\", "book_science.png|book_science_ADD.png", 5},
    {290, kIdText, "MapObject",
     "MAP_OBJECT_STONE_SOURCE_TEXT|MAP_OBJECT_WATER_TEXT|MAP_OBJECT_TREE_TEXT|MAP_OBJECT_GOLD_SOURCE_TEXT|"
     "MAP_OBJECT_SWAMP_TEXT|MAP_OBJECT_STUMP_TEXT|MAP_OBJECT_LAVA_TEXT|MAP_OBJECT_TEMPLE_TEXT|"
     "MAP_OBJECT_BLACK_SWAMP_TEXT"},
    {300, kIdText, "GlobalText", "UPGRADE_BUTTON_HINT_LEVEL_2_NO_CIENCE_TEXT"},
    {301, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_18|QUEST_START_MENU_PROGRESS_18"},
    {303, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_18"},
    {304, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_19|QUEST_START_MENU_PROGRESS_19"},
    {306, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_19"},
    {307, kIdText, "GlobalText", "UPGRADE_BUTTON_JUNK_HINT_TEXT|UPGRADE_BUTTON_TREASURE_HINT_TEXT"},
    {309, kIdPicture, kIdInterface, "house_shovel.png|house_shovel_dis.png|house_treasure.png|house_treasure_dis.png"},
    {313, kIdText, "ShopMenu", "SHOP_MENU_BTN_HINT_NO_CITY_HALL"},
    {315, kIdPicture, kIdInterface,
     "science_n.png|science_a.png|science_p.png|science_dis.png|trading_n.png|trading_a.png|trading_p.png|"
     "trading_dis.png"},
    {323, kIdText, "GlobalText",
     "NO_RESOURCE_MESSAGE_TEXT_1|SHOP_MENU_BTN_HINT_NO_CITY_HALL1|SHOP_MENU_BTN_HINT_NO_BUILDER_HOUSE1|"
     "LOW_UNIT_CAPACITY_BUILD1"},
    {328, kIdPicture, kIdInterface,
     "icon_delete_a.png|icon_hand_a.png|icon_replace_a.png|icon_stone_road_a.png|icon_woodroad_a.png|"
     "icon_trostnik_a.png"},
    {334, kIdText, "GlobalText", "NO_PATH_MESSAGE_TEXT|UPGRADE_BUTTON_HINT_NO_PATH_TEXT"},
    {336, kIdPicture, "data\\", "cursor_map_shift_8.png", 8},
    {337, kIdText, "MouseText", "MOUSE_TEXT_17"},
    {338, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_20|QUEST_START_MENU_PROGRESS_20"},
    {340, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_20"},
    {341, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_21|QUEST_START_MENU_PROGRESS_21"},
    {343, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_21"},
    {344, kIdPicture, "data\\", "Caustics11.jpg", 11},
    {345, kIdPicture, "data\\", "tile1.jpg|tile2.jpg"},
    {347, kIdPicture, "data\\menu_artifact\\", "bar_empty.png|bar_full.png"},
    {349, kIdText, "Progress", "PROGRESS_TEXT|PROGRESS_SUB_TEXT_01"},
    {351, kIdText, "Progress", "PROGRESS_SUB_TEXT_02_%02d", 1, 0, 11},
    {363, kIdPicture, kIdInterface, "plus.png"},
    {364, kIdText, "Menu", "SCIENCE_HINT_TEXT_4|SCIENCE_HINT_TEXT_5"},
    {366, kIdText, "Statistic", "STATISTICS_TEXT_01"},
    {367, kIdText, "Progress", "PROGRESS_SUB_TEXT_03"},
    {368, kIdText, "GlobalText", "COMICS_PRESS_ANY_KEY"},
    {369, kIdPicture, "data\\unit\\", "SwampWalk.png", 4},
    {370, kIdPicture, "data\\menu_artifact\\", "bar_empty_1.png"},
    {372, kIdPicture, "data\\build\\", "damaged.png"},
    {373, kIdText, "Unit", "UNIT_PRAY_TEXT_%d", 1, 1, 10},
    {383, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_22|QUEST_START_MENU_PROGRESS_22"},
    {385, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_22"},
    {386, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_23|QUEST_START_MENU_PROGRESS_23"},
    {388, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_23"},
    {389, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_24|QUEST_START_MENU_PROGRESS_24"},
    {391, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_24"},
    {392, kIdPicture, kIdInterface, "house_take.png|house_take_dis.png"},
    {394, kIdText, "GlobalText", "UPGRADE_BUTTON_TAPOK_HINT_TEXT"},
    {395, kIdPicture, kIdQuestInterface, "flag_wood.png|flag_stone.png"},
    {397, kIdText, "GlobalText", "SELL_RESOURCE_MESSAGE_TEXT|FOUND_SCIENCE_TEXT"},
    {399, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_25|QUEST_START_MENU_PROGRESS_25"},
    {401, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_25"},
    {402, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_26|QUEST_START_MENU_PROGRESS_26"},
    {404, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_26"},
    {405, kIdText, "MapObject",
     "MAP_OBJECT_WONDER_SOURCE_TEXT|MAP_OBJECT_PORT_SOURCE_TEXT|MAP_OBJECT_BRIDGE_SOURCE_TEXT"},
    {408, kIdPicture, "data\\ship\\", "ship1.png|ship2.png", 6},
    {410, kIdPicture, "data\\build\\most\\", "most_tile1.png"},
    {411, kIdPicture, "data\\trade_win\\", "karavanpost.png|shiport.png", 4},
    {413, kIdText, "Statistic", "STATISTICS_TEXT_%02d", 1, 2, 7},
    {419, kIdText, "Statistic", "STATISTICS_HINT_TEXT_01|STATISTICS_HINT_TEXT_02"},
    {421, kIdText, "Achiv", "ACHIV_TIME_TEXT_%d", 1, 1, 4},
    {425, kIdPicture, "data\\object\\", "speed_up.png|storage.png"},
    {427, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_27|QUEST_START_MENU_PROGRESS_27"},
    {429, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_27"},
    {430, kIdText, "QuestStartMenu", "QUEST_START_MENU_QUEST_28|QUEST_START_MENU_PROGRESS_28"},
    {432, kIdText, "QuestDoneMenu", "QUEST_DONE_MENU_QUEST_28"},
    {433, kIdPicture, kIdQuestInterface,
     "small_round_vict.png|round_vict_smile.png|round_vict_norm.png|small_round_vornak.png|"
     "round_vornak_smile.png|round_vornak_norm.png"},
    {439, kIdPicture, "data\\object\\", "crystal.png|soldier.png"},
    {441, kIdPicture, "data\\bird\\", "bird01.png", 12},
    {442, kIdPicture, "data\\bird\\", "bird02.png", 10},
    {443, kIdPicture, "data\\bird\\", "bird05.png|bird04.png", 12},
    {445, kIdPicture, "data\\bird\\", "bird03.png", 8},
    {446, kIdPicture, "data\\effect\\", "volcanoFire_s2.jpg", 16},
    {447, kIdPicture, "data\\no_anim\\", "panel.png|check.png"},
    {449, kIdText, "Menu", "ANIMATION_SHOW"},
    {450, kIdText, "Object", "OBJECT_ADD_TEXT_2"},
    {451, kIdPicture, kIdQuestInterface, "flag_temple.png"},
    {452, kIdPicture, kIdQuestInterface, "giver_mark.png"},
};

// The quest givers' portraits: the small ones at 95, then angry, smiling and neutral.
struct IdPortraitSet {
    // A set takes 12 positions in a row, one for each name in kIdPortraits, so the set at 95 ends
    // at 106 and the next can begin at 107.
    int32_t first;
    const char* format;
};
// Also in ascending order of `first`, since IdTableFill goes through the sets once and does not
// turn back.
constexpr IdPortraitSet kIdPortraitSets[] = {
    {95, "small_round_%s.png"},
    {107, "round_%s_angry.png"},
    {119, "round_%s_smile.png"},
    {202, "round_%s_norm.png"},
};

// Registers one entry with the scene, or, with a visitor, only shows it its picture.
const MapIdPictureVisitor* g_idTableVisitor = nullptr;
// While either pointer is set, IdTableRegister reports names instead of registering them; both
// must be null for the game's own table to get ids.
const MapIdTextVisitor* g_idTextVisitor = nullptr;

// Gives the id to store at the name's position. When no visitor is set it uses g_pScene unchecked,
// so a caller that registers must have made sure of the scene first, as FillMapIdTable does.
int32_t IdTableRegister(IdTableKind kind, const char* where, const std::string& name, int32_t frames) {
    // Either pointer is enough to stop here, not just the one for this kind. When only pictures
    // are visited, the text entries must return too, or they would go on to the scene, which a
    // visit does not require.
    if (g_idTableVisitor || g_idTextVisitor) {
        // The joined path is a temporary string, so a visitor that wants to keep it has to copy it
        // before returning.
        if (kind == kIdPicture && g_idTableVisitor) (*g_idTableVisitor)((std::string(where) + name).c_str(), frames);
        // The key comes first and its section second, the same order as in FindText.
        if (kind == kIdText && g_idTextVisitor) (*g_idTextVisitor)(name.c_str(), where);
        // This lands in the scratch table of IdTableVisit, which is thrown away.
        return -1;
    }
    if (kind == kIdText) return g_pScene->FindText(name.c_str(), where, 1);
    // Here the folder becomes part of the name: the entry at 18 is looked up as
    // "data\\resource\\icon_mana.png".
    return g_pScene->FindOrAddTexture((std::string(where) + name).c_str(), frames);
}

// Writes a row's ids from `first` upwards, moving one position per name in both forms. It assigns
// by index and adds nothing, so the table must already have its full size.
void IdTableFillRow(TArray<int32_t>& table, const IdTableRow& row) {
    int32_t at = row.first;
    // Both ends of the range count: 0 to 15 at position 142 gives 16 entries, 142 to 157, and the
    // next row starts at 158.
    if (row.to >= row.from) {
        for (int32_t n = row.from; n <= row.to; ++n, ++at) {
            // A longer name would be cut to fit rather than overrun the buffer, and the cut name
            // would then be looked up, so formats have to stay well below 96 characters.
            char name[96];
            // The padding in the format is part of the key: with %02d the row at 19 gives
            // MOUSE_TEXT_01 at 19 and MOUSE_TEXT_15 at 33, while a plain %d gives
            // UNIT_TYPE_TEXT_1.
            std::snprintf(name, sizeof name, row.names, n);
            table[at] = IdTableRegister(row.kind, row.where, name, row.frames);
        }
        // Without this return the format itself would be read as a list of one name and registered
        // at the position after the run.
        return;
    }
    // The header moves the position and the body moves the pointer, so the two stay in step. An
    // empty list registers nothing.
    for (const char* p = row.names; *p; ++at) {
        const char* end = std::strchr(p, '|');
        // The last name has no '|' after it, so its length is measured to the end of the string.
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        table[at] = IdTableRegister(row.kind, row.where, std::string(p, length), row.frames);
        p += length;
        // Steps over a separator only if there is one: after the last name the pointer rests on
        // the terminating null, which ends the loop, and going past it would read outside the
        // string. Two separators side by side would register an empty name and use up a position.
        if (*p == '|') ++p;
    }
}

// Fills one set in the order of kIdPortraits, so a giver has the same offset in all the sets and
// his other faces are found by changing the base alone.
void IdTableFillPortraits(TArray<int32_t>& table, const IdPortraitSet& set) {
    for (int32_t k = 0; k < 12; ++k) {
        char name[64];
        // For the set at 107 and k = 2 this makes round_venera_angry.png, which goes to position
        // 109.
        std::snprintf(name, sizeof name, set.format, kIdPortraits[k]);
        table[set.first + k] = IdTableRegister(kIdPicture, kIdQuestInterface, name, 1);
    }
}

// Merges the two ascending lists into one walk. The table has to hold its 500 entries beforehand,
// as the rows and sets are written by index.
void IdTableFill(TArray<int32_t>& table) {
    // In index order: the portrait sets between the rows they fall between.
    size_t portraits = 0;
    // Taken from the array itself, so a new set is picked up without a change here.
    const size_t portraitSets = sizeof kIdPortraitSets / sizeof kIdPortraitSets[0];
    for (const IdTableRow& row : kIdTableRows) {
        // Fills the sets that begin before this row. Those at 95, 107 and 119 all wait for the row
        // at 139, and the one at 202 for the row at 220, since 201 is still below it. The counter
        // is kept between rows, so no set is filled twice.
        for (; portraits < portraitSets && kIdPortraitSets[portraits].first < row.first; ++portraits)
            IdTableFillPortraits(table, kIdPortraitSets[portraits]);
        IdTableFillRow(table, row);
    }
    // Catches sets that begin after the last row. With the present data none are left, as the last
    // row is at 452 and the last set at 202.
    for (; portraits < portraitSets; ++portraits) IdTableFillPortraits(table, kIdPortraitSets[portraits]);
}
}  // namespace

// Rebuilds the table from nothing, so it can be called again. Without a scene the table still gets
// its full size, with -1 throughout, and reading it by fixed index stays within bounds.
void MapRecords::FillMapIdTable() {
    // The entries below are appended, so without this a second call would make the table 500
    // entries longer.
    MapIdTable.Clear();
    for (int32_t k = 0; k < kIdTableSize; ++k) MapIdTable.Add(-1);
    if (g_pScene) IdTableFill(MapIdTable);
}

namespace {
// Shows the visitors the table's entries, registering nothing.
void IdTableVisit(const MapIdPictureVisitor* pictures, const MapIdTextVisitor* texts) {
    // The walk writes by index here too, so the scratch table needs the same size as the real one.
    TArray<int32_t> table;
    for (int32_t k = 0; k < kIdTableSize; ++k) table.Add(-1);
    // Both pointers are set, the null one included, so that just the chosen kind is reported.
    g_idTableVisitor = pictures;
    g_idTextVisitor = texts;
    IdTableFill(table);
    // The pointers refer to the caller's visitors and must not outlast the visit: left set, they
    // would make a later FillMapIdTable call an old visitor and store -1 everywhere.
    g_idTableVisitor = nullptr;
    g_idTextVisitor = nullptr;
}
}  // namespace

// Calls the visitor with path and frame count in index order, and needs no scene. The visitor must
// not start another visit itself, because the inner one clears the shared pointers on its way out
// and the outer walk would go on as a registration.
void ForEachMapIdPicture(const MapIdPictureVisitor& visit) { IdTableVisit(&visit, nullptr); }

// Works as the picture visit does, with key and section, and the same rule against nested visits.
void ForEachMapIdText(const MapIdTextVisitor& visit) { IdTableVisit(nullptr, &visit); }
