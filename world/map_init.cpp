// The world's start-up: fonts, villager names, the fixed text tables, the grid from
// "data/map.ini", the interface pictures, the HUD, the description file and the start save, then
// the state of a new game, with the player told when any of that data is at fault; and the grid's
// resize.
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/platform/window.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/map_ellement.h"
#include "world/map_setup.h"
#include "world/map_text_tables.h"
#include "world/records/achivment_desc.h"
#include "world/records/science.h"
#include "world/tips/tutorial_progress.h"

int32_t UnitNoWorkPlaceTexts[kUnitNoWorkPlaceTextCount] = {-1, -1};
int32_t BuildingWorkerTexts[kBuildingWorkerTextCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t UnitActionTexts[kUnitActionTextCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t HintButtonPictures[kHintButtonPictureCount] = {-1, -1, -1, -1, -1, -1, -1};
int32_t FirePicture = -1;

namespace {
constexpr const char* kInitDescriptionFile = "data\\description.dat";
constexpr const char* kInitStartSave = "data\\start_save.dat";
constexpr const char* kInitMapFile = "data\\map.ini";
constexpr int32_t kInitFoodSeed = 456209;
// The files read through the pack that the level's state is built from: the grid, the texts (the
// villagers' names among them) and the tutorial's tips.
constexpr const char* kInitPackedLevelFiles[] = {kInitMapFile, "data\\tips.ini", "data\\translation.ini"};

constexpr const char* kInitHintButtonFiles[kHintButtonPictureCount] = {
    "data\\interface\\add_men.png",      "data\\interface\\add_men_dis.png",   "data\\interface\\Men_extr.png",
    "data\\interface\\Men_extr_dis.png", "data\\interface\\house_upgrade.png", "data\\interface\\house_upgrade_dis.png",
    "data\\interface\\fire_alarm.png",
};

void InitResolveTextTables() {
    if (!g_pScene) return;
    char key[48];
    for (int32_t i = 0; i < kUnitNoWorkPlaceTextCount; ++i) {
        std::snprintf(key, sizeof key, "UNIT_NO_WORK_PLACE_%02d", i);
        UnitNoWorkPlaceTexts[i] = g_pScene->FindText(key, "GlobalText", 1);
    }
    for (int32_t i = 0; i < kBuildingWorkerTextCount; ++i) {
        std::snprintf(key, sizeof key, i < 5 ? "BUILDING_NO_UNIT_%02d" : "BUILDING_ASSIGN_UNIT_%02d", i % 5);
        BuildingWorkerTexts[i] = g_pScene->FindText(key, "GlobalText", 1);
    }
    for (int32_t i = 0; i < kUnitActionTextCount; ++i) {
        std::snprintf(key, sizeof key, "UNIT_ACTION_%02d", i);
        UnitActionTexts[i] = g_pScene->FindText(key, "UnitAction", 1);
    }
}

void InitRegisterPictures(CMap& map) {
    if (!g_pScene) return;
    map.HintPictures.Register();
    for (int32_t i = 0; i < kHintButtonPictureCount; ++i)
        HintButtonPictures[i] = g_pScene->FindOrAddTexture(kInitHintButtonFiles[i], 1);
    MeteorPicture = g_pScene->FindOrAddTexture("data\\effect\\meteor.png", 8);
    LightningPicture = g_pScene->FindOrAddTexture("data\\effect\\lightning.png", 3);
    FirePicture = g_pScene->FindOrAddTexture("data\\fire.png", 15);
}

// Marks the pack archive at fault when it does not open or read to its end, or when it lacks a
// file the level needs that no disk file stands in for: the archive holds no count of its records,
// so one cut exactly between two records shows only in the files it no longer has. True when the
// archive is at fault.
bool InitCheckPack() {
    if (!g_pScene) return false;
    if (const char* damaged = packDamagedArchive(); *damaged) {
        g_pScene->MarkGameDataFault(damaged);
        return true;
    }
    const char* pack = packOpenArchive();
    if (!*pack) return false;
    std::string lacking;
    for (const char* file : kInitPackedLevelFiles)
        if (!fileExists(file)) lacking += (lacking.empty() ? "" : ", ") + std::string(file);
    if (!lacking.empty()) g_pScene->MarkGameDataFault((std::string(pack) + " (without " + lacking + ")").c_str());
    return !lacking.empty();
}

int32_t InitFindFont(const char* file) { return g_pScene ? g_pScene->FindFont(file) : -1; }

// Reads a data file of the program's folder through the reader; false when it cannot be opened.
template <typename Read>
bool InitReadDataFile(const char* file, Read read) {
    if (!g_pScene) return false;
    const int32_t handle = g_pScene->OpenFile(file, 1, 0);
    if (handle <= 0) return false;
    read(handle);
    g_pScene->CloseFile(handle);
    return true;
}
}  // namespace

void CMap::Init() {
    Reset();
    Clear();
    // Data that does not read whole is the game's fault, never the player's: the scene then leaves
    // the players' saves as they are. Every file the level is built from counts: the grid, the
    // pack archive the data comes from, the description file, the start save, and the tips of the
    // tutorial that a save can be in the middle of.
    if (g_pScene) g_pScene->ClearGameDataFault();
    const bool packAtFault = InitCheckPack();
    Fonts.DiaryFont = InitFindFont("data\\font\\font_dairy.png");
    Fonts.TipsFont = InitFindFont("data\\hint\\font_tips.png");
    Fonts.TipsBigFont = InitFindFont("data\\hint\\font_tips_big.png");
    Fonts.ShopFont = InitFindFont("data\\font\\font_shop.png");
    Fonts.MenuFont = InitFindFont("data\\font\\font_menu.png");
    Fonts.TipTextFont = InitFindFont("data\\hint\\font_tips_text.png");
    // The rising texts, the cards and the resource rows of the effects write in the interface font,
    // the tips font that the font list holds at entry 1.
    Fonts.MainTextFont = Fonts.ResourceFont = Fonts.TipsFont;

    Tips.ScienceTipTimer = Tips.ResourceTipTimer = Tips.ManaTipTimer = 10.0f;
    Economy.Kind8Discovered = 0;
    Upkeep.Terrain15SiteCounting = Upkeep.Terrain15SiteCount = 0;
    Economy.SpeedBonus = 1.0f;
    Economy.StorageBonus = 0.0f;
    Economy.ScienceCapacity = 0;
    Economy.ResourceCapacity = 50;
    Economy.UnitCapacity = 5;

    UnitReg.LoadUnitNames();
    if (g_pScene) HintArea.SetHintArea(g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight());
    InitResolveTextTables();
    g_randomSeed = SeedFromClock(timeNow());
    g_randomSeed2 = g_randomSeed3 = kInitFoodSeed;

    // A map file the faulty pack should have held is the pack's fault, named with it.
    if (!Grid.SetUpGrid() && g_pScene && !(packAtFault && !fileExists(kInitMapFile)))
        g_pScene->MarkGameDataFault(kInitMapFile);
    Grid.DeleteCells();
    delete[] PassGrids.InnerPassGrid;
    PassGrids.InnerPassGrid = new uint8_t[static_cast<size_t>(Grid.InnerCount * Grid.InnerCount)]();
    UnitReg.SetUnitFootOffset();

    InitRegisterPictures(*this);
    Records.FillMapIdTable();
    if (CMapControlsHooks* controls = Controls()) controls->RebuildHud();

    bool described = false;
    const bool descriptionOpened = InitReadDataFile(kInitDescriptionFile, [this, &described](int32_t h) {
        described = LoadDescriptions(*this, h) != 0 && g_pScene->ReadWhole(h);
    });
    if (!descriptionOpened) diagWarning("%s cannot be opened; the world has no descriptions", kInitDescriptionFile);
    if (!described && g_pScene) g_pScene->MarkGameDataFault(kInitDescriptionFile);
    Grid.DeleteCells();
    for (int32_t row = 0; row < Grid.MapHeight; ++row)
        for (int32_t col = 0; col < Grid.MapWidth; ++col) Grid.Cells.Add(new CMapEllement(col, row));
    bool whole = false;
    const bool startOpened = InitReadDataFile(kInitStartSave, [this, &whole](int32_t h) {
        LoadState(h);
        whole = g_pScene->ReadWhole(h);
    });
    if (!startOpened) diagWarning("%s cannot be opened; the world starts on a blank grid", kInitStartSave);
    // Without whole descriptions the start save cannot be read whole, whatever it holds: only the
    // description file is at fault then, unless the start save is missing too.
    if (!whole && g_pScene && (described || !startOpened)) g_pScene->MarkGameDataFault(kInitStartSave);
    if (whole) ManaBar.StartManaMaxBase = ManaBar.ManaMaxBase;
    // Tips the faulty pack should have held are the pack's fault too, named with it.
    if (!TutorialTipsWhole() && g_pScene && !(packAtFault && !fileExists(kTutorialTipsFile)))
        g_pScene->MarkGameDataFault(kTutorialTipsFile);

    Stats.ArtifactCount = Stats.ResearchedBeyondFive = Stats.BuiltBuildingCount = Stats.RoadCellCount =
        Stats.RevoltActive = 0;
    Stats.AchievementsDoneCount = 0;
    Stats.SwampCellCount = Stats.Terrain14CellCount = Stats.UnresearchedCount = 1;
    for (int32_t k = 0; k < Records.Achievements.count; ++k)
        if (Records.Achievements[k]) {
            Records.Achievements[k]->IsMet = 0;
            Records.Achievements[k]->IsActive = Records.Achievements[k]->InitiallyActive;
        }
    for (int32_t k = 0; k < Research.Sciences.count; ++k)
        if (Research.Sciences[k]) Research.Sciences[k]->Progress = 0;
    Research.GrantStartSciences();
    PassGrids.PassabilityDirty = 1;
    Upkeep.FarCellTime = 0.0f;
    Grid.CloudLayerDirty = 1;
    Upkeep.SpreadTimer = 1.0f;
    if (g_pScene) g_pScene->TellGameDataFaultAtStart();
}

void Resize(CMap& map, int32_t w, int32_t h) {
    if ((w == map.Grid.MapWidth && h == map.Grid.MapHeight) || w < 1 || h < 1) return;
    TArray<CMapEllement*> cells;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col) {
            CMapEllement* kept =
                col < map.Grid.MapWidth && row < map.Grid.MapHeight ? map.Grid.GetEllement(col, row) : nullptr;
            cells.Add(kept ? kept : new CMapEllement(col, row));
        }
    for (int32_t k = 0; k < map.Grid.Cells.count && map.Grid.MapWidth > 0; ++k)
        if (k % map.Grid.MapWidth >= w || k / map.Grid.MapWidth >= h) delete map.Grid.Cells[k];
    map.Grid.Cells = std::move(cells);
    map.Grid.VisibleCells.Clear();
    map.PassGrids.PassabilityDirty = 1;
    map.Grid.CloudLayerDirty = 1;
    map.Grid.MapWidth = w;
    map.Grid.MapHeight = h;
}
