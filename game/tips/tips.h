#pragma once
#include <cstdint>

// The tutorial tips manager. Only what the scene calls so far: updated before the windows, asked
// whether the world stands still, offered key and button events first, drawn above the windows.
// The scene reaches it through g_pTips, which a test may point at a manager of its own.
class cTips {
public:
    cTips();
    virtual ~cTips();
    cTips(const cTips&) = delete;
    cTips& operator=(const cTips&) = delete;

    virtual void Update(float dt);
    virtual void Draw(float alpha);
    virtual int32_t IsWorldStopped();
    // 1 to swallow the event.
    virtual int32_t FilterInput(int32_t code, int32_t position);
    virtual int32_t FilterInputUp(int32_t code, int32_t position);
};

extern cTips* g_pTips;
