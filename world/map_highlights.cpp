// The highlights of map objects: the one the player selects, with its sound, and the one the
// pointer hovers; and the selection cleared from every object.
#include "world/map_highlights.h"

#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/high_sel_object_desc.h"

namespace {
// Marks of this kind are told apart by cell and sub-cell, since one cell can hold several.
constexpr int32_t kMarkTreeKind = 6;

// A tree, or a record without object, needs its cell open.
bool MarkAllowed(CMap& map, const CHitTestDesc& record) {
    // An object other than a tree can be marked even where the cell is closed.
    if (record.kind != kMarkTreeKind && record.object) return true;
    return map.Grid.IsCellOpen(record.col, record.row) != 0;
}

// Finds the mark already kept for the same target, so that HoverObject and HighlightObject update
// it instead of adding a second one. Kinds must agree; then a tree is compared by cell and
// sub-cell, an object by its pointer and a bare cell by column and row. Null when there is none.
CMapHighSelObjectDesc* MarkFind(CMap& map, const CHitTestDesc& record) {
    for (int32_t k = 0; k < map.Records.Highlights.count; ++k) {
        CMapHighSelObjectDesc* mark = map.Records.Highlights[k];
        if (!mark || mark->object.kind != record.kind) continue;
        const CHitTestDesc& t = mark->object;
        if (record.kind == kMarkTreeKind) {
            if (t.col == record.col && t.row == record.row && t.subI == record.subI && t.subJ == record.subJ)
                return mark;
        } else if (record.object) {
            if (t.object == record.object) return mark;
        } else if (t.col == record.col && t.row == record.row) {
            return mark;
        }
    }
    return nullptr;
}

// The pointer as a map position, each coordinate rounded.
Point2i MarkPointer(const CMap& map) {
    // Without a scene the pointer counts as screen position (0, 0).
    const float mx = g_pScene ? static_cast<float>(g_pScene->mouseX) : 0.0f;
    const float my = g_pScene ? static_cast<float>(g_pScene->mouseY) : 0.0f;
    // The camera offset is what is added to a map position to get a screen one: mouse x 300 with
    // CameraX -200 is map x 500.
    return Point2i(static_cast<int32_t>(std::nearbyint(mx - map.Camera.CameraX)),
                   static_cast<int32_t>(std::nearbyint(my - map.Camera.CameraY)));
}

// Keeps its own copy of the record, so the caller's may go afterwards. The caller sets selected or
// hovered on the mark returned.
CMapHighSelObjectDesc* MarkAdd(CMap& map, const CHitTestDesc& record, const Point2i& at) {
    auto* mark = new CMapHighSelObjectDesc();
    mark->anchorX = at.x;
    mark->anchorY = at.y;
    mark->object = record;
    map.Records.Highlights.Add(mark);
    return mark;
}

// The order of the tests matters: a tree or an object decides the sound before the terrain beneath
// it is looked at.
const char* MarkSelectSound(CMap& map, const CHitTestDesc& record) {
    if (record.kind == kMarkTreeKind) return "select_object";
    if (record.object) return "select_stone";
    const CMapEllement* cell = map.Grid.GetEllement(record.col, record.row);
    if (!cell) return "select_object";
    switch (cell->TerrainType) {
        case Terrain::Swamp:
            return "select_swamp";
        case Terrain::DeepWater:
        case Terrain::Water:
        case Terrain::Shallows:
            return "select_water";
        case Terrain::GoldSource:
            // The terrain alone is not enough; the switch must be on as well for the gold sound.
            return map.GoldSource.GoldSourceOn ? "select_gold" : "select_object";
        case Terrain::Lava:
            return "select_lava";
        default:
            return "select_object";
    }
}
}  // namespace

// Marks the target as selected, reusing its mark if it has one, and leaves the marks of other
// targets alone; ClearSelection is the separate step that resets them.
void HighlightObject(CMap& map, CHitTestDesc* record) {
    if (!record || !MarkAllowed(map, *record)) return;
    const Point2i pointer = MarkPointer(map);
    if (CMapHighSelObjectDesc* mark = MarkFind(map, *record)) {
        mark->selected = 1;
        mark->anchorX = pointer.x;
        mark->anchorY = pointer.y;
    } else {
        CMapHighSelObjectDesc* added = MarkAdd(map, *record, pointer);
        added->selected = 1;
        const CMapEllement* cell = map.Grid.GetEllement(record->col, record->row);
        // A new mark on the bare gold source is anchored to the cell, not to where the pointer
        // happened to be.
        if (record->kind != kMarkTreeKind && !record->object && cell && cell->TerrainType == Terrain::GoldSource &&
            map.GoldSource.GoldSourceOn) {
            added->anchorX = static_cast<int32_t>(std::nearbyint(cell->X));
            // Sixty pixels above the cell's position, scaled to the screen height.
            added->anchorY = static_cast<int32_t>(static_cast<float>(std::nearbyint(cell->Y)) - ScaleY(60.0f));
        }
    }
    // The sound takes the raw mouse position on the screen, not the map position used for the
    // anchors, and also plays when the target was selected before.
    if (g_pMusicManager && g_pScene)
        g_pMusicManager->PlaySoundAtPoint(MarkSelectSound(map, *record), g_pScene->mouseX, g_pScene->mouseY);
}

void HoverObject(CMap& map, CHitTestDesc* record) {
    if (!record || !MarkAllowed(map, *record)) return;
    const Point2i pointer = MarkPointer(map);
    if (CMapHighSelObjectDesc* mark = MarkFind(map, *record)) {
        // A selected mark keeps its anchor and is not flagged as hovered.
        if (mark->selected) return;
        mark->hovered = 1;
        // Two negative coordinates count as no anchor yet. Otherwise the first anchor stays, so
        // the mark does not follow the pointer while it moves over the object.
        if (mark->anchorX < 0 && mark->anchorY < 0) {
            mark->anchorX = pointer.x;
            mark->anchorY = pointer.y;
        }
        return;
    }
    MarkAdd(map, *record, pointer)->hovered = 1;
}

// Resets the highlight records, the buildings and the units together, since each keeps its own
// selected and hovered state. Empty slots in the lists are skipped.
void CMap::ClearSelection() {
    Records.ResetHighlightHover();
    Records.ResetHighlightActive();
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k]) BuildingReg.Buildings[k]->IsSelected = BuildingReg.Buildings[k]->IsHovered = 0;
    for (int32_t k = 0; k < UnitReg.Units.count; ++k) {
        CUnit* unit = UnitReg.Units[k];
        if (!unit) continue;
        unit->SelectTime = 0.0f;
        unit->Hovered = 0;
        // HasBeenSelected is asked while Selected still holds its old value; keep this ahead of
        // the line that clears it.
        unit->KeepSelectionMark(unit->HasBeenSelected());
        unit->Selected = 0;
    }
}
