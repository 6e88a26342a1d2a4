#pragma once

// The back buffer is shown in the window at the largest size of its own shape, centred, with black
// around it where the shapes differ (a desktop-sized full-screen window, a window the desktop gave
// another size). Pointer positions are turned back into back-buffer pixels the same way, so the game
// sees the pixel under the pointer whatever the window's size.
namespace host {

struct FitRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// Where a back buffer of backW x backH is shown in a drawable of drawableW x drawableH pixels.
FitRect FitBackBuffer(int drawableW, int drawableH, int backW, int backH);

struct PointerFrame {
    int windowW = 0, windowH = 0;      // the window in the units of pointer positions
    int drawableW = 0, drawableH = 0;  // the same window in pixels
    int backW = 0, backH = 0;          // the back buffer shown in it; 0 while none is shown
};
// The back-buffer pixel under the window point (x, y), limited to the back buffer: a point in the
// black around the picture, or outside the window, gives the nearest edge pixel. Without a back
// buffer or a window size the point is kept.
void MapPointer(const PointerFrame& frame, int x, int y, int* outX, int* outY);
// The window point over the middle of the back-buffer pixel (x, y); the point itself when the
// frame is not known.
void UnmapPointer(const PointerFrame& frame, int x, int y, int* outX, int* outY);

// The back buffer the graphics device shows, recorded by the device; 0 x 0 while there is none.
void SetShownBackBuffer(int width, int height);
void GetShownBackBuffer(int* width, int* height);

}  // namespace host
