#pragma once
#include <cstdint>

struct TextureRecord;

// The graphics device and its frame. Drawing calls take reference-screen coordinates.
int32_t grInit(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t fullScreen, int32_t sync, void* window);
void grDone();
int32_t grIsInited();
int32_t grBeginFrame();
void grPresent(TextureRecord* left, TextureRecord* right);
void grGetMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* fullScreen);
int32_t grWindowToRefX(int32_t v);
int32_t grWindowToRefY(int32_t v);
// Developer helpers behind the typed words: a dump of the device to the log, and a reload of
// every device texture.
void grDBGOut();
void grReleaseTextures();
void grRestore();
