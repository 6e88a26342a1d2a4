// Stand-ins until buildings produce, are moved and place their villagers: a building can be
// destroyed when its kind allows it and produces nothing; a move puts its origin on the cell;
// every work place is its origin cell's first sub-cell.
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"

int32_t CBuilding::CanBeDestroyed() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->CanBeDestroyed : 0;
}

int32_t CBuilding::HasProduction() const { return 0; }

void CBuilding::MoveTo(int32_t col, int32_t row) {
    Col = col;
    Row = row;
}

void CBuilding::SpawnPlacementEffect() {}

void CBuilding::PickWorkPlace(Point2i* cell, Point2i* sub) const {
    if (cell) *cell = Point2i(Col, Row);
    if (sub) *sub = Point2i(0, 0);
}
