// The science tree's derived links.
#include "world/map.h"
#include "world/records/science.h"

namespace {
// Science ids the graph covers.
constexpr int32_t kScienceGraphIds = 46;
}  // namespace

void CMap::BuildScienceGraph() {
    // All lists are emptied before any link is added: links are appended, so a second build would
    // double them, and clearing inside the next loop would drop links already made.
    for (int32_t id = 0; id < kScienceGraphIds; ++id)
        if (CScience* s = FindScience(id)) s->Dependents.Clear();
    for (int32_t id = 0; id < kScienceGraphIds; ++id) {
        const CScience* s = FindScience(id);
        if (!s) continue;
        for (int32_t k = 0; k < s->Prerequisites.count; ++k)
            if (CScience* p = FindScience(s->Prerequisites[k])) p->Dependents.Add(id);
    }
}
