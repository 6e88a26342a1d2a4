// The world's step: the pause rules and the ambient loop, then the body of the step (ten times
// over while the debug fast-forward is on); and the timers that run at its start.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/root_screens.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_disasters.h"
#include "world/map_ellement.h"
#include "world/map_events.h"
#include "world/map_hud_controls.h"
#include "world/map_update.h"
#include "world/records/quest.h"
#include "world/records/science.h"
#include "world/rule_constants.h"
#include "world/scenery/bird.h"
#include "world/tips/tutorial_progress.h"

// Advances the whole world by one frame, with CMap::Update as the driver and a shared CMap holding
// all the state. Update settles the elapsed time and the ambient sound, then calls the WorldStep
// functions in a fixed order, the later ones reading what the earlier ones left. WorldStepTimers
// runs whether or not a window is open, while WorldStepClocks stops once WorldIsHeld reports one.
// Since a clock that runs out may itself open a window, that test is repeated between the clocks.
int32_t DebugFastForward = 0;
int32_t DebugZoneOverlay = 0;

namespace {
constexpr const char* kAmbientLoops[7] = {"ambient_city", "ambient_forest", "ambient_lava", "ambient_swamp",
                                          "ambient_sand", "ambient_water",  "ambient_fog"};
// Compared with the truncated weights: 62 sand cells give 1.3 x 62 = 80.6, cut to 80, and win
// their loop, while 61 give 79 and fall back to the default.
constexpr int32_t kAmbientThreshold = 80;
constexpr float kAutosaveInterval = 120.0f;
constexpr int32_t kWinQuestId = 125;

// The four volcano mouths: cell and index in the cell's sub-cell list.
struct VolcanoMouth {
    int32_t col, row, sub;
};
constexpr VolcanoMouth kVolcanoMouths[4] = {{19, 25, 4}, {16, 28, 2}, {14, 10, 0}, {16, 6, 3}};

// The ambient weights from what the last frame drew, each truncated.
void UpdateAmbientLoop(const CMap& map) {
    if (!g_pMusicManager) return;
    g_pMusicManager->SetMusicKind(MUSIC_INGAME);
    // The order must match kAmbientLoops, because PickAmbientLoop uses the position of the winning
    // weight as the index of the name.
    const int32_t weights[7] = {
        map.Sight.VisibleUnits + map.Sight.VisibleBuildings,
        map.Sight.VisibleTrees,
        static_cast<int32_t>(1.3f * static_cast<float>(map.Sight.VisibleLavaCells)),
        static_cast<int32_t>(1.5f * static_cast<float>(map.Sight.VisibleSwampCells)),
        static_cast<int32_t>(1.3f * static_cast<float>(map.Sight.VisibleSandCells)),
        static_cast<int32_t>(1.3f * static_cast<float>(map.Sight.VisibleWaterCells)),
        static_cast<int32_t>(0.3f * static_cast<float>(map.Sight.VisibleClosedCells)),
    };
    g_pMusicManager->SetAmbientSound(PickAmbientLoop(weights));
}

void UpdateBirds(CMap& map, float dt) {
    map.Scenery.BirdTimer -= dt;
    if (map.Scenery.BirdTimer <= 0.0f) {
        map.Scenery.SpawnBirds();
        // The timer is set afresh, not added to, so a long step spawns once and its overshoot is
        // dropped.
        map.Scenery.BirdTimer = 5.0f + 5.0f * RandomFloat(1.0f);
    }
    WorldRunAndPrune(map.Scenery.Birds, dt);
}

// Each mouth keeps one smoke effect running.
void UpdateVolcanoSmoke(CMap& map) {
    for (const VolcanoMouth& mouth : kVolcanoMouths) {
        CMapEllement* cell = map.Grid.GetEllement(mouth.col, mouth.row);
        // The sub-cell index must lie inside both the grid's count and this cell's own list; a
        // mouth that fails is passed over and tried again on the next step.
        if (!cell || map.Grid.InnerCount <= mouth.sub || cell->InnerCells.count <= mouth.sub) continue;
        CMapInnerEllement* sub = cell->InnerCells[mouth.sub];
        // Any effect on the sub-cell blocks a new one, so the smoke is renewed only after the list
        // has emptied.
        if (!sub || sub->Effects.count > 0) continue;
        const Vector2f at = map.Grid.InnerCellToScreen(mouth.col, mouth.row, sub->SubCol, sub->SubRow);
        // 25 pixels on a screen 768 high, scaled with the height: 50 at 1536.
        const float lift = 25.0f * static_cast<float>(ScreenScaleHeight()) / 768.0f;
        const int32_t particles = g_pScene ? g_pScene->FindParticleDesc("data\\effect\\Volcano.pyro") : -1;
        sub->Effects.Add(new CVolcanoParticleEffect(
            1, at.x, at.y - lift, map.Records.GetInterfaceSprite(InterfaceEntry::VolcanoFire), particles));
        cell->RebuildEffectList();
    }
}

// The victory comics, once the last quest is done and nothing else is on screen.
void CheckWin(CMap& map) {
    const CQuest* quest = map.QuestLog.FindQuestById(kWinQuestId);
    if (!quest || !quest->IsFinished || quest->IsActive || WorldIsHeld()) return;
    char player[256] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    int32_t seen = 0;
    // The flag belongs to the current player's profile and is only read here, so the tip is
    // requested on each step that passes the checks until the profile holds a non-zero value.
    profGetInt(player, "IsWinComics", &seen, 0, 1, 0);
    if (seen == 0 && g_pTips) g_pTips->ShowTip("COMICS_3", 0.0f);
}

// A crowd sound counts down six times faster than the clock and plays when it runs out.
void UpdateCrowdSound(float& timer, float dt, const char* sound) {
    // Zero or less means idle; a positive value arms the sound. A timer of 3 plays after half a
    // second.
    if (timer <= 0.0f) return;
    timer -= 6.0f * dt;
    if (timer <= 0.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName(sound);
}

void UpdateDisasters(CMap& map, float dt) {
    const RuleConstants& rules = g_ruleConstants;
    if (map.Disasters.FireDisastersOn) {
        // Counts only while its switch is on, so switching the disasters off keeps the remaining
        // delay.
        map.Disasters.FireDisasterTimer -= dt;
        if (map.Disasters.FireDisasterTimer <= 0.0f) {
            SetRandomBuildingOnFire(map);
            map.Disasters.FireDisasterTimer =
                rules.FireDisasterDelayMin + rules.FireDisasterDelayRange * RandomFloat(1.0f);
        }
    }
    if (map.Disasters.DamageDisastersOn) {
        map.Disasters.DamageDisasterTimer -= dt;
        if (map.Disasters.DamageDisasterTimer <= 0.0f) {
            DamageRandomBuilding(map);
            map.Disasters.DamageDisasterTimer =
                rules.DamageDisasterDelayMin + rules.DamageDisasterDelayRange * RandomFloat(1.0f);
        }
    }
}

// The trade window for a caravan (port 0) or a ship (port 1) that has arrived.
void OpenTradeWindow(int32_t port, int32_t gold) {
    const int32_t pair[2] = {port, gold};
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_TRADE_DONE, nullptr, {.pair = pair});
}

// A positive ShipTimer is a trade under way: the ship stays fully drawn until the timer ends, then
// fade and phase restart from zero and the trade window opens. Otherwise the ship idles at the
// port.
void UpdateShip(CMap& map, float dt) {
    if (map.Trade.ShipTimer > 0.0f) {
        map.Trade.ShipFade = 1.0f;
        map.Trade.ShipTimer -= dt;
        if (map.Trade.ShipTimer <= 0.0f) {
            map.Trade.ShipFade = 0.0f;
            map.Trade.ShipPhase = 0.0f;
            map.Trade.ShipTimer = 0.0f;
            OpenTradeWindow(1, map.Trade.ShipGold);
        }
        return;
    }
    // The ship waits at a standing port.
    const CBuildingDesc* port = map.BuildingReg.GetBuildingDesc(map.BuildingReg.RandomBuildingDesc(47));
    // With a port the fade climbs from 0 to 1 in half a second; without one it drops to 0 at once.
    // The building pass, later in the step, raises PlacedCount for finished buildings only.
    map.Trade.ShipFade = port && port->PlacedCount > 0 ? std::min(1.0f, map.Trade.ShipFade + 2.0f * dt) : 0.0f;
    map.Trade.ShipPhase += 0.5f * dt;
    // One subtraction is enough while a step is shorter than two seconds: 0.9 plus 0.2 gives 1.1,
    // kept as 0.1.
    if (map.Trade.ShipPhase >= 1.0f) map.Trade.ShipPhase -= 1.0f;
}

// The timer comes by reference so that both research slots share this code; zero marks an empty
// slot. An id that finds no science just empties the slot, with no window and no unlock.
void UpdateResearchSlot(CMap& map, float& timer, int32_t scienceId, float dt) {
    if (timer <= 0.0f) return;
    timer -= dt;
    if (timer > 0.0f) return;
    timer = 0.0f;
    CScience* science = map.Research.FindScience(scienceId);
    if (!science) return;
    // Completes the science before the window is opened and its buildings are unlocked.
    science->Progress = science->PointsCost;
    if (g_pScene) g_pScene->OpenMenu(MENU_TYPE_SCIENCE_DONE, nullptr, {.science = science});
    UnlockBuildingGroup(map, scienceId);
}
}  // namespace

