// Where cells and sub-cells lie, which cell lies under a map position, steps along the grid's two
// diagonal axes, the cell at a place, the ghost value of an area and a villager put on a sub-cell.
#include "world/map_grid.h"

#include <cmath>
#include <cstdint>

#include "settlement/units/unit.h"
#include "world/map_ellement.h"

namespace {
// A cell measure at or below this counts as zero: ScreenToCell then finds no cell and GetCellDelta
// gives (0, 0).
constexpr float kGridDegenerate = 0.00001f;

// Away from zero: the floor of a negative value, the ceiling of any other.
int32_t GridAwayFromZero(float v) { return static_cast<int32_t>(v < 0.0f ? std::floor(v) : std::ceil(v)); }

// Keeps a sub-cell index within 0 to n - 1.
int32_t GridClampSub(int32_t v, int32_t n) { return v < 0 ? 0 : (v > n - 1 ? n - 1 : v); }
}  // namespace

// Gives the cell's centre. Rows lie half a cell height apart and odd rows are shifted right by
// half a width: with cells of 100 x 60, cell (2, 3) lies at x = 200 + 50 = 250, y = 3 * 30 = 90.
Vector2f MapGrid::CellToScreen(int32_t col, int32_t row) const {
    const double w = CellWidth, h = CellHeight;
    const double x = static_cast<double>(col) * w + static_cast<double>(row % 2) * w * 0.5;
    const double y = static_cast<double>(row) * h * 0.5;
    return Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// Ten by ten cells of 100 x 60 reach 1000 x 300: the centre of cell (9, 9) is (950, 270), and half
// a cell is added each way.
Vector2f MapGrid::PixelExtent() const {
    const double w = CellWidth, h = CellHeight;
    return Vector2f(static_cast<float>(MapWidth * w), static_cast<float>(MapHeight * h * 0.5));
}

// Gives the sub-cell's centre. Sub-cell (0, 0) sits in the cell's top corner; i goes half a
// sub-cell right and down, j half a sub-cell left and down. With 5 a side, (2, 2) falls on the
// cell's own centre.
Vector2f MapGrid::InnerCellToScreen(int32_t col, int32_t row, int32_t i, int32_t j) const {
    Vector2f p = CellToScreen(col, row);
    if (InnerCount <= 1) return p;
    const float n = static_cast<float>(InnerCount);
    const float w = static_cast<float>(CellWidth) / n, h = static_cast<float>(CellHeight) / n;
    const float fi = static_cast<float>(i), fj = static_cast<float>(j);
    p.x = p.x + fi * w / 2.0f - fj * w / 2.0f;
    p.y = p.y - static_cast<float>(CellHeight) / 2.0f + h / 2.0f + fi * h / 2.0f + fj * h / 2.0f;
    return p;
}

Point2i MapGrid::ScreenToCell(int32_t x, int32_t y, Point2i* sub) const {
    Point2i cell(-1, -1);
    const float w = static_cast<float>(CellWidth), h = static_cast<float>(CellHeight);
    if (h > kGridDegenerate && w > kGridDegenerate) {
        // A first estimate only: the divisions cut toward zero and leave out the shift of odd
        // rows, so the loops try the rows and columns around it.
        const int32_t r0 = static_cast<int32_t>(static_cast<float>(y) / (h / 2.0f));
        const int32_t c0 = CellWidth != 0 ? x / CellWidth : 0;
        bool found = false;
        for (int32_t c = c0 - 2; c <= c0 + 2 && !found; ++c) {
            for (int32_t r = r0 - 1; r <= r0 + 1; ++r) {
                const Vector2f centre = CellToScreen(c, r);
                const float dx = static_cast<float>(x) - centre.x, dy = static_cast<float>(y) - centre.y;
                // (dx, dy) = s (W/4, H/4) + t (-W/4, H/4)
                const float s = 2.0f * dx / w + 2.0f * dy / h;
                const float t = 2.0f * dy / h - 2.0f * dx / w;
                // Inside the diamond both s and t lie between -1 and 1. The bounds are inclusive,
                // so a point on a shared edge fits two cells and the first one tried wins, lower
                // columns first. The cell found may lie off the map.
                if (s >= -1.0f && s <= 1.0f && t >= -1.0f && t <= 1.0f) {
                    cell = Point2i(c, r);
                    found = true;
                    break;
                }
            }
        }
    }
    if (sub) {
        if (InnerCount <= 1) {
            *sub = Point2i(0, 0);
        } else {
            const float n = static_cast<float>(InnerCount);
            const float sw = w / n, sh = h / n;
            const Vector2f centre = CellToScreen(cell.x, cell.y);
            const float dx = static_cast<float>(x) - centre.x;
            // Measured from the cell's top corner, where sub-cell (0, 0) begins.
            const float dy = static_cast<float>(y) - (centre.y - h / 2.0f);
            // The inverse of InnerCellToScreen. With sub-cells of 20 x 12, dx = 10 and dy = 21
            // give i = floor(0.5 + 1.75) = 2 and j = floor(1.75 - 0.5) = 1. On the cell's lower
            // edges the floor can reach InnerCount, which the clamp brings back.
            const int32_t i = static_cast<int32_t>(std::floor(dx / sw + dy / sh));
            const int32_t j = static_cast<int32_t>(std::floor(dy / sh - dx / sw));
            *sub = Point2i(GridClampSub(i, InnerCount), GridClampSub(j, InnerCount));
        }
    }
    return cell;
}

// Two steps along one axis change the column by one and the row by two; an odd step left over
// changes the column only from rows of one parity. Three steps of i from (4, 1) give 4 + 1 + 1 =
// 6, row 4.
Point2i MapGrid::OffsetCell(int32_t col, int32_t row, int32_t i, int32_t j) const {
    int32_t a = col + i / 2;
    const bool rowOdd = row % 2 != 0;
    if (i % 2 == 1 && rowOdd) a += 1;
    // The remainder of a negative odd number is -1 in C++, so steps backward need a test of their
    // own.
    if (i % 2 == -1 && !rowOdd) a -= 1;
    a -= j / 2;
    const int32_t r = row + i;
    // The j steps start from the row the i steps have reached, so that row's parity counts here.
    const bool rOdd = r % 2 != 0;
    if (j % 2 == 1 && !rOdd) a -= 1;
    if (j % 2 == -1 && rOdd) a += 1;
    return Point2i(a, row + i + j);
}

std::array<Point2i, 4> MapGrid::EdgeNeighbours(int32_t col, int32_t row) const {
    return {NeighbourCell(col, row, -1, 0), NeighbourCell(col, row, 0, -1), NeighbourCell(col, row, 0, 1),
            NeighbourCell(col, row, 1, 0)};
}

// Takes single steps on the same two axes as OffsetCell; a pair with a value outside -1 to 1, or
// (0, 0), gives the cell itself.
Point2i MapGrid::NeighbourCell(int32_t col, int32_t row, int32_t c, int32_t d) const {
    const bool odd = row % 2 != 0;
    if (c == 1 && d == 1) return Point2i(col, row + 2);
    if (c == 1 && d == -1) return Point2i(col + 1, row);
    if (c == -1 && d == -1) return Point2i(col, row - 2);
    if (c == -1 && d == 1) return Point2i(col - 1, row);
    if (c == 1 && d == 0) return Point2i(odd ? col + 1 : col, row + 1);
    if (c == 0 && d == 1) return Point2i(odd ? col : col - 1, row + 1);
    if (c == -1 && d == 0) return Point2i(odd ? col : col - 1, row - 1);
    if (c == 0 && d == -1) return Point2i(odd ? col + 1 : col, row - 1);
    return Point2i(col, row);
}

Point2i MapGrid::GetCellDelta(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) const {
    const float ux = static_cast<float>(CellWidth) / 2.0f, uy = static_cast<float>(CellHeight) / 2.0f;
    const float vx = -ux;
    const float det = static_cast<float>(CellWidth) * static_cast<float>(CellHeight) / 2.0f;
    if (ux <= kGridDegenerate || det <= kGridDegenerate) return Point2i(0, 0);
    const Vector2f a = CellToScreen(fromCol, fromRow), b = CellToScreen(toCol, toRow);
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Solves (dx, dy) = s (ux, uy) + t (-ux, uy). With cells of 100 x 60, going from (0, 0) to (0,
    // 2) gives dx = 0, dy = 60, so t = 3000 / 3000 = 1 and s = 50 / 50 = 1.
    const float t = (uy * -dx + ux * dy) / det;
    const float s = (dx - vx * t) / ux;
    return Point2i(GridAwayFromZero(s), GridAwayFromZero(t));
}

CMapEllement* MapGrid::GetEllement(int32_t col, int32_t row) const {
    if (col < 0 || col >= MapWidth || row < 0 || row >= MapHeight) return nullptr;
    // Row by row, the order in which LayOutBlankCells adds the cells; changing one means changing
    // both.
    const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * MapWidth;
    if (index >= Cells.count) return nullptr;
    return Cells[static_cast<int32_t>(index)];
}

void MapGrid::SetAreaValue(int32_t value, int32_t col, int32_t row, int32_t w, int32_t h) {
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
            // The area runs along the diagonal axes and may leave the map; places without a cell
            // are skipped.
            const Point2i p = OffsetCell(col, row, i, j);
            if (CMapEllement* cell = GetEllement(p.x, p.y)) cell->GhostFlag = value;
        }
    }
}

void MapGrid::PutUnitOn(CUnit* unit, int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
    if (!unit) return;
    // Must run before the fields below are overwritten: they name the list the unit is in, and its
    // id would otherwise stay behind there.
    if (CMapEllement* old = GetEllement(unit->Col, unit->Row))
        old->RemoveUnitFromInner(unit->Id, unit->SubCol, unit->SubRow);
    unit->Col = col;
    unit->Row = row;
    unit->SubCol = subCol;
    unit->SubRow = subRow;
    const Vector2f at = InnerCellToScreen(col, row, subCol, subRow);
    unit->X = at.x;
    unit->Y = at.y;
    // For a place off the map the unit still takes the new coordinates but enters no cell's list.
    if (CMapEllement* cell = GetEllement(col, row)) cell->AddUnitToInner(unit->Id, subCol, subRow);
}
