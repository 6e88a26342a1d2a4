/*
 * Sorts a cell into plain, unusable, refused or favoured for one building kind, in two stages. The
 * constructor settles what depends on the ground alone: it takes the kind's row of the rule table,
 * or a common set, and stores the outcome for 32 terrains in two masks. Classify then reads the
 * cell: unusable ground decides first, and after it trees, roads and buildings are weighed by
 * kind. It also reads the map's placement state for the moved building and the road's start, so
 * one rules object can answer differently as that state changes.
 */
#include "world/drawing/cell_placement.h"

#include <initializer_list>

#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_placement_state.h"

namespace {
// One bit per terrain number, so {4, 8} gives 0x110. Numbers must lie in 0..31, or the shift is
// undefined.
constexpr uint32_t PlaceBits(std::initializer_list<int32_t> terrains) {
    uint32_t bits = 0;
    for (int32_t t : terrains) bits |= 1u << t;
    return bits;
}
// Both ends are included: 14 to 16 gives 0x1C000.
constexpr uint32_t PlaceRange(int32_t from, int32_t to) {
    uint32_t bits = 0;
    for (int32_t t = from; t <= to; ++t) bits |= 1u << t;
    return bits;
}

// The kinds of one row of the table: what makes a cell unusable (besides terrain no one walks
// on, and any ground the placement test refuses the kind) and what favours it; any occupation
// refuses it.
struct PlaceRule {
    int32_t fromType, toType;
    uint32_t unusable;
    uint32_t favoured;
};
// The unusable grounds of a kind that has no row in the table; such a kind favours none.
constexpr uint32_t kPlaceCommon = PlaceBits({4, 8, 9, 11, 12, 14, 15, 17, 18, 19});
// Type ranges include both ends and do not overlap. The constructor stops at the first match, so a
// new row that overlaps an earlier one would be hidden for the shared types.
constexpr PlaceRule kPlaceRules[] = {
    {28, 28, PlaceBits({4, 8, 11, 12}) | PlaceRange(14, 19), PlaceBits({9})},
    {17, 18, PlaceBits({4, 8, 9, 11, 12, 14, 16, 18, 19}), PlaceBits({15, 17})},
    {11, 11, PlaceBits({4, 9, 12}) | PlaceRange(14, 19), PlaceBits({8})},
    {46, 46, PlaceBits({4, 8, 9, 11, 12, 14, 15, 17, 18, 19}), PlaceBits({16})},
    {47, 47, PlaceBits({4, 8, 9, 11, 12, 19}) | PlaceRange(14, 17), PlaceBits({18})},
    {54, 54, PlaceBits({4, 8, 9, 12}) | PlaceRange(14, 19), PlaceBits({11})},
    {48, 53, PlaceBits({4, 8, 9, 11, 12}) | PlaceRange(14, 18), PlaceBits({19})},
    {20, 22, PlaceBits({4, 8, 9, 11, 12}) | PlaceRange(14, 19), 0},
    {55, 55, PlaceBits({4, 8, 9, 11, 12, 14, 15, 17, 18}), 0},
    {38, 40, PlaceBits({4, 14}), 0},  // junk, found things and obelisks go on every firm ground
};
constexpr uint32_t kPlaceRoadUnusable = PlaceBits({4, 8, 9, 11, 12, 14, 18});

// The range test comes first because shifting a 32-bit value by 32 or more is undefined.
bool PlaceHas(uint32_t bits, int32_t terrain) { return terrain >= 0 && terrain < 32 && (bits >> terrain & 1u); }

// The building must still be in the register, so an id that no longer leads to one does not occupy
// the cell. The one being moved is left out, so it can be set down over its own old cells.
bool PlaceOtherBuilding(const CMapEllement& cell) {
    return cell.BuildingId >= 0 && g_pMap && WorldBuildingReg().FindBuilding(cell.BuildingId) &&
           cell.BuildingId != WorldPlacement().MovedBuildingId;
}

// Lets a road start on a cell that already has the same road, as when an existing one is carried
// on.
bool PlaceOnRoadStart(const CMapEllement& cell) {
    return g_pMap && cell.Col == WorldPlacement().RoadStartCol && cell.Row == WorldPlacement().RoadStartRow;
}
}  // namespace

