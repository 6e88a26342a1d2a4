// The level preparation that ends every description read and every saved-game load: the records'
// texts and pictures, the per-level working data, the HUD, the starting sciences, the blocked
// cells, the cloud layer and the water caustic, the waves and the earned HUD buttons.
#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/platform/window.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/map_setup.h"
#include "world/paths/map_passability.h"
#include "world/records/achivment_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/cloud.h"
#include "world/scenery/water.h"

namespace {
// Runs one fixed sequence over the shared map: seeds and grid data first, then the records, the
// HUD, and last the sciences, blocked cells and scenery. It allows for a repeated run: the inner
// pass grid is freed and made anew, while the cloud layer and the caustic are made only when
// missing. Empty list entries are skipped, and a missing scene is tolerated when the screen is
// measured.
constexpr int32_t kPrepareFoodSeed = 456209;

// The scene's screen, or the scaling reference without a screen mode.
Point2i PrepareScreenSize() {
    Point2i size{g_pScene ? g_pScene->GetScreenWidth() : 0, g_pScene ? g_pScene->GetScreenHeight() : 0};
    // One bad dimension replaces both, so width and height always come from the same source.
    if (size.x <= 0 || size.y <= 0) size = Point2i{ScreenScaleWidth(), ScreenScaleHeight()};
    return size;
}

template <typename T, typename Step>
void PrepareEach(TArray<T*>& list, Step step) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k]) step(*list[k]);
}
}  // namespace

// The map's sizes and record lists must be filled beforehand, since they are read here and not
// loaded. The result is 1 on every path.
int32_t PrepareLevel(CMap& map) {
    g_randomSeed = SeedFromClock(timeNow());
    // Both streams start from the same fixed seed on every run, unlike g_randomSeed, which follows
    // the clock.
    g_randomSeed2 = g_randomSeed3 = kPrepareFoodSeed;
    delete[] map.PassGrids.InnerPassGrid;
    // The trailing parentheses zero every byte. The size is InnerCount squared, so 100 would give
    // 10000 bytes.
    map.PassGrids.InnerPassGrid = new uint8_t[static_cast<size_t>(map.Grid.InnerCount * map.Grid.InnerCount)]();
    map.UnitReg.SetUnitFootOffset();
    map.Grid.BuildInnerOrder();
    map.Grid.CellRange[0] = 0;
    map.Grid.CellRange[1] = 0;
    map.Grid.CellRange[2] = map.Grid.MapWidth;
    map.Grid.CellRange[3] = map.Grid.MapHeight;
    map.UnitReg.LoadUnitNames();

    PrepareEach(map.Economy.Resources, [](CResource& r) { r.ResolveTexts(); });
    PrepareEach(map.TreeKinds.TreeDescs, [](CTreeDesc& t) { t.ResolvePictures(); });
    PrepareEach(map.HitTesting.MapHitTestDescs, [](CMapHitTestDesc& d) { d.ResolveTexts(); });
    PrepareEach(map.UnitReg.UnitDescs, [](CUnitDesc& d) { d.LoadSprites(); });
    PrepareEach(map.BuildingReg.BuildingDescs, [](CBuildingDesc& d) { d.InitTexts(); });
    PrepareEach(map.Records.Achievements, [](CAchivmentDesc& a) { a.ResolveTexts(); });
    PrepareEach(map.Research.Sciences, [](CScience& s) { s.InitTexts(); });
    PrepareEach(map.Records.ObjectDescs, [](CObjectDesc& o) { o.ResolveTexts(); });
    PrepareEach(map.Records.FoundObjects, [](CObjectDesc& o) { o.ResolveTexts(); });
    PrepareEach(map.QuestLog.Quests, [](CQuest& q) { q.InitTexts(); });
    PrepareEach(map.QuestLog.SpawnedQuests, [](CQuest& q) { q.InitTexts(); });
    // One set of HUD controls, whatever was built before.
    if (CMapControlsHooks* controls = map.Controls()) controls->RebuildHud();

    map.Upkeep.FarCellTime = 0.0f;
    map.Upkeep.SpreadTimer = 1.0f;
    map.PassGrids.PassabilityDirty = 1;
    map.Grid.CloudLayerDirty = 1;
    map.Research.GrantStartSciences();
    UpdateBlockedCells(map);
    if (!map.Scenery.CloudLayer) map.Scenery.CloudLayer = CCloud::CreateWorldLayer();
    // The spots are added only together with the new caustic, so a second run neither doubles them
    // nor rescales them to a changed screen.
    if (!map.Scenery.WaterCaustic) {
        map.Scenery.WaterCaustic = new CWaterCaustic();
        map.Scenery.WaterCaustic->ResolvePicture();
        const Point2i screen = PrepareScreenSize();
        const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
        // Spots are laid out for 1024 by 768: on a screen 2048 wide, x 100 lands at 200.
        for (const CausticSpot& spot : kCausticSpots)
            map.Scenery.WaterCaustic->AddPosition(spot.x * w / 1024.0f, spot.y * h / 768.0f);
    }
    PrepareEach(map.Scenery.WaterWaves, [](CWaterWave& wave) { wave.ResolveAnimation(); });
    UpdateHudUnlocks(map, 0);
    return 1;
}
