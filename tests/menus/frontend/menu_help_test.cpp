/*
 * Opens the real help screen over a probe screen and checks how its pages turn, which backgrounds
 * and texts show, how the page label is built and how the screen leaves. The layout and the
 * translation file are written before a screen is opened, and the ini cache is emptied with them.
 * Tests then send button commands straight to the screen, while time and drawing go through the
 * root, so that the quads and the call log show what was really drawn and updated.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include "engine/files/ini_cache.h"
#include "menus/frontend/menu_help.h"

namespace frontend_test {
namespace {

// Nine small backgrounds, the buttons, thirteen texts on the first page (the fifth missing) and
// two on the second.
std::string HelpLayout() {
    // The counts stand apart from the sections: page 1 announces 13 texts although [text1_5] is
    // left out below, and pages 3 to 9 announce none.
    std::string t = "[Count]\r\nback1=13\r\nback2=2\r\n";
    for (int p = 1; p <= 9; ++p) t += "[back" + std::to_string(p) + "]\r\ntype=sprite\r\nxs=10\r\nys=10\r\n";
    for (const char* b : {"prev", "next", "back"}) t += std::string("[") + b + "]\r\ntype=sprite\r\nxs=10\r\nys=10\r\n";
    t += "[title]\r\ntype=text\r\n";
    // Each text is "AB", two glyphs, which is why the drawing test finds two quads for one text.
    for (int n = 1; n <= 13; ++n)
        if (n != 5)
            t += "[text1_" + std::to_string(n) + "]\r\ntype=text\r\nx=" + std::to_string(40 * n) +
                 "\r\ny=300\r\nname=AB\r\n";
    for (int n = 1; n <= 2; ++n) t += "[text2_" + std::to_string(n) + "]\r\ntype=text\r\nname=CD\r\n";
    return t;
}

class HelpTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("data/help.ini", HelpLayout());
        Label("PAGE %d OF %d");
    }
    // Replaces the whole translation file, then empties the ini cache, since otherwise a copy read
    // earlier could still supply the old label.
    static void Label(const std::string& format) {
        Write("data/translation.ini", "#HELP_PAGE=" + format + "\r\n[GlobalText]\r\nok=OK\r\n");
        iniFreeAll();
    }
    UIMenuHelp* Open() {
        auto* help = new UIMenuHelp(0);
        root_->AddScreen(help);
        return help;
    }
    // Gives the page numbers in rising order. Every child is dereferenced without a check, so the
    // layout must hold all nine backgrounds.
    static std::vector<int> ShownBackgrounds(const UIMenuHelp* help) {
        std::vector<int> shown;
        for (int p = 1; p <= 9; ++p)
            if (!help->FindChild(("back" + std::to_string(p)).c_str())->IsHidden()) shown.push_back(p);
        return shown;
    }
    static UIWnd* Button(const UIMenuHelp* help, const char* name) { return help->FindChild(name); }
};

TEST_F(HelpTest, ThePagesTurnRoundAndOnlyTheCurrentBackgroundShows) {
    UIMenuHelp* help = Open();
    EXPECT_EQ(help->page, 1);
    EXPECT_EQ(ShownBackgrounds(help), std::vector<int>{1});
    // From page 1 "prev" wraps to 9, and from 9 "next" wraps to 1.
    help->OnCommand(Button(help, "prev"));
    EXPECT_EQ(help->page, 9);
    EXPECT_EQ(ShownBackgrounds(help), std::vector<int>{9});
    help->OnCommand(Button(help, "next"));
    EXPECT_EQ(help->page, 1);
    help->OnCommand(Button(help, "next"));
    EXPECT_EQ(help->page, 2);
    EXPECT_EQ(ShownBackgrounds(help), std::vector<int>{2});
    // The texts are made hidden: the screen draws them itself. A missing one is skipped.
    EXPECT_EQ(help->pageTexts[0].size(), 13u);
    // PageText counts pages and texts from 1, while pageTexts is indexed from 0. The missing text
    // keeps its slot, so the later ones keep their numbers.
    EXPECT_EQ(help->PageText(1, 5), nullptr);
    EXPECT_TRUE(help->PageText(2, 1)->IsHidden());
    EXPECT_EQ(help->PageText(3, 1), nullptr);
}

TEST_F(HelpTest, ThePageTextsAreBlackWithTheScreenAndTheFirstPagesLastOnesWhite) {
    UIMenuHelp* help = Open();
    for (int i = 0; i < 20; ++i) root_->Update(25);
    ASSERT_EQ(help->fadeState, 1);
    // Quads hands over what was recorded and starts afresh; this call drops the earlier quads, so
    // the next one holds a single Draw.
    Quads();
    root_->Draw();
    const std::vector<DrawnQuad> quads = Quads();
    EXPECT_EQ(help->PageText(1, 1)->color, 0xFF000000u);
    EXPECT_EQ(help->PageText(1, 11)->color, 0xFF000000u);
    for (int n : {1, 11, 12, 13}) EXPECT_TRUE(help->PageText(1, n)->IsHidden()) << n;
    // Texts 12 and 13 in font 0 at half scale: "AB" twice, full alpha for the even one, half for
    // the odd one; the label at 0.6 ("PAGE 1 OF 9": the font has no digits).
    const std::vector<DrawnQuad> white = QuadsOfWidth(quads, 5.0f);
    ASSERT_EQ(white.size(), 4u);
    EXPECT_EQ(white[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(white[1].colour, 0xFFFFFFFFu);
    EXPECT_EQ(white[2].colour, 0x7FFFFFFFu);
    EXPECT_EQ(white[3].colour, 0x7FFFFFFFu);
    // The label has 11 characters; without its two digits, six letters and three spaces remain,
    // which makes nine quads.
    EXPECT_EQ(QuadsOfWidth(quads, 6.0f).size(), 9u);

    // On the second page every text is drawn black, none white.
    help->OnCommand(Button(help, "next"));
    root_->Update(25);
    root_->Draw();
    EXPECT_TRUE(QuadsOfWidth(Quads(), 5.0f).empty());
    EXPECT_EQ(help->PageText(2, 2)->color, 0xFF000000u);
}

TEST_F(HelpTest, ALongOrMismatchedLabelIsCutAndReadsOnlyThePageNumbers) {
    UIMenuHelp* help = Open();
    EXPECT_EQ(help->PageLabel(), u"PAGE 1 OF 9");
    root_->RemoveScreen(help);
    g_pScene->Clear();
    Label(std::string(300, 'X') + "%d");
    help = Open();
    const std::u16string cut = help->PageLabel();
    EXPECT_EQ(cut.size(), 255u);
    // The 300 letters alone pass the limit of 255, so the page number after them never appears.
    EXPECT_EQ(cut, std::u16string(255, u'X'));
    root_->RemoveScreen(help);
    g_pScene->Clear();
    Label("%s %d %d %d");
    help = Open();
    // Only the first two %d are filled, with the page and the page count; %s and the third %d stay
    // as written.
    EXPECT_EQ(help->PageLabel(), u"%s 1 9 %d");
}

TEST_F(HelpTest, TheScreenBeneathKeepsRunningUnseenUntilBackFadesHelpOut) {
    UIMenuHelp* help = Open();
    Calls().clear();
    root_->Update(25);
    root_->Draw();
    // The exact match also proves that no draw reached the screen beneath.
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.update 25"});
    for (int i = 0; i < 20; ++i) root_->Update(25);
    EXPECT_EQ(help->color, 0xFFFFFFFFu);
    EXPECT_EQ(help->OnCommand(Button(help, "back")), 1);
    EXPECT_EQ(help->fadeState, 2);
    EXPECT_EQ(help->OnCommand(Button(help, "next")), 0);
    EXPECT_EQ(help->page, 1);
    root_->Update(200);
    // Half of a 400 ms fade-out: 0.5 * 255 truncates to 127, or 0x7F. The next 200 ms complete it
    // and the screen leaves the root.
    EXPECT_EQ(help->color, 0x7FFFFFFFu);
    root_->Update(200);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

}  // namespace
}  // namespace frontend_test
