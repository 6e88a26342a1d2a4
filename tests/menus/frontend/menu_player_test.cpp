#include "tests/menus/frontend/periphery_fixture.h"

#include <cstring>
#include <filesystem>

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/ui_edit.h"
#include "menus/frontend/menu_player.h"

namespace frontend_test {
namespace {

constexpr const char kPlayerTestLayout[] =
    "[windows]\r\ntype=sprite\r\n[players]\r\ntype=sprite\r\n[text]\r\ntype=text\r\n"
    "[newname]\r\ntype=ieEdit\r\nx=100\r\ny=500\r\nxs=600\r\nys=40\r\nxalign=-1\r\n"
    "[back]\r\ntype=ieButton\r\nx=100\r\ny=600\r\nxs=100\r\nys=40\r\n"
    "[create]\r\ntype=ieButton\r\nx=300\r\ny=600\r\nxs=100\r\nys=40\r\n"
    "[delete]\r\ntype=ieButton\r\nx=100\r\ny=600\r\nxs=100\r\nys=40\r\n"
    "[ok]\r\ntype=ieButton\r\nx=300\r\ny=600\r\nxs=100\r\nys=40\r\n"
    "[additional]\r\nv_space=50\r\nnames_y=200\r\nnames_x=300\r\n[player]\r\nxs=200\r\nys=40\r\nxalign=-1\r\n";
constexpr const char kPlayerDeleteTestLayout[] =
    "[windows]\r\ntype=sprite\r\n[text]\r\ntype=text\r\n[ok]\r\ntype=ieButton\r\nx=100\r\ny=100\r\nxs=100\r\nys=40\r\n"
    "[cancel]\r\ntype=ieButton\r\nx=300\r\ny=100\r\nxs=100\r\nys=40\r\n";

// The profile screen over the probe screen, with a name box whose font has a glyph for every code
// from 32 to 255.
class PlayerScreenTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("data/player.ini", kPlayerTestLayout);
        Write("data/player_delete.ini", kPlayerDeleteTestLayout);
        Write("data/translation.ini",
              "[GlobalText]\r\nDEFAULT_PLAYER_NAME=Chief\r\nPLAYER_NAME_EMPTY=TYPE A NAME\r\n"
              "PLAYER_NAME_REFUSED=NOT THAT\r\n");
        boxFont_ = new FontRecord();
        gfx_test::MakePicture(1024, 20, boxFont_);
        std::string metrics = "0 20 224\n";
        // W is 100 wide, every other glyph 4.
        for (int32_t c = 32; c < 256; ++c)
            metrics += std::to_string(c) + " " + std::to_string(4 * (c - 32)) + (c == 'W' ? " 0 100\n" : " 0 4\n");
        fontParseMetrics(boxFont_, reinterpret_cast<const uint8_t*>(metrics.data()),
                         static_cast<int32_t>(metrics.size()));
        g_playerNameEntry = 0;
    }
    void TearDown() override {
        grFreeTexture(boxFont_);
        PeripheryTest::TearDown();
    }
    void Profiles(std::initializer_list<const char*> names) {
        std::string text;
        for (const char* n : names) text += std::string("[") + n + "]\r\nmain_name=" + n + "\r\n";
        Write(ProfileIniPath(), text);
        iniFreeAll();
    }
    void CurrentPlayer(const char* name) { cfgSetString("main", "cur_player", name); }
    static std::string Current() {
        char name[64] = {};
        cfgGetString("main", "cur_player", name, sizeof name);
        return name;
    }
    UIMenuPlayer* Open() {
        auto* screen = new UIMenuPlayer();
        root_->AddScreen(screen);
        if (UIWnd* box = screen->LayoutChild("newname")) {
            grFreeTexture(box->font);
            box->font = static_cast<FontRecord*>(grAddRef(boxFont_));
        }
        return screen;
    }
    // Steps until the fade-in has ended and the first 0.4 s of the shown screen have passed.
    static void Settle() {
        for (int i = 0; i < 40; ++i) GetAppRoot()->Update(25);
    }
    static std::string BoxText(UIMenuPlayer* screen) {
        char text[64] = {};
        screen->LayoutChild("newname")->GetTextA(text, sizeof text);
        return text;
    }
    static bool Shown(UIMenuPlayer* screen, const char* child) {
        UIWnd* w = screen->LayoutChild(child);
        return w && !w->IsHidden();
    }
    // Focuses the name box: the next step starts entry mode.
    static void Focus(UIMenuPlayer* screen, const char* child) {
        for (int32_t i = 0; screen->Child(i); ++i)
            if (screen->Child(i) == screen->LayoutChild(child)) screen->SetFocus(i, 0);
    }
    static void Type(UIMenuPlayer* screen, const char* text) {
        for (const char* p = text; *p; ++p) screen->OnChar(static_cast<uint8_t>(*p), 0);
    }
    // A profile screen in entry mode with an empty box (one profile exists).
    UIMenuPlayer* OpenInEntryMode() {
        Profiles({"Ada"});
        CurrentPlayer("Ada");
        UIMenuPlayer* screen = Open();
        Settle();
        Focus(screen, "newname");
        root_->Update(25);
        EXPECT_EQ(g_playerNameEntry, 1);
        return screen;
    }

