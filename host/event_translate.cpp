/*
 * Turns SDL events into messages in the style of the Windows message queue, with the same packing
 * of keys, buttons and coordinates. Keys go through a lookup that finds a virtual key and scan
 * code, then through a function that packs the details into one number; text is decoded from UTF-8
 * and sent as characters. The translator remembers held modifiers, held buttons and the last
 * pointer position between events, because later messages carry them. Events must therefore be fed
 * in the order they happened. One event may append no message, one, or several.
 */
#include "host/event_translate.h"

namespace host {
namespace {

// Bits of the held-button and modifier state that mouse messages carry in their low word.
constexpr uint64_t kMkLButton = 0x0001, kMkRButton = 0x0002, kMkShift = 0x0004, kMkControl = 0x0008,
                   kMkMButton = 0x0010;
constexpr uint8_t kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12, kVkF10 = 0x79;

// Links a physical key to its virtual key and scan code. The extended flag separates keys that
// share a scan code: both Enter keys have virtual key 0x0D and scan code 28, and only the keypad
// one is extended.
struct ScanEntry {
    SDL_Scancode sdl;
    uint8_t vk;
    uint8_t scan;
    bool extended;
};

// Keys other than letters and digits. Both Shift, Control and Alt keys give the generic codes,
// as the key messages of the system do.
constexpr ScanEntry kTable[] = {
    {SDL_SCANCODE_ESCAPE, 0x1B, 1, false},
    {SDL_SCANCODE_MINUS, 0xBD, 12, false},
    {SDL_SCANCODE_EQUALS, 0xBB, 13, false},
    {SDL_SCANCODE_BACKSPACE, 0x08, 14, false},
    {SDL_SCANCODE_TAB, 0x09, 15, false},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB, 26, false},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD, 27, false},
    {SDL_SCANCODE_RETURN, 0x0D, 28, false},
    {SDL_SCANCODE_LCTRL, kVkControl, 29, false},
    {SDL_SCANCODE_RCTRL, kVkControl, 29, true},
    {SDL_SCANCODE_SEMICOLON, 0xBA, 39, false},
    {SDL_SCANCODE_APOSTROPHE, 0xDE, 40, false},
    {SDL_SCANCODE_GRAVE, 0xC0, 41, false},
    {SDL_SCANCODE_LSHIFT, kVkShift, 42, false},
    {SDL_SCANCODE_BACKSLASH, 0xDC, 43, false},
    {SDL_SCANCODE_COMMA, 0xBC, 51, false},
    {SDL_SCANCODE_PERIOD, 0xBE, 52, false},
    {SDL_SCANCODE_SLASH, 0xBF, 53, false},
    {SDL_SCANCODE_RSHIFT, kVkShift, 54, false},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A, 55, false},
    {SDL_SCANCODE_LALT, kVkMenu, 56, false},
    {SDL_SCANCODE_RALT, kVkMenu, 56, true},
    {SDL_SCANCODE_SPACE, 0x20, 57, false},
    {SDL_SCANCODE_CAPSLOCK, 0x14, 58, false},
    {SDL_SCANCODE_F1, 0x70, 59, false},
    {SDL_SCANCODE_F2, 0x71, 60, false},
    {SDL_SCANCODE_F3, 0x72, 61, false},
    {SDL_SCANCODE_F4, 0x73, 62, false},
    {SDL_SCANCODE_F5, 0x74, 63, false},
    {SDL_SCANCODE_F6, 0x75, 64, false},
    {SDL_SCANCODE_F7, 0x76, 65, false},
    {SDL_SCANCODE_F8, 0x77, 66, false},
    {SDL_SCANCODE_F9, 0x78, 67, false},
    {SDL_SCANCODE_F10, kVkF10, 68, false},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90, 69, false},
    {SDL_SCANCODE_SCROLLLOCK, 0x91, 70, false},
    {SDL_SCANCODE_KP_7, 0x67, 71, false},
    {SDL_SCANCODE_KP_8, 0x68, 72, false},
    {SDL_SCANCODE_KP_9, 0x69, 73, false},
    {SDL_SCANCODE_KP_MINUS, 0x6D, 74, false},
    {SDL_SCANCODE_KP_4, 0x64, 75, false},
    {SDL_SCANCODE_KP_5, 0x65, 76, false},
    {SDL_SCANCODE_KP_6, 0x66, 77, false},
    {SDL_SCANCODE_KP_PLUS, 0x6B, 78, false},
    {SDL_SCANCODE_KP_1, 0x61, 79, false},
    {SDL_SCANCODE_KP_2, 0x62, 80, false},
    {SDL_SCANCODE_KP_3, 0x63, 81, false},
    {SDL_SCANCODE_KP_0, 0x60, 82, false},
    {SDL_SCANCODE_KP_PERIOD, 0x6E, 83, false},
    {SDL_SCANCODE_F11, 0x7A, 87, false},
    {SDL_SCANCODE_F12, 0x7B, 88, false},
    {SDL_SCANCODE_KP_ENTER, 0x0D, 28, true},
    {SDL_SCANCODE_KP_DIVIDE, 0x6F, 53, true},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C, 55, true},
    {SDL_SCANCODE_PAUSE, 0x13, 69, false},
    {SDL_SCANCODE_HOME, 0x24, 71, true},
    {SDL_SCANCODE_UP, 0x26, 72, true},
    {SDL_SCANCODE_PAGEUP, 0x21, 73, true},
    {SDL_SCANCODE_LEFT, 0x25, 75, true},
    {SDL_SCANCODE_RIGHT, 0x27, 77, true},
    {SDL_SCANCODE_END, 0x23, 79, true},
    {SDL_SCANCODE_DOWN, 0x28, 80, true},
    {SDL_SCANCODE_PAGEDOWN, 0x22, 81, true},
    {SDL_SCANCODE_INSERT, 0x2D, 82, true},
    {SDL_SCANCODE_DELETE, 0x2E, 83, true},
    {SDL_SCANCODE_LGUI, 0x5B, 91, true},
    {SDL_SCANCODE_RGUI, 0x5C, 92, true},
    {SDL_SCANCODE_APPLICATION, 0x5D, 93, true},
};

