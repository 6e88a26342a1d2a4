/*
 * Checks the base window on its own, mostly without a scene opening it: the fade and its states,
 * Esc, the two effect lists, drawing, music and pointer input. A test builds a CMenu, sets its
 * state or steps it with Update, and compares the fields, the drawn quads, or the log that the
 * noting controls and effects write through Seen. The fade moves by 2 per second, so a full fade
 * lasts half a second and many expected numbers are twice the time step. Pictures and texts have
 * to exist before the window or the lookup that needs them.
 */
#include "tests/menus/ingame/ingame_fixture.h"

#include "game/music_manager.h"

namespace {

using ingame_test::NotingControl;
using ingame_test::NotingEffect;
using ingame_test::Seen;

int32_t g_defaultPresses = 0;
// Shared by the Esc and the pointer tests, so each resets the counter before it counts.
int32_t CountDefaultPress(CControl*) { return ++g_defaultPresses; }

class MenuTest : public ingame_test::InGameTest {};

TEST_F(MenuTest, TheFadeRunsBothWaysAndAClosingWindowFallsFromWhereItIs) {
    CMenu m;
    EXPECT_EQ(m.state, MENU_STATE_FADE_IN);
    m.Update(0.2f);
    EXPECT_FLOAT_EQ(m.fade, 0.4f);
    EXPECT_FLOAT_EQ(m.drawAlpha, 0.4f);
    // A callback closes the window while it fades in: it never reaches 1.
    m.state = MENU_STATE_FADE_OUT;
    m.Update(0.1f);
    // The fade goes down from where it stood, 0.4 - 2 x 0.1 = 0.2, and does not jump to 1 first.
    EXPECT_FLOAT_EQ(m.fade, 0.2f);
    EXPECT_FLOAT_EQ(m.drawAlpha, 0.2f);
    EXPECT_EQ(m.closed, 0);
    m.Update(0.25f);
    // The step would lead to 0.2 - 0.5 = -0.3. The fade is held at exactly 0 and the window
    // reports closed, while its state stays at fading out.
    EXPECT_EQ(m.closed, 1);
    EXPECT_EQ(m.fade, 0.0f);
    EXPECT_EQ(m.drawAlpha, 0.0f);
    EXPECT_EQ(m.state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(m.previousState, MENU_STATE_FADE_OUT);

    CMenu n;
    // 0.6 s would give 1.2: the fade is held at 1 and the same step opens the window.
    n.Update(0.6f);
    EXPECT_EQ(n.state, MENU_STATE_OPEN);
    EXPECT_EQ(n.fade, 1.0f);
    EXPECT_EQ(n.drawAlpha, 1.0f);
    n.state = 7;  // an unknown state draws nothing
    n.Update(0.1f);
    EXPECT_EQ(n.drawAlpha, 0.0f);
}

TEST_F(MenuTest, EscTable) {
    struct Case {
        const char* name;
        int32_t state;
        int32_t defaultButton;  // -1 none, 5 out of range
        bool withCallback;
        int32_t stateAfter;
        int32_t presses;
    };
    const Case cases[] = {
        {"fading in: ignored", MENU_STATE_FADE_IN, -1, false, MENU_STATE_FADE_IN, 0},
        {"fading out: ignored", MENU_STATE_FADE_OUT, 0, true, MENU_STATE_FADE_OUT, 0},
        {"open without a default button: closes", MENU_STATE_OPEN, -1, false, MENU_STATE_FADE_OUT, 0},
        {"a default button out of range: closes", MENU_STATE_OPEN, 5, false, MENU_STATE_FADE_OUT, 0},
        {"a default button without onPress: nothing", MENU_STATE_OPEN, 0, false, MENU_STATE_OPEN, 0},
        {"a default button with onPress: its callback", MENU_STATE_OPEN, 0, true, MENU_STATE_OPEN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter outlives a row, so it starts again at 0 for each one.
        g_defaultPresses = 0;
        CMenu m;
        auto* button = new CControl();
        button->enabled = 0;  // the callback runs without the enabled test
        if (c.withCallback) button->onPress = CountDefaultPress;
        m.controls.Add(button);
        m.defaultButton = c.defaultButton;
        m.state = c.state;
        // Esc reports 0 in each row, even where it closes the window or runs the callback, so the
        // result does not tell whether it had an effect.
        EXPECT_EQ(m.OnPress(27, 0), 0);
        EXPECT_EQ(m.state, c.stateAfter);
        EXPECT_EQ(g_defaultPresses, c.presses);
        EXPECT_TRUE(hud_test::PlayedSounds().empty());
    }
}

TEST_F(MenuTest, AZeroStepMovesNothingAndEffectsStopWhileFading) {
    CMenu m;
    m.Update(0.2f);
    m.AddEffect(new NotingEffect("e", 0));
    Seen().clear();
    m.Update(0.0f);
    EXPECT_FLOAT_EQ(m.fade, 0.4f);
    // While the window fades, an effect is told to stop before it is updated, even in a step of no
    // time.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"e.stop", "e.update 0.000000"}));
    m.state = MENU_STATE_FADE_OUT;
    m.fade = 0.3f;
    m.Update(0.0f);
    // Fading out with 0.3 left and no time passed must not count as the end of the fade.
    EXPECT_EQ(m.closed, 0);
    m.state = MENU_STATE_OPEN;
    Seen().clear();
    m.Update(0.05f);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"e.update 0.050000"}));  // no stop while open
}

