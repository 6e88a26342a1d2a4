#pragma once
#include <cstdint>
#include <string>

#include "engine/core/clone_on_copy.h"
#include "engine/core/tarray.h"

// One node of a condition tree over the state of the world: a test (0), a negated test (1), any
// of the children (2) or all of them (3); any other node type is false. A node owns its children.
class CConditionDesc {
public:
    CConditionDesc();
    virtual ~CConditionDesc();
    CConditionDesc& operator=(const CConditionDesc&) = delete;

    // Deletes the children and frees the strings; the numbers stay.
    void Clear();
    CConditionDesc* Clone() const;
    // The file record, children first after their count. A tree deeper than kConditionMaxDepth or
    // running past the data is refused with a log line: false, and the node is left cleared.
    bool Load(int32_t handle);
    void Save(int32_t handle) const;
    bool Evaluate() const;
    // Appends the building description indexes the tree asks for; nothing for a null list.
    void CollectIds(TArray<int32_t>* ids) const;

    int32_t NodeType = 0;
    TClonedArray<CConditionDesc> Children;
    int32_t Col = 0, Row = 0;  // the cell of "NO_JUNK_AT"
    int32_t TypeCode = -1;
    int32_t DescIndex = -1;
    int32_t MinLevel = -1;  // below 1: no level test
    int32_t MinCount = 0;
    int32_t Profession = -1;
    int32_t MinUnits = 0;
    int32_t ResourceKind = -1;
    int32_t MinAmount = 0;
    int32_t MinPopulation = 0;
    int32_t ScienceId = -1;
    int32_t ScienceState = -1;  // 0 can be researched, 1 researched, -1 only exists
    std::string ObjectName;
    std::string ObjectName2;
    int32_t QuestId = -1;
    int32_t QuestState = -1;  // 0 offered, 1 started or finished, 2 finished, -1 only exists
    std::string StateName;
    std::string Note1, Note2;

private:
    // Only through Clone: a copy of the whole tree.
    CConditionDesc(const CConditionDesc&) = default;
    bool LoadNode(int32_t handle, int32_t depth);
    // The node's fields in file order, children first after their count, for LoadNode and Save;
    // false when reading refuses the children.
    template <typename Self, typename Io>
    static bool VisitFields(Self& c, Io& io, int32_t depth);
    bool EvaluateLeaf() const;
};

inline constexpr int32_t kConditionMaxDepth = 32;

// The optional tree of a record: a presence byte, then the tree. A refused tree leaves none.
CConditionDesc* LoadOptionalCondition(int32_t handle);
void SaveOptionalCondition(int32_t handle, const CConditionDesc* condition);
