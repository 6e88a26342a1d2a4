// The villagers of the start save, in jobs 0 and 1: two builders hammering at the rising dwelling
// and the forest clearing, a labourer at work in the woodcutter's, a carrier on its way with wood, a
// craftsman at work with his inputs, a trader walking home, a priest praying, a weaver strolling
// and two builders waiting for the player's first site. The saved game writes each through its
// own record.
#include <cstdint>
#include <initializer_list>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"

namespace datagen {

namespace {
struct DemoVillager {
    int32_t kind, col, row, subCol, subRow, job, phase;
    UnitAction action;
    int32_t atCol, atRow;  // origin of the building it builds or works at; -1 none
    float jobTimer;        // what is left of its working (job 0) or free (job 1) period
};

// The periods are staggered, so that the village never changes shift all at once.
constexpr DemoVillager kDemoVillagers[] = {
    {0, 12, 19, 2, 4, 0, 2, UnitAction::Hammer, 12, 20, 330.0f},      // builder hammering at the rising dwelling
    {0, 20, 21, 2, 4, 0, 2, UnitAction::Hammer, 20, 22, 250.0f},      // builder hammering at the forest clearing
    {2, 18, 11, 4, 2, 0, 2, UnitAction::Inside, 17, 8, 170.0f},       // labourer at work in the woodcutter's
    {2, 9, 30, 1, 1, 0, 3, UnitAction::WalkCarrying, -1, -1, 90.0f},  // labourer carrying wood
    {1, 7, 28, 4, 2, 0, 4, UnitAction::WorkAtPlace, -1, -1, 25.0f},   // craftsman working at his place
    {3, 10, 26, 2, 2, 1, 1, UnitAction::Walk, -1, -1, 80.0f},         // trader walking home
    {4, 6, 18, 3, 3, 1, 2, UnitAction::Pray, -1, -1, 50.0f},          // priest praying
    {5, 11, 16, 0, 2, 1, 0, UnitAction::Stand, -1, -1, 20.0f},        // weaver standing about
    // Two builders without a site, so that the first building the player places has its builder.
    {0, 11, 16, 3, 1, 1, 0, UnitAction::Stand, -1, -1, 60.0f},
    {0, 11, 16, 1, 3, 1, 0, UnitAction::Stand, -1, -1, 110.0f},
};

// A builder joins the site's builders, any other the building's workers.
void AssignDemoVillager(CMap& map, CUnit& u, const DemoVillager& v) {
    const CMapEllement* cell = map.Grid.GetEllement(v.atCol, v.atRow);
    CBuilding* b = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
    if (!b) return;
    u.WorkBuildingId = b->Id;
    (v.kind == 0 ? b->Builders : b->Workers).Add(u.Id);
}

// Builders live in the builders' house, the others in the dwelling; a villager without a home
// and a work place leaves the world.
void HouseDemoVillager(CMap& map, CUnit& u, const DemoVillager& v) {
    const CMapEllement* cell = v.kind == 0 ? map.Grid.GetEllement(11, 13) : map.Grid.GetEllement(2, 14);
    CBuilding* home = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
    if (!home) return;
    u.HomeBuildingId = home->Id;
    if (v.kind != 0) home->Workers.Add(u.Id);
}

CUnit* MakeDemoVillager(const CMap& map, const DemoVillager& v) {
    auto* u = new CUnit();
    u->DescIndex = v.kind;
    u->Col = v.col;
    u->Row = v.row;
    u->SubCol = v.subCol;
    u->SubRow = v.subRow;
    u->Job = v.job;
    u->Phase = v.phase;
    u->Action = v.action;
    u->StartShift(v.jobTimer);
    const UnitAction a = v.action;
    u->Pose((v.col + v.row) % 8,
            a == UnitAction::Hammer || a == UnitAction::WorkAtPlace || a == UnitAction::Inside ? 1.2f : 0.8f);
    const Vector2f at = map.Grid.InnerCellToScreen(v.col, v.row, v.subCol, v.subRow);
    u->X = at.x;
    u->Y = at.y;
    return u;
}
}  // namespace

void AddDemoVillagers(CMap& map) {
    CUnit::ResetIdCounter();
    for (const DemoVillager& v : kDemoVillagers) {
        CUnit* u = MakeDemoVillager(map, v);
        AssignDemoVillager(map, *u, v);
        HouseDemoVillager(map, *u, v);
        if (v.action == UnitAction::Hammer) {
            u->TakePlace(Point2i(v.col, v.row), Point2i(v.subCol, v.subRow - 1));
        } else if (v.action == UnitAction::WalkCarrying) {
            u->AppendCarried(kResourceWood, 2);
            TArray<Point2i> cells, subCells;
            for (const int32_t row : {30, 31}) cells.Add(Point2i(9, row));
            subCells.Add(Point2i(2, 1));
            subCells.Add(Point2i(3, 1));
            u->FollowCells(cells);
            u->FollowSubCells(subCells);
            u->HeadFor(Point2i(9, 31), Point2i(0, 2));
        } else if (v.action == UnitAction::WorkAtPlace) {
            u->AppendCarried(kResourceWood, 1);
            u->AppendCarried(8, 3);
        } else if (v.action == UnitAction::Walk) {
            TArray<Point2i> cells;
            for (const int32_t row : {26, 27, 28}) cells.Add(Point2i(10, row));
            u->FollowCells(cells);
            u->HeadFor(Point2i(10, 28), Point2i(2, 2));
        } else if (v.action == UnitAction::Stand) {
            u->StartStrolling();
        }
        map.UnitReg.AddUnit(u);
    }
}

}  // namespace datagen
