#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/tarray.h"

class CBuildingDesc;
class C_FloatKey;
class C_VectorKey;
class CUnitDesc;
class CMap;
class cPNGImage;
struct MapGrid;

// The demo data generator. Each writer makes the files of one area below the run folder and
// returns false (after printing why) when a file could not be written.
namespace datagen {

struct Context {
    std::string runDir;  // the game's current folder: game.ini and data/ live here
};

bool WriteTextFile(const std::string& path, const std::string& text);
// A UTF-16 little-endian text with the byte-order mark, as the translation file is stored.
bool WriteUtf16TextFile(const std::string& path, const std::u16string& text);
bool MakeFolders(const std::string& path);
// Both files exist and hold the same bytes.
bool SameFileBytes(const std::string& a, const std::string& b);

// The generator's run: the run folder as an absolute path; the folder beside it the set is made
// in (emptied first, "" when it cannot be made); that folder dropped after a failure (returns the
// exit code 1), or its entries moved into the run folder, each replacing the one of its name.
std::string StagingTarget(const std::string& runFolder);
std::string StagingFolder(const std::string& runDir);
int DropStaging(const std::string& staging, const std::string& runDir);
bool MoveStagingIn(const std::string& staging, const std::string& runDir);

bool WriteGameIni(const Context& ctx);
bool WriteTranslationIni(const Context& ctx);
// The pictures of texture loading: the letterbox frame and a sample of every picture kind.
bool WritePictures(const Context& ctx);
// "data\start_save.dat" and "data\start_save_achiv.dat", written by the world's save code from the
// start level built over the description lists the world holds; read back with the game's reader.
bool WriteStartSaves(const Context& ctx);
// The interface fonts with their metrics files.
bool WriteFonts(const Context& ctx);
// The window layout of the options controls with its pictures, and the profile name field's pictures.
bool WriteUiLayouts(const Context& ctx);
// The sound scripts (data\sound.ini, data\music.ini, data/snd/music.ini) and their audio files.
bool WriteSounds(const Context& ctx);
// The particle files of data/effect and the pictures they draw.
bool WriteParticleFiles(const Context& ctx);
// The tutorial tips (data/tips.ini) and the drawn cursor's kinds (data\mouse_cursor.ini) with pictures.
bool WriteTipsAndCursor(const Context& ctx);
// "data/map.ini": the size of the grid and of its cells.
bool WriteMapIni(const Context& ctx);
// The demo grid: 23 columns by 64 rows of 88 x 44-pixel diamonds, each cut into 5 x 5 sub-cells.
inline constexpr int kDemoMapWidth = 23, kDemoMapHeight = 64;
inline constexpr int kDemoCellWidth = 88, kDemoCellHeight = 44, kDemoInnerCount = 5;
// The start level on the demo map, over the description lists the world holds: every terrain,
// zones, roads, forests, the fixed buildings, stocks, mana and the first quest started.
void FillStartLevel(CMap& map);
// Lays out the demo grid's blank cells in the world.
void LayOutDemoGrid(CMap& map);
// The demo level's terrain, roads and buildings on a laid-out grid; buildings of kinds the world
// does not have are left out.
void FillDemoMap(CMap& map);
// The comics "data\comics\1.anm" to "4.anm" and "child.anm", written through the game's animation
// writer, with their pictures, the victory page's pictures and the big three-part button.
bool WriteComics(const Context& ctx);
// The hint, tip, separator and spotlight picture sets, the pointing arrow and the tip figure.
bool WriteHintPictures(const Context& ctx);
// The lightning and meteor frames, the volcano's glow and the science place card.
bool WriteEffectPictures(const Context& ctx);
// "data\font_list.csv" and "data\tex_fast_load.dat".
bool WriteResourceLists(const Context& ctx);
// "data\description.dat" through the world's writer, with the pictures its records name, read back
// with the game's reader; the start saves are written from the same world.
bool WriteDescriptions(const Context& ctx);
// Self-checks of the description records, run after the writers: each prints a line naming the
// index or id that breaks a rule and returns false. The building kinds at the indexes the rules
// name; the fixed resource, science, quest, achievement, villager and found-object records; the
// counted lists within what their counts can hold.
bool CheckBuildingKinds(const Context& ctx);
bool CheckRecordIds(const Context& ctx);
// The story from the first quest to the last, read back (check_story.cpp).
bool CheckStory(const Context& ctx);
bool CheckRecordCounts(const Context& ctx);
// The translation sections of the description records' keys.
std::u16string DescriptionTexts();
// The name a science of the description file is shown by; empty for an id it does not hold.
std::u16string ScienceTitle(int32_t id);
// Section "UnitName": the counts and keys of the men's and women's first names and the surnames.
std::u16string UnitNameTexts();
// The start save's villagers, registered with the world: builders and workers in several jobs
// and actions, some walking a path, some carrying goods.
void AddDemoVillagers(CMap& map);
// The start level's finished work places of every type code villagers work at that it lacks, an
// altar and a great altar on the temple ground and a well beside water, each on free open land.
void AddStartWorkPlaces(CMap& map);
// The demo's quests and achievements, in description-file order, appended to the world's lists.
void FillDemoQuests(CMap& map);
// The speaker animation of a giver's quest pages (quest_records.cpp).
const char* QuestSpeakerAnimation(int32_t giver);
// The quest that asks for the sleeping stone, and the cell of the rubble at the stone's foot that
// the start level lays there. The stone wakes once that quest is taken and the rubble cleared
// (building_kinds.cpp), so that waking it is the player's doing.
inline constexpr int32_t kDemoObeliskQuest = 160;
inline constexpr int32_t kDemoObeliskRubbleCol = 9, kDemoObeliskRubbleRow = 23;
void FillDemoAchievements(CMap& map);
// The "Achiv" and "QuestText" sections, and the Object texts of the achievements' rewards (lines
// for the Object section).
std::u16string QuestAchievementTexts();
std::u16string QuestObjectTexts();
// The quest pages' speaking figures, the achievement picture and the reward pictures.
bool WriteQuestRecordFiles(const Context& ctx);
// The tree kinds' pictures with their masks, the five bird pictures, "data\Caustics11.jpg" and the
// two water-wave animations.
bool WriteScenery(const Context& ctx);

// The HUD's pictures with their masks.
bool WriteHudPictures(const Context& ctx);
// The HUD's texts: those of section "GlobalText", and the sections of their own.
std::u16string HudGlobalTexts();
std::u16string HudSectionTexts();
// The logo splashes, the start-up loader, the title screen's background, the exit confirmation and
// the exit splash: "data/logo.ini", "data/load.ini", "data/menu_main_exit.ini",
// "data/exit_splash.ini" and their pictures.
bool WriteFrontendScreens(const Context& ctx);
struct Canvas;
// A coast at dusk, edge to edge.
Canvas DrawDuskScenery(int32_t w, int32_t h);

// The title screen with its scenery and letters, the level loader and the pause menu:
// "data/main.ini", "data/letters_set01.ini", "data/letters_set02.ini", "data/load_game.ini",
// "data/menu_game.ini" and their pictures.
bool WriteTitleScreens(const Context& ctx);
// The section of a button in the options screen's look (three pieces per state), labelled by the
// text key.
std::string FrontendButton(const char* section, int32_t x, int32_t y, const char* text, int32_t width = 160);

// The help pages, the artifacts screen and the achievements screen: "data/help.ini",
// "data\artifact.ini", "data\achive.ini" and their pictures.
bool WriteHelpArtifactScreens(const Context& ctx);
// The shared texts of those screens (lines before the translation file's first section).
std::u16string HelpArtifactSharedTexts();
// The "Object" texts of the eleven artifacts ("<key>_NAME" where `named` lacks the key,
// "<key>_DESC_BIG") and of a locked artifact.
std::u16string ArtifactObjectTexts(const char* const* named, int32_t namedCount);
// The artifacts a new player owns from the start (the README names three), and their adding to
// the world's lists, as the start save and the start progress file hold them.
inline constexpr const char* kDemoStartArtifacts[] = {"OBJECT_DIADEM", "OBJECT_FLASK", "OBJECT_ARTEFACT_1"};
void AddStartArtifacts(CMap& map);

// The black swamp is wet down to this row of its quest's area. The area's last row borders the far
// zone, whose cloud reaches over it: it is firm ground, so that no wet cell the quest asks the
// player to drain lies under that cloud.
inline constexpr int32_t kDemoSwampWetLastRow = 49;

// The pictures over a cell's ground: the wood-road, stone-road and reed tiles and the gold stone.
bool WriteCellPictures(const Context& ctx);

// The 140 building kinds and the villager kinds of the description file, made with the game's
// records (building_kinds.cpp, villager_kinds.cpp). The sleeping stone (an obelisk) is kind 43.
inline constexpr int32_t kDemoObeliskKind = 43;
// The village's own junk: its piles count as junk cleared for the quests, as the piles the rules
// keep for themselves (110 to 120) do not.
inline constexpr int32_t kDemoVillageJunkKind = 108;
// The old altar, crumbled on the temple ground: a ruin of a type code no rule tests (no shop tab,
// no workers, no mana) among the kinds whose removal from temple ground leaves the temple quest's
// pile. The start map stands one at (20, 19); quest 103 names it as the building it marks.
inline constexpr int32_t kDemoOldAltarKind = 49;
inline constexpr int32_t kDemoRuinType = 25;
inline constexpr int32_t kDemoOldAltarCol = 20, kDemoOldAltarRow = 19;
// The lodge: the one type code whose buildings give the village room for more villagers.
inline constexpr int32_t kDemoLodgeType = 14;
void MakeBuildingKinds(TArray<CBuildingDesc*>& kinds);
void MakeVillagerKinds(TArray<CUnitDesc*>& kinds);
// Sections "BuildingText" and "BuildingType", and the found-object lines of the reward kinds.
std::u16string BuildingKindTexts();
std::u16string BuildingRewardObjectTexts();
// The building and villager pictures those kinds name, with their masks.
bool WriteSettlementPictures(const Context& ctx);

// The building shop's own pictures: background, card frames, tabs and tab icons, buy buttons
// and marks.
bool WriteShopWindow(const Context& ctx);
// The shop's lines of section "ShopMenu", its lines of "GlobalText", and the section "Unit" it
// reads.
std::u16string ShopMenuTexts();
std::u16string ShopGlobalTexts();
std::u16string ShopSectionTexts();
// The information panels' lines of "GlobalText", and section "UnitAction" (panel_texts.cpp).
std::u16string PanelGlobalTexts();
std::u16string PanelSectionTexts();

// The profile screen, its delete confirmation and the more-games screen with their layouts and
// pictures, and the advert window's more-games button.
bool WriteProfileAndMoreScreens(const Context& ctx);
// The science tree's and the market's pictures with the window pieces they share.
bool WriteScienceMarketMenus(const Context& ctx);
// Section "Menu" of the translation file.
std::u16string MenuSectionTexts();

// "data\back.png", the ground of the start level's cells over the camera's range with its sea
// translucent, and the sea strips "data\tile1.jpg" and "data\tile2.jpg" under it (map_picture.cpp).
bool WriteMapPicture(const Context& ctx);
// The start level built in the world over the description file just written, and the world and
// scene emptied again.
bool BuildDemoWorld(const Context& ctx);
void ClearDemoWorld();
// The map picture has the camera's size and shows each cell's terrain at the cell's centre.
bool CheckMapPicture(const Context& ctx);
// Every building picture the description file names exists and stands on its kind's plot.
bool CheckBuildingPictures(const Context& ctx);
// A picture read with the game's reader as blue, green, red and alpha bytes, rows top first.
std::vector<uint8_t> ReadBackPicture(const cPNGImage& png);

// The map view's hand target sign, the road-quest flags and the quest clock tile.
bool WriteWorldViewPictures(const Context& ctx);
// The signs, badges, bubbles and flames drawn on buildings (building_signs.cpp).
bool WriteBuildingSigns(const Context& ctx);
// The sea port's ship at anchor and under sail, six rocking frames each (art_ship.cpp).
bool WriteShipPictures(const Context& ctx);
// The labels of the map's objects and terrains (lines for the "MapObject" section), and the
// sections "Progress" and "QuestMenu".
std::u16string WorldViewMapObjectTexts();
std::u16string WorldViewTexts();

// The id table's texts no screen's writer holds: lines of "GlobalText", "Object" and "Menu".
std::u16string IdTableGlobalTexts();
std::u16string IdTableObjectTexts();
std::u16string IdTableMenuTexts();
// Every picture of the world's interface id table that no writer before it drew.
bool WriteIdTablePictures(const Context& ctx);

// "data/arrow.cur" and "data/kinhold.ico": a cursor file and an icon file for the window.
bool WriteCursorAndIcon(const Context& ctx);

// The start save read back: every fixed cell the rules name has its ground, its walkability and
// its building; prints a line per cell that has not (check_map_cells.cpp).
bool CheckMapCells(const Context& ctx);
// The start save read back: no road piece meets other road (or a stone piece other stone road)
// only at its corners, where no road link runs; prints a line per piece (check_start_roads.cpp).
// The faults of a grid, one line each.
bool CheckStartRoads(const Context& ctx);
std::vector<std::string> CornerOnlyRoadFaults(const MapGrid& grid);
// The start level's fires, disaster switches, mana maximum against the hand's prices on its
// buildings, and the start artifacts in the start save and progress file (check_start_state.cpp).
bool CheckStartState(const Context& ctx);
// The start save read back for what it opens: HUD buttons of the finished schools and markets,
// the schools' teachers, a science tree climbable from the start, a price for every kind the
// market sells; prints a line per fault (check_start_unlocks.cpp). The faults of a world already
// read, through g_pMap, one line each.
bool CheckStartUnlocks(const Context& ctx);
std::vector<std::string> StartUnlockFaults(CMap& map);
// The start save read back for its economy: the staffed buildings' flows give the village more
// wood and stone every cycle; prints a line for each that does not grow (check_start_economy.cpp).
bool CheckStartEconomy(const Context& ctx);
// What the world's staffed, sound buildings add to the stock of the kind each production cycle.
int32_t StartCycleBalance(const CMap& map, int32_t kind);

// The science researched window's research animations, panel pictures and check box, the quest
// windows' frame, underlay, small buttons and the givers' normal portraits.
bool WriteQuestWindows(const Context& ctx);
// The quest givers by text number: the name in their portraits' files and their title.
inline constexpr int32_t kQuestGiverCount = 14;
extern const char* const kQuestGiverFiles[kQuestGiverCount];
extern const char16_t* const kQuestGiverNames[kQuestGiverCount];
// "<the giver> <verb><rest>", the verb as one or many givers say it ("The farmers have a task...").
std::u16string QuestGiverSentence(int32_t giver, const char16_t* verbOne, const char16_t* verbMany,
                                  const char16_t* rest);
// A giver's portrait: the plain face (mood 0), smiling (1) or angry (-1).
Canvas GiverPortrait(int32_t giver, int32_t mood);
// Keys of ".anm" tracks at a time.
C_FloatKey* AnmFloatKey(float t, float v);
C_VectorKey* AnmVectorKey(float t, float x, float y);
// The completed, time-out and trade windows' portraits, panel and arrival animations.
bool WriteQuestEndWindows(const Context& ctx);
// Section "QuestStartMenu"; the lines of section "QuestMenu" the quest windows read (no header);
// the science researched window's lines of section "Menu" (no header).
std::u16string QuestStartMenuTexts();
std::u16string QuestMenuLines();
std::u16string ScienceDoneMenuLines();
// Sections "QuestDoneMenu" and "QuestEndTimeMenu"; the trade arrival window's lines of "Menu".
std::u16string QuestEndMenuTexts();
std::u16string TradeDoneMenuLines();

// The tutorial's chain of tips (sections appended to "data/tips.ini"), their lines of section
// "TipText", the cursor's section "MouseText" and "data\resource\icon_mana.png" (tutorial_tips.cpp).
std::string TutorialTipsIni();
std::u16string TutorialTipTexts();
std::u16string MouseTexts();
bool WriteManaIcon(const Context& ctx);

// Every PNG below the run folder's data folder, sorted by name: its name as the game spells it
// ("data\\..."), its path on disk, and the name and path of the mask the scene looks for beside it.
struct DataPicture {
    std::string name, disk, mask, maskDisk;
};
std::vector<DataPicture> ListDataPictures(const Context& ctx);
// The size a PNG file's header gives; false when the file is no PNG.
bool PngSize(const std::string& path, int32_t* width, int32_t* height);
// "data\mask_list.csv" listing the mask beside every PNG, making the masks a writer left out
// (mask_list.cpp). Runs after every picture is written.
bool WriteMaskList(const Context& ctx);

// The current folder set to a run folder for the game's readers, which resolve data names below
// it, and back (with the ini cache emptied) when the scope ends.
class RunFolderScope {
public:
    explicit RunFolderScope(const std::string& dir);
    ~RunFolderScope();
    RunFolderScope(const RunFolderScope&) = delete;
    RunFolderScope& operator=(const RunFolderScope&) = delete;
    bool Entered() const { return entered_; }

private:
    std::string previous_;
    bool entered_ = false;
};
// A file's bytes ("" when it cannot be read); whether a data name (below the current folder, any
// slash and case) names a file on disk.
std::string ReadWholeFile(const std::string& path);
bool DataFileExists(const std::string& name);
// A data name's bytes read through the game's file layer ("" when missing).
std::string DataFileBytes(const std::string& name);

// The run folder's "data\\description.dat" read into the world by the game's reader (false, with
// a line, when it cannot be opened), the records' pictures and texts registered with the scene;
// and the world and the scene emptied again (check_support.cpp).
bool ReadWorldBack(const Context& ctx);
void ForgetWorldBack();
// Reads a written file into the world with the world's own reader for it; a line when it cannot
// be opened (check_support.cpp).
enum class WorldFile { kDescriptions, kLevel, kProgress };
bool ReadWorldFile(const std::string& path, WorldFile what);
// The run folder's description file and start save read into the world (the cells' trees without
// their pictures), every fault `faults` finds there printed as a line after the save's name, and
// the world and the scene emptied again; false when a file cannot be read or a fault is found
// (check_support.cpp).
using StartSaveFaults = std::vector<std::string> (*)(CMap& map);
bool CheckStartSave(const Context& ctx, StartSaveFaults faults);

// Self-checks of the written set, run after the writers (check_*.cpp): each reads the files back
// with the game's own readers and prints a line naming the file, id or key of every fault.
// The binary files written and read back by the game's code hold the same bytes.
bool CheckBinaryFiles(const Context& ctx);
// Every picture and text of the world's id table exists.
bool CheckIdTable(const Context& ctx);
// Every PNG has its mask, of the picture's size, listed in "data\mask_list.csv"; no folder name
// holds a dot (the scene cuts a picture's name at its first dot to find the mask).
bool CheckMasks(const Context& ctx);
// Every sound the code, the building kinds, the animations and the window layouts play has its
// section in "data\sound.ini" or "data\music.ini", and each section's file exists.
bool CheckSounds(const Context& ctx);
// Every tip the code, the quests and the tips themselves start has its section and its text;
// every cursor kind the code asks for has its section and picture.
bool CheckTipsAndCursor(const Context& ctx);
// No key of the translation file is in two sections.
bool CheckTextKeys(const Context& ctx);

}  // namespace datagen
