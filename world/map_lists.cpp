// Found objects, quests and the quest journal, achievements, hover highlights and the village area.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"

namespace {
// The two layout values of the journal icon column; nothing sets them.
constexpr float kJournalColumnStep = 0.0f;
constexpr float kJournalColumnLeft = 0.0f;

// Linear search in which the first match wins. Null entries and records with an empty key are
// skipped.
CObjectDesc* ListsFindNamed(const TArray<CObjectDesc*>& list, const char* name) {
    for (int32_t k = 0; k < list.count; ++k) {
        CObjectDesc* d = list[k];
        if (d && !d->Key.empty() && d->Key == name) return d;
    }
    return nullptr;
}
}  // namespace

// ObjectDescs is searched before FoundObjects, so a name present in both gives the record from
// ObjectDescs.
CObjectDesc* CMap::FindObject(const char* name) {
    if (!name || !*name) return nullptr;
    if (CObjectDesc* d = ListsFindNamed(ObjectDescs, name)) return d;
    return ListsFindNamed(FoundObjects, name);
}

// A known name returns its existing record and picture is ignored, even when null. Only an unknown
// name with a picture creates a record, and it goes into FoundObjects, where the next FindObject
// call finds it.
CObjectDesc* CMap::GetOrAddObject(const char* name, const char* picture) {
    if (CObjectDesc* d = FindObject(name)) return d;
    if (!name || !*name || !picture) return nullptr;
    auto* d = new CObjectDesc(name, picture);
    d->ResolveTexts();
    FoundObjects.Add(d);
    return d;
}

int32_t CMap::GetObjectCount(const char* name) {
    const CObjectDesc* d = FindObject(name);
    return d ? d->Count : 0;
}

// Returns the count left, held at 0 or above. An unknown name also gives 0, so the result does not
// tell a missing object from a used-up one.
int32_t CMap::DecObjectCount(const char* name) {
    CObjectDesc* d = FindObject(name);
    if (!d) return 0;
    if (--d->Count < 0) d->Count = 0;
    return d->Count;
}

// Quests is searched before SpawnedQuests, so an id in both gives the one from Quests. The
// position is an index within the list that matched and does not tell which list that was; it
// stays unwritten when nothing is found.
CQuest* CMap::FindQuestById(int32_t id, int32_t* position) {
    const TArray<CQuest*>* lists[2] = {&QuestLog.Quests, &QuestLog.SpawnedQuests};
    for (const TArray<CQuest*>* list : lists) {
        for (int32_t k = 0; k < list->count; ++k) {
            CQuest* q = (*list)[k];
            if (q && q->Id == id) {
                if (position) *position = k;
                return q;
            }
        }
    }
    return nullptr;
}

// Adding a pair that is already in the journal returns its present position, so each call leaves
// no second entry for the same quest.
int32_t CMap::AddQuestRef(int32_t list, int32_t index) {
    const int32_t at = FindQuestRef(list, index);
    if (at >= 0) return at;
    QuestLog.Journal.Add(QuestRef{list, index});
    return QuestLog.Journal.count - 1;
}

int32_t CMap::FindQuestRef(int32_t list, int32_t index) {
    for (int32_t k = 0; k < QuestLog.Journal.count; ++k)
        if (QuestLog.Journal[k].list == list && QuestLog.Journal[k].index == index) return k;
    return -1;
}

void CMap::RemoveQuestRef(int32_t list, int32_t index) { QuestLog.Journal.RemoveAt(FindQuestRef(list, index)); }

// The journal holds a list number and an index, not a pointer, so reordering either quest list
// would make entries name other quests. Both the journal position and the stored index are
// checked; a bad one gives null.
CQuest* CMap::GetQuestByRef(int32_t position) {
    if (position < 0 || position >= QuestLog.Journal.count) return nullptr;
    const QuestRef& ref = QuestLog.Journal[position];
    // Any list number other than 0 means SpawnedQuests, the same rule loading a saved game uses.
    const TArray<CQuest*>& list = ref.list != 0 ? QuestLog.SpawnedQuests : QuestLog.Quests;
    return ref.index >= 0 && ref.index < list.count ? list[ref.index] : nullptr;
}

int32_t CMap::GetJournalCount() { return QuestLog.Journal.count; }

Vector2f CMap::GetJournalIconPos(int32_t position) {
    const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float p = static_cast<float>(position), c = static_cast<float>(QuestLog.Journal.count);
    // With both column constants at 0, x comes out as 0 for every entry.
    const float x = s * (p * kJournalColumnStep + kJournalColumnLeft - c * kJournalColumnStep * 0.5f);
    // Rows are 97 apart and centred on 350 in a layout 1024 wide, then scaled. With 3 entries,
    // position 0 lies at 350 - 145.5 = 204.5 and position 2 at 398.5 before scaling.
    const float y = s * (p * 97.0f + 350.0f - c * 97.0f * 0.5f);
    return Vector2f(x, y);
}

CAchivmentDesc* CMap::FindAchivmentDesc(int32_t id) {
    for (int32_t k = 0; k < Achievements.count; ++k)
        if (Achievements[k] && Achievements[k]->Id == id) return Achievements[k];
    return nullptr;
}

// The list owns the record from here on: RemoveAchivmentAt deletes it.
void CMap::AddAchivmentDesc(CAchivmentDesc* achievement) {
    if (achievement) Achievements.Add(achievement);
}

void CMap::RemoveAchivmentAt(int32_t position) {
    if (position < 0 || position >= Achievements.count) return;
    // The pointer is kept before the slot goes, since the record is deleted only once the list no
    // longer holds it.
    CAchivmentDesc* a = Achievements[position];
    Achievements.RemoveAt(position);
    delete a;
}

void CMap::MoveAchivmentUp(int32_t position) {
    if (position <= 0 || position >= Achievements.count) return;
    CAchivmentDesc* a = Achievements[position];
    Achievements[position] = Achievements[position - 1];
    Achievements[position - 1] = a;
}

// Moving an entry down is moving the next one up: position 1 of 4 swaps with 2 through
// MoveAchivmentUp(2). The last entry has none below it and stays.
void CMap::MoveAchivmentDown(int32_t position) {
    if (position < 0 || position >= Achievements.count - 1) return;
    MoveAchivmentUp(position + 1);
}

void CMap::ResetHighlightHover() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->hovered = 0;
}

void CMap::ResetHighlightActive() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->selected = 0;
}

// If several highlights are selected, the first in list order is returned.
CMapHighSelObjectDesc* CMap::FindActiveHighlight() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k] && Highlights[k]->selected) return Highlights[k];
    return nullptr;
}

CMapHighSelObjectDesc* CMap::FindHoveredHighlight() {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k] && Highlights[k]->hovered) return Highlights[k];
    return nullptr;
}

void CMap::UpdateHighlights(float dt) {
    for (int32_t k = 0; k < Highlights.count; ++k)
        if (Highlights[k]) Highlights[k]->Update(dt);
}

Point2i CMap::GetVillageAreaOrigin() { return Point2i(BuildingReg.CityHallCol, BuildingReg.CityHallRow); }

// Moves only the corner; the width and height are kept separately and stay as they were.
void CMap::SetVillageAreaOrigin(int32_t col, int32_t row) {
    BuildingReg.CityHallCol = col;
    BuildingReg.CityHallRow = row;
}

int32_t CMap::GetVillageAreaWidth() { return BuildingReg.CityHallWidth; }
int32_t CMap::GetVillageAreaHeight() { return BuildingReg.CityHallHeight; }
