#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/pointer_frame.h"
#include "host/window.h"

// Turns SDL events into window messages with the Windows numbers. Kept apart from the window so
// the translation table can be tested without a display.
namespace host {

struct KeyInfo {
    uint8_t vk = 0;         // virtual-key code, 0 when the key has none
    uint8_t scan = 0;       // scan code of the PC keyboard (set 1)
    bool extended = false;  // the extended-key bit of lParam
};

KeyInfo KeyFromSdl(SDL_Scancode scancode, SDL_Keycode sym);

// lParam of a key message: repeat count 1, scan code, extended bit, context bit (Alt held),
// previous-state bit and transition bit.
int64_t KeyLParam(const KeyInfo& key, bool altHeld, bool wasDown, bool isUp);
// lParam of a mouse message: y << 16 | x, each as 16 bits.
int64_t PackPoint(int x, int y);

class EventTranslator {
public:
    explicit EventTranslator(bool unicode = true) : unicode_(unicode) {}
    void SetUnicode(bool unicode) { unicode_ = unicode; }
    // Pointer positions that follow are mapped through this frame into back-buffer pixels.
    void SetPointerFrame(const PointerFrame& frame) { frame_ = frame; }
    // Appends the messages the event becomes (none for events the game does not see).
    void Translate(const SDL_Event& e, std::vector<Message>& out);
    // Key-state bits of mouse messages: buttons held, Shift and Control.
    uint64_t MouseKeyState() const;

private:
    bool unicode_;
    bool altDown_ = false;
    bool shiftDown_ = false;
    bool ctrlDown_ = false;
    uint32_t buttons_ = 0;  // MK_ bits of the mouse buttons held
    int lastX_ = 0, lastY_ = 0;
    PointerFrame frame_;
};

}  // namespace host