TEST_F(MenuTest, FinishedEffectsLeaveAndTheNextOneIsVisitedInTheSameStep) {
    CMenu m;
    m.state = MENU_STATE_OPEN;
    // The second argument of a noting effect decides whether it is finished after its first
    // update: 1 leaves and is deleted, 0 stays. The lower list is stepped before the top list.
    m.effects.Add(new NotingEffect("low", 1));
    m.AddEffect(new NotingEffect("a", 1));
    m.AddEffect(new NotingEffect("b", 1));
    m.AddEffect(new NotingEffect("c", 0));
    m.Update(0.1f);
    // When a leaves, b takes its place in the list. A loop that still moved on to the next index
    // would skip b in this step, and its update would be missing from the log.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"low.update 0.100000", "low.deleted", "a.update 0.100000", "a.deleted",
                                                "b.update 0.100000", "b.deleted", "c.update 0.100000"}));
    EXPECT_EQ(m.effects.count, 0);
    ASSERT_EQ(m.topEffects.count, 1);
}

TEST_F(MenuTest, InsertEffectTable) {
    CMenu m;
    auto* first = new NotingEffect("first", 0);
    auto* second = new NotingEffect("second", 0);
    EXPECT_EQ(m.AddEffect(first), 0);
    EXPECT_EQ(m.AddEffect(second), 1);
    EXPECT_EQ(m.AddEffect(nullptr), -1);
    auto* front = new NotingEffect("front", 0);
    // The result is the index really used, which differs from the one asked for when that was out
    // of range. Null is refused with -1 and leaves the list as it was.
    EXPECT_EQ(m.InsertEffect(front, -1), 0);  // a negative index counts as 0
    auto* inside = new NotingEffect("inside", 0);
    EXPECT_EQ(m.InsertEffect(inside, 2), 2);  // the tail moves up
    auto* beyond = new NotingEffect("beyond", 0);
    EXPECT_EQ(m.InsertEffect(beyond, 40), 4);  // appended
    EXPECT_EQ(m.InsertEffect(nullptr, 0), -1);
    const CEffect* expected[] = {front, first, inside, second, beyond};
    ASSERT_EQ(m.topEffects.count, 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(m.topEffects[i], expected[i]) << i;
}

TEST_F(MenuTest, ADimmedWindowDarkensByTheFadeAndDrawsItsControlsAtItsSquare) {
    const int32_t dim = Jpeg("black01.jpg", 8, 8);
    const int32_t bubble = Jpeg("text_bubble01.jpg", 200, 100);
    CMenu m;
    EXPECT_EQ(m.dimPicture, dim);
    EXPECT_EQ(m.background, bubble);
    EXPECT_EQ(m.x, (1024 - 200) / 2);
    EXPECT_EQ(m.y, (768 - 100) / 2);
    m.controls.Add(new NotingControl("one"));
    // An empty place among the controls must be passed over by the drawing and by the hint pass.
    m.controls.Add(nullptr);
    m.controls.Add(new NotingControl("two"));
    m.AddEffect(new NotingEffect("top", 0));
    m.effects.Add(new NotingEffect("low", 0));
    m.Update(0.25f);  // drawAlpha 0.5
    Seen().clear();
    Frame();
    m.Draw();
    const std::vector<hud_test::Quad> quads = Quads();
    const auto dims = OfPicture(quads, dim);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].w(), 1024.0f);
    EXPECT_EQ(dims[0].h(), 768.0f);
    EXPECT_EQ(AlphaOf(dims[0]), 70u);  // trunc(0.5 x 0.55 x 255)
    const auto backs = OfPicture(quads, bubble);
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(AlphaOf(backs[0]), 127u);
    EXPECT_EQ(backs[0].x1, 412.0f);
    // The controls get 0.5 x 0.5 = 0.25; that this equals the time step is chance. Hints come
    // after all controls, so a later control cannot cover an earlier one's hint, and the top
    // effects come last.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"one.draw 0.250000", "two.draw 0.250000", "one.hint 0.250000",
                                                "two.hint 0.250000", "low.draw 0.250000", "top.draw 0.250000"}));
    // Not dimmed: no darkening; opaque: no darkening either.
    m.dimmed = 0;
    // Quads hands over what was drawn since its last call, so the darkening of the first Draw is
    // not counted again here.
    m.Draw();
    EXPECT_TRUE(OfPicture(Quads(), dim).empty());
}