// Scan codes of the letter keys A to Z and the digit keys 0 to 9 (set 1).
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Indexed by the digit's value, so 0 comes first although its key sits after 9 on the keyboard.
constexpr uint8_t kDigitScan[10] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Characters past U+FFFF become a surrogate pair: for U+1F600 the rest is 0xF600, whose upper bits
// give 0xD83D and lower ten bits 0xDE00.
void AppendUtf16(uint32_t cp, std::vector<char16_t>& out) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// Decodes UTF-8 into characters; a broken sequence, a surrogate or a value past the last
// character gives U+FFFD.
std::vector<uint32_t> Utf8Characters(const char* s) {
    std::vector<uint32_t> out;
    auto p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        uint32_t cp;
        int extra;
        if (*p < 0x80) {
            cp = *p;
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            // A byte that cannot start a sequence costs one replacement character, and decoding
            // resumes at the next byte.
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // The offending byte is not consumed, so it is decoded afresh: C3 41 gives U+FFFD and
            // then "A". The terminating zero fails this test too, so a sequence cut short does not
            // run past the end of the string.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        out.push_back(ok ? cp : 0xFFFD);
    }
    return out;
}

}  // namespace

// Tries the layout's symbol first, then the physical position, then the table. A key found in none
// of them keeps virtual key 0, which Translate takes as a reason to drop the event.
KeyInfo KeyFromSdl(SDL_Scancode scancode, SDL_Keycode sym) {
    KeyInfo k;
    // Letters and digits follow the keyboard layout, as the system's virtual keys do.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        k.vk = static_cast<uint8_t>('A' + (sym - SDLK_a));
        // The scan code belongs to the letter, not to the key's place: on a French layout the key
        // in the Q position yields "A" with scan code 30.
        k.scan = kLetterScan[sym - SDLK_a];
        return k;
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        k.vk = static_cast<uint8_t>('0' + (sym - SDLK_0));
        k.scan = kDigitScan[sym - SDLK_0];
        return k;
    }
    // Reached when the layout gives no Latin letter here, as a Cyrillic one does; the position
    // then decides, so letter shortcuts keep working.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        int i = scancode - SDL_SCANCODE_A;
        k.vk = static_cast<uint8_t>('A' + i);
        k.scan = kLetterScan[i];
        return k;
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
        // SDL orders these scan codes 1 to 9 and then 0, so 0 needs its own case.
        int d = scancode == SDL_SCANCODE_0 ? 0 : scancode - SDL_SCANCODE_1 + 1;
        k.vk = static_cast<uint8_t>('0' + d);
        k.scan = kDigitScan[d];
        return k;
    }
    for (const ScanEntry& e : kTable) {
        if (e.sdl == scancode) {
            k.vk = e.vk;
            k.scan = e.scan;
            k.extended = e.extended;
            return k;
        }
    }
    return k;
}

