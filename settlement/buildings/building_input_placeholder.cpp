// Stand-ins until buildings produce, are moved and place their villagers: a building can be
// destroyed when its kind allows it and produces nothing; a move puts its origin on the cell;
// every work place and the entrance are its origin cell's first sub-cell.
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

void CBuilding::PickWorkPlace(int32_t* col, int32_t* row, int32_t* subCol, int32_t* subRow) const {
    *col = Col;
    *row = Row;
    *subCol = 0;
    *subRow = 0;
}

void CBuilding::PickEntranceCell(int32_t* col, int32_t* row, int32_t* subCol, int32_t* subRow, int32_t* faceCol,
                                 int32_t* faceRow, int32_t* faceSubCol, int32_t* faceSubRow) const {
    PickWorkPlace(col, row, subCol, subRow);
    PickWorkPlace(faceCol, faceRow, faceSubCol, faceSubRow);
}
