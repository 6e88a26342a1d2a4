// Stand-in until the unlock rules land: the HUD buttons keep the state the interface builder
// gives them, but for the build button, which comes alive once a quest is in the journal or the
// first quest is done (without its salute).
#include <cstdint>

#include "interaction/control.h"
#include "world/map.h"
#include "world/records/quest.h"

void CMap::UpdateHudUnlocks(int32_t) {
    CControl* build = GetControl(0);
    if (!build || build->enabled) return;
    const CQuest* first = FindQuestById(0);
    if (Journal.count > 0 || (first && first->IsFinished)) build->enabled = 1;
}
