#pragma once
// A player's input and the frames' steps handed to the game in the test process, the way the shell
// hands them over: positions in pixels of the 1024 x 768 screen, steps of the game screen's 25 ms.
#include <cstdint>

class UIAppRoot;

namespace e2e {

inline constexpr int32_t kStepMs = 25;
// The root's left mouse button, as its key handlers take it.
inline constexpr int32_t kLeftButton = 1;

// A screen position packed as the root and the input callback take it: y in the high half.
constexpr int32_t Packed(int32_t x, int32_t y) { return y << 16 | x; }
// A screen position packed into a window message's lParam, x cut to its 16 bits.
constexpr int64_t MessagePoint(int32_t x, int32_t y) { return static_cast<int64_t>(y) << 16 | (x & 0xFFFF); }

// --- Through the app root ---
// The pointer moved there: the scene told where it is, then the root's move.
void PointAt(int32_t x, int32_t y);
// The pointer moved there and the left button pressed (not let go); what the root's press gave.
int32_t PressAt(int32_t x, int32_t y);
// The pointer moved there and the left button pressed and let go; what the root's press gave.
int32_t ClickAt(int32_t x, int32_t y);
// A key (or mouse button) pressed and let go where the pointer rests, no move before it.
void KeyAtPointer(int32_t code);

// Game screen steps: the scene told the step's length, then the app root updated.
void StepGameScreen(int32_t count, int32_t stepMs = kStepMs);
// Root updates of 25 ms alone, the scene told nothing (the front-end screens run no world).
void UpdateRoot(UIAppRoot& root, int32_t count);

// --- Through the game's input callback ---
void InputPointerTo(int32_t x, int32_t y);
// The pointer moved there, then the left button pressed and let go.
void InputClickAt(int32_t x, int32_t y);

// --- The world's own frames, without the root ---
// One scene frame of stepMs with nothing left undrawn from before.
void StepScene(int32_t stepMs);
// Every window the world opened answered at once: each starts fading out.
void FadeOutEveryWindow();
// The tip waiting for the player, if any, left at once.
void LeaveActiveTip();
// The windows and tips that are up answered (the start's own, or what time brought): a few game-screen frames, then
// every window faded out and every tip left, frame after frame, until none is up (at most 200 frames).
void AnswerWindowsAndTips();

}  // namespace e2e
