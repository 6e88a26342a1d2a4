/*
 * Checks which offer the more-games screen shows for each of two titles, which address a buy
 * button opens, and how the screen fades out. The shell is replaced by recorders that append to
 * one shared list, so a test reads both the calls made and their order. Layout and Found prepare
 * the links and the collected objects, and have to run before the screen is created. What is on
 * show is judged by the hidden flags of the buy sprites and by counting the glyphs drawn on each
 * half of the screen.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "menus/frontend/more_game.h"
#include "world/records/object_desc.h"

namespace frontend_test {
namespace {

// The recorders passed to the shell hook capture nothing, so the list lives in a function rather
// than in the fixture. It outlasts a test and is therefore cleared in SetUp.
std::vector<std::string>& ShellCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The more-games screen over the probe screen; the shell's minimising and opening are recorded,
// and the world's diary font is font 0.
class MoreGameTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        ShellCalls().clear();
        wndSetShellForTests([] { ShellCalls().emplace_back("minimise"); },
                            [](const char* address) { ShellCalls().emplace_back(std::string("open ") + address); });
        // The four texts are 1, 2, 3 and 4 letters long, so a glyph count alone tells which of
        // them was drawn.
        Write("data/translation.ini",
              "#BREVIN_BUY_1=B\r\n#BREVIN_BUY_2=BB\r\n#TARSK_BUY_1=TTT\r\n#TARSK_BUY_2=TTTT\r\n[Main]\r\n");
        map_.Fonts.DiaryFont = 0;
    }
    void TearDown() override {
        // Takes the recorders out again, so that later tests do not run with them.
        wndSetShellForTests(nullptr, nullptr);
        PeripheryTest::TearDown();
    }
    void Layout(int32_t discount) {
        Write("data/more.ini",
              "[background]\r\ntype=sprite\r\n[text]\r\ntype=text\r\n"
              "[buyOne]\r\ntype=sprite\r\n[buyTwo]\r\ntype=sprite\r\n"
              "[buyBrevin]\r\ntype=sprite\r\n[buyTarsk]\r\ntype=sprite\r\n[back]\r\ntype=sprite\r\n"
              "[links]\r\nis_discount=" +
                  std::to_string(discount) +
                  "\r\nbrevin1=https://x.org/b1\r\nbrevin2=https://x.org/b2\r\n"
                  "tarsk1=https://x.org/t1\r\ntarsk2=ftp://x.org/t2\r\n");
        // The discount test rewrites more.ini for every case; without this a later screen could
        // get the cached links of an earlier one.
        iniFreeAll();
    }
    // The record is allocated here and freed by the test through DeleteAllAndClear. A count of 0
    // still adds a record, which must not bring the offer.
    void Found(const char* key, int32_t count) {
        auto* object = new CObjectDesc(key, "data\\object.png");
        object->Count = count;
        map_.Records.FoundObjects.Add(object);
    }
    // Glyphs drawn in the buy texts' colour left and right of the screen's middle.
    static std::pair<int32_t, int32_t> TextGlyphs() {
        std::pair<int32_t, int32_t> n{0, 0};
        // The mask leaves the opacity out of the comparison, and 512 is half of the 1024 wide
        // screen.
        for (const DrawnQuad& q : Quads())
            if ((q.colour & 0xFFFFFF) == 0x332414) ++((q.x1 < 512.0f) ? n.first : n.second);
        return n;
    }
};

// VORNAK decides the offer for Brevin and CORVAN the one for Tarsk, each apart from the other.
// With {1, 0, 2} Brevin keeps its one-letter text and opens b1, while Tarsk shows its four-letter
// text.
TEST_F(MoreGameTest, TheDiscountNeedsTheSettingAndTheTitlesCollectable) {
    const struct {
        int32_t discount;
        int32_t vornak, corvan;
        bool brevinOffer, tarskOffer;
    } cases[] = {
        {0, 1, 1, false, false}, {1, 0, 0, false, false}, {1, 1, 0, true, false},
        {1, 0, 2, false, true},  {1, 1, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.discount) + " " + std::to_string(c.vornak) + " " + std::to_string(c.corvan));
        Layout(c.discount);
        Found("VORNAK", c.vornak);
        Found("CORVAN", c.corvan);
        auto* screen = new UIMoreGame();
        root_->AddScreen(screen);
        for (int i = 0; i < 20; ++i) root_->Update(25);
        EXPECT_EQ(screen->FindChild("buyOne")->IsHidden(), !c.brevinOffer);
        EXPECT_EQ(screen->FindChild("buyTwo")->IsHidden(), !c.tarskOffer);
        root_->Draw();
        EXPECT_EQ(TextGlyphs(), std::make_pair(c.brevinOffer ? 2 : 1, c.tarskOffer ? 4 : 3));

        ShellCalls().clear();
        screen->OnCommand(screen->FindChild("buyBrevin"));
        screen->OnCommand(screen->FindChild("buyTarsk"));
        std::vector<std::string> expected = {"minimise",
                                             c.brevinOffer ? "open https://x.org/b2" : "open https://x.org/b1"};
        // The demo's discount address for Tarsk is not a web address: nothing happens.
        if (!c.tarskOffer) expected.insert(expected.end(), {"minimise", "open https://x.org/t1"});
        // The order counts as well: the window is minimised before the address is opened.
        EXPECT_EQ(ShellCalls(), expected);
        root_->RemoveScreen(screen);
        // Empties the list for the next case, where a leftover record could still grant an offer.
        DeleteAllAndClear(map_.Records.FoundObjects);
    }
}

// The scheme is matched in either case, and a blank or tab inside the address refuses it. A
// refused address does not minimise the window either.
TEST_F(MoreGameTest, OnlyWebAddressesAreOpened) {
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://x.org/a", true},     {"HTTP://x.org", true}, {"", false},
        {"file:///etc/passwd", false}, {"ftp://x", false},     {"/bin/sh", false},
        {"https://a b", false},        {"http://a\tb", false},
    };
    for (const auto& c : cases) {
        ShellCalls().clear();
        UIMoreGame::OpenLink(c.address, "brevin1");
        const std::vector<std::string> expected = {"minimise", std::string("open ") + c.address};
        EXPECT_EQ(ShellCalls(), c.opened ? expected : std::vector<std::string>{}) << c.address;
    }
    ShellCalls().clear();
    UIMoreGame::OpenLink(nullptr, "brevin1");
    EXPECT_TRUE(ShellCalls().empty());
}

TEST_F(MoreGameTest, BackFadesTheScreenOutAndAgainStartsTheFadeOver) {
    Layout(0);
    auto* screen = new UIMoreGame();
    root_->AddScreen(screen);
    Calls().clear();
    // 16 steps of 25 ms are the 0.4 s of the fade-in.
    for (int i = 0; i < 16; ++i) root_->Update(25);
    EXPECT_EQ(screen->fadeState, 1);
    // The screen beneath is drawn, never updated.
    root_->Draw();
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.draw"});
    UIWnd* back = screen->FindChild("back");
    screen->OnCommand(back);
    EXPECT_EQ(screen->fadeState, 2);
    for (int i = 0; i < 12; ++i) root_->Update(25);
    // The opacity trails the timer by one step: after 12 steps it shows 11 of the 16, and 1 -
    // 11/16 is 0.3125.
    EXPECT_NEAR(screen->alpha, 0.3125f, 1e-5f);
    screen->OnCommand(back);
    EXPECT_EQ(screen->timer, 0.0f);
    // Counted from the second press, 15 steps are still too few to end the fade. Without the
    // restart the screen would be gone by now, as 12 steps had already run.
    for (int i = 0; i < 15; ++i) root_->Update(25);
    EXPECT_NE(root_->FindChild("MORE_GAME"), nullptr);
    root_->Update(25);
    root_->Update(25);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

}  // namespace
}  // namespace frontend_test