TEST_F(MenuTest, ALongTitleIsDrawnAtHalfSizeOverAStretchedBar) {
    const int32_t left = Picture("menu_all/title_left.png", 40, 64);
    const int32_t middle = Picture("menu_all/title_middle.png", 16, 64);
    const int32_t right = Picture("menu_all/title_right.png", 40, 64);
    CMenu m;
    EXPECT_EQ(m.titleLeft, left);
    EXPECT_EQ(m.titleFont, fontIndex_[3]);
    WriteTexts("LONG_TITLE=" + std::string(120, 'A') + "\r\n");  // 120 glyphs of 10 px: 1200 px
    m.titleText = scene_->AddText("LONG_TITLE", "GlobalText");
    // No Update has run, so the opacity is set by hand; a new window is still at the start of its
    // fade.
    m.drawAlpha = 1.0f;
    Frame();
    m.DrawTitle();
    const std::vector<hud_test::Quad> quads = Quads();
    const auto middles = OfPicture(quads, middle);
    ASSERT_EQ(middles.size(), 1u);
    // The text of 1200 px is too long and is halved to 600, and the middle piece adds 10 to it.
    EXPECT_EQ(middles[0].w(), 610.0f);
    // The three pieces are centred as one bar: (1024 - 690) / 2 = 167.
    const int32_t t = (1024 - 40 - 40 - 610) / 2;
    const auto lefts = OfPicture(quads, left);
    ASSERT_EQ(lefts.size(), 1u);
    EXPECT_EQ(lefts[0].x1, static_cast<float>(m.x + t));
    EXPECT_EQ(lefts[0].y1, static_cast<float>(m.y + 16));
    ASSERT_EQ(OfPicture(quads, right).size(), 1u);
    int32_t glyphs = 0;
    for (const hud_test::Quad& q : quads)
        if (q.glyph == 'A') {
            ++glyphs;
            EXPECT_FLOAT_EQ(q.w(), 5.0f);
        }
    EXPECT_EQ(glyphs, 120);

    // Without a text the bar keeps a middle piece of 2 + 10 pixels.
    m.titleText = -1;
    m.DrawTitle();
    const auto bare = OfPicture(Quads(), middle);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].w(), 12.0f);
}

TEST_F(MenuTest, TheUpperWindowsMusicWins) {
    CMusicManager* saved = g_pMusicManager;
    CMusicManager music;
    // The global points at a local object until it is put back at the end. The checks between are
    // EXPECT and not ASSERT, because an ASSERT would leave the test early and keep the global
    // pointing at a dead object.
    g_pMusicManager = &music;
    CMenu lower, upper, quiet;
    lower.musicKind = 3;
    upper.musicKind = 4;
    quiet.musicKind = 0;  // leaves the music alone
    // The windows are updated from the lowest to the uppermost and a later request replaces an
    // earlier one, so 4 wins over 3. Kind 0 makes no request.
    lower.UpdateMusic(0.0f);
    upper.UpdateMusic(0.0f);
    quiet.UpdateMusic(0.0f);
    EXPECT_EQ(music.RequestedKind(), 4);
    g_pMusicManager = saved;
}

TEST_F(MenuTest, InputReachesTheControlsFromTheLastOnlyWhileOpen) {
    CMenu m;
    const int32_t picture = Picture("interface/b.png", 20, 20);
    // Both controls share place, size and picture, so their order in the list alone decides which
    // one gets the input.
    for (int32_t k = 0; k < 2; ++k) {
        auto* c = new CControl();
        c->x = 100;
        c->y = 100;
        c->width = c->height = 20;
        c->Sprite(CControl::kNormal, CControl::kLeft) = picture;
        c->onPress = CountDefaultPress;
        m.controls.Add(c);
    }
    PointerAt(105, 105);
    g_defaultPresses = 0;
    EXPECT_EQ(m.OnPress(1, 0), 0);  // fading in
    m.state = MENU_STATE_OPEN;
    EXPECT_EQ(m.OnMouseMove(0, 0), 1);
    EXPECT_EQ(m.controls[1]->hovered, 1);
    EXPECT_EQ(m.controls[0]->hovered, 0);  // the walk stopped at the last control
    EXPECT_EQ(m.OnPress(1, 0), 1);
    // One press, not two: the control underneath is not reached once the last one has taken it.
    EXPECT_EQ(g_defaultPresses, 1);
    EXPECT_EQ(m.OnRelease(1, 0), 1);
    PointerAt(300, 300);
    // A release away from the controls is not taken, yet it refreshes the hover, so the light goes
    // out without a mouse move.
    EXPECT_EQ(m.OnRelease(1, 0), 0);
    EXPECT_EQ(m.controls[1]->hovered, 0);
}

}  // namespace
