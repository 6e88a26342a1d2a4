#pragma once
#include <cstdint>

// The one scene. For now only what the shell drives: the frame's step and the orderly release.
class CScene {
public:
    CScene();
    void SaveCurrentGame();
    void ReleaseResources();
    void Clear();

    int32_t stepMs = 0;      // whole milliseconds of the current frame
    int32_t gameLoaded = 0;  // a game is loaded and will be saved
};

extern CScene* g_pScene;
