/*
 * Feeds hand-made SDL events to host::EventTranslator and checks the Windows-style messages that
 * come out, down to the bits of wParam and lParam. The small builders make one event each, and
 * Translate runs a list of them through one translator in order. The translator carries state from
 * event to event, such as a held Alt, held buttons and the last pointer position, so the order
 * within a list matters and independent cases take a new translator. The file also checks which
 * addresses host::IsOpenableAddress accepts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/event_translate.h"
#include "host/shell_open.h"

namespace {

using host::Message;
namespace msg = host::msg;

// The modifier field stays 0 even for keys pressed under Alt, so the translator has to learn of a
// held Alt from the Alt key's own events.
SDL_Event Key(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    return e;
}

// Copying one byte less than the array holds keeps the zero at its end, since the event starts
// zeroed.
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Takes the translator by reference so its state lasts from one call to the next. Messages are
// appended to out, and one event may add more than one.
std::vector<Message> Translate(host::EventTranslator& t, const std::vector<SDL_Event>& events) {
    std::vector<Message> out;
    for (const SDL_Event& e : events) t.Translate(e, out);
    return out;
}

TEST(EventTranslate, KeysBecomeKeyMessagesWithWindowsCodes) {
    // The key code follows the layout's symbol, while scan code and extended flag tell keys of the
    // same code apart: both Enters give 0x0D and 28, but only the keypad one is extended. The
    // right Shift gives the general code 0x10 and is told by its scan code 54.
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        uint8_t vk;
        uint8_t scan;
        bool extended;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A', 30, false},
        {SDL_SCANCODE_Q, SDLK_a, 'A', 30, false},  // the layout's letter wins
        {SDL_SCANCODE_0, SDLK_0, '0', 11, false},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 0x0D, 28, false},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0x1B, 1, false},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 0x25, 75, true},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 0x28, 80, true},
        {SDL_SCANCODE_F1, SDLK_F1, 0x70, 59, false},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0x10, 54, false},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0x0D, 28, true},
    };
    for (const Case& c : cases) {
        host::EventTranslator t;
        auto out = Translate(t, {Key(SDL_KEYDOWN, c.sc, c.sym), Key(SDL_KEYUP, c.sc, c.sym)});
        ASSERT_EQ(out.size(), 2u) << int(c.vk);
        EXPECT_EQ(out[0].message, msg::kKeyDown);
        EXPECT_EQ(out[0].wParam, c.vk);
        // Bits 0 to 15 hold a repeat count of 1, bits 16 to 23 the scan code and bit 24 the
        // extended flag. For the left arrow that is 1 | 75 << 16 | 1 << 24 = 0x014B0001.
        uint32_t down = 1u | (uint32_t(c.scan) << 16) | (c.extended ? 1u << 24 : 0u);
        EXPECT_EQ(out[0].lParam, int64_t(down)) << int(c.vk);
        EXPECT_EQ(out[1].message, msg::kKeyUp);
        // A release also sets bit 30, the key was down before, and bit 31, it is going up. The
        // value is compared as unsigned widened to 64 bits, so bit 31 must not spread into the
        // upper half.
        EXPECT_EQ(out[1].lParam, int64_t(down | 0xC0000000u));
    }
}

TEST(EventTranslate, RepeatSetsThePreviousStateBit) {
    host::EventTranslator t;
    auto out = Translate(t, {Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, 1)});
    ASSERT_EQ(out.size(), 1u);
    // Bit 30 says the key was already down, which sets a repeat apart from a first press.
    EXPECT_TRUE(out[0].lParam & (1 << 30));
}

TEST(EventTranslate, AltMakesSystemKeys) {
    host::EventTranslator t;
    // F4 is pressed twice, once while Alt is held and once after its release, so the same key must
    // give a system message first and a plain one later.
    auto out = Translate(t, {Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT), Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4),
                             Key(SDL_KEYUP, SDL_SCANCODE_F4, SDLK_F4), Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT),
                             Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4), Key(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10)});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].message, msg::kSysKeyDown);
    EXPECT_EQ(out[0].wParam, 0x12u);
    EXPECT_EQ(out[1].message, msg::kSysKeyDown);
    EXPECT_EQ(out[1].wParam, 0x73u);
    EXPECT_TRUE(out[1].lParam & (1 << 29));  // context bit: Alt held
    EXPECT_EQ(out[2].message, msg::kSysKeyUp);
    EXPECT_EQ(out[3].message, msg::kSysKeyUp);
    EXPECT_FALSE(out[3].lParam & (1 << 29));   // Alt is no longer held once it is released
    EXPECT_EQ(out[4].message, msg::kKeyDown);  // Alt released: a plain key again
    EXPECT_FALSE(out[4].lParam & (1 << 29));
    EXPECT_EQ(out[5].message, msg::kSysKeyDown);  // F10 is a system key on its own
}

// Alt+Enter reaches the game as code 18 and code 13 whichever Alt and whichever Enter are pressed.
TEST(EventTranslate, EitherAltWithEitherEnterGivesEighteenAndThirteen) {
    const struct {
        SDL_Scancode alt;
        SDL_Keycode altSym;
        SDL_Scancode enter;
        SDL_Keycode enterSym;
    } cases[] = {{SDL_SCANCODE_LALT, SDLK_LALT, SDL_SCANCODE_RETURN, SDLK_RETURN},
                 {SDL_SCANCODE_RALT, SDLK_RALT, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER},
                 {SDL_SCANCODE_RALT, SDLK_RALT, SDL_SCANCODE_RETURN, SDLK_RETURN}};
    for (const auto& c : cases) {
        // Each pair starts with no Alt held, so the system message for Enter can only come from
        // the Alt pressed in the same pair.
        host::EventTranslator t;
        auto out = Translate(t, {Key(SDL_KEYDOWN, c.alt, c.altSym), Key(SDL_KEYDOWN, c.enter, c.enterSym)});
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].message, msg::kSysKeyDown);
        EXPECT_EQ(out[0].wParam, 0x12u);
        EXPECT_EQ(out[1].message, msg::kSysKeyDown);
        EXPECT_EQ(out[1].wParam, 0x0Du);
    }
}

TEST(EventTranslate, TextBecomesCharacterMessages) {
    // The flag chooses the character width: true gives UTF-16 units, false gives 8-bit codes with
    // '?' for what does not fit.
    host::EventTranslator wide(true), narrow(false);
    auto w = Translate(wide, {Text("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")});  // a, é, €, an emoji
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].message, msg::kChar);
    EXPECT_EQ(w[0].wParam, u'a');
    EXPECT_EQ(w[1].wParam, 0xE9u);
    EXPECT_EQ(w[2].wParam, 0x20ACu);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, go onto 0xD800 and its lower ten,
    // 0x200, onto 0xDC00.
    EXPECT_EQ(w[3].wParam, 0xD83Du);  // surrogate pair
    EXPECT_EQ(w[4].wParam, 0xDE00u);
    auto n = Translate(narrow, {Text("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")});
    ASSERT_EQ(n.size(), 3u);  // one '?' for the emoji, not one for each half of its pair
    EXPECT_EQ(n[0].wParam, 0xE9u);
    EXPECT_EQ(n[1].wParam, uint64_t('?'));  // not in the 8-bit range
    EXPECT_EQ(n[2].wParam, uint64_t('?'));
    // A surrogate written as UTF-8 is no character.
    auto bad = Translate(wide, {Text("\xED\xA0\xBD")});
    // The three bytes spell U+D83D, half of a pair. They give one replacement character together,
    // not one for each byte.
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].wParam, 0xFFFDu);
}

TEST(EventTranslate, MouseButtonsMovesAndWheel) {
    host::EventTranslator t;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 200;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    auto out = Translate(
        t,
        {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), move, Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20),
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 2),
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 3, 4, 2), wheel});
    // Seven events give eight messages, because a motion sends a hit test before the move itself.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0].message, msg::kLButtonDown);
    // The position is packed with y in the upper 16 bits and x in the lower 16.
    EXPECT_EQ(out[0].lParam, (20 << 16) | 10);
    // The button mask already includes the button that is going down.
    EXPECT_EQ(out[0].wParam, 0x1u);
    EXPECT_EQ(out[1].message, msg::kHitTest);
    EXPECT_EQ(out[2].message, msg::kMouseMove);
    EXPECT_EQ(out[2].wParam, 0x1u);  // left button held during the move
    EXPECT_EQ(out[2].lParam, (200 << 16) | 300);
    EXPECT_EQ(out[3].message, msg::kLButtonUp);
    EXPECT_EQ(out[4].message, msg::kRButtonDown);
    EXPECT_EQ(out[5].message, msg::kRButtonUp);
    // The click count of 2 in the event turns the press into a double click.
    EXPECT_EQ(out[6].message, msg::kMButtonDblClk);
    EXPECT_EQ(out[7].message, msg::kMouseWheel);
    // The wheel distance is the signed upper half of wParam, 120 a notch, and negative when turned
    // towards the user. Without the 16-bit cast it would read as 65416.
    EXPECT_EQ(int16_t(out[7].wParam >> 16), -120);
}

TEST(EventTranslate, NegativeCoordinatesPackAsSixteenBits) {
    // x is cut to 16 bits before joining; otherwise the sign bits of -1 would overwrite the 5 in
    // the upper half.
    EXPECT_EQ(host::PackPoint(-1, 5), (5 << 16) | 0xFFFF);
    // A negative y fills the upper half as 0xFFFE, and the result stays a positive 64-bit number
    // instead of being sign-extended.
    EXPECT_EQ(host::PackPoint(3, -2), int64_t(0xFFFE0003u));
}

TEST(EventTranslate, WindowEvents) {
    host::EventTranslator t;
    auto win = [](Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto out =
        Translate(t, {win(SDL_WINDOWEVENT_MINIMIZED), win(SDL_WINDOWEVENT_RESTORED), win(SDL_WINDOWEVENT_FOCUS_LOST),
                      win(SDL_WINDOWEVENT_FOCUS_GAINED), win(SDL_WINDOWEVENT_CLOSE), quit, win(SDL_WINDOWEVENT_EXPOSED),
                      win(SDL_WINDOWEVENT_SHOWN)});
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0].message, msg::kSize);
    // For a size message 1 means minimized and 0 restored; for the activation messages below, 0
    // means focus lost and 1 gained.
    EXPECT_EQ(out[0].wParam, 1u);
    EXPECT_EQ(out[1].wParam, 0u);
    EXPECT_EQ(out[2].message, msg::kActivateApp);
    EXPECT_EQ(out[2].wParam, 0u);
    EXPECT_EQ(out[3].wParam, 1u);
    EXPECT_EQ(out[4].message, msg::kSysCommand);
    EXPECT_EQ(out[4].wParam, host::syscmd::kClose);
    // Closing the window and SDL's own quit event ask for the same close command.
    EXPECT_EQ(out[5].wParam, host::syscmd::kClose);
    // An uncovered or newly shown window asks to be painted again.
    EXPECT_EQ(out[6].message, msg::kPaint);
    EXPECT_EQ(out[7].message, msg::kPaint);
}

TEST(EventTranslate, PointerPositionsArriveAsBackBufferPixels) {
    // A 1024 x 768 back buffer in a 1280 x 1024 full-screen window: shown 1280 x 960 from y = 32.
    host::EventTranslator t;
    // The scale is 1280 / 1024 = 1.25, so 768 rows take 960 and leave bars of (1024 - 960) / 2 =
    // 32 above and below.
    t.SetPointerFrame({1280, 1024, 1280, 1024, 1024, 768});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640;
    move.motion.y = 512;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    auto out = Translate(t, {move, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1279, 1023),
                             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 10), wheel});
    ASSERT_EQ(out.size(), 5u);
    // x is 640 / 1.25 = 512 and y is (512 - 32) / 1.25 = 384.
    EXPECT_EQ(out[0].lParam, (384 << 16) | 512);  // hit test
    EXPECT_EQ(out[1].lParam, (384 << 16) | 512);
    // x gives 1279 / 1.25 = 1023 rounded down. y gives (1023 - 32) / 1.25 = 792, which lies in the
    // lower bar and is held at the last row, 767.
    EXPECT_EQ(out[2].lParam, (767 << 16) | 1023);
    // Row 10 is in the upper bar, where y would come out negative, so it is held at 0.
    EXPECT_EQ(out[3].lParam, (0 << 16) | 0);
    EXPECT_EQ(out[4].lParam, (0 << 16) | 0);  // the wheel at the last position
}

TEST(ShellOpen, OnlyWebAddressesAreOpened) {
    // The scheme must be http or https in either case, with something after the slashes. Blanks
    // and line breaks are refused, and so are local paths, file addresses, options and empty text.
    struct Case {
        const char* address;
        bool ok;
    } cases[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org/a?b=c", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(host::IsOpenableAddress(c.address), c.ok) << c.address;
}

}  // namespace
