#pragma once
#include <cstdint>

// The one world object. For now only what the shell and the scene call; the operations the scene
// calls are virtual so a test can stand a world of its own in g_pMap.
class CMap {
public:
    CMap();
    virtual ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    virtual void Clear();

    // The frame: the world's step and its drawing.
    virtual void Update(float dt);
    virtual void Draw(float alpha);

    // Input the scene passes on when no tip or window takes it; 1 when consumed.
    virtual int32_t OnInput(int32_t code, int32_t position);
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    virtual void ClearSelection();

    // The saved world and the achievement progress, through the scene's file handles.
    virtual void LoadState(int32_t handle);
    virtual void SaveState(int32_t handle);
    virtual int32_t LoadAchivProgress(int32_t handle);
    virtual void SaveAchivProgress(int32_t handle);
    virtual int32_t WriteDescriptionFile();

    // Scroll flags of the arrow keys, in the order left, right, up, down.
    int32_t scrollFlags[4] = {0, 0, 0, 0};
};

extern CMap* g_pMap;
