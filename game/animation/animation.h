#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

// One ".anm" animation, known by its file name.
class C_Animation {
public:
    explicit C_Animation(const char* fileName);
    virtual ~C_Animation() = default;

    int32_t Load();
    void LoadResources();
    void CollectSoundKeys();
    void CollectStopKeys();

    std::string name;
};

// The scene's animations by file name.
class C_AnimationList {
public:
    C_AnimationList();
    virtual ~C_AnimationList();
    C_AnimationList(const C_AnimationList&) = delete;
    C_AnimationList& operator=(const C_AnimationList&) = delete;

    // Creates the animation (not loaded) and returns its item index.
    int32_t Add(const char* fileName);
    // Searches the name turned to lower case; -1 when missing.
    int32_t Find(const char* fileName) const;
    C_Animation* FindAnimation(const char* fileName) const;
    C_Animation* Get(int32_t index) const;
    void Remove(int32_t index);
    void Clear();
    int32_t Count() const { return items.count; }

    TArray<C_Animation*> items;
    TArray<int32_t> nameIndex;
};
