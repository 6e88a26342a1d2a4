#pragma once
#include <cstdint>

// The joystick reader: polled once a frame, it turns stick and button changes into key messages
// of private key codes sent at once through the window procedure.
namespace joy_key {
constexpr int32_t kButton1 = 0x0A, kButton2 = 0x0B, kButton3 = 0x0E, kButton4 = 0x0F;
constexpr int32_t kLeft = 0x3B, kRight = 0x3A, kUp = 0x3C, kDown = 0x3D;
}  // namespace joy_key

// Remembers the window; 1 when joystick 0 or 1 could be read (it becomes the one polled).
int32_t joyInit(void* window);
void joyPoll();
// Forgets the joystick.
void joyReset();
int32_t joyIsPresent();
