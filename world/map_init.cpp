// The world's start-up: fonts, villager names, the fixed text tables, the grid from
// "data/map.ini", the interface pictures, the HUD, the description file and the start save, then
// the state of a new game; and the grid's resize.
#include <cstdio>
#include <utility>

#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_text_tables.h"
#include "world/records/achivment_desc.h"
#include "world/records/science.h"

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
constexpr const char* kInitTranslation = "data\\translation.ini";
constexpr const char* kInitWorkerPicture = "data\\worker_m_idle1_ne.png";
constexpr int32_t kInitFoodSeed = 456209;
// Sciences every new game and every level starts with fully researched, in this order.
constexpr int32_t kInitStartSciences[] = {2, 1, 3, 4, 26};

constexpr const char* kInitHintButtonFiles[kHintButtonPictureCount] = {
    "data\\interface\\add_men.png",      "data\\interface\\add_men_dis.png",   "data\\interface\\Men_extr.png",
    "data\\interface\\Men_extr_dis.png", "data\\interface\\house_upgrade.png", "data\\interface\\house_upgrade_dis.png",
    "data\\interface\\fire_alarm.png",
};

// One villager name list: n from the count key, then the keys "<prefix>%02i" from 01.
void InitLoadNameList(TArray<int32_t>& list, const char* countKey, const char* prefix) {
    list.Clear();
    const int32_t n = iniGetInt(kInitTranslation, "UnitName", countKey, 0);
    for (int32_t i = 1; i <= n; ++i) {
        char key[48];
        std::snprintf(key, sizeof key, "%s%02i", prefix, i);
        list.Add(g_pScene ? g_pScene->FindText(key, "UnitName", 1) : -1);
    }
}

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

void CMap::LoadUnitNames() {
    InitLoadNameList(UnitReg.ManNames, "MAN_NAME_COUNT", "MAN_NAME_");
    InitLoadNameList(UnitReg.WomanNames, "WOMAN_NAME_COUNT", "WOMAN_NAME_");
    InitLoadNameList(UnitReg.Surnames, "SURNAME_COUNT", "SURNAME_");
}

void CMap::SetUnitFootOffset() {
    UnitReg.UnitFootOffset = 13.0f;
    const TextureRecord* worker = g_pScene ? g_pScene->GetTextureImageByName(kInitWorkerPicture) : nullptr;
    if (worker && worker->height > 0) UnitReg.UnitFootOffset = static_cast<float>(worker->height) * 13.0f / 74.0f;
}

void CMap::Init() {
    Reset();
    Clear();
    Fonts.DiaryFont = InitFindFont("data\\font\\font_dairy.png");
    Fonts.TipsFont = InitFindFont("data\\hint\\font_tips.png");
    Fonts.TipsBigFont = InitFindFont("data\\hint\\font_tips_big.png");
    Fonts.ShopFont = InitFindFont("data\\font\\font_shop.png");
    Fonts.MenuFont = InitFindFont("data\\font\\font_menu.png");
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

    LoadUnitNames();
    if (g_pScene) HintArea.SetHintArea(g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight());
    InitResolveTextTables();
    g_randomSeed = SeedFromClock(timeNow());
    g_randomSeed2 = g_randomSeed3 = kInitFoodSeed;

    Grid.SetUpGrid();
    Grid.DeleteCells();
    delete[] PassGrids.InnerPassGrid;
    PassGrids.InnerPassGrid = new uint8_t[static_cast<size_t>(Grid.InnerCount * Grid.InnerCount)]();
    SetUnitFootOffset();

    InitRegisterPictures(*this);
    FillMapIdTable();
    if (CMapControlsHooks* controls = Controls()) controls->RebuildHud();

    const bool described = InitReadDataFile(kInitDescriptionFile, [this](int32_t h) { LoadDescriptions(h); });
    if (!described) diagWarning("%s cannot be opened; the world has no descriptions", kInitDescriptionFile);
    Grid.DeleteCells();
    for (int32_t row = 0; row < Grid.MapHeight; ++row)
        for (int32_t col = 0; col < Grid.MapWidth; ++col) Grid.Cells.Add(new CMapEllement(col, row));
    if (!InitReadDataFile(kInitStartSave, [this](int32_t h) { LoadState(h); }))
        diagWarning("%s cannot be opened; the world starts on a blank grid", kInitStartSave);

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
    GrantStartSciences();
    PassGrids.PassabilityDirty = 1;
    Upkeep.FarCellTime = 0.0f;
    Grid.CloudLayerDirty = 1;
    Upkeep.SpreadTimer = 1.0f;
}

void CMap::GrantStartSciences() {
    for (int32_t id : kInitStartSciences)
        if (CScience* science = Research.FindScience(id)) science->Progress = science->PointsCost;
}

void CMap::Resize(int32_t w, int32_t h) {
    if ((w == Grid.MapWidth && h == Grid.MapHeight) || w < 1 || h < 1) return;
    TArray<CMapEllement*> cells;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col) {
            CMapEllement* kept = col < Grid.MapWidth && row < Grid.MapHeight ? Grid.GetEllement(col, row) : nullptr;
            cells.Add(kept ? kept : new CMapEllement(col, row));
        }
    for (int32_t k = 0; k < Grid.Cells.count && Grid.MapWidth > 0; ++k)
        if (k % Grid.MapWidth >= w || k / Grid.MapWidth >= h) delete Grid.Cells[k];
    Grid.Cells = std::move(cells);
    Grid.VisibleCells.Clear();
    PassGrids.PassabilityDirty = 1;
    Grid.CloudLayerDirty = 1;
    Grid.MapWidth = w;
    Grid.MapHeight = h;
}