int32_t WorldIsHeld() {
    const bool window = g_pScene && g_pScene->MenuCount() > 0;
    const bool tip = g_pTips && g_pTips->GetActiveTip();
    return window || tip ? 1 : 0;
}

const char* PickAmbientLoop(const int32_t weights[7]) {
    int32_t best = 0;
    // The strict comparison keeps the earlier entry on a tie: city 90 and forest 90 give the city
    // loop.
    for (int32_t k = 1; k < 7; ++k)
        if (weights[k] > weights[best]) best = k;
    return weights[best] >= kAmbientThreshold ? kAmbientLoops[best] : "ambient_default";
}

void WorldStepTimers(CMap& map, float dt) {
    UpdateBirds(map, dt);
    UpdateVolcanoSmoke(map);
    map.Upkeep.AutosaveTimer += dt;
    if (map.Upkeep.AutosaveTimer >= kAutosaveInterval) {
        // Under the debug fast-forward the timer grows ten times per frame, so a save comes about
        // every 12 seconds of real time.
        map.Upkeep.AutosaveTimer = 0.0f;
        if (g_pScene) g_pScene->SaveCurrentGame();
    }
    // A zero step, as under a second root screen, must not bring up the comics.
    if (dt > 0.0f) CheckWin(map);
    map.Scenery.MapEdgesFade = map.Scenery.MapEdgesOpened ? std::min(1.0f, map.Scenery.MapEdgesFade + 3.0f * dt) : 0.0f;
    WorldStepQuake(map, dt);
    UpdateDisasters(map, dt);
    UpdateCrowdSound(map.Disasters.JoySoundTimer, dt, "all_unit_joy");
    UpdateCrowdSound(map.Disasters.FearSoundTimer, dt, "all_unit_fear");
}

