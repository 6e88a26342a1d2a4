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
    // Plays a sound once at full volume, panned by the screen x; nothing (null) for a missing
    // name or a point off the screen.
    SoundObject* PlaySoundAtX(const char* name, int32_t x, int32_t y);
};

extern CMusicManager* g_pMusicManager;

// Plays a sound of the sound scripts once; nothing for a null name.
void PlaySoundByName(const char* name);
