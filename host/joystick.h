#pragma once
#include <cstdint>

// Joysticks in the system's multimedia terms: axes 0 ... 65535 with the centre at 32767, buttons as
// the bits 1, 2, 4, 8 ... of one number.
namespace host {

struct JoyPosition {
    uint32_t x = 0, y = 0, z = 0;
    uint32_t buttons = 0;
};
struct JoyCaps {
    uint32_t xMin = 0, xMax = 65535;
    uint32_t yMin = 0, yMax = 65535;
    uint32_t zMin = 0, zMax = 65535;
    uint32_t buttonCount = 0;
};

class JoystickSource {
public:
    virtual ~JoystickSource() = default;
    // Joystick slots the system offers (0: none).
    virtual int32_t Slots() = 0;
    // False when the joystick cannot be read (none there, or unplugged).
    virtual bool Position(int32_t id, JoyPosition* out) = 0;
    virtual bool Caps(int32_t id, JoyCaps* out) = 0;
};

// The SDL joysticks, or the source a test set.
JoystickSource& Joysticks();
// Replaces the source (null: back to SDL).
void SetJoystickSource(JoystickSource* source);
// Closes the SDL joysticks opened so far.
void CloseJoysticks();

}  // namespace host
