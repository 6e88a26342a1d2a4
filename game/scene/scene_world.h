#pragma once
#include <cstdint>

// The longest step in seconds a frame moves the world's clocks by (1.25 nominal frames of 40 ms):
// a slower frame steps the world by this much, so the world runs slower rather than in leaps. A
// clock that ends once it reaches its end has passed it by at most this much.
constexpr float kSceneLongestWorldStep = 0.05f;

// What the scene needs of the world it steps, draws, hands input to and saves. The world derives
// from it and tells the scene where the current one is when it is made.
class CSceneWorld {
public:
    virtual ~CSceneWorld() = default;

    virtual int32_t Update(float dt) = 0;
    virtual void Draw(float alpha) = 0;
    // Code 1 left button, 2 right; the position is packed as y << 16 | x.
    virtual int32_t OnInput(int32_t code, int32_t position) = 0;
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position) = 0;
    virtual int32_t OnMouseMove(int32_t code, int32_t position) = 0;
    virtual void ClearSelection() = 0;
    virtual void LoadState(int32_t handle) = 0;
    virtual int32_t SaveState(int32_t handle) = 0;
    // 0 when the save could not hold the world as it is.
    virtual int32_t CanSaveState() = 0;
    // 0 when the world's grid is unusable (the game's map data is at fault): a save written from
    // it would lose the village.
    virtual int32_t HasUsableGrid() { return 1; }
    virtual int32_t LoadAchivProgress(int32_t handle) = 0;
    virtual void SaveAchivProgress(int32_t handle) = 0;
    virtual int32_t WriteDescriptionFile() = 0;
    virtual void Clear() = 0;
};

// The current world; null while there is none (or no world has told the scene where it is).
CSceneWorld* SceneWorld();
// Set by the world when it is made: the function that finds the current one.
void SetSceneWorldSource(CSceneWorld* (*current)());
