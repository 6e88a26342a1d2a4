// The villager kinds of the demo data: one man per profession 0 to 4 and two women, 18 actions
// each; the work actions are drawn only facing 1 to 3 and mirrored for 5 to 7.
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"

namespace datagen {

namespace {
constexpr int32_t kVillagerActions = 18;

struct VillagerKindSpec {
    int32_t profession;
    int32_t isMale;
    const char* name;
};
constexpr VillagerKindSpec kVillagerKinds[] = {
    {0, 1, "builder"}, {1, 1, "craftsman"}, {2, 1, "labourer"}, {3, 1, "trader"},
    {4, 1, "priest"},  {1, 0, "weaver"},    {3, 0, "merchant"},
};

// The picture family of an action: the walk under a load, the other walks, the pause, and
// everything else as work.
const char* VillagerFamily(UnitAction action) {
    if (action == UnitAction::WalkCarrying) return "carry";
    if (IsWalkAction(action)) return "walk";
    if (action == UnitAction::Stand) return "idle";
    return "work";
}

CUnitActionDesc* VillagerAction(int32_t profession, int32_t action) {
    auto* a = new CUnitActionDesc(action);
    const std::string family = VillagerFamily(static_cast<UnitAction>(action));
    const bool walking = family == "walk" || family == "carry";
    a->Cycles = walking ? 2 : 1;
    a->Length = walking ? 0.8f : family == "idle" ? 2.0f : 1.2f;
    for (int32_t d = 0; d < 8; ++d) {
        const bool drawn = walking || (family == "idle" && d <= 4) || (family == "work" && d >= 1 && d <= 3);
        if (!drawn) continue;
        a->PictureName[d] = VillagerPictureName(profession, family.c_str(), d);
        a->FrameCount[d] = kVillagerFrames;
    }
    return a;
}
}  // namespace

void MakeVillagerKinds(TArray<CUnitDesc*>& kinds) {
    for (const VillagerKindSpec& s : kVillagerKinds) {
        auto* kind = new CUnitDesc();
        kind->Name = s.name;
        kind->Profession = s.profession;
        kind->IsMale = s.isMale;
        kind->IconName = VillagerIconName(s.profession, false);
        kind->PictureName = kind->IconName;
        kind->SmallIconName = VillagerIconName(s.profession, true);
        for (int32_t k = 0; k < kVillagerActions; ++k) kind->Actions.Add(VillagerAction(s.profession, k));
        kinds.Add(kind);
    }
}

}  // namespace datagen
