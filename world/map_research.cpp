// The cheapest science to research, the science tree's derived links and the sciences every game
// starts with.
#include "world/map_research.h"

#include "world/records/science.h"

namespace {
// Science ids the graph covers.
constexpr int32_t kScienceGraphIds = 46;
// Sciences every new game and every level starts with fully researched, in this order.
constexpr int32_t kInitStartSciences[] = {2, 1, 3, 4, 26};
}  // namespace

int32_t MapResearch::FindCheapestScience() {
    const CScience* best = nullptr;
    for (int32_t k = 0; k < Sciences.count; ++k) {
        const CScience* s = Sciences[k];
        if (!s) continue;
        if (s->Id == ResearchScienceId && ResearchTimer > 0.0f) continue;
        if (s->Id == ResearchScienceId2 && ResearchTimer2 > 0.0f) continue;
        if (s->Progress >= s->PointsCost) continue;
        if (!best || s->PointsCost < best->PointsCost) best = s;
    }
    return best ? best->Id : -1;
}

void MapResearch::BuildScienceGraph() {
    for (int32_t id = 0; id < kScienceGraphIds; ++id)
        if (CScience* s = FindScience(id)) s->Dependents.Clear();
    for (int32_t id = 0; id < kScienceGraphIds; ++id) {
        const CScience* s = FindScience(id);
        if (!s) continue;
        for (int32_t k = 0; k < s->Prerequisites.count; ++k)
            if (CScience* p = FindScience(s->Prerequisites[k])) p->Dependents.Add(id);
    }
}

void MapResearch::GrantStartSciences() {
    for (int32_t id : kInitStartSciences)
        if (CScience* science = FindScience(id)) science->Progress = science->PointsCost;
}
