/*
 * Keeps up to two glowing map objects, the selected and the hovered one, in shared records that
 * CMap::Draw resets and refills before the cells are drawn; both lookups only compare coordinates
 * with them.
 */
#include "world/drawing/map_glow.h"

#include <initializer_list>

MapGlowRecord g_selectedGlow;
MapGlowRecord g_hoveredGlow;

void ResetMapGlows() {
    g_selectedGlow = MapGlowRecord();
    g_hoveredGlow = MapGlowRecord();
}

bool MapTreeGlows(int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
    for (const MapGlowRecord* r : {&g_selectedGlow, &g_hoveredGlow})
        if (r->tree && r->col == col && r->row == row && r->subCol == subCol && r->subRow == subRow) return true;
    return false;
}

bool MapCellGlows(int32_t col, int32_t row) {
    for (const MapGlowRecord* r : {&g_selectedGlow, &g_hoveredGlow})
        if (!r->tree && r->col == col && r->row == row) return true;
    return false;
}