    FontRecord* boxFont_ = nullptr;
};

TEST_F(PlayerScreenTest, TypedCharactersAreFilteredAndMadeCapitals) {
    UIMenuPlayer* screen = OpenInEntryMode();
    UIWnd* box = screen->LayoutChild("newname");
    ASSERT_TRUE(Shown(screen, "create"));
    ASSERT_FALSE(Shown(screen, "ok"));
    struct Case {
        int32_t typed;
        char16_t kept;  // 0: refused
    } cases[] = {
        {'a', u'A'},  {'z', u'Z'},  {'Q', u'Q'},  {'7', u'7'},  {'0', u'0'},  {'_', u'_'},  {u'é', u'É'},
        {u'ë', u'Ë'}, {u'þ', u'Þ'}, {u'à', u'À'}, {u'Ø', u'Ø'}, {u'À', u'À'}, {u'ß', u'ß'}, {u'ÿ', u'ÿ'},
        {u'×', 0},    {u'÷', 0},    {u'¸', 0},    {u'¨', 0},    {u'Ł', 0},    {u'л', 0},    {u'Й', 0},
        {u'Ÿ', 0},    {'!', 0},     {'-', 0},     {'.', 0},     {'/', 0},     {0x7F, 0},
    };
    for (const Case& c : cases) {
        box->SetTextA("");
        box->SetValue(0.0f);
        EXPECT_EQ(screen->OnChar(c.typed, 0), 1);
        EXPECT_EQ(box->text[0], c.kept) << c.typed;
    }
}

// A typed name is kept in UTF-8 (the current player, the profile's section and keys) and shown with
// the letters typed in the box and on its name button.
TEST_F(PlayerScreenTest, TypedNamesAreShownAndStoredAsThemselves) {
    const struct {
        std::u16string typed;
        std::u16string shown;
        std::string stored;  // empty: nothing is created
    } cases[] = {
        {u"Zoë Øster", u"ZOË ØSTER", "ZO\xC3\x8B \xC3\x98STER"},
        {u"Åsa Niño", u"ÅSA NIÑO", "\xC3\x85SA NI\xC3\x91O"},
        {u"Weiß", u"WEIß", "WEI\xC3\x9F"},
        {u"Zoé Ñandú", u"ZOÉ ÑANDÚ", "ZOÉ ÑANDÚ"},  // the source's UTF-8
        // Letters beyond the 8-bit ones are refused as they are typed.
        {u"Łucja", u"UCJA", "UCJA"},
        {u"Лена", u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored));
        UIMenuPlayer* screen = OpenInEntryMode();
        for (char16_t ch : c.typed) screen->OnChar(ch, 0);
        EXPECT_EQ(std::u16string(screen->LayoutChild("newname")->text), c.shown);
        screen->OnCommand(screen->LayoutChild("create"));
        if (c.stored.empty()) {
            EXPECT_EQ(profGetPlayerCount(), 1);
        } else {
            EXPECT_EQ(Current(), c.stored);
            char section[64] = {};
            profGetPlayerName(1, section, sizeof section);
            EXPECT_EQ(std::string(section), c.stored);
            const std::string file = Read(ProfileIniPath());
            EXPECT_NE(file.find("[" + c.stored + "]\r\n"), std::string::npos);
            EXPECT_NE(file.find("main_name=" + c.stored + "\r\n"), std::string::npos);
            // Listed again, the name button shows the letters that were typed.
            for (int i = 0; i < 20; ++i) root_->Update(25);
            UIMenuPlayer* listed = Open();
            UIWnd* button = listed->FindChild(c.stored.c_str());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(std::u16string(button->text), c.shown);
        }
        for (UIWnd* s = root_->FindChild("MENU_PLAYER"); s; s = root_->FindChild("MENU_PLAYER")) root_->RemoveScreen(s);
    }
}

