// The crowd's answers to miracles, finds and disasters: cheering with prayer texts, joy and fear,
// each played over the villager's own action.
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/text_effects.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/crowd_reactions.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
// The reaction played over the villager's action, facing where the villager faces.
void ReactSet(CMap& map, CUnit& unit, UnitAction action) {
    // A value of 0 or more here marks the villager as busy for the functions below, which test it
    // before they start a reaction. It is set even when no description of the action is found;
    // direction, cycles and length then keep their earlier values.
    unit.OverlayAction = Code(action);
    const CUnitDesc* kind = map.UnitReg.GetUnitDesc(unit.DescIndex);
    if (const CUnitActionDesc* found = kind ? kind->GetAction(action) : nullptr) {
        unit.OverlayDirection = found->GetDirection(unit.GetDirection());
        unit.OverlayCycles = found->Cycles;
        unit.OverlayLength = found->Length;
    }
    unit.OverlayTime = 0.0f;
}

// A prayer over the villager's head, the text drawn with the main generator.
void ReactPrayer(CMap& map, const CUnit& unit) {
    const int32_t text =
        map.Records.GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::PrayerTextFirst, RandomInt(10)));
    // The lift is 20 at a scale height of 768 and grows in proportion: at 1536 it is 40. It is
    // subtracted from Y to place the text higher on the screen.
    const float lift = 20.0f * static_cast<float>(ScreenScaleHeight()) / 768.0f;
    map.EffectLists.MapEffects.Add(new CSmallTextEffect(1, unit.X, unit.Y - lift, text));
}

// Cheering on the cells (anchor + i, anchor + j) of the ranges, the anchor villager excepted.
void ReactExclaimAround(CMap& map, int32_t col, int32_t row, int32_t i0, int32_t i1, int32_t j0, int32_t j1,
                        int32_t skipUnitId) {
    // Counts the villagers who start cheering over all the cells together, not cell by cell. Nine
    // of them give three prayers, from the first, fourth and eighth.
    int32_t number = 0;
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j) {
            const Point2i at = map.Grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
            // Offsets may reach past the map's edge, so a missing cell is passed over like a swamp
            // cell.
            if (!cell || cell->TerrainType == Terrain::Swamp) continue;
            for (int32_t s = 0; s < cell->InnerCells.count; ++s) {
                const CMapInnerEllement* sub = cell->InnerCells[s];
                if (!sub) continue;
                for (int32_t u = 0; u < sub->UnitIds.count; ++u) {
                    if (sub->UnitIds[u] == skipUnitId) continue;
                    CUnit* unit = map.UnitReg.FindUnit(sub->UnitIds[u]);
                    // Villagers with a reaction under way keep it and do not advance the count, so
                    // the prayers are spaced by those who start to cheer.
                    if (!unit || unit->OverlayAction >= 0) continue;
                    ReactSet(map, *unit, UnitAction::Pray);
                    ++number;
                    if (number == 1 || number % 4 == 0) ReactPrayer(map, *unit);
                }
            }
        }
}
}  // namespace

void AllUnitsExclaim(CMap& map) {
    int32_t number = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* unit = map.UnitReg.Units[k];
        if (!unit || unit->OverlayAction >= 0) continue;
        // Villagers whose position lies off the map are left out before the grid is asked for
        // their cell.
        if (unit->Col < 0 || unit->Col >= map.Grid.MapWidth || unit->Row < 0 || unit->Row >= map.Grid.MapHeight)
            continue;
        const CMapEllement* cell = map.Grid.GetEllement(unit->Col, unit->Row);
        if (!cell || cell->TerrainType == Terrain::Swamp) continue;
        ReactSet(map, *unit, UnitAction::Pray);
        ++number;
        // Twenty cheering villagers give three prayers, from the first, seventh and fourteenth.
        if (number == 1 || number % 7 == 0) ReactPrayer(map, *unit);
    }
}

void AllUnitsJoy(CMap& map) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* unit = map.UnitReg.Units[k];
        // Joy replaces fear but leaves a prayer or a joy already playing alone, so a second call
        // does not start the joy over.
        if (!unit || (unit->OverlayAction >= 0 && unit->OverlayAction != UnitAction::Fear)) continue;
        ReactSet(map, *unit, UnitAction::Joy);
        // Set inside the loop, so the timer is left as it was when no villager takes up the
        // reaction.
        map.Disasters.JoySoundTimer = 1.0f;
    }
}

void AllUnitsFear(CMap& map) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* unit = map.UnitReg.Units[k];
        // The mirror of the test in AllUnitsJoy: fear breaks off joy, while praying or already
        // frightened villagers go on as they are.
        if (!unit || (unit->OverlayAction >= 0 && unit->OverlayAction != UnitAction::Joy)) continue;
        ReactSet(map, *unit, UnitAction::Fear);
        map.Disasters.FearSoundTimer = 1.0f;
    }
}

void UnitsExclaimAroundBuilding(CMap& map, CBuilding* building, int32_t radius) {
    // The radius is tested before the pointer, so a null building with a radius of 0 still makes
    // everybody cheer, while with a radius of 1 or more it does nothing.
    if (radius < 1) {
        AllUnitsExclaim(map);
        return;
    }
    if (!building) return;
    // The ranges reach the radius beyond the plot on all sides: a plot 3 wide with a radius of 2
    // covers column offsets -2 to 4, seven columns. The closing -1 stands for no villager to leave
    // out.
    ReactExclaimAround(map, building->Col, building->Row, -radius, building->GetPlotWidth() + radius - 1, -radius,
                       building->GetPlotHeight() + radius - 1, -1);
}

void UnitsExclaimAroundUnit(CMap& map, CUnit* unit, int32_t radius) {
    if (radius < 1) {
        AllUnitsExclaim(map);
        return;
    }
    if (!unit) return;
    // A radius of 2 covers 5 by 5 cells around the villager, whose own id is passed so that the
    // one being cheered does not join in.
    ReactExclaimAround(map, unit->Col, unit->Row, -radius, radius, -radius, radius, unit->Id);
}

void UnitsExclaimAroundCell(CMap& map, CMapEllement* cell, int32_t radius) {
    if (radius < 1) {
        AllUnitsExclaim(map);
        return;
    }
    if (!cell) return;
    // Villagers standing on the cell itself cheer too, since no id is left out here.
    ReactExclaimAround(map, cell->Col, cell->Row, -radius, radius, -radius, radius, -1);
}
