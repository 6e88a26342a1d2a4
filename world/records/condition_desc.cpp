/*
 * Loads, saves, clears and copies condition trees, and gathers the building descriptions they ask
 * for. Load starts at depth 1, and LoadNode and VisitFields then call each other down the tree,
 * one level deeper per child. A refusal at any level travels back up to Load, which clears the
 * root and with it the part already read. Save goes through the same visitor, so both directions
 * share one field order.
 */
#include "world/records/condition_desc.h"

#include "engine/diag/log.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/records/desc_fields.h"

namespace {
// The fixed bytes of a node with no children and no strings.
constexpr int32_t kConditionLeastBytes = 36;
}  // namespace

CConditionDesc::CConditionDesc() { Children.Reserve(3); }

CConditionDesc::~CConditionDesc() { Clear(); }

void CConditionDesc::Clear() {
    // Deleting a child runs its own Clear, so the whole subtree goes. The array is emptied
    // afterwards so that no freed pointer stays in it.
    for (int32_t k = 0; k < Children.count; ++k) delete Children[k];
    Children.Clear();
    ObjectName.clear();
    ObjectName2.clear();
    StateName.clear();
    Note1.clear();
    Note2.clear();
}

CConditionDesc* CConditionDesc::Clone() const { return new CConditionDesc(*this); }

bool CConditionDesc::Load(int32_t handle) {
    // A handle below 1 returns before anything is cleared, so the node keeps what it held.
    if (handle < 1) return false;
    if (LoadNode(handle, 1)) return true;
    Clear();
    return false;
}

template <typename Self, typename Io>
bool CConditionDesc::VisitFields(Self& c, Io& io, int32_t depth) {
    io.Int(c.NodeType, 1);
    int32_t n = c.Children.count;
    io.Int(n, 2);
    if constexpr (Io::kReading) {
        const int32_t left = DescBytesLeft(io.handle);
        // Checked before any child is allocated: 100 children need at least 3600 bytes, so with
        // 2000 left the count is refused. The product is taken in 64 bits so it cannot overflow.
        if (n > 0 && static_cast<int64_t>(n) * kConditionLeastBytes > left) {
            diagWarning("description: a condition of %d children with %d bytes left; refused", n, left);
            return false;
        }
        for (int32_t k = 0; k < n; ++k) {
            auto* child = new CConditionDesc();
            // Added to the parent before it is loaded, so a child that fails is still owned and is
            // freed by Load's Clear.
            c.Children.Add(child);
            if (!child->LoadNode(io.handle, depth + 1)) return false;
        }
    } else {
        for (int32_t k = 0; k < n; ++k) c.Children[k]->Save(io.handle);
    }
    io.Int(c.Col, 2);
    io.Int(c.Row, 2);
    io.Int(c.TypeCode, 1);
    io.Int(c.DescIndex, 2);
    io.Int(c.MinLevel, 1);
    io.Int(c.MinCount, 2);
    io.Int(c.MinPopulation, 2);
    io.Int(c.Profession, 1);
    io.Int(c.MinUnits, 2);
    io.Int(c.ResourceKind, 1);
    io.Int(c.MinAmount, 2);
    io.Int(c.ScienceId, 1);
    io.Int(c.ScienceState, 1);
    io.Int(c.QuestId, 2);
    io.Int(c.QuestState, 1);
    io.String(c.ObjectName);
    io.String(c.ObjectName2);
    io.String(c.StateName);
    io.String(c.Note1);
    io.String(c.Note2);
    return true;
}

bool CConditionDesc::LoadNode(int32_t handle, int32_t depth) {
    // Clearing first keeps a repeated load from adding children to the old ones.
    Clear();
    if (depth > kConditionMaxDepth) {
        diagWarning("description: a condition nests deeper than %d levels; refused", kConditionMaxDepth);
        return false;
    }
    DescFieldReader reader(handle);
    if (!VisitFields(*this, reader, depth)) return false;
    // Read failures are looked for once, after all fields, so values read past the end may sit in
    // the node until Load clears it.
    if (DescReadFailed(handle)) {
        diagWarning("description: a condition runs past the end of the data; refused");
        return false;
    }
    return true;
}

void CConditionDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer, 1);
}

void CConditionDesc::CollectIds(TArray<int32_t>* ids) const {
    if (!ids) return;
    // Only "any" and "all" nodes go down to their children. A negated test is handled like a plain
    // one, and a test with no minimum count adds nothing.
    if (NodeType == 2 || NodeType == 3) {
        for (int32_t k = 0; k < Children.count; ++k)
            if (Children[k]) Children[k]->CollectIds(ids);
        return;
    }
    if (MinCount <= 0) return;
    if (TypeCode >= 0)
        ids->Add(g_pMap ? WorldBuildingReg().RandomBuildingDesc(TypeCode) : -1);
    else if (DescIndex >= 0)
        ids->Add(DescIndex);
}

// The caller owns the tree. Null means either that none was stored or that it was refused.
CConditionDesc* LoadOptionalCondition(int32_t handle) {
    if (DescReadInt(handle, 1) == 0) return nullptr;
    auto* c = new CConditionDesc();
    if (c->Load(handle)) return c;
    delete c;
    return nullptr;
}

void SaveOptionalCondition(int32_t handle, const CConditionDesc* condition) {
    DescWriteInt(handle, condition ? 1 : 0, 1);
    if (condition) condition->Save(handle);
}
