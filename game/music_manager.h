#pragma once
#include <cstdint>

// Switches the menu, in-game and comics music. Only the shell's calls exist so far.
class CMusicManager {
public:
    CMusicManager();
    void Update(int32_t ms);
    void Clear();
};

extern CMusicManager* g_pMusicManager;

// Plays a sound of the sound scripts once; nothing for a null name.
void PlaySoundByName(const char* name);
