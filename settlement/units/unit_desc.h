#pragma once
#include <cstdint>
#include <string>

#include "engine/core/clone_on_copy.h"
#include "engine/core/tarray.h"
#include "settlement/units/unit_action.h"

class CUnitActionDesc;

// A villager kind: its profession, the sex of its first names, its pictures and its actions by
// action number. It owns its strings and actions; picture ids are never written.
class CUnitDesc {
public:
    CUnitDesc();
    virtual ~CUnitDesc();
    CUnitDesc& operator=(const CUnitDesc&) = delete;

    // Clears, then reads the record; each action starts with kind 0. Nothing for a handle below 1;
    // an action count of 0 or below reads no actions.
    void Load(int32_t handle);
    // Absent strings are written with length 0; nothing for a handle below 1.
    void Save(int32_t handle) const;
    // Frees the strings and actions; picture ids back to -1.
    void Clear();
    CUnitDesc* Clone() const;
    // Registers the small icon, icon and picture with one frame, then every action's pictures.
    void LoadSprites();
    void PreloadSprites();
    // Null for a negative index or one not below the number of actions; an index above 17 reads
    // action 0.
    CUnitActionDesc* GetAction(int32_t index) const;
    CUnitActionDesc* GetAction(UnitAction action) const { return GetAction(Code(action)); }

    std::string Name;  // kept, never shown
    int32_t Profession = 0;
    int32_t IsMale = 1;  // men's first names, else women's
    std::string IconName;
    int32_t IconId = -1;
    std::string PictureName;
    int32_t PictureId = -1;
    std::string SmallIconName;
    int32_t SmallIconId = -1;
    TClonedArray<CUnitActionDesc> Actions;

private:
    // Only through Clone: the actions are copied too.
    CUnitDesc(const CUnitDesc&) = default;
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& u, Io& io);
};
