#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CTipDesc;

// The tutorial tips manager. The scene updates it before the windows, asks it whether the world
// stands still, offers it every key and button event first and draws it above the windows. The
// scene reaches it through g_pTips, which a test may point at a manager of its own.
class cTips {
public:
    cTips();
    virtual ~cTips();
    cTips(const cTips&) = delete;
    cTips& operator=(const cTips&) = delete;

    // A delay >= 0 replaces the tip's own.
    virtual void ShowTip(const char* tipName, float delaySeconds);
    // Appends the tip and updates it once with no time.
    virtual void AddTip(const char* tipName);
    // Places the tip's hit-test area; an avatar or delay >= 0 replaces its own. The tip's index.
    virtual int32_t ShowTipAt(const char* tipName, int32_t x, int32_t y, int32_t w, int32_t h, int32_t avatar,
                              float delaySeconds);
    virtual void Clear();
    // The first tip active with its delay run out, or still fading out.
    virtual CTipDesc* GetActiveTip();
    // The first active tip with no delay left, fully faded in.
    virtual CTipDesc* GetShownTip();
    virtual void Update(float dt);
    virtual void Draw(float alpha);
    virtual int32_t IsWorldStopped();
    // 1 to swallow the event.
    virtual int32_t FilterInput(int32_t code, int32_t position);
    virtual int32_t FilterInputUp(int32_t code, int32_t position);
    virtual int32_t IsOutsideTipZone(int32_t x, int32_t y);

    int32_t TipCount() const { return tips.count; }
    CTipDesc* TipAt(int32_t index) const { return index >= 0 && index < tips.count ? tips[index] : nullptr; }

    TArray<CTipDesc*> tips;
    int32_t enabled = 1;
    // The mouse buttons (bit = button code: 1 left, 2 right, 4 middle) whose last press went on to
    // the windows and the world, and those whose last press a tip took. A release goes the way its
    // press went, so nothing behind the tips is left holding a press it never sees released.
    int32_t pressesPassed = 0;
    int32_t pressesTaken = 0;

private:
    int32_t FilterPress(int32_t code, int32_t position);
};

extern cTips* g_pTips;
