#pragma once
#include <cstdint>

// What the effects take from the world they play over. The world fills these in when it is made;
// while one is empty the effects act as with no world: no camera scroll, no interface texts, no
// font (-1), no pictures and no impact.
struct EffectWorldHooks {
    // The camera scroll added to map-relative positions.
    float (*scrollX)() = nullptr;
    float (*scrollY)() = nullptr;
    // The scene text at that position of the world's interface id table, or null.
    const char16_t* (*interfaceText)(int32_t position) = nullptr;
    // The scene text of the title over the gold a sale brings, or null.
    const char16_t* (*saleTitle)() = nullptr;
    // The font of the floating texts.
    int32_t (*mainFont)() = nullptr;
    // The font of the warnings and notices that rise alone (a bolder one); the floating texts'
    // font when empty or -1.
    int32_t (*warningFont)() = nullptr;
    // The icon of a resource kind; false with no world (nothing is drawn then).
    bool (*resourceIcon)(int32_t kind, int32_t* icon) = nullptr;
    // The scene pictures of the lightning flash and the falling meteor.
    int32_t (*lightningPicture)() = nullptr;
    int32_t (*meteorPicture)() = nullptr;
    // A meteor reached its cell.
    void (*meteorImpact)(int32_t col, int32_t row) = nullptr;
    // Moves the middle of words over the map (a villager's), drawn width x height on the screen,
    // so that they show whole inside the screen and below the HUD's top row, off the panels and
    // labels over the map; false while they find no such place and are not drawn. Words wholly off
    // the screen stay where they are.
    bool (*keepWordsInView)(float width, float height, float* x, float* y) = nullptr;
};
EffectWorldHooks& EffectHooks();
