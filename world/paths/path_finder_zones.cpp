// Walks between the world's regions go through fixed waypoint cells: each leg is searched on its
// own and the legs are joined.
#include <vector>

#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/path_finder.h"

namespace {
struct ZoneWaypoints {
    int32_t count;
    Point2i leaving[2];
    Point2i entering[2];
};

// Index: the region.
const ZoneWaypoints kZoneWaypoints[4] = {
    {0, {}, {}},
    {2, {Point2i(15, 20), Point2i(13, 21)}, {Point2i(13, 21), Point2i(15, 20)}},
    {1, {Point2i(12, 37)}, {Point2i(12, 37)}},
    {2, {Point2i(7, 60), Point2i(7, 50)}, {Point2i(7, 50), Point2i(7, 60)}},
};
}  // namespace

int32_t PathZoneRegion(int32_t col, int32_t row) {
    const CMapEllement* cell = g_pMap ? WorldGrid().GetEllement(col, row) : nullptr;
    if (!cell) return 0;
    if (cell->TerrainType == Terrain::Lava || cell->TerrainType == Terrain::TempleGround ||
        cell->TerrainType == Terrain::IrrigatedLava)
        return 1;
    if (col < 13) {
        if (row > 60 || (col == 6 && row > 50) || (col == 7 && row >= 50) || (col == 8 && row > 51)) return 3;
        return 0;
    }
    return row > 36 ? 2 : 0;
}

int32_t T_PathFinder::FindPathByZones(int32_t sc, int32_t sr, int32_t gc, int32_t gr, TArray<Point2i>* path) {
    const int32_t a = PathZoneRegion(sc, sr), b = PathZoneRegion(gc, gr);
    if (path) path->Clear();
    if (a == b) return path ? FindPath(sc, sr, gc, gr, path) : Search(sc, sr, gc, gr);

    // Scratch kept between walks: no allocation once they have grown.
    std::vector<Point2i>& points = ZonePoints;
    points.clear();
    points.push_back(Point2i(sc, sr));
    for (int32_t k = 0; k < kZoneWaypoints[a].count; ++k) points.push_back(kZoneWaypoints[a].leaving[k]);
    for (int32_t k = 0; k < kZoneWaypoints[b].count; ++k) points.push_back(kZoneWaypoints[b].entering[k]);
    points.push_back(Point2i(gc, gr));

    // The legs from the last to the first; each is laid in front of the joined path from its goal
    // back, the joint position kept once.
    std::vector<Point2i>& reversed = ZoneReversed;
    reversed.clear();
    TArray<Point2i>& leg = ZoneLeg;
    for (size_t s = points.size() - 1; s-- > 0;) {
        const Point2i from = points[s], to = points[s + 1];
        const int32_t found = path ? FindPath(from.x, from.y, to.x, to.y, &leg) : Search(from.x, from.y, to.x, to.y);
        if (!found) {
            if (path) path->Clear();
            return 0;
        }
        if (!path) continue;
        for (int32_t k = leg.count - 1; k >= 0; --k) {
            if (!reversed.empty() && reversed.back() == leg[k]) continue;
            reversed.push_back(leg[k]);
        }
    }
    if (path)
        for (size_t k = reversed.size(); k-- > 0;) path->Add(Point2i(WrapX(reversed[k].x), WrapY(reversed[k].y)));
    return 1;
}
