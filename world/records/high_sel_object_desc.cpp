#include "world/records/high_sel_object_desc.h"

#include "world/map.h"
#include "world/map_ellement.h"

CTree* CMapHighSelObjectDesc::FindTree() {
    if (object.kind != 6) return nullptr;
    CTree* tree = nullptr;
    if (g_pMap)
        if (CMapEllement* cell = g_pMap->Grid.GetEllement(object.col, object.row))
            if (CMapInnerEllement* sub = cell->GetInnerEllement(object.subI, object.subJ)) tree = sub->Tree;
    object.object = tree;
    return tree;
}
