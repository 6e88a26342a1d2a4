#include "tests/interaction/map_input_fixture.h"

#include <array>
#include <cstdlib>
#include <functional>

#include "engine/core/wide_text.h"
#include "engine/files/ini_cache.h"
#include "game/cursor.h"
#include "interaction/map_controls.h"
#include "tests/support/building_test_access.h"

using hud_test::Quad;
using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;

namespace {

constexpr const char* kCursorHintKinds[] = {"MOUSE_DEFAULT",       "MOUSE_MOVE",         "MOUSE_DESTROY",
                                            "MOUSE_DESTROY_READY", "MOUSE_HAND",         "MOUSE_HAND_GET",
                                            "MOUSE_HAND_SPEED_UP", "MOUSE_HAND_MIRACLE", "MOUSE_SPELL"};

// The world of the input tests with the drawn cursor's eight kinds and the default, the words
// "MOUSE_TEXT_nn" spelled "Tnn" in the interface table, and the mana icon.
class CursorHintTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        WritePicture("data/cursor.png", 8, 8);
        std::string ini = "[Main]\r\nCURSOR_COUNT=9\r\nDEFAULT_CURSOR=0\r\n";
        for (int32_t k = 0; k < 9; ++k)
            ini += "[CURSOR 0" + std::to_string(k) + "]\r\nNAME=" + kCursorHintKinds[k] +
                   "\r\nANIM_NAME=data/cursor.png\r\n";
        Write("data/mouse_cursor.ini", ini);
        iniFreeAll();
        cursor_ = new CCursor();
        previousCursor_ = g_pCursor;
        g_pCursor = cursor_;
        std::string texts;
        for (int32_t n = 1; n <= 17; ++n)
            texts += MouseKey(n) + "=T" + (n < 10 ? "0" : "") + std::to_string(n) + "\r\n";
        WriteTexts("", "[MouseText]\r\n" + texts);
        for (int32_t n = 1; n <= 17; ++n)
            map_.Records.MapIdTable[n == 16   ? 40
                                    : n == 17 ? 337
                                              : 18 + n] = scene_->AddText(MouseKey(n).c_str(), "MouseText");
        manaIcon_ = map_.Records.MapIdTable[18] = Picture("resource/icon_mana.png", 8, 8, false);
        PointerAt(500, 300);
    }
    void TearDown() override {
        g_pCursor = previousCursor_;
        delete cursor_;
        MapInputTest::TearDown();
    }
    static std::string MouseKey(int32_t n) {
        char key[32];
        std::snprintf(key, sizeof key, "MOUSE_TEXT_%02d", static_cast<int>(n));
        return key;
    }
    std::string CursorKind() const {
        const CCursorDesc* kind = cursor_->Kind(cursor_->current);
        return kind ? kind->name : "";
    }
    // The frame's rectangle from its first and last corner pieces; all -1 without a frame.
    std::array<float, 4> FrameOf(const std::vector<Quad>& q) {
        const auto first = OfPicture(q, map_.HintPictures.button[0][0]);
        const auto last = OfPicture(q, map_.HintPictures.button[0][8]);
        if (first.size() != 1 || last.size() != 1) return {-1, -1, -1, -1};
        return {first[0].x1, first[0].y1, last[0].x2, last[0].y2};
    }
    // The price the current act shows, as text.
    std::string Price() {
        char16_t* text = IntToText(ControlsOf(map_).GetActionCost(nullptr));
        std::string s;
        for (const char16_t* c = text; *c; ++c) s += static_cast<char>(*c);
        std::free(text);
        return s;
    }
    void Reset() {
        map_.Acts.Mode = MouseMode::None;
        map_.Acts.HandOfGodAction = -1;
        map_.Acts.ActionTargetId = -1;
        map_.Acts.ActionCellCol = map_.Acts.ActionCellRow = -1;
        map_.Placement.PlacementDesc = -1;
    }

    CCursor* cursor_ = nullptr;
    CCursor* previousCursor_ = nullptr;
    int32_t manaIcon_ = -1;
};