TEST_F(PlayerScreenTest, LettersTheNameFontsLackAreRefusedAsTyped) {
    UIMenuPlayer* screen = OpenInEntryMode();
    UIWnd* box = screen->LayoutChild("newname");
    // The box's font without the O with stroke, the list's without the E with diaeresis.
    fontSetGlyphWidth(box->font, 0xD8, 0);
    auto* listFont = new FontRecord();
    gfx_test::MakePicture(1024, 20, listFont);
    std::string metrics = "0 20 223\n";
    for (int32_t c = 32; c < 256; ++c)
        if (c != 0xCB) metrics += std::to_string(c) + " " + std::to_string(4 * (c - 32)) + " 0 4\n";
    fontParseMetrics(listFont, reinterpret_cast<const uint8_t*>(metrics.data()), static_cast<int32_t>(metrics.size()));
    grFreeTexture(screen->namesFont);
    screen->namesFont = listFont;
    for (char16_t ch : std::u16string(u"Zoë Øster")) screen->OnChar(ch, 0);
    EXPECT_EQ(std::u16string(box->text), u"ZO STER");
}

TEST_F(PlayerScreenTest, AnEmptyOrUnusableNameGetsAVisibleReason) {
    UIMenuPlayer* screen = OpenInEntryMode();
    UIWnd* box = screen->LayoutChild("newname");
    UIWnd* create = screen->LayoutChild("create");
    // The reason's glyphs: drawn above the name box in the reason's colour.
    auto reasonGlyphs = [&] {
        int32_t n = 0;
        for (const DrawnQuad& q : Quads())
            if ((q.colour & 0xFFFFFF) == 0xFFE49A && q.y2 <= static_cast<float>(box->y) && q.y2 > box->y - 40.0f) ++n;
        return n;
    };
    screen->Draw();
    EXPECT_EQ(reasonGlyphs(), 0);
    screen->OnCommand(create);
    EXPECT_EQ(profGetPlayerCount(), 1);
    Settle();
    screen->Draw();
    EXPECT_EQ(reasonGlyphs(), 11);  // TYPE A NAME: the font draws its blank too
    // A name ending in a blank cannot be a profile: the other reason.
    Type(screen, "b ");
    screen->Draw();
    EXPECT_EQ(reasonGlyphs(), 0);
    screen->OnCommand(create);
    EXPECT_EQ(profGetPlayerCount(), 1);
    Settle();
    screen->Draw();
    EXPECT_EQ(reasonGlyphs(), 8);  // NOT THAT
    // Back to the list: the reason goes with the typed name.
    screen->OnCommand(screen->LayoutChild("back"));
    screen->Draw();
    EXPECT_EQ(reasonGlyphs(), 0);
}

