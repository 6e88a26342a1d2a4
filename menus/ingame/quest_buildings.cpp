// The buildings a finished quest leaves behind.
#include "menus/ingame/quest_buildings.h"
#include "settlement/buildings/building.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/records/quest.h"

namespace {
// The swamp quest: once it is done, the three kinds of its drained marsh go.
constexpr int32_t kQuestSwampId = 110;
constexpr int32_t kQuestSwampFirstDesc = 111, kQuestSwampLastDesc = 113;
}  // namespace

void MarkQuestBuildings(CQuest* quest) {
    if (!quest || quest->Id != kQuestSwampId || !quest->IsFinished || !g_pMap) return;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        CBuilding* b = WorldBuildingReg().Buildings[k];
        if (b && b->DescIndex >= kQuestSwampFirstDesc && b->DescIndex <= kQuestSwampLastDesc) b->PendingRemoval = 1;
    }
}
