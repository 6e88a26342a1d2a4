#pragma once

class CMap;
struct CHitTestDesc;

// Highlights of map objects (world/map_highlights.cpp): a tree (kind 6) or a map object or cell
// (kind 7); a tree or a bare cell only on an open cell. Clearing them is
// MapRecords::ClearHighlightMarks.
// The pointer hovers the object; a selected highlight stays as it is.
void HoverObject(CMap& map, CHitTestDesc* record);
// The player selects the object; its selection sound plays at the pointer.
void HighlightObject(CMap& map, CHitTestDesc* record);
