// The level loader's stages: the first whose limit lies above the progress runs. The villager
// and building stages take one object per stage (the loader runs as many stages in a frame as its
// budget allows), so the first frames of play do not stall on pictures; after the last object each sweeps the whole
// list once (pictures already loaded cost little) and lands exactly on its limit.
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "menus/frontend/level_loading.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_units.h"

namespace {

constexpr const char* kOpeningComics = "data\\comics\\1.anm";

CUnitActionDesc* LevelUnitAction(const CUnitDesc* desc, int32_t index) {
    return index >= 0 && index < desc->Actions.Count() ? desc->Actions[index] : nullptr;
}

// The pictures of the villager's current action and of its second one.
void PreloadLevelUnit(MapUnits& units, const CUnit* unit) {
    if (!unit) return;
    const int32_t descIndex = unit->DescIndex;
    if (descIndex < 0 || descIndex >= units.UnitDescs.Count() || !units.UnitDescs[descIndex]) return;
    const CUnitDesc* desc = units.UnitDescs[descIndex];
    if (CUnitActionDesc* action = LevelUnitAction(desc, Code(unit->Action))) action->PreloadSprites();
    if (CUnitActionDesc* action = LevelUnitAction(desc, unit->OverlayAction)) action->PreloadSprites();
}

void PreloadLevelBuilding(MapBuildings& buildings, const CBuilding* building) {
    if (!building) return;
    const int32_t descIndex = building->DescIndex;
    if (descIndex < 0 || descIndex >= buildings.BuildingDescs.Count() || !buildings.BuildingDescs[descIndex]) return;
    buildings.BuildingDescs[descIndex]->PreloadSprites();
}

// One object of n per call, from `first` up to `last`: the index the progress points at, then the
// whole list once after the last object, landing exactly on `last`.
template <typename PreloadOne>
void PreloadLevelStage(float* progress, float first, float last, int32_t n, PreloadOne preload) {
    const float step = (last - first) / static_cast<float>(n > 1 ? n : 1);
    const int32_t i = static_cast<int32_t>((*progress - first) / step);
    if (i >= 0 && i < n) preload(i);
    *progress += step;
    if (i + 1 >= n) {
        for (int32_t k = 0; k < n; ++k) preload(k);
        *progress = last;
    }
}

}  // namespace

void UILevelLoading::StartGame() {
    if (progress < 0.1f) {
        progress = 0.1f;
    } else if (progress < 0.2f) {
        if (g_pScene) g_pScene->LoadCurrentGame(1);
        progress = 0.2f;
    } else if (progress < 0.4f) {
        PreloadNextUnit();
    } else if (progress < 0.8f) {
        PreloadNextBuilding();
    } else if (progress < 0.9f) {
        RequestOpeningComics();
        progress = 0.9f;
    } else if (progress < 1.0f) {
        progress = 1.0f;
    } else {
        progress = 1.1f;
    }
}

void UILevelLoading::PreloadNextUnit() {
    const int32_t n = g_pMap ? WorldUnitReg().Units.Count() : 0;
    PreloadLevelStage(&progress, 0.2f, 0.4f, n,
                      [](int32_t k) { PreloadLevelUnit(WorldUnitReg(), WorldUnitReg().Units[k]); });
}

void UILevelLoading::PreloadNextBuilding() {
    const int32_t n = g_pMap ? WorldBuildingReg().Buildings.Count() : 0;
    PreloadLevelStage(&progress, 0.4f, 0.8f, n,
                      [](int32_t k) { PreloadLevelBuilding(WorldBuildingReg(), WorldBuildingReg().Buildings[k]); });
}

// A player who has not seen the opening comics gets them over the game.
void UILevelLoading::RequestOpeningComics() {
    char player[64] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    profSetPlayer(player);
    int32_t startComics = 1;
    profGetInt(player, "IsStartComics", &startComics, 0, 1, 1);
    if (startComics && g_pScene) g_pScene->OpenMenu(MENU_TYPE_COMICS, nullptr, {.animation = kOpeningComics});
}
