/*
 * Feeds made-up joystick readings to the polling code and checks the key events it sends.
 * FakeJoysticks stands in for the host's source, and the window's input goes to a recorder instead
 * of the program. joyInit picks a joystick, and each joyPoll then compares the new reading with
 * the last one and sends events for the differences. The order of the events is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/joystick.h"
#include "engine/platform/window.h"
#include "host/joystick.h"
#include "tests/engine/platform/recorded_input.h"

namespace {

using KeyEvent = recorded_input::Event;
// A reference to the recorder's own list, so clearing it here clears what Record appends to.
std::vector<KeyEvent>& g_keys = recorded_input::Events();

// A joystick whose readings the test sets; slot 0 can be made unreadable.
class FakeJoysticks final : public host::JoystickSource {
public:
    int32_t slots = 2;
    bool readable[2] = {false, true};
    host::JoyPosition position{32767, 32767, 0, 0};
    int32_t Slots() override { return slots; }
    bool Position(int32_t id, host::JoyPosition* out) override {
        if (id < 0 || id > 1 || !readable[id]) return false;
        *out = position;
        return true;
    }
    bool Caps(int32_t, host::JoyCaps* out) override {
        *out = host::JoyCaps{};
        return true;
    }
};

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        wndResetForTests();
        wndSetInputForTests(recorded_input::Record, true);
        host::SetJoystickSource(&fake_);
        g_keys.clear();
    }
    void TearDown() override {
        // The source points into this fixture, so it is taken out before the fixture is destroyed.
        joyReset();
        host::SetJoystickSource(nullptr);
        wndResetForTests();
    }
    std::vector<KeyEvent> PollAt(uint32_t x, uint32_t y, uint32_t buttons = 0) {
        fake_.position.x = x;
        fake_.position.y = y;
        fake_.position.buttons = buttons;
        // Cleared before each poll, so the result holds that poll's events alone.
        g_keys.clear();
        joyPoll();
        return g_keys;
    }
    FakeJoysticks fake_;
};

constexpr int32_t kDown = input_kind::kKeyDown, kUp = input_kind::kKeyUp;
constexpr uint32_t kCentre = 32767;

TEST_F(JoystickTest, FindsTheFirstReadableJoystick) {
    fake_.slots = 0;
    EXPECT_EQ(joyInit(nullptr), 0);
    EXPECT_EQ(joyIsPresent(), 0);
    EXPECT_TRUE(PollAt(0, 0, 1).empty());  // nothing polled without a joystick
    fake_.slots = 2;
    EXPECT_EQ(joyInit(nullptr), 1);  // slot 0 unreadable, slot 1 taken
    EXPECT_EQ(joyIsPresent(), 1);
    joyReset();
    EXPECT_EQ(joyIsPresent(), 0);
}

TEST_F(JoystickTest, StickZonesBecomeArrowKeys) {
    ASSERT_EQ(joyInit(nullptr), 1);
    // The centre zone reaches 31 above the centre, and 32 above is the first reading that counts
    // as right.
    EXPECT_TRUE(PollAt(kCentre + 31, kCentre).empty());
    EXPECT_EQ(PollAt(kCentre + 32, kCentre), (std::vector<KeyEvent>{{kDown, joy_key::kRight, 15}}));
    EXPECT_TRUE(PollAt(kCentre + 5000, kCentre).empty());  // still right of the centre
    EXPECT_EQ(PollAt(kCentre, kCentre), (std::vector<KeyEvent>{{kUp, joy_key::kRight, 0}}));
    // Below the centre there is no such margin: a reading one lower is already left.
    EXPECT_EQ(PollAt(kCentre - 1, kCentre), (std::vector<KeyEvent>{{kDown, joy_key::kLeft, 15}}));
    // Far left to far right in one poll, and the y axis (same centre) down then up.
    EXPECT_EQ(
        PollAt(65535, 65535),
        (std::vector<KeyEvent>{{kUp, joy_key::kLeft, 0}, {kDown, joy_key::kRight, 15}, {kDown, joy_key::kDown, 15}}));
    EXPECT_EQ(PollAt(65535, 0), (std::vector<KeyEvent>{{kUp, joy_key::kDown, 0}, {kDown, joy_key::kUp, 15}}));
}

TEST_F(JoystickTest, ButtonsInMaskOrderThenAxes) {
    ASSERT_EQ(joyInit(nullptr), 1);
    EXPECT_EQ(PollAt(kCentre, kCentre, 8 | 2),
              (std::vector<KeyEvent>{{kDown, joy_key::kButton2, 15}, {kDown, joy_key::kButton4, 15}}));
    // Button 4 is held in both polls and sends nothing. Button 1 goes down and button 2 up, in
    // mask order, and the stick follows.
    EXPECT_EQ(PollAt(0, kCentre, 1 | 8),
              (std::vector<KeyEvent>{
                  {kDown, joy_key::kButton1, 15}, {kUp, joy_key::kButton2, 15}, {kDown, joy_key::kLeft, 15}}));
    // An unreadable joystick sends nothing and keeps the last reading.
    fake_.readable[1] = false;
    EXPECT_TRUE(PollAt(kCentre, kCentre, 0).empty());
    fake_.readable[1] = true;
    // The same reading as before the gap gives no events. Had the failed poll counted as centred,
    // left would be pressed again here.
    EXPECT_EQ(PollAt(0, kCentre, 1 | 8), std::vector<KeyEvent>{});
}

}  // namespace
