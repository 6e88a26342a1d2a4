// The villagers of the start save: a builder hammering, a carrier on its way with wood, a
// craftsman at work with his inputs, a trader walking home, a priest praying and a weaver
// strolling. They stand on the laid-out demo grid's open middle; the saved game writes each
// through its own record.
#include <cstdint>
#include <initializer_list>

#include "settlement/units/unit.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace datagen {

namespace {
struct DemoVillager {
    int32_t kind, col, row, subCol, subRow, job, phase, action;
};

constexpr DemoVillager kDemoVillagers[] = {
    {0, 8, 30, 2, 4, 0, 2, 4},   // builder hammering at a site
    {2, 9, 33, 1, 1, 0, 3, 6},   // labourer carrying wood
    {1, 7, 36, 4, 2, 0, 4, 7},   // craftsman working at his place
    {3, 10, 38, 2, 2, 1, 1, 1},  // trader walking home
    {4, 6, 40, 3, 3, 1, 2, 14},  // priest praying
    {5, 11, 34, 0, 2, 1, 0, 0},  // weaver standing about
};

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
    u->ActionLength = v.action == 4 || v.action == 7 ? 1.2f : 0.8f;
    u->Direction = (v.col + v.row) % 8;
    const Vector2f at = map.InnerCellToScreen(v.col, v.row, v.subCol, v.subRow);
    u->X = at.x;
    u->Y = at.y;
    return u;
}
}  // namespace

void AddDemoVillagers(CMap& map) {
    CUnit::ResetIdCounter();
    for (const DemoVillager& v : kDemoVillagers) {
        CUnit* u = MakeDemoVillager(map, v);
        if (v.action == 4) {
            u->PlaceCol = v.col;
            u->PlaceRow = v.row;
            u->PlaceSubCol = v.subCol;
            u->PlaceSubRow = v.subRow - 1;
        } else if (v.action == 6) {
            u->Carried.Add(new CResource(kResourceWood, 2));
            for (const int32_t row : {33, 34, 35, 36}) u->Path.Add(Point2i(9, row));
            u->SubPath.Add(Point2i(2, 1));
            u->SubPath.Add(Point2i(3, 1));
            u->TargetCol = 9;
            u->TargetRow = 36;
            u->TargetSubCol = 0;
            u->TargetSubRow = 2;
        } else if (v.action == 7) {
            u->Carried.Add(new CResource(kResourceWood, 1));
            u->Carried.Add(new CResource(8, 3));
        } else if (v.action == 1) {
            for (const int32_t row : {38, 39, 40}) u->Path.Add(Point2i(10, row));
            u->TargetCol = 10;
            u->TargetRow = 40;
            u->TargetSubCol = 2;
            u->TargetSubRow = 2;
            u->JobTimer = 120.0f;
        } else if (v.action == 0) {
            u->Strolling = 1;
        }
        map.AddUnit(u);
    }
}

}  // namespace datagen
