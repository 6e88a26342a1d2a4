#include <algorithm>
#include <memory>
#include <string>

#include "game/effects/text_effects.h"
#include "game/windows/menu.h"
#include "tests/game/effects/effect_fixture.h"
#include "world/drawing/hint_pictures.h"
#include "world/effects/card_effects.h"
#include "world/effects/resource_effects.h"
#include "world/map_hint_area.h"
#include "world/records/object_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {

using effect_test::EffectQuad;
using effect_test::EffectTest;

// The box around every drawn vertex.
EffectQuad EffectBounds(const std::vector<EffectQuad>& quads) {
    EffectQuad b{1e9f, 1e9f, -1e9f, -1e9f, 0};
    for (const EffectQuad& q : quads) {
        b.x1 = std::min(b.x1, q.x1);
        b.y1 = std::min(b.y1, q.y1);
        b.x2 = std::max(b.x2, q.x2);
        b.y2 = std::max(b.y2, q.y2);
    }
    return b;
}

TEST_F(EffectTest, TextsRiseAtDifferentSpeedsBetween25And30) {
    CTextEffect a(0, 0, 0, warn_), b(0, 0, 0, warn_);
    EXPECT_NE(a.vy, b.vy);
    for (const CTextEffect* e : {&a, &b}) {
        EXPECT_LE(e->vy, -25.0f);
        EXPECT_GT(e->vy, -30.0f);
        EXPECT_EQ(e->vx, 0.0f);
        EXPECT_EQ(e->life, 3.5f);
    }
    const float y0 = a.y;
    a.Update(0.5f);
    EXPECT_FLOAT_EQ(a.y, y0 + 0.5f * a.vy);
    EXPECT_FLOAT_EQ(a.life, 3.0f);
    EXPECT_EQ(a.finished, 0);
}

TEST_F(EffectTest, TheLastSecondFadesAndAMapPositionFollowsTheCamera) {
    CTextEffect e(1, 100, 50, warn_);
    map_.Camera.CameraX = -40;
    map_.Camera.CameraY = 10;
    e.life = 2.0f;
    EXPECT_EQ(e.Draw(1.0f), 1);
    std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 2u);  // "A" and "B"
    EXPECT_EQ(q[0].colour >> 24, 255u);
    const EffectQuad b = EffectBounds(q);
    EXPECT_NEAR((b.x1 + b.x2) / 2, 60.0f, 1.0f);
    EXPECT_NEAR((b.y1 + b.y2) / 2, 60.0f, 1.0f);
    EXPECT_NEAR(b.x2 - b.x1, 20.0f, 1.0f);  // at the font's own size

    e.life = 0.5f;
    e.Draw(1.0f);
    q = Quads();
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0].colour >> 24, 127u);
    EXPECT_EQ(q[0].colour & 0xFFFFFFu, 0xFFFFFFu);
}

// A warning rising over the map ("It cannot stand here") is written in the world's warning font
// (the bold tips font), at its own size, not shrunk: the floating rows' font is not asked.
TEST_F(EffectTest, AWarningIsWrittenInTheWarningFontAtItsOwnSize) {
    map_.Fonts.TipsBigFont = font_;
    map_.Fonts.MainTextFont = -1;
    CTextEffect e(0, 100, 100, warn_);
    EXPECT_EQ(e.Draw(1.0f), 1);
    const std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 2u);  // "A" and "B"
    for (const EffectQuad& glyph : q) EXPECT_NEAR(glyph.y2 - glyph.y1, 20.0f, 0.5f);
}

