/*
 * Creates the world object and ties it to the rest of the game. Construction reserves the lists,
 * builds the inner order, sets the first delays and installs the hooks through which controls,
 * effects and tips reach the world. Input goes to a controls object, made on first use by a maker
 * installed from outside. Destruction empties the world, frees the pass grids and gives up g_pMap
 * last.
 */
#include "world/map.h"

#include "engine/core/random.h"
#include "game/controls/control.h"
#include "world/game_hooks.h"
#include "world/rule_constants.h"

CMap* g_pMap = nullptr;
// Must stay defined above g_map: objects of one file are initialised in the order of their
// definitions, and the constructor run for g_map writes into these constants.
RuleConstants g_ruleConstants;

namespace {
// The world is made once and never destroyed by the exit: what it holds gives its pictures and
// sounds back through subsystems whose own statics may be gone by then, in whatever order the exit
// runs destructors. An orderly shutdown clears it before the process ends.
CMap& g_map = *new CMap;
}  // namespace

CMap::CMap() {
    Scenery.Birds.Reserve(100);
    Records.Achievements.Reserve(100);
    Scenery.WaterWaves.Reserve(20);
    Records.Highlights.Reserve(10);
    Economy.ConsumptionKinds.Reserve(20);
    Records.ObjectDescs.Reserve(20);
    Records.FoundObjects.Reserve(20);
    QuestLog.Quests.Reserve(100);
    QuestLog.SpawnedQuests.Reserve(20);
    QuestLog.Journal.Reserve(20);
    Records.TypeCounts.Reserve(50);
    Records.ProfessionCounts.Reserve(10);
    Records.MapIdTable.Reserve(500);
    Economy.Resources.Reserve(17);
    Grid.InnerOrder.Reserve(100);
    Grid.VisibleCells.Reserve(1000);
    Grid.Cells.Reserve(1000);
    BuildingReg.BuildingDescs.Reserve(100);
    BuildingReg.BuildingIndex.Reserve(100);
    BuildingReg.Buildings.Reserve(100);
    BuildingReg.ConstructionSites.Reserve(10);
    BuildingReg.BurningBuildings.Reserve(10);
    HitTesting.HitTests.Reserve(200);
    Research.Sciences.Reserve(100);
    Research.ScienceIndex.Reserve(100);
    HitTesting.MapHitTestDescs.Reserve(20);
    TreeKinds.TreeDescs.Reserve(20);
    UnitReg.UnitDescs.Reserve(20);
    UnitReg.UnitIndex.Reserve(100);
    UnitReg.Units.Reserve(100);
    UnitReg.MeetCandidates.Reserve(100);
    EffectLists.Lightnings.Reserve(5);
    EffectLists.MapEffects.Reserve(200);
    EffectLists.ScreenEffects.Reserve(200);
    Grid.BuildInnerOrder();
    // Dividing by 32768 turns the random step into a share of the 360: a step of 16384 gives 240 +
    // 180 = 420.
    QuestLog.SideQuestTimer = 240.0f + 360.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    g_ruleConstants.ManaTipDelay = 180.0f;
    g_ruleConstants.ResourceTipDelay = 180.0f;
    g_ruleConstants.ScienceTipDelay = 100.0f;
    // The first world made becomes the current one and a further one leaves it alone. This comes
    // before the hooks are connected, so they find a world from the start.
    if (!g_pMap) g_pMap = this;
    ConnectWorldToGame();
    // Controls take their hint font and hint frame from the current world.
    CControl::Hooks().hintFont = [] { return g_pMap ? WorldFonts().TipsFont : -1; };
    CControl::Hooks().drawHintFrame = [](int32_t x, int32_t y, int32_t width, int32_t height, float alpha) {
        if (g_pMap) WorldHintPictures().DrawButtonFrame(x, y, width, height, alpha, 0);
    };
}

MapControlsMaker& CMap::ControlsMaker() {
    // A static inside the function is ready at the first call, so a maker can be installed during
    // start-up whatever the order of initialisation.
    static MapControlsMaker maker = nullptr;
    return maker;
}

CMapControlsHooks* CMap::Controls() {
    // Until controls exist, every call tries the maker again. Once made they are kept, so a maker
    // installed later does not replace them.
    if (!controls_ && ControlsMaker()) controls_ = ControlsMaker()(*this);
    return controls_.get();
}

int32_t CMap::OnInput(int32_t code, int32_t position) {
    CMapControlsHooks* controls = Controls();
    return controls ? controls->OnInput(code, position) : 0;
}

int32_t CMap::OnMouseButtonUp(int32_t code, int32_t position) {
    CMapControlsHooks* controls = Controls();
    return controls ? controls->OnMouseButtonUp(code, position) : 0;
}

int32_t CMap::OnMouseMove(int32_t code, int32_t position) {
    CMapControlsHooks* controls = Controls();
    return controls ? controls->OnMouseMove(code, position) : 0;
}

CMap::~CMap() {
    Reset();
    CMap::Clear();
    for (uint8_t** grid : {&PassGrids.PassScratch, &PassGrids.RoadPassMap, &PassGrids.FastRoadPassMap,
                           &PassGrids.WalkPassMap, &PassGrids.InnerPassGrid}) {
        // delete[] accepts null, so a null grid needs no test.
        delete[] * grid;
        *grid = nullptr;
    }
    if (g_pMap == this) g_pMap = nullptr;
}
