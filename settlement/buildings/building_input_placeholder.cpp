// Stand-ins until buildings produce and place their villagers: nothing is produced and every work
// place is its origin cell's first sub-cell.
#include "settlement/buildings/building.h"

int32_t CBuilding::HasProduction() const { return 0; }

void CBuilding::PickWorkPlace(Point2i* cell, Point2i* sub) const {
    if (cell) *cell = Point2i(Col, Row);
    if (sub) *sub = Point2i(0, 0);
}