TEST_F(EffectTest, AFinishedOrMissingEffectDrawsNothing) {
    CTextEffect e(0, 100, 100, warn_);
    e.Update(3.5f);
    EXPECT_EQ(e.finished, 1);
    EXPECT_EQ(e.Draw(1.0f), 0);
    CTextEffect missing(0, 100, 100, 999);
    EXPECT_EQ(missing.finished, 1);
    CSmallTextEffect small(0, 100, 100, 999);
    EXPECT_EQ(small.finished, 1);
    CObjectEffect noObject(0, 100, 100, "OBJECT_NONE");
    EXPECT_EQ(noObject.finished, 1);
    CScienceFoundEffect noScience(0, 100, 100, 42);
    EXPECT_EQ(noScience.finished, 1);
    for (CEffect* f : std::initializer_list<CEffect*>{&missing, &small, &noObject, &noScience})
        EXPECT_EQ(f->Draw(1.0f), 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(EffectTest, ASmallTextDrawsTwiceAndFitsItsSmallerBox) {
    ResetRandomSeeds();
    CTextEffect big(0, 0, 0, warn_);
    ResetRandomSeeds();
    CSmallTextEffect small(0, 0, 0, warn_);
    EXPECT_NE(small.vy, big.vy);            // its own speed is the second draw
    EXPECT_NEAR(small.scale, 1.0f, 1e-6f);  // a line of 20 fits the box's 24
    std::unique_ptr<CEffect> copy(small.Clone());
    EXPECT_EQ(static_cast<CSmallTextEffect*>(copy.get())->scale, small.scale);
}

TEST_F(EffectTest, ResourceRowsShowGainsInGreenAndLossesInRed) {
    TArray<CResource*> gained, lost;
    CResource a(0, 10), b(2, 20), c(5, 3);
    gained.Add(&a);
    gained.Add(&b);
    lost.Add(&c);
    CResourceEffect e(0, 200, 100, &gained, &lost, 1.5f);
    ASSERT_EQ(e.row.elements.count, 3);
    EXPECT_EQ(e.row.elements[0]->text, u"+15");
    EXPECT_EQ(e.row.elements[1]->text, u"+30");
    EXPECT_EQ(e.row.elements[2]->text, u"-5");  // ceil (4.5)
    EXPECT_EQ(e.row.elements[0]->green, 255);
    EXPECT_EQ(e.row.elements[2]->red, 255);
    EXPECT_EQ(e.row.elements[2]->green, 0);
    EXPECT_LT(e.row.elements[0]->iconX, e.row.elements[1]->iconX);
    EXPECT_EQ(e.row.elements[0]->iconY, -13.0f);
    // The row is centred: it starts as far left of the point as it ends right of it.
    const float start = e.row.elements[0]->iconX - 10.0f;
    const float end = e.row.elements[2]->textX + 20.0f;
    EXPECT_NEAR(start, -end, 0.01f);

    std::unique_ptr<CEffect> copy(e.Clone());
    auto* row = static_cast<CResourceEffect*>(copy.get());
    ASSERT_EQ(row->row.elements.count, 3);
    EXPECT_EQ(row->row.elements[1]->text, u"+30");
    e.Release();
    EXPECT_EQ(e.row.elements.count, 0);
}

TEST_F(EffectTest, AnEmptyResourceRowShowsNothingAndLivesItsTime) {
    CResourceEffect e(0, 200, 100, nullptr, nullptr, 1.0f);
    EXPECT_EQ(e.Draw(1.0f), 1);
    EXPECT_TRUE(Drawn().empty());
    e.Update(3.4f);
    EXPECT_EQ(e.finished, 0);
    e.Update(0.11f);
    EXPECT_EQ(e.finished, 1);
}

TEST_F(EffectTest, MissingResourcesFollowTheirTitle) {
    TArray<CResource*> missing;
    CResource a(1, 7);
    missing.Add(&a);
    CResourceEffectText e(0, 300, 100, &missing, 1.0f);
    ASSERT_EQ(e.row.elements.count, 1);
    EXPECT_EQ(e.row.elements[0]->text, u"7");
    EXPECT_EQ(e.row.elements[0]->red, 255);
    // "NEED" is 40 wide at scale 1: the title ends where the first gap begins.
    EXPECT_NEAR(e.row.elements[0]->iconX, e.titleOffsetX + 40.0f + 10.0f, 0.01f);
    e.Draw(1.0f);
    EXPECT_EQ(Quads().size(), 4u);  // the title only: no glyph for the digit, no icon
}

TEST_F(EffectTest, ASaleShowsTitleIconAndAmountInOneCentredRow) {
    CSellResourceEffect e(0, 500, 300, 25);
    EXPECT_NEAR(e.titleOffsetX + e.numberOffsetX, e.titleOffsetX + 40.0f + 5 + 27 + 5 - 0.0f, 50.0f);
    EXPECT_NEAR(e.iconOffsetX, e.titleOffsetX + 40.0f + 5.0f, 0.01f);
    EXPECT_NEAR(e.numberOffsetX, e.iconOffsetX + 32.0f, 0.01f);
    EXPECT_NEAR(e.titleOffsetX, -(40.0f + 37.0f) / 2.0f, 0.01f);  // the digits have no glyph here
}

TEST_F(EffectTest, TheFoundObjectCardFormatsOnlyThePortAndTheCaravan) {
    map_.Trade.ShipGold = 250;
    for (const char* key : {"OBJECT_PORT", "OBJECT_PORTAL"}) {
        auto* desc = new CObjectDesc(key, "");
        desc->NameTextId = scene_->AddText((std::string(key) + "_NAME").c_str(), "Object");
        desc->DescTextId = scene_->AddText((std::string(key) + "_DESC").c_str(), "Object");
        map_.Records.ObjectDescs.Add(desc);
    }
    CObjectEffect port(0, 500, 300, "OBJECT_PORT");
    EXPECT_EQ(port.finished, 0);
    EXPECT_EQ(port.detail, u"Ship brings 250 gold, 100% sure");
    CObjectEffect portal(0, 500, 300, "OBJECT_PORTAL");
    EXPECT_EQ(portal.detail, u"Ship brings %d gold");
    // Without a picture the name and the detail centre on the point, the title above them.
    EXPECT_NEAR(port.nameX, -20.0f, 0.01f);  // "PORT" is 40 wide
    EXPECT_NEAR(port.nameY, -10.0f, 0.01f);
    EXPECT_NEAR(port.titleY, -10.0f - 10.0f - 10.0f, 0.01f);
    EXPECT_EQ(port.Draw(1.0f), 1);
    EXPECT_FALSE(Drawn().empty());

    map_.Records.ObjectDescs[0]->IconId = Picture("port.png", 40, 30);
    CObjectEffect pictured(0, 500, 300, "OBJECT_PORT");
    EXPECT_NEAR(pictured.iconY, -15.0f, 0.01f);
    EXPECT_NEAR(pictured.nameX, pictured.iconX + 20.0f + 40.0f, 0.01f);
    for (int32_t i = 0; i < map_.Records.ObjectDescs.count; ++i) delete map_.Records.ObjectDescs[i];
    map_.Records.ObjectDescs.count = 0;
    EXPECT_EQ(pictured.Draw(1.0f), 1);
    EXPECT_EQ(pictured.finished, 1);  // the record went away
}

// With the tips' text font in the list the card writes in it: its name row is that font's height.
TEST_F(EffectTest, TheFoundObjectCardWritesInTheTipsTextFont) {
    auto* record = new FontRecord();
    gfx_test::MakePicture(300, 30, record);
    std::string metrics = "0 30 29\n32 0 0 10\n";
    for (int32_t c = 0; c < 26; ++c) metrics += std::to_string(65 + c) + " " + std::to_string(10 + 10 * c) + " 0 10\n";
    fontParseMetrics(record, reinterpret_cast<const uint8_t*>(metrics.data()), static_cast<int32_t>(metrics.size()));
    map_.Fonts.TipTextFont = scene_->AddFont("tips text", nullptr, 0);
    scene_->GetFontDesc(map_.Fonts.TipTextFont)->font = record;
    auto* desc = new CObjectDesc("OBJECT_PORT", "");
    desc->NameTextId = scene_->AddText("OBJECT_PORT_NAME", "Object");
    map_.Records.ObjectDescs.Add(desc);
    CObjectEffect card(0, 500, 300, "OBJECT_PORT");
    EXPECT_NEAR(card.nameY, -15.0f, 0.01f);
    delete desc;
    map_.Records.ObjectDescs.count = 0;
}

// The card reads as the tips and the population notice do: white writing on the tips' dark frame.
TEST_F(EffectTest, TheFoundObjectCardStandsOnTheTipsDarkFrameAroundAllItsParts) {
    for (const char* piece : {"tile_left_top", "tile_middle_top", "tile_right_top", "tile_left_middle", "tile_center",
                              "tile_right_middle", "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"})
        WritePicture(std::string("data/tips/") + piece + "_b.png", 8, 8);
    map_.HintPictures.Register();
    auto* desc = new CObjectDesc("OBJECT_PORT", "");
    desc->NameTextId = scene_->AddText("OBJECT_PORT_NAME", "Object");
    desc->DescTextId = scene_->AddText("OBJECT_PORT_DESC", "Object");
    desc->IconId = Picture("port.png", 40, 30);
    map_.Records.ObjectDescs.Add(desc);
    CObjectEffect card(0, 500, 300, "OBJECT_PORT");
    ASSERT_EQ(card.finished, 0);
    // Without the panel pictures the parts alone: the title, the picture, the name and the text.
    HintPictureSlots panel = map_.HintPictures;
    map_.HintPictures = HintPictureSlots();
    card.Draw(1.0f);
    const EffectQuad parts = EffectBounds(Quads());
    map_.HintPictures = panel;
    card.Draw(1.0f);
    const std::vector<EffectQuad> all = Quads();
    const EffectQuad whole = EffectBounds(all);
    EXPECT_LE(whole.x1, parts.x1 - 20.0f);
    EXPECT_GE(whole.x2, parts.x2 + 20.0f);
    EXPECT_LE(whole.y1, parts.y1 - 12.0f);
    EXPECT_GE(whole.y2, parts.y2 + 12.0f);
    // The panel comes first, under the parts.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().x1, whole.x1);
    EXPECT_EQ(all.front().y1, whole.y1);
    for (int32_t i = 0; i < map_.Records.ObjectDescs.count; ++i) delete map_.Records.ObjectDescs[i];
    map_.Records.ObjectDescs.count = 0;
}

// A panel open over the map (a building's, with its buttons) stays in sight: the card moves above
// or below it, the nearer way that stays between the population notice (to line 130) and the HUD
// (from line 628), or beside it when neither does.
TEST_F(EffectTest, TheFoundObjectCardKeepsOffThePanelsOpenOverTheMap) {
    for (const char* piece : {"tile_left_top", "tile_middle_top", "tile_right_top", "tile_left_middle", "tile_center",
                              "tile_right_middle", "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"})
        WritePicture(std::string("data/tips/") + piece + "_b.png", 8, 8);
    map_.HintPictures.Register();
    map_.HintArea.SetHintArea(1024, 768);
    auto* desc = new CObjectDesc("OBJECT_PORT", "");
    desc->NameTextId = scene_->AddText("OBJECT_PORT_NAME", "Object");
    desc->DescTextId = scene_->AddText("OBJECT_PORT_DESC", "Object");
    map_.Records.ObjectDescs.Add(desc);
    struct Case {
        const char* what;
        MapHintArea::Rect panel;
        const char* moves;  // "none", "up", "down", "aside"
    };
    // The card stands about the point (512, 384).
    const Case cases[] = {
        {"no panel", {0, 0, 0, 0}, "none"},
        {"a panel beside the card", {20, 300, 200, 480}, "none"},
        {"a panel low under the card", {420, 360, 600, 560}, "up"},
        {"a panel high over the card", {420, 200, 600, 400}, "down"},
        {"a panel as tall as the free band", {420, 140, 600, 620}, "aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map_.HintArea.ForgetPanels();
        if (c.panel.right > c.panel.left)
            map_.HintArea.NotePanel(c.panel.left, c.panel.top, c.panel.right - c.panel.left,
                                    c.panel.bottom - c.panel.top);
        CObjectEffect card(0, 512, 384, "OBJECT_PORT");
        ASSERT_EQ(card.finished, 0);
        card.Draw(1.0f);
        const EffectQuad drawn = EffectBounds(Quads());
        const MapHintArea::Rect box{static_cast<int32_t>(drawn.x1), static_cast<int32_t>(drawn.y1),
                                    static_cast<int32_t>(drawn.x2), static_cast<int32_t>(drawn.y2)};
        EXPECT_FALSE(box.Overlaps(c.panel)) << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom;
        const std::string moves = card.shiftY < 0.0f    ? "up"
                                  : card.shiftY > 0.0f  ? "down"
                                  : card.shiftX != 0.0f ? "aside"
                                                        : "none";
        EXPECT_EQ(moves, c.moves);
        EXPECT_GE(box.top, 130);
        EXPECT_LE(box.bottom, 628);
    }
    for (int32_t i = 0; i < map_.Records.ObjectDescs.count; ++i) delete map_.Records.ObjectDescs[i];
    map_.Records.ObjectDescs.count = 0;
}

TEST(EffectFormatTest, OnlyTheFirstIntegerPlaceholderTakesTheValue) {
    struct Case {
        const char16_t* format;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"%d gold", u"7 gold"},
        {u"gold %i", u"gold 7"},
        {u"100%% of %d", u"100% of 7"},
        {u"%s and %d", u"%s and 7"},
        {u"%d then %d", u"7 then %d"},
        {u"trailing %", u"trailing %"},
        {u"no value", u"no value"},
        {u"%x%d", u"%x7"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatEffectCount(c.format, 7), c.expected);
    EXPECT_EQ(FormatEffectCount(nullptr, 7), u"");
    EXPECT_EQ(FormatEffectCount(u"%d", -45), u"-45");
    const std::u16string longText(5000, u'x');
    EXPECT_EQ(FormatEffectCount((longText + u"%d").c_str(), 1), longText + u"1");
}

TEST_F(EffectTest, TheScienceCardPutsItsTitleAboveThePlaceAndTheNameBelow) {
    auto* science = new CScience();
    science->Id = 3;
    science->TitleTextId = scene_->AddText("FIRE_NAME", "Science");
    map_.Research.AddScience(science);
    // The place picture is missing: only it is skipped.
    CScienceFoundEffect e(0, 500, 300, 3);
    EXPECT_EQ(e.finished, 0);
    EXPECT_EQ(e.life, 4.0f);
    ASSERT_EQ(e.titleLines.count, 1);
    EXPECT_EQ(e.titleLines.items[0], u"NEW SCIENCE");
    EXPECT_EQ(e.Draw(1.0f), 1);
    const std::vector<EffectQuad> q = Quads();
    ASSERT_EQ(q.size(), 15u);  // "NEW SCIENCE" has eleven glyphs, "FIRE" four
    EXPECT_NEAR(q[0].y1, 300.0f - 20.0f, 0.01f);
    EXPECT_NEAR(q[11].y1, 300.0f, 0.01f);
    map_.Research.RemoveScience(3);  // deletes it
    e.Draw(1.0f);
    EXPECT_EQ(e.finished, 1);
}

// A card that comes while a window stands over the map (a quest's talk over the running world, a
// modal window) waits under it, neither drawn nor ageing, and lives its whole time once the window
// has closed: its words never lie across the speaker's or under a window.
TEST_F(EffectTest, TheCardsWaitWhileAWindowStandsOverTheMap) {
    auto* desc = new CObjectDesc("OBJECT_PORT", "");
    desc->NameTextId = scene_->AddText("OBJECT_PORT_NAME", "Object");
    map_.Records.ObjectDescs.Add(desc);
    auto* science = new CScience();
    science->Id = 3;
    science->TitleTextId = scene_->AddText("FIRE_NAME", "Science");
    map_.Research.AddScience(science);
    struct Case {
        const char* what;
        int32_t modal, closed;
        bool waits;
    };
    const Case cases[] = {
        {"a quest's talk over the running world", 0, 0, true},
        {"a modal window", 1, 0, true},
        {"a window that has closed", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CObjectEffect card(0, 500, 300, "OBJECT_PORT");
        CScienceFoundEffect learned(0, 500, 300, 3);
        for (CFloatingEffect* e : {static_cast<CFloatingEffect*>(&card), static_cast<CFloatingEffect*>(&learned)}) {
            auto* window = new CMenu();
            window->modal = c.modal;
            window->closed = c.closed;
            scene_->PushMenu(window);  // the scene deletes it as the fixture ends
            const float life = e->life;
            for (int32_t k = 0; k < 50; ++k) e->Update(0.04f);  // two seconds under the window
            EXPECT_EQ(e->Draw(1.0f), 1);
            EXPECT_EQ(Quads().empty(), c.waits);
            EXPECT_EQ(e->life == life, c.waits);
            window->closed = 1;  // the talk is answered, the window has faded out
            if (!c.waits) continue;
            e->Update(0.04f);
            EXPECT_EQ(e->Draw(1.0f), 1);
            EXPECT_FALSE(Quads().empty());
            EXPECT_FLOAT_EQ(e->life, life - 0.04f);
        }
    }
    map_.Research.RemoveScience(3);
    delete map_.Records.ObjectDescs[0];
    map_.Records.ObjectDescs.count = 0;
}

// Two cards that come together (a quest's reward and an achievement met by the same deed) stand
// one after the other at the screen's middle, not on each other: the later one waits, neither
// drawn nor ageing, until the earlier one has gone.
TEST_F(EffectTest, CardsThatComeTogetherShowOneAfterTheOther) {
    auto* desc = new CObjectDesc("OBJECT_PORT", "");
    desc->NameTextId = scene_->AddText("OBJECT_PORT_NAME", "Object");
    map_.Records.ObjectDescs.Add(desc);
    auto* first = new CObjectEffect(0, 500, 300, "OBJECT_PORT");
    auto* second = new CObjectEffect(0, 500, 300, "OBJECT_PORT");
    auto* warning = new CTextEffect(0, 500, 300, warn_);  // not a card: nothing waits behind it
    map_.EffectLists.ScreenEffects.Add(warning);
    map_.EffectLists.ScreenEffects.Add(first);
    map_.EffectLists.ScreenEffects.Add(second);
    int32_t steps = 0;
    for (; !first->finished && steps < 200; ++steps) {
        second->Update(0.04f);
        first->Update(0.04f);
        EXPECT_EQ(second->life, 3.5f);
        if (first->finished) break;
        first->Draw(1.0f);
        EXPECT_FALSE(Quads().empty());
        second->Draw(1.0f);
        EXPECT_TRUE(Quads().empty());
    }
    ++steps;
    EXPECT_NEAR(static_cast<float>(steps) * 0.04f, 3.5f, 0.05f);
    second->Update(0.04f);
    EXPECT_FLOAT_EQ(second->life, 3.5f - 0.04f);
    second->Draw(1.0f);
    EXPECT_FALSE(Quads().empty());
    for (int32_t k = 0; k < map_.EffectLists.ScreenEffects.count; ++k) delete map_.EffectLists.ScreenEffects[k];
    map_.EffectLists.ScreenEffects.Clear();
    delete map_.Records.ObjectDescs[0];
    map_.Records.ObjectDescs.count = 0;
}

}  // namespace
