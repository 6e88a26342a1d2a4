#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "world/map_hint_area.h"

class CMap;
struct TextureRecord;

// What the pointers toward a quest's places share: the part of the screen the HUD leaves clear, the
// point at the screen's edge toward a place out of view, the glide there and the turned mark.
namespace quest_way {

// A pointer at the screen's edge: its middle, and the mark's turn, clockwise, so that its tip
// points at the place.
struct EdgePoint {
    float x = 0.0f, y = 0.0f;
    float angle = 0.0f;
};

// The part of the screen that no piece of the HUD covers: below its top row and its ornaments,
// above its bottom bar (screen pixels).
float ClearTop();
float ClearBottom();
// Whether a piece of the HUD covers part of the screen rectangle.
bool HudCovers(CMap& map, float x, float y, float w, float h);
// Whether a running quest's icons in the column at the screen's left edge (its giver's portrait
// and the clock tile under it) cover part of the screen rectangle.
bool QuestColumnCovers(CMap& map, float x, float y, float w, float h);
// Whether the screen point lies inside the screen's sides by the margin and between the top and
// bottom given (screen pixels).
bool InView(float sx, float sy, float top, float bottom);
// The left side of the pointers' area: the screen's side, or past the quest column's portraits
// by a pointer's arrow.
float PointersLeft(CMap& map);
// Where the line from the middle of the pointers' area to the screen point leaves that area.
EdgePoint EdgeToward(CMap& map, float sx, float sy);
// Moves the pointer along the screen's edge off the pointers already standing there, so that none
// covers another, its tip turned again toward the place at the screen point (tx, ty).
void KeepApart(CMap& map, EdgePoint* p, const std::vector<EdgePoint>& standing, float tx, float ty);
// The pointer whose middle lies within reach of the screen point, or whose arrow lies under it.
bool PointerHit(const EdgePoint& p, int32_t x, int32_t y);
// Glides the view so that the map span from `top` to `bottom` at `x` comes to the middle of the
// clear part of the screen, as near as the view's limits let it.
void GlideTo(CMap& map, float x, float top, float bottom);
// The giver's mark, the pointers' picture; null without it.
TextureRecord* Mark(CMap& map);
// The mark standing upright over a screen point, its tip on it: its badge's middle (angle 0).
EdgePoint MarkOver(const TextureRecord& mark, float sx, float sy);
// The screen rectangle the mark covers standing so (x, y, width, height).
void MarkOverBox(const TextureRecord& mark, const EdgePoint& p, float box[4]);
// The mark over a place seen at the screen point, its tip on it: upright above it, or, where the
// screen's sides, the HUD or the quest column leave no room there, turned to point at it from a
// side or from below, its badge upright. False when no way of standing keeps the whole mark in the
// clear part of the screen.
bool MarkNear(CMap& map, const TextureRecord& mark, float sx, float sy, EdgePoint* out);
// The screen rectangle the mark turned at the pointer covers, its upright badge with it (x, y,
// width, height).
void PointerBox(const TextureRecord& mark, const EdgePoint& p, float box[4]);
// Whether the screen rectangle (x, y, width, height) lies over a panel open over the map or its
// cost panel: a mark over a place in view gives way to the panel opened on that place.
bool BoxHidesReadable(CMap& map, const float box[4]);
// Whether the mark turned at the pointer would cover an open panel over the map or its cost panel:
// such a pointer is left out while it would. (The quest column stays clear by PointersLeft.)
bool PointerHidesReadable(CMap& map, const TextureRecord& mark, const EdgePoint& p);
// Moves the pointer along the screen's edges, the least way round, off the running road quest's
// cells that glow in view and off the pointers already standing, its tip turned again toward the
// place at the screen point (tx, ty): a pointer over a glowing cell took the click that lays its
// piece. Where no place round the edges is clear it stays. `glowing` keeps the cells found for the
// first pointer of a pass for the others.
void KeepOffGlowingRoad(CMap& map, const TextureRecord& mark, EdgePoint* p,
                        std::optional<std::vector<MapHintArea::Rect>>* glowing, const std::vector<EdgePoint>& standing,
                        float tx, float ty);
// The mark turned at the pointer, multiplied by the tint and lit when hovered, with its badge
// upright on the pointer's middle.
void DrawTurnedMark(TextureRecord& mark, const EdgePoint& p, uint32_t alphaByte, uint32_t tint, bool lit);

}  // namespace quest_way
