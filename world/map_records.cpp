// The records' own lookups and orderings: found objects by key, achievements by id and place, and
// the hover and selection marks of the highlights.
#include "world/map_records.h"

#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_desc.h"

namespace {
// Scans from the front and returns the first match, stepping over null entries and records with an
// empty Key. The name is compared as it comes, so the caller must pass a non-null one; FindObject
// checks that first.
CObjectDesc* RecordsFindNamed(const TArray<CObjectDesc*>& list, const char* name) {
    for (int32_t k = 0; k < list.count; ++k) {
        CObjectDesc* d = list[k];
        if (d && !d->Key.empty() && d->Key == name) return d;
    }
    return nullptr;
}
}  // namespace

// The kinds are searched before the found objects, so a key present in both lists resolves to the
// kind's record, and GetObjectCount and DecObjectCount then work on that record's count.
CObjectDesc* MapRecords::FindObject(const char* name) {
    if (!name || !*name) return nullptr;
    if (CObjectDesc* d = RecordsFindNamed(ObjectDescs, name)) return d;
    return RecordsFindNamed(FoundObjects, name);
}

CObjectDesc* MapRecords::GetOrAddObject(const char* name, const char* picture) {
    if (CObjectDesc* d = FindObject(name)) return d;
    // Tested after the lookup, so a known key is returned even without a picture; only a new
    // record needs one.
    if (!name || !*name || !picture) return nullptr;
    auto* d = new CObjectDesc(name, picture);
    d->ResolveTexts();
    // The list owns the new record: CMap::Reset and CMap::Clear delete what FoundObjects holds.
    FoundObjects.Add(d);
    return d;
}

int32_t MapRecords::GetObjectCount(const char* name) {
    const CObjectDesc* d = FindObject(name);
    return d ? d->Count : 0;
}

int32_t MapRecords::DecObjectCount(const char* name) {
    CObjectDesc* d = FindObject(name);
    if (!d) return 0;
    // A count of 0 drops to -1 here and is put back to 0.
    if (--d->Count < 0) d->Count = 0;
    return d->Count;
}

CAchivmentDesc* MapRecords::FindAchivmentDesc(int32_t id) {
    for (int32_t k = 0; k < Achievements.count; ++k)
        if (Achievements[k] && Achievements[k]->Id == id) return Achievements[k];
    return nullptr;
}

void MapRecords::AddAchivmentDesc(CAchivmentDesc* achievement) {
    if (achievement) Achievements.Add(achievement);
}

void MapRecords::RemoveAchivmentAt(int32_t position) {
    if (position < 0 || position >= Achievements.count) return;
    CAchivmentDesc* a = Achievements[position];
    // Taken out before the delete, so the list does not hold a pointer to a deleted achievement.
    Achievements.RemoveAt(position);
    delete a;
}

void MapRecords::MoveAchivmentUp(int32_t position) {
    if (position <= 0 || position >= Achievements.count) return;
    CAchivmentDesc* a = Achievements[position];
    Achievements[position] = Achievements[position - 1];
    Achievements[position - 1] = a;
}

void MapRecords::MoveAchivmentDown(int32_t position) {
    // The last entry has nothing below it: with 4 entries, position 3 is refused and position 2
    // changes places with 3 through MoveAchivmentUp(3). An empty list makes the limit -1, which
    // refuses every position.
    if (position < 0 || position >= Achievements.count - 1) return;
    MoveAchivmentUp(position + 1);
}

void MapRecords::ResetHighlightHover() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->hovered = 0;
}

void MapRecords::ResetHighlightActive() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->selected = 0;
}

void MapRecords::ClearHighlightMarks() {
    ResetHighlightHover();
    ResetHighlightActive();
}

CMapHighSelObjectDesc* MapRecords::FindActiveHighlight() {
    // With several highlights selected, the first in list order wins.
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k] && Highlights[k]->selected) return Highlights[k];
    return nullptr;
}

CMapHighSelObjectDesc* MapRecords::FindHoveredHighlight() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k] && Highlights[k]->hovered) return Highlights[k];
    return nullptr;
}

void MapRecords::UpdateHighlights(float dt) {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->Update(dt);
}
