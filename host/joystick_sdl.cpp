/*
 * Serves joystick readings from SDL unless another source has been set. Devices are opened on
 * first use and their handles kept between reads. Closing also shuts the SDL subsystem down, and
 * the next query starts it again.
 */
#include <SDL.h>

#include "host/joystick.h"

namespace host {

namespace {

constexpr int32_t kJoystickSlots = 2;

class SdlJoysticks final : public JoystickSource {
public:
    int32_t Slots() override {
        if (!Start()) return 0;
        // One connected device is enough to report both slots; an empty one then fails in Position
        // and Caps.
        return SDL_NumJoysticks() > 0 ? kJoystickSlots : 0;
    }
    bool Position(int32_t id, JoyPosition* out) override {
        SDL_Joystick* j = Open(id);
        if (!j) return false;
        SDL_JoystickUpdate();
        // Checked again because the update above can be what notices an unplugged device.
        if (!SDL_JoystickGetAttached(j)) return false;
        auto axis = [j](int index) -> uint32_t {
            if (index >= SDL_JoystickNumAxes(j)) return 32767;
            // Shifts SDL's signed range to 0 ... 65535: -32768 becomes 0 and a resting 0 becomes
            // 32768, one above the value given for a missing axis.
            return static_cast<uint32_t>(static_cast<int32_t>(SDL_JoystickGetAxis(j, index)) + 32768) & 0xFFFF;
        };
        out->x = axis(0);
        out->y = axis(1);
        out->z = axis(2);
        out->buttons = 0;
        const int buttons = SDL_JoystickNumButtons(j);
        // The mask has 32 bits, so further buttons are dropped.
        for (int b = 0; b < buttons && b < 32; ++b)
            if (SDL_JoystickGetButton(j, b)) out->buttons |= 1u << b;
        return true;
    }
    bool Caps(int32_t id, JoyCaps* out) override {
        SDL_Joystick* j = Open(id);
        if (!j) return false;
        *out = JoyCaps{};
        out->buttonCount = static_cast<uint32_t>(SDL_JoystickNumButtons(j));
        return true;
    }
    void Close() {
        for (SDL_Joystick*& j : open_) {
            if (j) SDL_JoystickClose(j);
            j = nullptr;
        }
    }

private:
    bool Start() {
        if (SDL_WasInit(SDL_INIT_JOYSTICK)) return true;
        return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    }
    SDL_Joystick* Open(int32_t id) {
        if (id < 0 || id >= kJoystickSlots || !Start()) return nullptr;
        SDL_Joystick*& j = open_[id];
        // A handle whose device has gone is closed, letting the slot take a newly connected one.
        if (j && !SDL_JoystickGetAttached(j)) {
            SDL_JoystickClose(j);
            j = nullptr;
        }
        if (!j && id < SDL_NumJoysticks()) j = SDL_JoystickOpen(id);
        return j;
    }
    SDL_Joystick* open_[kJoystickSlots] = {nullptr, nullptr};
};

SdlJoysticks g_sdlJoysticks;
JoystickSource* g_joystickSource = nullptr;

}  // namespace

JoystickSource& Joysticks() { return g_joystickSource ? *g_joystickSource : g_sdlJoysticks; }
void SetJoystickSource(JoystickSource* source) { g_joystickSource = source; }
void CloseJoysticks() {
    // Handles are closed before the subsystem that owns them ends.
    g_sdlJoysticks.Close();
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace host
