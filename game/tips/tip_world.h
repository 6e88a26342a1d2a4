#pragma once
#include <cstdint>

class CBuilding;
class CTipDesc;

// What the tips take from the world they point into. The world fills these in when it is made;
// while one is empty the tips act as with no world: no font (-1), no building, every step done,
// no click counted, nothing set up, moved or drawn.
struct TipWorldHooks {
    int32_t (*font)() = nullptr;
    void (*clearSelection)() = nullptr;
    // The building with the id; null when it is gone.
    CBuilding* (*findBuilding)(int32_t id) = nullptr;
    // Sends the camera to the position; moves it by dt at once when the world is held.
    void (*aimCamera)(float x, float y, bool worldHeld, float dt) = nullptr;
    // The pointer becomes the hand of god.
    void (*takeHandOfGod)() = nullptr;
    // The placement step's update: while the shop is open it closes and a city hall is put on the
    // pointer; a city hall the player cancelled comes back.
    void (*startPlacement)() = nullptr;
    int32_t (*isStepDone)(const char* tipName, CBuilding* target) = nullptr;
    int32_t (*isTutorialClick)(const char* tipName, int32_t release, int32_t code, int32_t position,
                               CBuilding* target) = nullptr;
    // The set-up that some tip names run in the world when they are made, and the action some run
    // when they complete.
    void (*setUpNamed)(CTipDesc& tip) = nullptr;
    void (*actNamed)(CTipDesc& tip) = nullptr;
    // Every update of a shown tip, before its building is looked for, and again before it is
    // drawn: the world may move the tip's lit box with its building or its panel's button, move
    // the tip to another building (its zone and camera with it), or move its text box off what
    // the world shows under it (a panel open over the map); 1 when the step is over.
    int32_t (*followTarget)(CTipDesc& tip) = nullptr;
    void (*drawSpotlight)(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rectangle,
                          int32_t horizontalArrows, int32_t verticalArrows, float arrowTime, float alpha) = nullptr;
    void (*drawFrame)(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t figure) = nullptr;
    // Only the arrows that point at the lit box; with it, the tip draws its arrows over its text box,
    // so that a box standing near the lit spot never hides the arrow on its side.
    void (*drawArrows)(int32_t x, int32_t y, int32_t width, int32_t height, int32_t horizontalArrows,
                       int32_t verticalArrows, float arrowTime, float alpha) = nullptr;
    // A press that asks for the pause menu (Esc, or the left button on the HUD's Menu button) opens
    // it and gives 1; any other press gives 0. A tip holds every other press, never this one.
    int32_t (*openPauseMenu)(int32_t code, int32_t position) = nullptr;
    // Moves a box (screen position, size) off the HUD's pieces and buttons: above those at the
    // bottom, below those at the top.
    void (*keepClearOfHud)(int32_t width, int32_t height, int32_t* x, int32_t* y) = nullptr;
};
TipWorldHooks& TipHooks();
