// Quests by id and the quest journal.
#include <algorithm>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace {
// The two layout values of the journal icon column; nothing sets them.
constexpr float kJournalColumnStep = 0.0f;
constexpr float kJournalColumnLeft = 0.0f;
// The column's reference layout: icons 97 apart around y 350, each icon with its clock 97 high,
// all between the menu button (down to y 50) and the bottom panel's tabs (from y 642).
constexpr float kJournalStep = 97.0f, kJournalCentre = 350.0f;
constexpr float kJournalTop = 56.0f, kJournalBottom = 640.0f;
}  // namespace

CQuest* MapQuestLog::FindQuestById(int32_t id, int32_t* position) {
    const TArray<CQuest*>* lists[2] = {&Quests, &SpawnedQuests};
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

int32_t MapQuestLog::AddQuestRef(int32_t list, int32_t index) {
    const int32_t at = FindQuestRef(list, index);
    if (at >= 0) return at;
    Journal.Add(QuestRef{list, index});
    return Journal.count - 1;
}

int32_t MapQuestLog::FindQuestRef(int32_t list, int32_t index) {
    for (int32_t k = 0; k < Journal.count; ++k)
        if (Journal[k].list == list && Journal[k].index == index) return k;
    return -1;
}

void MapQuestLog::RemoveQuestRef(int32_t list, int32_t index) { Journal.RemoveAt(FindQuestRef(list, index)); }

CQuest* MapQuestLog::GetQuestByRef(int32_t position) {
    if (position < 0 || position >= Journal.count) return nullptr;
    const QuestRef& ref = Journal[position];
    const TArray<CQuest*>& list = ref.list != 0 ? SpawnedQuests : Quests;
    return ref.index >= 0 && ref.index < list.count ? list[ref.index] : nullptr;
}

int32_t MapQuestLog::GetJournalCount() { return Journal.count; }

Vector2f MapQuestLog::GetJournalIconPos(int32_t position) {
    const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float p = static_cast<float>(position), c = static_cast<float>(Journal.count);
    const float x = s * (p * kJournalColumnStep + kJournalColumnLeft - c * kJournalColumnStep * 0.5f);
    // 97 apart and centred on 350; a journal too long for that stays between the menu button and
    // the tabs of the bottom panel: its icons come closer, and the first stands under the button.
    const float step =
        c > 1.0f ? std::min(kJournalStep, (kJournalBottom - kJournalTop - kJournalStep) / (c - 1.0f)) : kJournalStep;
    const float lowest = kJournalBottom - kJournalStep - std::max(c - 1.0f, 0.0f) * step;
    const float first = std::max(kJournalTop, std::min(kJournalCentre - c * step * 0.5f, lowest));
    const float y = s * (first + p * step);
    return Vector2f(x, y);
}