TEST_F(PlayerScreenTest, BlanksLengthAndWidthLimitTheName) {
    UIMenuPlayer* screen = OpenInEntryMode();
    auto* box = dynamic_cast<UIEditIE*>(screen->LayoutChild("newname"));
    ASSERT_NE(box, nullptr);
    Type(screen, " ");
    EXPECT_EQ(BoxText(screen), "");
    Type(screen, "a  b");
    EXPECT_EQ(BoxText(screen), "A B");
    // A blank before a blank, or with the caret at the start, is refused.
    box->SetValue(1.0f);
    Type(screen, " ");
    box->SetValue(0.0f);
    Type(screen, " ");
    EXPECT_EQ(BoxText(screen), "A B");

    box->SetTextA("");
    box->SetValue(0.0f);
    Type(screen, "aaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(BoxText(screen), std::string(15, 'A'));

    // Measured in font 0: a W is 100 wide, so a fourth W no longer follows the 300 of three.
    CFont* font0 = g_pScene->GetFontDesc(0);
    FontRecord* kept = font0->font;
    font0->font = boxFont_;
    box->SetTextA("");
    box->SetValue(0.0f);
    Type(screen, "wwww");
    EXPECT_EQ(BoxText(screen), "WWW");
    font0->font = kept;
}

TEST_F(PlayerScreenTest, WithoutProfilesTheDefaultNameWaitsAndEnterCreatesIt) {
    sndSetMasterVolume(1.0f, 0);
    Write("game.ini", "[main]\r\nname=Kinhold\r\nSoundVolume=0.25\r\nMusicVolume=0.5\r\n");
    iniFreeAll();
    UIMenuPlayer* screen = Open();
    EXPECT_EQ(BoxText(screen), "Chief");
    EXPECT_EQ(screen->LayoutChild("create")->x, 400);
    EXPECT_FALSE(Shown(screen, "ok"));
    EXPECT_FALSE(Shown(screen, "delete"));
    EXPECT_FALSE(Shown(screen, "back"));
    root_->Update(25);
    EXPECT_EQ(g_playerNameEntry, 1);
    // During the fade-in the create button does nothing.
    EXPECT_EQ(screen->OnChar(13, 0), 1);
    EXPECT_EQ(profGetPlayerCount(), 0);

    Settle();
    g_pScene->levelReloadNeeded = 0;
    g_pScene->gameLoaded = 1;
    EXPECT_EQ(screen->OnChar(13, 0), 1);
    EXPECT_EQ(profGetPlayerCount(), 1);
    EXPECT_EQ(Current(), "Chief");
    EXPECT_EQ(screen->state, 2);
    EXPECT_EQ(g_pScene->levelReloadNeeded, 1);
    EXPECT_EQ(g_pScene->gameLoaded, 0);
    float sound = -1.0f;
    profGetFloat("Chief", "SoundVolume", &sound, 0.0f, 1.0f, -1.0f);
    EXPECT_FLOAT_EQ(sound, 0.25f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(0), 0.25f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(1), 0.5f);

    // A second press right after acts no more: the screen is fading out.
    screen->OnChar(13, 0);
    EXPECT_EQ(profGetPlayerCount(), 1);
    for (int i = 0; i < 20; ++i) root_->Update(25);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

TEST_F(PlayerScreenTest, CreateActsOncePerFadeTimeAndRefusesEmptyAndCommandNames) {
    UIMenuPlayer* screen = OpenInEntryMode();
    UIWnd* create = screen->LayoutChild("create");
    // An empty box fades the screen in again.
    EXPECT_EQ(screen->OnCommand(create), 1);
    EXPECT_EQ(screen->state, 0);
    EXPECT_EQ(screen->timer, 0.0f);
    Settle();
    for (const char* refused : {"OK", "DELETE", "BACK", "NEWNAME", "ESCAPE"}) {
        UIWnd* box = screen->LayoutChild("newname");
        box->SetTextA("");
        box->SetValue(0.0f);
        Type(screen, refused);
        ASSERT_EQ(BoxText(screen), refused);
        screen->OnCommand(create);
        EXPECT_EQ(profGetPlayerCount(), 1) << refused;
        EXPECT_EQ(screen->state, 0) << refused;
        Settle();
    }
    Type(screen, "x");
    EXPECT_EQ(screen->OnCommand(create), 1);
    // Within the next 0.4 s nothing acts again.
    EXPECT_EQ(screen->OnCommand(create), 0);
    EXPECT_EQ(profGetPlayerCount(), 2);
    EXPECT_EQ(Current(), "ESCAPEX");
}

TEST_F(PlayerScreenTest, OkOnTheCurrentPlayerReloadsNothingAndOnAnotherMarksTheWorld) {
    Profiles({"Ada", "Bob"});
    CurrentPlayer("Ada");
    profSetPlayer("Bob");
    profSetFloat("Bob", "MusicVolume", 0.125f);
    UIMenuPlayer* screen = Open();
    ASSERT_EQ(std::string(screen->currentName), "Ada");
    EXPECT_EQ(BoxText(screen), "Ada");
    EXPECT_TRUE(Shown(screen, "ok"));
    EXPECT_FALSE(Shown(screen, "create"));
    Settle();
    g_pScene->levelReloadNeeded = 0;
    g_pScene->gameLoaded = 1;
    EXPECT_EQ(screen->OnCommand(screen->LayoutChild("ok")), 1);
    EXPECT_EQ(screen->state, 2);
    EXPECT_EQ(g_pScene->levelReloadNeeded, 0);
    EXPECT_EQ(g_pScene->gameLoaded, 1);

    screen = Open();
    Settle();
    screen->OnCommand(screen->FindChild("Bob"));
    EXPECT_EQ(BoxText(screen), "Bob");
    screen->OnCommand(screen->LayoutChild("ok"));
    EXPECT_EQ(Current(), "Bob");
    EXPECT_EQ(std::string(profCurrentPlayer()), "Bob");
    EXPECT_FLOAT_EQ(sndGetMasterVolume(1), 0.125f);
    EXPECT_EQ(g_pScene->levelReloadNeeded, 1);
    EXPECT_EQ(g_pScene->gameLoaded, 0);
}

TEST_F(PlayerScreenTest, FourProfilesLockTheEntryAndFiveRemoveCreate) {
    Profiles({"A1", "A2", "A3", "A4"});
    CurrentPlayer("A1");
    UIMenuPlayer* screen = Open();
    Settle();
    Focus(screen, "newname");
    root_->Update(25);
    EXPECT_EQ(BoxText(screen), "A1");
    EXPECT_FALSE(Shown(screen, "create"));
    EXPECT_TRUE(Shown(screen, "ok"));
    Type(screen, "b");
    EXPECT_EQ(BoxText(screen), "A1");
    root_->RemoveScreen(screen);

    Profiles({"A1", "A2", "A3", "A4", "CREATE"});
    screen = Open();
    EXPECT_EQ(screen->LayoutChild("create"), nullptr);
    // The profile called CREATE is a name, not the button.
    EXPECT_EQ(screen->NameButtonIndex(screen->FindChild("CREATE")), 4);
}

TEST_F(PlayerScreenTest, NameButtonsAreKnownByThemselvesWhateverTheirNames) {
    Profiles({"DELETE", "ok"});
    CurrentPlayer("ok");
    UIMenuPlayer* screen = Open();
    Settle();
    UIWnd* deleteName = screen->Child(8);
    ASSERT_STREQ(deleteName->name, "DELETE");
    ASSERT_EQ(screen->NameButtonIndex(deleteName), 0);
    EXPECT_EQ(screen->OnCommand(deleteName), 1);
    EXPECT_EQ(std::string(screen->currentName), "DELETE");
    EXPECT_EQ(BoxText(screen), "DELETE");
    // No confirmation opened, and the layout's own ok still confirms.
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER"}));
    screen->OnCommand(screen->LayoutChild("ok"));
    EXPECT_EQ(Current(), "DELETE");
}

TEST_F(PlayerScreenTest, UnusableSectionsAreNotListedAndFiveAtMost) {
    const std::string longName(40, 'L');
    Profiles({"../x", "Ada", longName.c_str(), "B1", "B2", "B3", "B4", "B5"});
    Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=../x\r\n");
    iniFreeAll();
    UIMenuPlayer* screen = Open();
    EXPECT_EQ(screen->playerCount, 5);
    const char* expected[] = {"Ada", "B1", "B2", "B3", "B4"};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(std::string(screen->names[i]), expected[i]);
    // The current player that cannot be a name acts as none.
    EXPECT_EQ(std::string(screen->currentName), "");
}

TEST_F(PlayerScreenTest, DeletingTheLastProfileEmptiesTheCurrentPlayerAndRebuildsTheList) {
    Profiles({"Ada"});
    CurrentPlayer("Ada");
    Write(User("Ada_save.dat"), "old world");
    Write(User("Ada_save_achiv.dat"), "old progress");
    Write(User("Ada_save.dat.bad"), "damaged world");
    Write(User("Bob_save.dat"), "another world");
    Write("data/start_save.dat", "start world");
    UIMenuPlayer* screen = Open();
    Settle();
    screen->OnCommand(screen->LayoutChild("delete"));
    ASSERT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER", "PLAYER_DELETE"}));
    auto* confirm = static_cast<UIMenuPlayerConfirm*>(root_->FindChild("PLAYER_DELETE"));
    EXPECT_EQ(std::string(confirm->playerName), "Ada");
    for (int i = 0; i < 20; ++i) root_->Update(25);
    // Enter on the focused ok reaches the handler inside the root's key call; both screens go
    // only when the call returns.
    confirm->SetFocus(confirm->FindChildIndex("ok"), 0);
    root_->OnKeyDown(13, 0);
    root_->OnKeyUp(13, 0);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER"}));
    EXPECT_EQ(profGetPlayerCount(), 0);
    EXPECT_EQ(Current(), "");
    // The player's saves go with it; the copy kept of a damaged one and other players' saves stay.
    EXPECT_FALSE(std::filesystem::exists(User("Ada_save.dat")));
    EXPECT_FALSE(std::filesystem::exists(User("Ada_save_achiv.dat")));
    EXPECT_EQ(Read(User("Ada_save.dat.bad")), "damaged world");
    EXPECT_EQ(Read(User("Bob_save.dat")), "another world");
    auto* rebuilt = static_cast<UIMenuPlayer*>(root_->FindChild("MENU_PLAYER"));
    EXPECT_NE(rebuilt, screen);
    EXPECT_EQ(BoxText(rebuilt), "Chief");
}

TEST_F(PlayerScreenTest, CancelFadesTheConfirmationOut) {
    Profiles({"Ada", "Bob"});
    CurrentPlayer("Bob");
    UIMenuPlayer* screen = Open();
    Settle();
    screen->OnCommand(screen->LayoutChild("delete"));
    auto* confirm = static_cast<UIMenuPlayerConfirm*>(root_->FindChild("PLAYER_DELETE"));
    EXPECT_EQ(confirm->OnCommand(confirm->FindChild("cancel")), 1);
    EXPECT_EQ(confirm->state, 2);
    for (int i = 0; i < 9; ++i) root_->Update(25);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER"}));
    EXPECT_EQ(profGetPlayerCount(), 2);
}

TEST_F(PlayerScreenTest, BackLeavesEntryModeWithTheChosenNameAndFocusOnOk) {
    UIMenuPlayer* screen = OpenInEntryMode();
    Type(screen, "new");
    EXPECT_EQ(screen->OnCommand(screen->LayoutChild("back")), 1);
    EXPECT_EQ(g_playerNameEntry, 0);
    EXPECT_EQ(BoxText(screen), "Ada");
    EXPECT_EQ(screen->FocusedChild(), screen->LayoutChild("ok"));
    EXPECT_FALSE(Shown(screen, "create"));
    EXPECT_TRUE(Shown(screen, "delete"));
}

// Keys as the window delivers them: a key goes down and comes up through the root.
void PressKey(UIAppRoot* root, int32_t code) {
    root->OnKeyDown(code, 0);
    root->OnKeyUp(code, 0);
}
void TypeThroughRoot(UIAppRoot* root, const char* text) {
    for (const char* p = text; *p; ++p) root->OnChar(static_cast<uint8_t>(*p), 0);
}

TEST_F(PlayerScreenTest, TheFirstNameIsTypedOverTheSelectedDefaultWhereverThePointerRests) {
    UIMenuPlayer* screen = Open();
    auto* box = dynamic_cast<UIEditIE*>(screen->LayoutChild("newname"));
    ASSERT_NE(box, nullptr);
    // The field has the keys as the screen opens, its default name selected.
    EXPECT_EQ(screen->FocusedChild(), box);
    EXPECT_TRUE(box->HasSelection());
    Settle();
    // The pointer rests on create (x 400 without profiles): the name still goes into the field.
    UIWnd* create = screen->LayoutChild("create");
    root_->OnMouseMove(0, At(450, 620));
    ASSERT_EQ(screen->FocusedChild(), create);
    TypeThroughRoot(root_, "ada");
    EXPECT_EQ(BoxText(screen), "ADA");
    PressKey(root_, ui_key::kBackspace);
    EXPECT_EQ(BoxText(screen), "AD");
    // Home moves the caret, not the focus; Backspace at the start has nothing before it.
    PressKey(root_, ui_key::kHome);
    EXPECT_EQ(box->cursor, 0);
    EXPECT_EQ(screen->FocusedChild(), create);
    PressKey(root_, ui_key::kBackspace);
    TypeThroughRoot(root_, "b");
    PressKey(root_, ui_key::kDelete);
    EXPECT_EQ(BoxText(screen), "BD");
    PressKey(root_, ui_key::kEnd);
    TypeThroughRoot(root_, "e");
    EXPECT_EQ(BoxText(screen), "BDE");
    // A click between the first two letters (4 wide each, from x 100) puts the caret there.
    root_->OnMouseMove(0, At(105, 520));
    root_->OnKeyDown(ui_key::kLeftButton, At(105, 520));
    root_->OnKeyUp(ui_key::kLeftButton, At(105, 520));
    EXPECT_EQ(box->cursor, 1);
    TypeThroughRoot(root_, "x");
    EXPECT_EQ(BoxText(screen), "BXDE");
    root_->OnChar(ui_key::kEnter, 0);
    EXPECT_EQ(Current(), "BXDE");
}

TEST_F(PlayerScreenTest, ANewNameKeepsTheKeysUntilBackEndsTheEntry) {
    UIMenuPlayer* screen = OpenInEntryMode();
    auto* box = dynamic_cast<UIEditIE*>(screen->LayoutChild("newname"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->HasSelection());
    root_->OnMouseMove(0, At(350, 620));  // onto create
    TypeThroughRoot(root_, "bob");
    PressKey(root_, ui_key::kLeft);
    PressKey(root_, ui_key::kBackspace);
    EXPECT_EQ(BoxText(screen), "BB");
    PressKey(root_, ui_key::kEnd);
    EXPECT_EQ(screen->FocusedChild(), screen->LayoutChild("create"));
    screen->OnCommand(screen->LayoutChild("back"));
    EXPECT_EQ(BoxText(screen), "Ada");
    EXPECT_FALSE(box->keyTarget);
    // In the list the keys are the screen's again: End moves the focus and nothing is typed.
    TypeThroughRoot(root_, "z");
    PressKey(root_, ui_key::kBackspace);
    EXPECT_EQ(BoxText(screen), "Ada");
    PressKey(root_, ui_key::kEnd);
    EXPECT_NE(screen->FocusedChild(), screen->LayoutChild("create"));
}

// A name is kept in UTF-8; a letter no font draws (above 255) is dropped, and one that would not
// fit whole ends the name.
TEST(PlayerNames, NarrowingKeepsUtf8AndDropsUnitsAboveAByte) {
    char out[32] = {};
    NarrowPlayerName(u"A\u0141B\u012Fc", out, sizeof out);
    EXPECT_STREQ(out, "ABc");
    NarrowPlayerName(u"\u00C9ric", out, sizeof out);
    EXPECT_STREQ(out, "\xC3\x89ric");
    char small[4] = {};
    NarrowPlayerName(u"A\u00C9\u00C9", small, sizeof small);
    EXPECT_STREQ(small, "A\xC3\x89");
}

}  // namespace
}  // namespace frontend_test