// Packs a repeat count of 1 in the low word, the scan code from bit 16 and the flags above it. For
// "A" with scan code 30, a first press gives 0x001E0001 and its release 0xC01E0001.
int64_t KeyLParam(const KeyInfo& key, bool altHeld, bool wasDown, bool isUp) {
    uint32_t v = 1u | (uint32_t(key.scan) << 16);
    if (key.extended) v |= 1u << 24;
    if (altHeld) v |= 1u << 29;
    if (wasDown) v |= 1u << 30;
    if (isUp) v |= 1u << 31;
    // Widened from an unsigned value, so a release with bit 31 set stays positive in 64 bits.
    return static_cast<int64_t>(v);
}

// y goes into the high word and x into the low one. Cutting both to 16 bits first keeps a negative
// x from spilling into y: (-1, 2) gives 0x0002FFFF, and the reader must take each half as signed.
int64_t PackPoint(int x, int y) { return static_cast<int64_t>((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); }

// Combines the tracked buttons with Shift and Control; Alt has no bit here.
uint64_t EventTranslator::MouseKeyState() const {
    uint64_t s = buttons_;
    if (shiftDown_) s |= kMkShift;
    if (ctrlDown_) s |= kMkControl;
    return s;
}

void EventTranslator::Translate(const SDL_Event& e, std::vector<Message>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool up = e.type == SDL_KEYUP;
            KeyInfo k = KeyFromSdl(e.key.keysym.scancode, e.key.keysym.sym);
            if (k.vk == 0) return;
            // Modifier state changes before the message is built. An Alt press therefore carries
            // the Alt flag itself, while its release does not.
            if (k.vk == kVkMenu) altDown_ = !up;
            if (k.vk == kVkShift) shiftDown_ = !up;
            if (k.vk == kVkControl) ctrlDown_ = !up;
            // Alt itself, keys pressed while Alt is held and F10 are system keys. The Alt key's own
            // release still counts as a system key.
            bool system = altDown_ || k.vk == kVkMenu || k.vk == kVkF10;
            // Kept apart from the system flag: F10 alone is a system key but has no Alt flag.
            bool altContext = altDown_;
            uint32_t m = up ? (system ? msg::kSysKeyUp : msg::kKeyUp) : (system ? msg::kSysKeyDown : msg::kKeyDown);
            // A release counts as previously down; for a press, only auto-repeat does.
            bool wasDown = up || e.key.repeat != 0;
            out.push_back({m, k.vk, KeyLParam(k, altContext, wasDown, up)});
            return;
        }
        case SDL_TEXTINPUT: {
            // One character message a UTF-16 unit (two for a character past U+FFFF); an 8-bit
            // window gets one '?' for each character it cannot hold.
            std::vector<char16_t> units;
            for (uint32_t cp : Utf8Characters(e.text.text)) {
                units.clear();
                if (unicode_)
                    AppendUtf16(cp, units);
                else
                    units.push_back(cp <= 0xFF ? static_cast<char16_t>(cp) : u'?');
                for (char16_t u : units) out.push_back({msg::kChar, u, 1});
            }
            return;
        }
        case SDL_MOUSEMOTION:
            // The mapped position is kept in the members because wheel messages reuse it.
            MapPointer(frame_, e.motion.x, e.motion.y, &lastX_, &lastY_);
            // The hit test precedes the move for the same point, so a receiver can settle what
            // lies under the pointer first.
            out.push_back({msg::kHitTest, 0, PackPoint(lastX_, lastY_)});
            out.push_back({msg::kMouseMove, MouseKeyState(), PackPoint(lastX_, lastY_)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Relies on each button's message codes being consecutive: base for down, base + 1 for
            // up and base + 2 for a double click. Presses with click counts 1, 2, 3 and 4 thus
            // give down, double, down, double.
            uint32_t base;
            uint32_t bit;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    base = msg::kLButtonDown;
                    bit = kMkLButton;
                    break;
                case SDL_BUTTON_RIGHT:
                    base = msg::kRButtonDown;
                    bit = kMkRButton;
                    break;
                case SDL_BUTTON_MIDDLE:
                    base = msg::kMButtonDown;
                    bit = kMkMButton;
                    break;
                default:
                    // Other buttons leave before any state is changed.
                    return;
            }
            // Updated before the message is made: a left press with Shift held carries 0x0005, and
            // its release carries 0x0004.
            if (down)
                buttons_ |= bit;
            else
                buttons_ &= ~bit;
            MapPointer(frame_, e.button.x, e.button.y, &lastX_, &lastY_);
            // Every second click of a quick series is a double click, as with a double-click class.
            uint32_t m = !down ? base + 1 : (e.button.clicks >= 2 && e.button.clicks % 2 == 0 ? base + 2 : base);
            out.push_back({m, MouseKeyState(), PackPoint(lastX_, lastY_)});
            return;
        }
        case SDL_MOUSEWHEEL: {
            // One notch counts 120, and a flipped direction is turned back so the sign means the
            // same on each setting.
            int delta = e.wheel.y * 120;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            // The signed distance fills the high word: one notch down is -120, stored as 0xFF88,
            // with the button state below it.
            uint64_t w = (uint64_t(uint16_t(int16_t(delta))) << 16) | MouseKeyState();
            out.push_back({msg::kMouseWheel, w, PackPoint(lastX_, lastY_)});
            return;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // The first value tells the kind of change: 1 minimized, 2 maximized, 0 restored.
                // The second stays 0, so receivers get no dimensions from it.
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.push_back({msg::kSize, 1, 0});
                    return;
                case SDL_WINDOWEVENT_MAXIMIZED:
                    out.push_back({msg::kSize, 2, 0});
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                    out.push_back({msg::kSize, 0, 0});
                    return;
                // The window system keeps no copy of what was under another window.
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    out.push_back({msg::kPaint, 0, 0});
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back({msg::kActivateApp, 1, 0});
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A lost focus releases the modifiers: their key-up messages go to the other window.
                    altDown_ = shiftDown_ = ctrlDown_ = false;
                    out.push_back({msg::kActivateApp, 0, 0});
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back({msg::kSysCommand, syscmd::kClose, 0});
                    return;
                default:
                    return;
            }
        // Gives the same command as closing the window. SDL can send both when the last window
        // closes, so receivers should expect the command twice.
        case SDL_QUIT:
            out.push_back({msg::kSysCommand, syscmd::kClose, 0});
            return;
        case SDL_DISPLAYEVENT:
            out.push_back({msg::kDisplayChange, 0, 0});
            return;
        default:
            return;
    }
}

}  // namespace host
