// The cheapest science to research and the science tree's derived links.
#include "world/map_research.h"

#include "world/records/science.h"

namespace {
// Science ids the graph covers.
constexpr int32_t kScienceGraphIds = 46;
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
