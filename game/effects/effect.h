#pragma once
#include <cstdint>
#include <string>

// Base of the short-lived visual effects. The owner updates an effect every frame, reads its
// finished flag afterwards and deletes it once set.
class CEffect {
public:
    CEffect(int32_t mapRelative, const char* name);
    virtual ~CEffect();
    CEffect(const CEffect&) = default;
    CEffect& operator=(const CEffect&) = delete;

    virtual void Stop();
    // Always 1; the owner looks at `finished` instead.
    virtual int32_t Update(float dt);
    virtual int32_t Draw(float alpha);
    virtual int32_t Query();
    // Called when the graphics it holds must go (and by the destructor).
    virtual int32_t OnRelease();
    virtual void Release();
    virtual CEffect* Clone();

    int32_t mapRelative = 0;  // x, y are map coordinates (the camera scroll is added)
    std::string name;
    int32_t finished = 0;
};
