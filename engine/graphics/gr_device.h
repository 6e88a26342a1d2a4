#pragma once
#include <cstdint>

struct TextureRecord;

// The graphics device and its frame. The game draws in coordinates of the reference screen (the
// width and height given to grInit); the device maps them onto the back buffer with one scale per
// axis and an offset, so a wider full-screen desktop shows the picture centred between letterbox
// bars. Drawing calls act only between grBeginFrame and grPresent.

// 0 on success or when nothing changed; 1 without a graphics system; 2 or 3 when the hardware
// lacks what the engine needs. No window, or no device at all, ends the process.
int32_t grInit(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t fullScreen, int32_t sync, void* window);
void grDone();
int32_t grIsInitialised();
// Starts a frame: handles a lost device, clears, sets the default states. Nothing while lost.
void grBeginFrame();
// The letterbox bars with their border pictures (either may be null), end of scene, present.
void grPresent(TextureRecord* left, TextureRecord* right);
void grEndScene();
void grRestore();
// The record of the back buffer in slot 0 of the texture-record list, or null.
TextureRecord* grScreenRecord();
void grReleaseTextures();
void grMoveWnd(int32_t width, int32_t height);
void grGetMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* fullScreen);

// Viewport in reference coordinates (clamped to the screen); nothing for an empty rectangle.
void grSetViewport(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Viewport in back-buffer pixels; the device's error while it cannot draw, else 0.
int32_t grSetProjection(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void grGetViewport(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
// One saved world matrix (no nesting); both act only inside a frame.
int32_t grSetWorldTransform(const float matrix[16]);
void grRestoreWorldTransform();
// Row-major 4 x 4 matrices, vectors multiplied from the left: out = a x b.
void grMatrixMultiply(float out[16], const float a[16], const float b[16]);
void grMatrixSet(float out[16], const float values[16]);

// Window pixels to reference coordinates and back (rounded to nearest, ties to even).
int32_t grWindowToRefX(int32_t v);
int32_t grWindowToRefY(int32_t v);
int32_t grRefToWindowX(int32_t v);
int32_t grRefToWindowY(int32_t v);

// Chooses an adapter mode of the request's aspect ratio and at least its height (the least
// taller one, the higher refresh rate on a tie); 1 with the request updated, 0 when none fits.
int32_t FindMode(int32_t* width, int32_t* height, int32_t* refreshRate, uint32_t* format);

// Text at window pixels (x, y: the top left of its cell) in the colour's red, green and blue, over a
// transparent background and clipped to the viewport; it joins the frame being drawn. Nothing for
// a null or empty text, without a window or device, or outside a frame.
void grTextOut(int32_t x, int32_t y, const char* text, uint32_t colour);

// Diagnostic dump to the log (typed developer word "grdbgout").
void grDBGOut();
