#include "world/records/condition_desc.h"

#include "engine/diag/log.h"
#include "world/map.h"
#include "world/records/desc_io.h"

namespace {
// The fixed bytes of a node with no children and no strings.
constexpr int32_t kConditionLeastBytes = 36;
}  // namespace

CConditionDesc::CConditionDesc() { Children.Reserve(3); }

CConditionDesc::~CConditionDesc() { Clear(); }

void CConditionDesc::Clear() {
    for (int32_t k = 0; k < Children.count; ++k) delete Children[k];
    Children.Clear();
    ObjectName.clear();
    ObjectName2.clear();
    StateName.clear();
    Note1.clear();
    Note2.clear();
}

CConditionDesc* CConditionDesc::Clone() const {
    auto* c = new CConditionDesc();
    c->NodeType = NodeType;
    c->Col = Col;
    c->Row = Row;
    c->TypeCode = TypeCode;
    c->DescIndex = DescIndex;
    c->MinLevel = MinLevel;
    c->MinCount = MinCount;
    c->Profession = Profession;
    c->MinUnits = MinUnits;
    c->ResourceKind = ResourceKind;
    c->MinAmount = MinAmount;
    c->MinPopulation = MinPopulation;
    c->ScienceId = ScienceId;
    c->ScienceState = ScienceState;
    c->ObjectName = ObjectName;
    c->ObjectName2 = ObjectName2;
    c->QuestId = QuestId;
    c->QuestState = QuestState;
    c->StateName = StateName;
    c->Note1 = Note1;
    c->Note2 = Note2;
    for (int32_t k = 0; k < Children.count; ++k)
        if (Children[k]) c->Children.Add(Children[k]->Clone());
    return c;
}

bool CConditionDesc::Load(int32_t handle) {
    if (handle < 1) return false;
    if (LoadNode(handle, 1)) return true;
    Clear();
    return false;
}

bool CConditionDesc::LoadNode(int32_t handle, int32_t depth) {
    Clear();
    if (depth > kConditionMaxDepth) {
        diagWarning("description: a condition nests deeper than %d levels; refused", kConditionMaxDepth);
        return false;
    }
    NodeType = DescReadInt(handle, 1);
    const int32_t n = DescReadInt(handle, 2);
    if (n > 0 && static_cast<int64_t>(n) * kConditionLeastBytes > DescBytesLeft(handle)) {
        diagWarning("description: a condition of %d children with %d bytes left; refused", n, DescBytesLeft(handle));
        return false;
    }
    for (int32_t k = 0; k < n; ++k) {
        auto* child = new CConditionDesc();
        Children.Add(child);
        if (!child->LoadNode(handle, depth + 1)) return false;
    }
    Col = DescReadInt(handle, 2);
    Row = DescReadInt(handle, 2);
    TypeCode = DescReadInt(handle, 1);
    DescIndex = DescReadInt(handle, 2);
    MinLevel = DescReadInt(handle, 1);
    MinCount = DescReadInt(handle, 2);
    MinPopulation = DescReadInt(handle, 2);
    Profession = DescReadInt(handle, 1);
    MinUnits = DescReadInt(handle, 2);
    ResourceKind = DescReadInt(handle, 1);
    MinAmount = DescReadInt(handle, 2);
    ScienceId = DescReadInt(handle, 1);
    ScienceState = DescReadInt(handle, 1);
    QuestId = DescReadInt(handle, 2);
    QuestState = DescReadInt(handle, 1);
    ObjectName = DescReadString(handle);
    ObjectName2 = DescReadString(handle);
    StateName = DescReadString(handle);
    Note1 = DescReadString(handle);
    Note2 = DescReadString(handle);
    if (DescReadFailed(handle)) {
        diagWarning("description: a condition runs past the end of the data; refused");
        return false;
    }
    return true;
}

void CConditionDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescWriteInt(handle, NodeType, 1);
    DescWriteInt(handle, Children.count, 2);
    for (int32_t k = 0; k < Children.count; ++k) Children[k]->Save(handle);
    DescWriteInt(handle, Col, 2);
    DescWriteInt(handle, Row, 2);
    DescWriteInt(handle, TypeCode, 1);
    DescWriteInt(handle, DescIndex, 2);
    DescWriteInt(handle, MinLevel, 1);
    DescWriteInt(handle, MinCount, 2);
    DescWriteInt(handle, MinPopulation, 2);
    DescWriteInt(handle, Profession, 1);
    DescWriteInt(handle, MinUnits, 2);
    DescWriteInt(handle, ResourceKind, 1);
    DescWriteInt(handle, MinAmount, 2);
    DescWriteInt(handle, ScienceId, 1);
    DescWriteInt(handle, ScienceState, 1);
    DescWriteInt(handle, QuestId, 2);
    DescWriteInt(handle, QuestState, 1);
    DescWriteString(handle, ObjectName);
    DescWriteString(handle, ObjectName2);
    DescWriteString(handle, StateName);
    DescWriteString(handle, Note1);
    DescWriteString(handle, Note2);
}

void CConditionDesc::CollectIds(TArray<int32_t>* ids) const {
    if (!ids) return;
    if (NodeType == 2 || NodeType == 3) {
        for (int32_t k = 0; k < Children.count; ++k)
            if (Children[k]) Children[k]->CollectIds(ids);
        return;
    }
    if (MinCount <= 0) return;
    if (TypeCode >= 0)
        ids->Add(g_pMap ? g_pMap->RandomBuildingDesc(TypeCode) : -1);
    else if (DescIndex >= 0)
        ids->Add(DescIndex);
}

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
