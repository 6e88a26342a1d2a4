#pragma once
#include "tests/interaction/hud_fixture.h"

#include <string>
#include <vector>

#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/windows/menu.h"
#include "tools/picture_encode/picture_encode.h"

namespace ingame_test {

// What the fakes saw, in order.
inline std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// An effect that finishes after a number of updates and notes its stops, updates and draws.
class NotingEffect : public CEffect {
public:
    NotingEffect(const std::string& tag, int32_t updatesToFinish)
        : CEffect(0, "NOTING"), tag_(tag), left_(updatesToFinish) {}
    ~NotingEffect() override { Seen().push_back(tag_ + ".deleted"); }
    void Stop() override { Seen().push_back(tag_ + ".stop"); }
    int32_t Update(float dt) override {
        Seen().push_back(tag_ + ".update " + std::to_string(dt));
        if (left_ > 0 && --left_ == 0) finished = 1;
        return 1;
    }
    int32_t Draw(float a) override {
        Seen().push_back(tag_ + ".draw " + std::to_string(a));
        return 1;
    }

private:
    std::string tag_;
    int32_t left_;
};

// A control that notes the alpha of its draws and hints.
class NotingControl : public CControl {
public:
    explicit NotingControl(const std::string& tag) : tag_(tag) {}
    int32_t Draw(float a) override {
        Seen().push_back(tag_ + ".draw " + std::to_string(a));
        return 1;
    }
    int32_t DrawHint(float a) override {
        Seen().push_back(tag_ + ".hint " + std::to_string(a));
        return 1;
    }

private:
    std::string tag_;
};

// The HUD fixture's world, fonts and recording device, with JPEG pictures for the windows'
// backgrounds and the sounds recorded.
class InGameTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Seen().clear();
    }
    // A grey JPEG on the disk registered with the scene under its data name.
    int32_t Jpeg(const std::string& name, int32_t w, int32_t h) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 3), 90);
        const std::vector<uint8_t> jpg = picture_encode::EncodeJpeg(w, h, 3, pixels);
        Write("data/" + name, std::string(jpg.begin(), jpg.end()));
        std::string registered = "data\\" + name;
        for (char& ch : registered)
            if (ch == '/') ch = '\\';
        return scene_->FindOrAddTexture(registered.c_str(), 1);
    }
    // The alpha byte of a colour.
    static uint32_t AlphaOf(const hud_test::Quad& q) { return q.colour >> 24; }
};

}  // namespace ingame_test
