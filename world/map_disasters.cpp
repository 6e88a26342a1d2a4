// The world's disasters: the earthquake, the lightning strike, and the random fire and damage the
// update throws every few minutes once they are switched on.
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/crowd_reactions.h"
#include "world/map.h"
#include "world/map_disasters.h"
#include "world/map_ellement.h"
#include "world/rule_constants.h"

namespace {
constexpr const char* kStrikeDebris[3] = {"data\\effect\\Destroy1.pyro", "data\\effect\\Destroy2.pyro",
                                          "data\\effect\\Destroy3.pyro"};
constexpr float kStrikeTwoPi = 6.2831853f;

// One of the kind's candidates, drawn uniformly; null for none (and no draw then).
CBuilding* DisasterPick(const TArray<CBuilding*>& candidates) {
    if (candidates.count == 0) return nullptr;
    return candidates[RandomValueToInt(RandomStep(g_randomSeed), candidates.count)];
}

// Debris over the struck cell, on its last sub-cell, at the centre of its first one.
void StrikeDebris(CMap& map, CMapEllement& cell) {
    const int32_t last = map.Grid.InnerCount - 1;
    CMapInnerEllement* sub = cell.GetInnerEllement(last, last);
    if (!sub) return;
    const Vector2f at = map.Grid.InnerCellToScreen(cell.Col, cell.Row, 0, 0);
    // The bound handed to RandomValueToInt is the size of kStrikeDebris, so a picture added to
    // that table is drawn only when this 3 grows with it.
    const char* file = kStrikeDebris[RandomValueToInt(RandomStep(g_randomSeed), 3)];
    const float emit = 2.0f + 0.5f * RandomFloat(1.0f);
    auto* debris = new CParticleEffect(1, at.x, at.y, emit, file);
    // The effect is run ahead a few hundredths of a second before it is first shown, so strikes
    // don't all begin on the same frame of the picture. A draw of 0.5 gives 3 steps of 0.01, that
    // is 0.03 s.
    const int32_t steps = static_cast<int32_t>(6.0f * RandomFloat(1.0f));
    for (int32_t k = 0; k < steps; ++k) debris->Update(0.01f);
    // The sub-cell owns the debris from here on: its destructor deletes whatever Effects still
    // holds.
    sub->Effects.Add(debris);
    // EffectCells names only the sub-cells that had effects at the last rebuild, so a sub-cell
    // that was empty until now is missing from it until this call.
    cell.RebuildEffectList();
}
}  // namespace

void StartEarthquake(CMap& map) {
    // While the timer is above zero a second call changes nothing: no sound, no new direction, no
    // fright and no random draw.
    if (map.Disasters.QuakeTimer > 0.0f) return;
    const RuleConstants& rules = g_ruleConstants;
    map.Disasters.QuakeTimer = rules.QuakeDuration;
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_eartquake");
    map.Disasters.QuakeShakeStep = 0.0f;
    // Angle and length of the shake are drawn apart, the angle first. The length falls between the
    // two amplitude rules: with a minimum of 2 and a maximum of 6, a draw of 0.5 gives 4.
    const float angle = kStrikeTwoPi * RandomValueToFloat(RandomStep(g_randomSeed), 1.0f);
    const float amplitude = rules.QuakeAmplitudeMin + (rules.QuakeAmplitudeMax - rules.QuakeAmplitudeMin) *
                                                          RandomValueToFloat(RandomStep(g_randomSeed), 1.0f);
    // Sine goes to X and cosine to Y, so an angle of 0 shakes along Y alone. The vector's length
    // is the amplitude whatever the angle.
    map.Disasters.QuakeDirX = amplitude * std::sin(angle);
    map.Disasters.QuakeDirY = amplitude * std::cos(angle);
    AllUnitsFear(map);
}

// The target is settled in order of rank: a building wins over col and row, a negative col or row
// asks for a random point of the screen, and otherwise the given cell is struck.
void CMap::LightningStrike(CBuilding* building, int32_t col, int32_t row) {
    Point2i target(col, row);
    if (building) {
        // The first draw serves the plot's height and the second its width. Swapping them would
        // strike another cell for the same seed.
        const int32_t r1 = RandomStep(g_randomSeed);
        const int32_t r2 = RandomStep(g_randomSeed);
        const int32_t i = RandomValueToInt(r2, building->GetPlotWidth());
        const int32_t j = RandomValueToInt(r1, building->GetPlotHeight());
        // On a plot of 3 by 2, i runs from 0 to 2 and j from 0 to 1, so the struck cell stays
        // within the building's own plot.
        target = Grid.OffsetCell(building->Col, building->Row, i, j);
    } else if (col < 0 || row < 0) {
        const int32_t y = RandomValueToInt(RandomStep(g_randomSeed), ScreenScaleHeight());
        const int32_t x = RandomValueToInt(RandomStep(g_randomSeed), ScreenScaleWidth());
        // Taking the camera off turns a screen point into a map point, the reverse of what drawing
        // does: screen x 400 with CameraX at -100 is map x 500.
        target = Grid.ScreenToCell(x - static_cast<int32_t>(Camera.CameraX), y - static_cast<int32_t>(Camera.CameraY));
    }
    Vector2f strike(0.0f, 0.0f);
    // Only the debris and the strike's position need a cell. When none is found the lightning is
    // still added and the crowd still takes fright.
    if (CMapEllement* cell = Grid.GetEllement(target.x, target.y)) {
        strike = Grid.CellToScreen(target.x, target.y);
        StrikeDebris(*this, *cell);
    }
    EffectLists.Lightnings.Add(new CLightningEffect(1, strike.x, strike.y));
    AllUnitsFear(*this);
}

// The candidates are gathered in full before one is drawn, which gives each the same chance. With
// no candidate the call does nothing and leaves the random seed as it was.
void SetRandomBuildingOnFire(CMap& map) {
    TArray<CBuilding*> candidates;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingDesc* desc = b ? b->GetDesc() : nullptr;
        // The test of desc must stay first: desc is null for an empty registry entry too, so it
        // guards every use of b and desc after it. A building already burning, or still in its
        // cooldown, is passed over.
        if (!desc || !b->IsBuilt() || b->GetFireCooldown() > 0.0f || b->FireLevel > 0.0f || !desc->CanBurn) continue;
        candidates.Add(b);
    }
    if (CBuilding* chosen = DisasterPick(candidates)) chosen->SetOnFire();
}

void DamageRandomBuilding(CMap& map) {
    TArray<CBuilding*> candidates;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingDesc* desc = b ? b->GetDesc() : nullptr;
        // As with fire, the test of desc guards the rest. No cooldown counts here: a repaired
        // building is a candidate again at once.
        if (!desc || !b->IsBuilt() || b->IsDamaged() || !desc->CanBeDamaged) continue;
        candidates.Add(b);
    }
    if (CBuilding* chosen = DisasterPick(candidates)) chosen->SetDamaged();
}
