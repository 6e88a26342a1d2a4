#pragma once
#include "tests/interaction/hud_fixture.h"

#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace ingame_test {

// The world on the recording device with the seventeen resource kinds (each with an icon of
// 20 x 20), the window pieces on the disk with their masks, and the texts the windows show.
class InGameMenuTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (int32_t k = 0; k < 17; ++k) {
            auto* r = new CResource(k, 0);
            r->IconId = Picture("res/icon_" + std::to_string(k) + ".png", 20, 20);
            r->SalePrice = k + 1;
            map_.Economy.Resources.Add(r);
        }
        Picture("menu_all/button_close2.png", 50, 50);
        Picture("menu_all/button_big_left_n.png", 48, 77);
        Picture("menu_all/button_big_middle_n.png", 8, 77);
        Picture("menu_all/button_big_right_n.png", 48, 77);
        Picture("menu_shop/Button_previos_n.png", 76, 86);
        Picture("menu_shop/Button_next_n.png", 76, 86);
        Picture("menu_market/button_n.png", 108, 37);
        Picture("menu_market/button_n_dis.png", 108, 37);
        map_.Tips.ScienceTipPending = map_.Tips.MarketTipPending = 0;
    }
    void TearDown() override {
        // The windows go while the world they read still stands.
        scene_->Clear();
        if (g_pTips) g_pTips->Clear();
        HudTest::TearDown();
    }
    // A 1024 x 768 background, so that the window's corner is the screen's.
    void WriteBackground(const std::string& name) {
        static const std::vector<uint8_t> jpeg =
            picture_encode::EncodeJpeg(1024, 768, 3, std::vector<uint8_t>(1024 * 768 * 3, 90), 80);
        Write("data/" + name, std::string(jpeg.begin(), jpeg.end()));
    }
    void SetStock(int32_t kind, int32_t stock, int32_t reserved = 0) {
        map_.Economy.Resources[kind]->Stock = stock;
        map_.Economy.Resources[kind]->Reserved = reserved;
    }
    // Steps the window until it is fully open.
    static void OpenFully(CMenu* menu) {
        for (int32_t i = 0; i < 3 && menu->state != MENU_STATE_OPEN; ++i) menu->Update(0.5f);
    }
    // A left press at a screen point, offered to the window.
    static int32_t PressAt(CMenu* menu, int32_t x, int32_t y) {
        PointerAt(x, y);
        return menu->OnPress(1, y << 16 | x);
    }
    static int32_t MoveTo(CMenu* menu, int32_t x, int32_t y) {
        PointerAt(x, y);
        return menu->OnMouseMove(0, y << 16 | x);
    }
    static uint32_t Rgb(uint32_t colour) { return colour & 0xFFFFFFu; }
};

}  // namespace ingame_test
