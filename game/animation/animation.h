#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/tarray.h"
#include "game/animation/animation_keys.h"

class C_AnimationObject;

// Drawn while playback waits at a stop: (time, opacity, the x, y pair of the play position).
using AnimationWaitIndicator = void (*)(float time, float opacity, const float* position);

// One ".anm" animation: its objects, its clock, the stops gathered from its keys, and playback
// that runs up to a stop, waits there while the waiting indicator fades in, and goes on once
// released. The objects' sound cues start as playback passes them.
class C_Animation {
public:
    explicit C_Animation(const char* fileName);
    virtual ~C_Animation();
    C_Animation(const C_Animation&) = delete;
    C_Animation& operator=(const C_Animation&) = delete;

    // --- File (animation_file.cpp) ---
    // Reads the file from disk (never from the pack). A missing, truncated or damaged file leaves
    // the animation without objects. Always 0.
    int32_t Load();
    // Writes the animation to its file name; 0.
    int32_t Save();
    // The file's bytes read into the objects; false (with no objects) when they are damaged.
    bool LoadFromBytes(const uint8_t* data, size_t size);
    // The bytes Save writes.
    std::vector<uint8_t> SaveToBytes() const;

    // --- Playback (animation_play.cpp) ---
    void LoadResources();
    void CollectSoundKeys();
    void CollectStopKeys();
    float Play(float t, float alpha, float x, float y, int32_t honourStops);
    float ReleaseStop(float t);
    float GetLength() const;
    int32_t Advance(float dt);
    int32_t AdvanceMs(int32_t ms);
    int32_t IsFinished() const;
    int32_t PlayCurrent(float alpha);
    int32_t ReleaseStopAtCurrent();
    float PlayFraction(float fraction, float alpha, float x, float y, int32_t honourStops);
    void Restart();
    void Reset();
    void StopSounds(float t);
    int32_t HitTest(float px, float py, float t, float alpha, float x, float y);

    // --- Objects (animation.cpp) ---
    C_AnimationObject* FindObject(const char* objectName) const;
    C_AnimationObject* FindObjectBySerial(int32_t serial) const;
    int32_t IndexOfObjectBySerial(int32_t serial) const;
    C_AnimationObject* GetObject(int32_t index) const;
    int32_t GetObjectCount() const { return objects.count; }
    C_AnimationObject* CreateObject() const;
    int32_t AddObject(C_AnimationObject* object);
    int32_t InsertObject(int32_t index, C_AnimationObject* object);
    int32_t SwapObjects(int32_t first, int32_t second);
    int32_t SwapObjectPointers(C_AnimationObject* first, C_AnimationObject* second);
    int32_t RemoveObjectAt(int32_t index);
    int32_t DeleteObjectAt(int32_t index);
    int32_t DeleteObject(C_AnimationObject* object);
    void DeleteObjects();
    void SetFileName(const char* name);

    float currentTime = 0.0f;
    float playedTime = 0.0f;
    float lastPlayedTime = -1.0f;
    float waitingLevel = 0.0f;
    float waitingFadeTime = 0.5f;
    AnimationWaitIndicator waitingIndicator = nullptr;
    TArray<C_StopKey> stops;
    std::string fileName;
    TArray<C_AnimationObject*> objects;
};

// The scene's animations by file name. Names are searched without regard to ASCII case; each
// animation keeps its name as given, and opens its file under it.
class C_AnimationList {
public:
    C_AnimationList();
    virtual ~C_AnimationList();
    C_AnimationList(const C_AnimationList&) = delete;
    C_AnimationList& operator=(const C_AnimationList&) = delete;

    // Creates the animation (not loaded) and returns its item index.
    int32_t Add(const char* fileName);
    // The item index of the name, whatever its ASCII case; -1 when missing.
    int32_t Find(const char* fileName) const;
    C_Animation* FindAnimation(const char* fileName) const;
    C_Animation* Get(int32_t index) const;
    void Remove(int32_t index);
    void Clear();
    // Reads every animation's file again and prepares it.
    void ReloadAll();
    void SaveAll();
    int32_t Count() const { return items.count; }

    TArray<C_Animation*> items;
    TArray<int32_t> nameIndex;

private:
    // The lower-cased names the index is ordered by, one per item.
    TArray<std::string> keys_;
};
