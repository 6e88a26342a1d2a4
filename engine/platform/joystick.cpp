/*
 * Turns changes of a polled joystick into key events. joyInit picks a device and stores its
 * position as the baseline; joyPoll compares a new reading with that baseline, reports the
 * differences and keeps the reading for the next round. Stick positions are first reduced to three
 * zones an axis, so the axes act like pairs of arrow keys. The functions share g_joystick, whose
 * id of -1 means that there is nothing to poll.
 */
#include "engine/platform/joystick.h"

#include "engine/platform/window.h"
#include "host/joystick.h"
#include "host/window.h"

namespace {

struct JoystickState {
    int8_t id = -1;
    host::JoyPosition last;
    host::JoyCaps caps;
    void* window = nullptr;
};
JoystickState g_joystick;

void SendJoyKey(uint32_t message, int32_t code, int32_t param) { WndProc(message, static_cast<uint64_t>(code), param); }

// -1, 0 or 1: left of the centre, within 32 right of it, further right.
int32_t JoyZone(uint32_t value, uint32_t centre) {
    // The unsigned difference wraps and the cast makes it signed: 100 against a centre of 132
    // gives -32, zone -1.
    const int32_t v = static_cast<int32_t>(value - centre);
    // The shift rounds down, so -1 stays -1, while 31 becomes 0 and 32 becomes 1.
    const int32_t shifted = v >> 5;
    return shifted < 0 ? -1 : shifted > 0 ? 1 : 0;
}

// A stick that crosses from one side to the other between two polls releases the old direction
// before it presses the new one.
void SendJoyAxis(int32_t before, int32_t now, int32_t negativeCode, int32_t positiveCode) {
    if (before == now) return;
    if (before > 0) {
        SendJoyKey(host::msg::kKeyUp, positiveCode, 0);
        if (now < 0) SendJoyKey(host::msg::kKeyDown, negativeCode, 15);
    } else if (before < 0) {
        SendJoyKey(host::msg::kKeyUp, negativeCode, 0);
        if (now > 0) SendJoyKey(host::msg::kKeyDown, positiveCode, 15);
    } else {
        SendJoyKey(host::msg::kKeyDown, now < 0 ? negativeCode : positiveCode, 15);
    }
}

}  // namespace

int32_t joyInit(void* window) {
    g_joystick.window = window;
    host::JoystickSource& source = host::Joysticks();
    if (source.Slots() <= 0) return 0;
    for (int8_t id = 0; id < 2; ++id) {
        host::JoyPosition position;
        if (!source.Position(id, &position)) continue;
        g_joystick.id = id;
        // Buttons already down at this moment become part of the baseline and send no key-down.
        g_joystick.last = position;
        source.Caps(id, &g_joystick.caps);
        return 1;
    }
    return 0;
}

void joyPoll() {
    if (g_joystick.id < 0) return;
    host::JoyPosition now;
    // A failed read keeps the old baseline, so the changes are reported at the next good read.
    if (!host::Joysticks().Position(g_joystick.id, &now)) return;
    // Both axes take their centre from the x range.
    const uint32_t centre = (g_joystick.caps.xMax - g_joystick.caps.xMin) / 2;
    static constexpr int32_t kButtonCodes[4] = {joy_key::kButton1, joy_key::kButton2, joy_key::kButton3,
                                                joy_key::kButton4};
    const host::JoyPosition before = g_joystick.last;
    for (int32_t b = 0; b < 4; ++b) {
        const uint32_t mask = 1u << b;
        const bool down = (now.buttons & mask) != 0, wasDown = (before.buttons & mask) != 0;
        if (down && !wasDown) SendJoyKey(host::msg::kKeyDown, kButtonCodes[b], 15);
        if (!down && wasDown) SendJoyKey(host::msg::kKeyUp, kButtonCodes[b], 15);
    }
    SendJoyAxis(JoyZone(before.x, centre), JoyZone(now.x, centre), joy_key::kLeft, joy_key::kRight);
    SendJoyAxis(JoyZone(before.y, centre), JoyZone(now.y, centre), joy_key::kUp, joy_key::kDown);
    g_joystick.last = now;
}

void joyReset() {
    g_joystick.id = -1;
    host::CloseJoysticks();
}

int32_t joyIsPresent() { return g_joystick.id >= 0 ? 1 : 0; }