void WorldStepClocks(CMap& map, float dt) {
    // Done before the hold test, so the indicator stays current behind an open window. Reaching
    // the capacity already counts as full and selects the PeopleBarEmpty picture.
    if (CControl* indicator = MapHudControl(map, 26))
        indicator->Sprite(CControl::kNormal, CControl::kLeft) = map.Records.GetInterfaceSprite(
            map.UnitReg.Units.count >= map.Economy.UnitCapacity ? InterfaceEntry::PeopleBarEmpty
                                                                : InterfaceEntry::PeopleBarFull);
    if (WorldIsHeld()) return;
    ResumeTutorial(map.Tips);
    for (float* timer : {&map.Tips.ManaTipTimer, &map.Tips.ResourceTipTimer, &map.Tips.ScienceTipTimer})
        *timer = std::max(*timer - dt, 0.0f);
    map.Economy.CycleTimer += dt;
    // Tested again before each clock, since the one before may have opened a window. If the
    // caravan and a research would end in the same step, the caravan's window comes first and the
    // research timer keeps its remainder until that window closes.
    if (!WorldIsHeld() && map.Trade.TradeTimer > 0.0f) {
        map.Trade.TradeTimer -= dt;
        if (map.Trade.TradeTimer <= 0.0f) {
            map.Trade.TradeTimer = 0.0f;
            OpenTradeWindow(0, map.Trade.TradeGold);
        }
    }
    if (!WorldIsHeld()) UpdateShip(map, dt);
    if (!WorldIsHeld()) UpdateResearchSlot(map, map.Research.ResearchTimer, map.Research.ResearchScienceId, dt);
    if (!WorldIsHeld()) UpdateResearchSlot(map, map.Research.ResearchTimer2, map.Research.ResearchScienceId2, dt);
}

int32_t CMap::Update(float dt) {
    if (SceneRootScreenCount() > 1) {
        // The steps still run, but with no time passing, so countdowns stand still.
        dt = 0.0f;
        Camera.StopScrollKeys();
    } else {
        // An open window stops only the scroll keys here; dt is kept, so birds, autosave and
        // disasters go on.
        if (WorldIsHeld()) Camera.StopScrollKeys();
        UpdateAmbientLoop(*this);
    }
    // Each run gets the full dt, so 0.02 seconds become ten steps of 0.02, not one of 0.2.
    const int32_t runs = DebugFastForward ? 10 : 1;
    for (int32_t run = 0; run < runs; ++run) {
        WorldStepTimers(*this, dt);
        WorldStepCamera(*this, dt);
        WorldStepGoldLightning(*this, dt);
        WorldStepClocks(*this, dt);
        WorldStepCycle(*this);
        WorldStepPointerEffects(*this, dt);
        WorldStepMana(*this, dt);
        WorldStepStocks(*this, dt);
        WorldStepCells(*this, dt);
        // Fresh for each run, so no building id survives from an earlier one. WorldStepBuildings
        // must fill it before the quest rules and the villagers use it.
        WorldStepMarks marks;
        WorldStepBuildings(*this, dt, marks);
        WorldStepQuestRules(*this, dt, marks);
        WorldStepUnits(*this, dt, marks);
        WorldStepLate(*this, dt);
    }
    return 1;
}
