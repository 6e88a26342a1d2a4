// Stand-ins until the painter's cell drawing lands: a cell shows its ground picture and its trees,
// and its strips, overlay and selection draw nothing.
#include <cstdint>

#include "world/map_ellement.h"

int32_t CMapEllement::Draw(float alpha) {
    DrawGround(alpha);
    return DrawTrees(alpha);
}

int32_t CMapEllement::DrawEdgeUpperLeft(float, int32_t, int32_t) { return 1; }
int32_t CMapEllement::DrawEdgeUpperRight(float, int32_t, int32_t) { return 1; }
int32_t CMapEllement::DrawEdgeLowerLeft(float, int32_t, int32_t) { return 1; }
int32_t CMapEllement::DrawEdgeLowerRight(float, int32_t, int32_t) { return 1; }
int32_t CMapEllement::DrawContents(float alpha) { return DrawTrees(alpha); }
int32_t CMapEllement::DrawOverlay(float) { return 1; }
int32_t CMapEllement::DrawSelection(float, int32_t) { return 1; }
