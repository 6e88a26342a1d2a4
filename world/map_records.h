#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "world/interface_entries.h"

class CAchivmentDesc;
class CMapHighSelObjectDesc;
class CObjectDesc;
class CObjectCountDesc;

// The world's records: achievements, highlighted map objects, the found-object kinds and the
// objects found, the counts by building type and by profession, and the id table of texts and
// pictures (MapIdTable: 500 entries, -1 where nothing is registered).
struct MapRecords {
    TArray<CAchivmentDesc*> Achievements;
    TArray<CMapHighSelObjectDesc*> Highlights;
    TArray<CObjectDesc*> ObjectDescs;
    TArray<CObjectDesc*> FoundObjects;
    TArray<CObjectCountDesc*> TypeCounts;
    TArray<CObjectCountDesc*> ProfessionCounts;
    TArray<int32_t> MapIdTable;

    // Found objects by key, the kinds first (map_records.cpp); counts are 0 for an unknown key.
    CObjectDesc* FindObject(const char* name);
    // A new key with a picture becomes a found object.
    CObjectDesc* GetOrAddObject(const char* name, const char* picture);
    int32_t GetObjectCount(const char* name);
    // Whether the world holds at least one found object of the key: owning an artifact or a
    // special object.
    bool HasObject(const char* key);
    // One fewer, not below 0; the count after it.
    int32_t DecObjectCount(const char* name);
    CAchivmentDesc* FindAchivmentDesc(int32_t id);
    void AddAchivmentDesc(CAchivmentDesc* achievement);
    void RemoveAchivmentAt(int32_t position);
    void MoveAchivmentUp(int32_t position);
    void MoveAchivmentDown(int32_t position);
    void ResetHighlightHover();
    void ResetHighlightActive();
    // Every highlight loses its hover and its selection.
    void ClearHighlightMarks();
    CMapHighSelObjectDesc* FindActiveHighlight();
    CMapHighSelObjectDesc* FindHoveredHighlight();
    void UpdateHighlights(float dt);
    // The text or picture id of an interface-table entry, -1 outside the table.
    int32_t GetInterfaceSprite(InterfaceEntry entry);
    // MapIdTable: 500 entries, -1 where nothing is registered (map_id_table.cpp).
    void FillMapIdTable();
};
