#pragma once
#include <cstdint>
#include <string>

#include "engine/core/clone_on_copy.h"
#include "engine/core/tarray.h"
#include "engine/core/tfix_array.h"

class CConditionDesc;

// A science of the research tree; researched once Progress reaches PointsCost.
class CScience {
public:
    CScience();
    virtual ~CScience();
    CScience& operator=(const CScience&) = delete;

    // Frees the strings, the lines and the condition and empties both id lists; numbers stay.
    void Clear();
    // The file record: i8 id, six i16 numbers, the prerequisite and dependent ids (i8 counts and
    // ids), the condition behind its presence byte, then note, icon, title and description keys.
    void Load(int32_t handle);
    int32_t Write(int32_t handle) const;
    CScience* Clone() const;
    // The icon, the title and description texts of section "Science", and the description laid
    // out for the science window.
    void InitTexts();
    bool IsResearched() const { return Progress >= PointsCost; }
    int32_t CanResearch() const;
    // The building description indexes the condition asks for; the list is emptied first.
    void CollectConditionIds(TArray<int32_t>* ids) const;

    int32_t Id = -1;
    std::string Note;
    int32_t Spare1 = 0, Spare2 = 0;
    std::string IconName;
    int32_t IconId = -1;
    std::string TitleKey;
    int32_t TitleTextId = -1;
    std::string DescKey;
    int32_t DescTextId = -1;
    TFixArray<std::u16string> DescLines;  // laid out for the science window
    float DescScale = 1.0f;
    int32_t PointsCost = 100;
    int32_t GoldCost = 100;
    int32_t Progress = 0;
    int32_t MinPopulation = 0;
    TArray<int32_t> Prerequisites;
    TArray<int32_t> Dependents;
    TClonedPtr<CConditionDesc> Condition;

private:
    // Only through Clone.
    CScience(const CScience&) = default;
    // The record's fields in file order, for Load and Write.
    template <typename Self, typename Io>
    static void VisitFields(Self& s, Io& io);
};
