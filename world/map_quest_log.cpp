// Quests and the quest journal, and the village area.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
// The two layout values of the journal icon column; nothing sets them.
constexpr float kJournalColumnStep = 0.0f;
constexpr float kJournalColumnLeft = 0.0f;
}  // namespace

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

CQuest* CMap::GetQuestByRef(int32_t position) {
    if (position < 0 || position >= QuestLog.Journal.count) return nullptr;
    const QuestRef& ref = QuestLog.Journal[position];
    const TArray<CQuest*>& list = ref.list != 0 ? QuestLog.SpawnedQuests : QuestLog.Quests;
    return ref.index >= 0 && ref.index < list.count ? list[ref.index] : nullptr;
}

int32_t CMap::GetJournalCount() { return QuestLog.Journal.count; }

Vector2f CMap::GetJournalIconPos(int32_t position) {
    const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float p = static_cast<float>(position), c = static_cast<float>(QuestLog.Journal.count);
    const float x = s * (p * kJournalColumnStep + kJournalColumnLeft - c * kJournalColumnStep * 0.5f);
    const float y = s * (p * 97.0f + 350.0f - c * 97.0f * 0.5f);
    return Vector2f(x, y);
}

Point2i CMap::GetVillageAreaOrigin() { return Point2i(BuildingReg.CityHallCol, BuildingReg.CityHallRow); }

void CMap::SetVillageAreaOrigin(int32_t col, int32_t row) {
    BuildingReg.CityHallCol = col;
    BuildingReg.CityHallRow = row;
}

int32_t CMap::GetVillageAreaWidth() { return BuildingReg.CityHallWidth; }
int32_t CMap::GetVillageAreaHeight() { return BuildingReg.CityHallHeight; }
