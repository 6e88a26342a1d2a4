#pragma once
#include <cstdint>

struct SoundObject;

// Switches the menu, in-game and comics music. Only the shell's calls exist so far.
class CMusicManager {
public:
    CMusicManager();
    void Update(int32_t ms);
    void Clear();

    // Plays a sound once, panned and attenuated by its screen position; the sound or null.
    SoundObject* PlaySoundAtPoint(const char* name, int32_t x, int32_t y);
};

extern CMusicManager* g_pMusicManager;
