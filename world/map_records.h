#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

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
};
