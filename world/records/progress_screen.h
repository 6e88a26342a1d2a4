#pragma once
#include <cstdint>

// A population-progress notice waiting in the scene's queue and kept in the saved game.
class CProgressScreen {
public:
    CProgressScreen() = default;
    virtual ~CProgressScreen() = default;

    // The 7-byte file record: from and to as 16 bits, kind, value and finished as one byte each.
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    virtual int32_t Update(float dt);
    virtual int32_t Draw(float alpha);

    float timer = 0.0f;
    int32_t state = 0;  // 0 appearing, 1 counting and holding, 2 fading out, 3 finished
    float opacity = 0.0f;
    int32_t populationFrom = 0;
    int32_t populationTo = 0;
    int32_t reasonKind = 0;
    int32_t reasonValue = -1;
    int32_t finished = 0;
};

// Bytes of one notice in a file.
constexpr int32_t kProgressScreenRecordSize = 7;
