/*
 * Looks a kind-6 entry's tree up again by cell and sub-cell, without ever following the stored
 * pointer.
 */
#include "world/records/high_sel_object_desc.h"

#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

CTree* CMapHighSelObjectDesc::FindTree() {
    if (object.kind != 6) return nullptr;
    CTree* tree = nullptr;
    if (g_pMap)
        if (CMapEllement* cell = WorldGrid().GetEllement(object.col, object.row))
            if (CMapInnerEllement* sub = cell->GetInnerEllement(object.subI, object.subJ)) tree = sub->Tree;
    // Stored even when null, so a missing map, cell or tree clears the old pointer too.
    object.object = tree;
    return tree;
}