TEST_F(CursorHintTest, EachModeAndActChoosesItsCursorAndItsLines) {
    CBuildingDesc* house = map_.BuildingReg.GetBuildingDesc(Desc(20));
    house->Levels[0]->Work = 10.0f;
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    BoxUnit* u = AddUnit(1, Box{100, 100, 120, 120});
    map_.Grid.GetEllement(4, 12)->RoadWood = 1;
    struct Row {
        const char* what;
        int32_t mode, act;
        std::function<void()> set;
        const char* cursor;
        bool framed;
        const char* label;  // before the price, when priced
        bool priced;
    };
    auto target = [&](int32_t id) { return [&map = map_, id] { map.Acts.ActionTargetId = id; }; };
    auto building = [&](float progress, int32_t damaged, float fire) {
        return [&map = map_, b, progress, damaged, fire] {
            b->Progress = progress;
            CBuildingTestAccess(*b).Damaged = damaged;
            b->FireLevel = fire;
            map.Acts.ActionTargetId = b->Id;
        };
    };
    const Row rows[] = {
        {"no mode", -1, -1, [] {}, "MOUSE_DEFAULT", false, "", false},
        {"carried", 0, -1, [&] { map_.Placement.PlacementDesc = Desc(20); }, "MOUSE_MOVE", true, "T15", false},
        {"move nothing", 0, -1, [] {}, "MOUSE_MOVE", true, "T01", false},
        {"move building", 0, -1, target(b->Id), "MOUSE_MOVE", true, "T02", true},
        {"move road", 0, -1, [&] { map_.Acts.ActionCellCol = 4, map_.Acts.ActionCellRow = 12; }, "MOUSE_MOVE", true,
         "T02", true},
        {"destroy nothing", 1, -1, [] {}, "MOUSE_DESTROY", true, "T03", false},
        {"destroy building", 1, -1, target(b->Id), "MOUSE_DESTROY_READY", true, "T04", true},
        {"hand on nothing", 2, -1, [] {}, "MOUSE_HAND", false, "", false},
        {"site", 2, 1, building(0.0f, 0, 0.0f), "MOUSE_HAND_SPEED_UP", true, "T07", true},
        {"damaged", 2, 1, building(10.0f, 1, 0.0f), "MOUSE_HAND_SPEED_UP", true, "T08", true},
        {"burning", 2, 1, building(10.0f, 0, 3.0f), "MOUSE_HAND_SPEED_UP", true, "T09", true},
        {"intact", 2, 1, building(10.0f, 0, 0.0f), "MOUSE_HAND_SPEED_UP", true, "", false},
        {"gone", 2, 1, target(999), "MOUSE_HAND_SPEED_UP", true, "", false},
        {"idle revolt", 2, 2, [&] { u->WorkBuildingId = -1, map_.Acts.ActionTargetId = u->Id; }, "MOUSE_HAND_MIRACLE",
         true, "T10", true},
        {"worker revolt", 2, 2, [&] { u->WorkBuildingId = b->Id, map_.Acts.ActionTargetId = u->Id; },
         "MOUSE_HAND_MIRACLE", true, "T11", true},
        {"no villager", 2, 2, [] {}, "MOUSE_HAND_MIRACLE", true, "", false},
        {"hurry", 2, 3, target(u->Id), "MOUSE_HAND_SPEED_UP", true, "T12", true},
        {"plain hand", 2, 4, [] {}, "MOUSE_HAND", true, "T13", false},
        {"out of reach", 2, 6, [] {}, "MOUSE_HAND", true, "T16", false},
        {"junk", 2, 7, building(10.0f, 0, 0.0f), "MOUSE_HAND_GET", true, "T17", true},
        {"junk rising", 2, 7, building(0.0f, 0, 0.0f), "MOUSE_HAND_GET", true, "", false},
        {"spell", 3, -1, [] {}, "MOUSE_SPELL", true, "T14", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        map_.Acts.Mode = static_cast<MouseMode>(row.mode);
        map_.Acts.HandOfGodAction = row.act;
        row.set();
        ControlsOf(map_).UpdateCursorHint(1.0f);
        const std::vector<Quad> q = Quads();
        EXPECT_EQ(CursorKind(), row.cursor);
        EXPECT_EQ(FrameOf(q)[0] >= 0, row.framed);
        EXPECT_EQ(TextOf(q), std::string(row.label) + (row.priced ? Price() : ""));
        EXPECT_EQ(OfPicture(q, manaIcon_).size(), row.priced ? 1u : 0u);
        if (!row.framed) {
            EXPECT_TRUE(q.empty());
        }
    }
}

TEST_F(CursorHintTest, GatheringShowsTwoLinesAsWideAsTheWiderAndScalesTheFontDownOnly) {
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 5;
    map_.Acts.ActionCellCol = map_.Grid.HoverCol = 3;
    map_.Acts.ActionCellRow = map_.Grid.HoverRow = 10;
    map_.Grid.GetEllement(3, 10)->TerrainType = Terrain::DeepWater;  // water: fish to gather
    ControlsOf(map_).UpdateCursorHint(1.0f);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(CursorKind(), "MOUSE_HAND_GET");
    TArray<CResource*> gains;
    const int32_t cost = ControlsOf(map_).GetActionCost(&gains);
    ASSERT_GT(gains.count, 0);
    std::string expected = "T05";
    // Glyphs of 10 x 20 drawn at 16 / 20: each 8 wide.
    float gainsWidth = 24.0f;
    for (int32_t k = 0; k < gains.count; ++k) {
        char16_t* amount = IntToText(gains[k]->Stock);
        for (const char16_t* c = amount; *c; ++c) expected += static_cast<char>(*c);
        gainsWidth += 7 + 27 + 3 + 8.0f * static_cast<float>(std::char_traits<char16_t>::length(amount));
        std::free(amount);
        delete gains[k];
    }
    gains.Free();
    char16_t* price = IntToText(cost);
    const float costWidth = 24.0f + 5 + 27 + 5 + 8.0f * static_cast<float>(std::char_traits<char16_t>::length(price));
    std::free(price);
    EXPECT_EQ(TextOf(q), expected + "T06" + Price());
    const std::array<float, 4> f = FrameOf(q);
    EXPECT_EQ(f[3] - f[1], 56);  // two lines of 23 and the margins
    EXPECT_EQ(f[2] - f[0], static_cast<int32_t>(std::max(gainsWidth, costWidth)) + 14);
    for (const Quad& t : q)
        if (t.glyph) {
            EXPECT_EQ(t.h(), 16.0f);
        }

    // On a screen twice as high the limit is 32: the 20-pixel font keeps its size.
    SetScreenScaleSize(2048, 1536);
    ControlsOf(map_).UpdateCursorHint(1.0f);
    q = Quads();
    for (const Quad& t : q)
        if (t.glyph) {
            EXPECT_EQ(t.h(), 20.0f);
        }
}

TEST_F(CursorHintTest, TheBoxStaysOnScreenAndJumpsAboveThePointerItWouldCover) {
    map_.Acts.Mode = MouseMode::Destroy;  // "T03" alone: 24 + 14 wide, 23 + 10 high, 51 and 45 from the pointer
    const struct {
        int32_t px, py;
        std::array<float, 4> frame;
    } cases[] = {
        {500, 300, {551, 345, 589, 378}},    // beside the pointer
        {1000, 300, {986, 345, 1024, 378}},  // pushed in from the right
        {500, 740, {551, 735, 589, 768}},    // pushed up from the bottom
        {1000, 740, {986, 702, 1024, 735}},  // both: it would cover the pointer, so it goes above it
        {-60, 300, {0, 345, 38, 378}},       // starting left of the screen but reaching in
        {-100, 300, {0, 345, 38, 378}},      // wholly left of the screen: pulled in too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        PointerAt(c.px, c.py);
        ControlsOf(map_).UpdateCursorHint(1.0f);
        EXPECT_EQ(FrameOf(Quads()), c.frame);
    }
}

// Like the map's other hints, the box keeps to the part of the screen the HUD leaves clear (the
// "Pull down" price stood over the resource bar with the pointer over a spider low on the map).
TEST_F(CursorHintTest, TheBoxKeepsToTheHintAreaClearOfTheHud) {
    map_.HintArea.SetHintArea(1024, 768);  // 90 .. 1024 across, 55 .. 628 down
    map_.Acts.Mode = MouseMode::Destroy;   // 38 wide, 33 high, 51 and 45 from the pointer
    const struct {
        int32_t px, py;
        std::array<float, 4> frame;
    } cases[] = {
        {500, 300, {551, 345, 589, 378}},    // inside: beside the pointer
        {160, 640, {211, 595, 249, 628}},    // low on the map: lifted over the bottom bar
        {1000, 610, {986, 572, 1024, 605}},  // lifted onto the pointer: above it instead
        {20, 300, {90, 345, 128, 378}},      // by the quest column: moved right of it
        {500, 0, {551, 55, 589, 88}},        // under the top row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        PointerAt(c.px, c.py);
        ControlsOf(map_).UpdateCursorHint(1.0f);
        EXPECT_EQ(FrameOf(Quads()), c.frame);
    }
}

TEST_F(CursorHintTest, AtHalfAlphaTheFrameIsHalfAndItsContentAQuarter) {
    map_.Acts.Mode = MouseMode::Spell;
    ControlsOf(map_).UpdateCursorHint(0.5f);
    const std::vector<Quad> q = Quads();
    const auto corner = OfPicture(q, map_.HintPictures.button[0][0]);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].colour >> 24, 127u);
    const auto icon = OfPicture(q, manaIcon_);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].colour, 0x3FFFFFFFu);
    EXPECT_EQ(icon[0].w(), 27);
    EXPECT_EQ(icon[0].h(), 27);
    for (const Quad& t : q)
        if (t.glyph) {
            EXPECT_EQ(t.colour, 0x3FFFFFFFu);
        }
    // A word missing from the table draws no text; the frame stays, as narrow as the price line.
    map_.Records.MapIdTable[32] = -1;
    ControlsOf(map_).UpdateCursorHint(1.0f);
    EXPECT_EQ(TextOf(Quads()), Price());
}

}  // namespace