CellPlacementRules::CellPlacementRules(int32_t typeCode) : typeCode_(typeCode) {
    uint32_t unusable = kPlaceCommon, favoured = 0;
    for (const PlaceRule& rule : kPlaceRules)
        if (typeCode >= rule.fromType && typeCode <= rule.toType) {
            unusable = rule.unusable;
            favoured = rule.favoured;
            break;
        }
    const bool road = typeCode == BuildingType::WoodRoad || typeCode == BuildingType::StoneRoad;
    for (int32_t terrain = 0; terrain < 32; ++terrain) {
        const auto ground = static_cast<Terrain>(terrain);
        bool cannot = false;
        // Roads, irrigation and forest clearings do not use the table's unusable set. Irrigation
        // accepts swamp and lava alone, with no test for walkable ground, and a clearing needs
        // only walkable ground.
        if (road)
            cannot = !IsWalkableGround(ground) || PlaceHas(kPlaceRoadUnusable, terrain) ||
                     !PlacementGroundSuits(typeCode, ground);
        else if (typeCode == BuildingType::Irrigation)
            cannot = ground != Terrain::Swamp && ground != Terrain::Lava;
        else if (typeCode == BuildingType::ForestClearing)
            cannot = !IsWalkableGround(ground);
        else  // a kind with a ground of its own shows every other ground as unusable, as the test refuses it
            cannot =
                !IsWalkableGround(ground) || PlaceHas(unusable, terrain) || !PlacementGroundSuits(typeCode, ground);
        if (cannot) unusable_ |= 1u << terrain;
        // A favoured bit may be set for an unusable ground too; it has no effect, because Classify
        // tests the unusable mask first.
        if (PlaceHas(favoured, terrain)) favoured_ |= 1u << terrain;
    }
}

CellPlacementClass CellPlacementRules::Classify(const CMapEllement& cell) const {
    const int32_t terrain = static_cast<int32_t>(cell.TerrainType);  // a bit of the tables above
    // A ground past the tables' bits is walked by no one: unusable for every kind.
    if (terrain < 0 || terrain >= 32 || (unusable_ >> terrain & 1u)) return CellPlacementClass::kUnusable;
    const bool trees = cell.TreeCells.count > 0;
    if (typeCode_ == BuildingType::WoodRoad || typeCode_ == BuildingType::StoneRoad) {
        const bool sameRoad = typeCode_ == BuildingType::WoodRoad ? cell.RoadWood != 0 : cell.RoadStone != 0;
        // Stone may be laid over wood but not wood over stone. A road of the same kind refuses the
        // cell, except where the new road starts.
        const bool refused = trees || PlaceOtherBuilding(cell) ||
                             (typeCode_ == BuildingType::WoodRoad && cell.RoadStone) ||
                             (sameRoad && !PlaceOnRoadStart(cell));
        return refused ? CellPlacementClass::kRefused : CellPlacementClass::kPlain;
    }
    if (typeCode_ == BuildingType::ForestClearing) {
        // Trees do not refuse a clearing; they are what favours the cell below.
        if (cell.RoadWood || cell.RoadStone || PlaceOtherBuilding(cell)) return CellPlacementClass::kRefused;
        return trees ? CellPlacementClass::kFavoured : CellPlacementClass::kPlain;
    }
    if (trees || cell.RoadWood || cell.RoadStone || PlaceOtherBuilding(cell)) return CellPlacementClass::kRefused;
    // The usable grounds of irrigation are already narrowed to swamp and lava, so each free one is
    // favoured.
    if (typeCode_ == BuildingType::Irrigation) return CellPlacementClass::kFavoured;
    return favoured_ >> terrain & 1u ? CellPlacementClass::kFavoured : CellPlacementClass::kPlain;
}

// Works out all 32 grounds for a single answer; to class many cells of one kind, keep one
// CellPlacementRules instead.
CellPlacementClass ClassifyCellForPlacement(const CMapEllement& cell, int32_t typeCode) {
    return CellPlacementRules(typeCode).Classify(cell);
}
