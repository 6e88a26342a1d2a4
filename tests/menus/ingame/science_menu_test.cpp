/*
 * Exercises the science window over a small test world: the order and paging of its cards,
 * starting a research, the refusals, and what is drawn for a pointed-at science. The fixture
 * writes the pictures and texts, and the tests add sciences to the world's research list before
 * opening the window, which builds its order from that list. Input goes in as pointer moves and
 * presses at screen positions, or by setting the window's hover fields directly. Results are read
 * from the window's state, the world's stocks and timers, the sounds played and the quads recorded
 * while drawing. Quads left over from earlier drawing are fetched and dropped before the draw
 * under test, so that counts of a picture hold for one frame.
 */
#include "tests/menus/ingame/ingame_menu_fixture.h"

#include <string>
#include <vector>

#include "menus/ingame/science_menu.h"
#include "tests/support/png_pixels.h"
#include "world/effects/resource_effects.h"
#include "world/map_resources.h"

namespace {

using hud_test::Quad;

// The states are produced by Add through progress and population; the world stores no such value
// itself.
enum ScienceState { kResearched, kResearchable, kLocked };

// The world is filled by each test before it opens the window. Slots are numbered 0 to 7 along two
// rows of four, and the plates of the first row are centred at x 203, 413 and 623, y 430.
class ScienceMenuTest : public ingame_test::InGameMenuTest {
protected:
    void SetUp() override {
        InGameMenuTest::SetUp();
        WriteBackground("menu_science/back.jpg");
        plate_ = Picture("menu_science/place_n.png", 160, 160);
        // Tests pick these by position, so the order matters: 0 to 2 are the other plain plates, 3
        // and 4 the green plate and its glow, 5 and 6 the red pair. A name put in between shifts
        // the indices below.
        for (const char* name : {"place_izuchen", "place_dis", "place_close", "place_green", "place_green_add",
                                 "place_red", "place_red_add"})
            pictures_.push_back(Picture(std::string("menu_science/") + name + ".png", 160, 160));
        // Frames land at positions 7, 8 and 9. They are 176 wide against the plates' 160, so a
        // frame starts 88 left of a plate's centre and the plate itself 80.
        for (const char* name : {"stroke_blue", "stroke_green", "stroke_red"})
            pictures_.push_back(Picture(std::string("menu_science/") + name + ".png", 176, 176));
        // The titles are short and distinct, so that finding one in the drawn text tells which
        // science it belongs to.
        WriteTexts("",
                   "[Menu]\r\nSCIENCE_COST_TEXT=COST\r\nSCIENCE_PARENT_TEXT=PARENTS\r\n"
                   "SCIENCE_CHILD_TEXT=CHILDREN\r\nSCIENCE_INVENT_BUTTON_TEXT=GO\r\n"
                   "[Science]\r\nT1=ALPHA\r\nT2=BETA\r\nT3=GAMMA\r\n");
    }
    // Adds a science at the end of the world's list. The order of the calls is therefore the order
    // that equal costs must keep.
    CScience* Add(int32_t id, int32_t cost, ScienceState state, int32_t gold = 0) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = cost;
        s->GoldCost = gold;
        // Researched means that the progress has reached the cost; the other two states start from
        // 0.
        s->Progress = state == kResearched ? cost : 0;
        if (state == kResearched && cost == 0) s->PointsCost = 0;
        // A locked science is held back by population alone: it asks for 100 people, more than the
        // test world has. Setting the minimum to 0 later makes it researchable.
        s->MinPopulation = state == kLocked ? 100 : 0;
        s->IconId = -1;
        map_.Research.AddScience(s);
        return s;
    }
    // The result is null when no window opens or it is of another type, which is why the tests
    // assert on it first.
    CScienceMenu* Open() { return dynamic_cast<CScienceMenu*>(scene_->OpenMenu(MENU_TYPE_SCIENCE)); }
    // Carries the window on to its open state, where presses and pointing are tested. A null
    // window is handed back for the caller's assertion.
    CScienceMenu* OpenReady() {
        CScienceMenu* menu = Open();
        if (menu) OpenFully(menu);
        return menu;
    }
    // Copies the ids into a vector, which compares and prints in an expectation, and frees the
    // array after the copy is made.
    std::vector<int32_t> Order() {
        TArray<int32_t> order;
        CScienceMenu::BuildOrder(map_.Research, &order);
        std::vector<int32_t> out(order.items, order.items + order.count);
        order.Free();
        return out;
    }
    // The invent buttons lie one after another among the window's controls, in slot order.
    CControl* Invent(CScienceMenu* menu, int32_t slot) { return menu->controls[CScienceMenu::kFirstInvent + slot]; }
    // A point 10 inside the slot's invent button. Slot 5 is column 1 of row 1: x = 149 + 210 + 10
    // = 369 and y = 491 + 165 + 10 = 666.
    static int32_t InventX(int32_t slot) { return 149 + 210 * (slot % 4) + 10; }
    static int32_t InventY(int32_t slot) { return 491 + 165 * (slot / 4) + 10; }

    int32_t plate_ = -1;
    std::vector<int32_t> pictures_;  // the other plates, then the blue, green and red frames
};

TEST_F(ScienceMenuTest, DisplayOrderIsByCostAndKeepsItsPlacesWhateverIsResearched) {
    struct SciencePlate {
        int32_t id, cost;
        ScienceState state;
    };
    struct Case {
        const char* name;
        std::vector<SciencePlate> sciences;
        std::vector<int32_t> expected;
    };
    // In the first case the costs of 10 give 2 then 4, those of 20 give 3 then 6, and 1 and 5
    // follow with 30 and 40. In the last one 26 costs as little as 7, yet it has no place in the
    // result.
    const std::vector<Case> cases = {
        {"costs A30 B10 C20 D10 E40 F20",
         {{1, 30, kResearchable},
          {2, 10, kResearchable},
          {3, 20, kResearchable},
          {4, 10, kResearchable},
          {5, 40, kResearchable},
          {6, 20, kResearchable}},
         {2, 4, 3, 6, 1, 5}},
        {"four equal costs keep the world's order",
         {{1, 10, kResearchable}, {2, 10, kResearchable}, {3, 10, kResearchable}, {4, 10, kResearchable}},
         {1, 2, 3, 4}},
        {"researched, researchable and locked mixed by cost; 26 left out",
         {{7, 1, kLocked}, {8, 100, kResearchable}, {5, 50, kResearched}, {26, 1, kResearchable}, {6, 5, kResearched}},
         {7, 6, 5, 8}},
    };
    for (const Case& c : cases) {
        map_.Reset();
        for (const SciencePlate& s : c.sciences) Add(s.id, s.cost, s.state);
        EXPECT_EQ(Order(), c.expected) << c.name;
    }
    // A research done, and a science that became researchable by it, move no card.
    map_.Reset();
    // The order starts as 3, 1, 2. Sciences 1 and 2 cost the same and then change state, so an
    // order that looked at the state could swap them.
    CScience* first = Add(1, 20, kResearchable);
    Add(2, 20, kLocked);
    Add(3, 10, kResearchable);
    const std::vector<int32_t> before = Order();
    first->Progress = first->PointsCost;
    map_.Research.FindScience(2)->MinPopulation = 0;
    EXPECT_EQ(Order(), before);
}

TEST_F(ScienceMenuTest, PagesHoldEightAndTheLastArrowFollowsTheLength) {
    // Ids 0 to 45 without 26 make 45 sciences, which fill pages 0 to 4 and leave five for page 5.
    for (int32_t id = 0; id <= 45; ++id)
        if (id != 26) Add(id, 10 + id, kResearchable);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->scienceOrder.count, 45);
    EXPECT_EQ(menu->currentPage, 0);
    menu->currentPage = 5;
    // Writing the page number does not touch the controls; the refresh sets which buttons and
    // arrows are visible.
    menu->Refresh(0);
    for (int32_t slot = 0; slot < 8; ++slot) EXPECT_EQ(Invent(menu, slot)->visible, slot < 5 ? 1 : 0) << slot;
    EXPECT_EQ(menu->controls[CScienceMenu::kNextPage]->visible, 0);
    EXPECT_EQ(menu->controls[CScienceMenu::kPrevPage]->visible, 1);
    // The handler is called directly, past the hidden arrow, to show that it keeps to the last
    // page by itself.
    ScienceMenuNextPage(nullptr);
    EXPECT_EQ(menu->currentPage, 5);

    // The window goes first, because it shows sciences of the world that is reset next.
    scene_->Clear();
    map_.Reset();
    // Now 40 sciences fill pages 0 to 4 exactly. The last page is count / 8, which is 5 here as it
    // was for 45, so the arrow still shows on page 4 and leads to a page without buttons.
    for (int32_t id = 0; id <= 40; ++id)
        if (id != 26) Add(id, 10, kResearchable);
    menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->scienceOrder.count, 40);
    menu->currentPage = 4;
    menu->Refresh(0);
    EXPECT_EQ(menu->controls[CScienceMenu::kNextPage]->visible, 1);
    ScienceMenuNextPage(nullptr);
    EXPECT_EQ(menu->currentPage, 5);
    for (int32_t slot = 0; slot < 8; ++slot) EXPECT_EQ(Invent(menu, slot)->visible, 0);
    EXPECT_EQ(menu->controls[CScienceMenu::kNextPage]->visible, 0);
}

TEST_F(ScienceMenuTest, TheOpeningPageIsThatOfTheFirstResearchableScience) {
    // By cost the locked 30 comes first at index 0, the seventeen researched ones take 1 to 17,
    // and 31 is at 18. The opening page is 18 / 8 = 2.
    for (int32_t id = 0; id < 17; ++id) Add(id, 10, kResearched);
    Add(30, 5, kLocked);
    Add(31, 50, kResearchable);
    TArray<int32_t> order;
    CScienceMenu::BuildOrder(map_.Research, &order);
    EXPECT_EQ(CScienceMenu::OpeningPage(map_.Research, order), 2);
    // With 31 researched too, no science can be started and the window opens on page 0. The locked
    // one does not count as a candidate.
    map_.Research.FindScience(31)->Progress = 50;
    CScienceMenu::BuildOrder(map_.Research, &order);
    EXPECT_EQ(CScienceMenu::OpeningPage(map_.Research, order), 0);
    order.Free();
}

TEST_F(ScienceMenuTest, InventingAtTheExactPriceStartsTheFirstSlotAndCloses) {
    // The stocks equal the price to the unit, so this fails if the button asks for more than the
    // cost instead of at least the cost.
    Add(5, 30, kResearchable, 40);
    SetStock(kResourceScience, 30);
    SetStock(kResourceGold, 40);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Invent(menu, 0)->enabled, 1);
    PressAt(menu, InventX(0), InventY(0));
    EXPECT_EQ(GetResourceFree(map_, kResourceScience), 0);
    EXPECT_EQ(GetResourceFree(map_, kResourceGold), 0);
    // The first slot was idle, so the research goes there and not to ResearchTimer2. The timer and
    // the science's id have to be set together.
    EXPECT_EQ(map_.Research.ResearchTimer, 5.0f);
    EXPECT_EQ(map_.Research.ResearchScienceId, 5);
    EXPECT_EQ(menu->state, MENU_STATE_FADE_OUT);
    // The whole list is compared, so a second sound from the closing window would fail here as
    // well.
    EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"default_btn_pressed_good"});
}

TEST_F(ScienceMenuTest, ARunningSlotClosesTheWindowAtOnceAndTheTipShowsOnce) {
    Add(5, 30, kResearchable);
    // One busy slot is enough, even the second. The window is still created and returned, but it
    // is already fading out.
    map_.Research.ResearchTimer2 = 2.0f;
    CScienceMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->state, MENU_STATE_FADE_OUT);

    scene_->Clear();
    map_.Research.ResearchTimer2 = 0.0f;
    map_.Tips.ScienceTipPending = 1;
    menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    // A step of no time still handles the pending tip. The flag is cleared as the tip is added,
    // which keeps later updates from adding another.
    menu->Update(0.0f);
    EXPECT_EQ(map_.Tips.ScienceTipPending, 0);
    ASSERT_EQ(g_pTips->TipCount(), 1);
}

TEST_F(ScienceMenuTest, ADisabledButtonShowsWhatIsMissingSciencePointsFirst) {
    struct Case {
        int32_t points, gold;
        std::vector<std::pair<int32_t, std::u16string>> items;  // kind, amount shown
    };
    // Against a cost of 10 points and 20 gold, a stock of 7 and 15 lacks 3 and 5. A resource that
    // is covered gets no entry, so the first case shows points alone and the last one gold alone.
    const std::vector<Case> cases = {
        {7, 20, {{kResourceScience, u"3"}}},
        {7, 15, {{kResourceScience, u"3"}, {kResourceGold, u"5"}}},
        {10, 15, {{kResourceGold, u"5"}}},
    };
    // One science serves all the cases, since a refused press spends nothing and starts nothing.
    Add(5, 10, kResearchable, 20);
    for (const Case& c : cases) {
        SetStock(kResourceScience, c.points);
        SetStock(kResourceGold, c.gold);
        CScienceMenu* menu = OpenReady();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(Invent(menu, 0)->enabled, 0);
        // A disabled button still has to receive the press, because the message about the missing
        // amounts comes from it.
        PressAt(menu, InventX(0), InventY(0));
        ASSERT_EQ(menu->topEffects.count, 1);
        auto* effect = dynamic_cast<CResourceEffectText*>(menu->topEffects[0]);
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->row.elements.count, static_cast<int32_t>(c.items.size()));
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(effect->row.elements[static_cast<int32_t>(i)]->icon,
                      map_.Economy.GetResourceIcon(c.items[i].first));
            EXPECT_EQ(effect->row.elements[static_cast<int32_t>(i)]->text, c.items[i].second);
        }
        EXPECT_EQ(map_.Research.ResearchTimer, 0.0f);
        EXPECT_EQ(menu->state, MENU_STATE_OPEN);
        // Drops the window together with its message, so the next case again counts from none.
        scene_->Clear();
    }
}

TEST_F(ScienceMenuTest, ALockedScienceOnlyRefusesWithItsSound) {
    Add(5, 10, kLocked);
    // Both stocks are far above the price, so the refusal can come from the lock alone. No missing
    // amounts are shown, as nothing is missing.
    SetStock(kResourceScience, 100);
    SetStock(kResourceGold, 100);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Invent(menu, 0)->visible, 1);
    EXPECT_EQ(Invent(menu, 0)->enabled, 0);
    PressAt(menu, InventX(0), InventY(0));
    EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"default_btn_pressed_bad"});
    EXPECT_EQ(menu->topEffects.count, 0);
    EXPECT_EQ(map_.Economy.GetResourceStock(kResourceScience), 100);
}

TEST_F(ScienceMenuTest, EscapeAndTheCloseButtonsFadeTheWindowOut) {
    Add(5, 10, kResearchable);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    menu->OnPress(27, 0);
    EXPECT_EQ(menu->state, MENU_STATE_FADE_OUT);
    // The window counts as closed after its fade-out has run in the updates, not at the key press.
    menu->Update(1.0f);
    EXPECT_EQ(menu->closed, 1);
}

TEST_F(ScienceMenuTest, PointingAtAPlateSetsItsHoverAndThePanelFadesIn) {
    Add(5, 10, kResearchable);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    // The centre of the first slot's plate. The hover arrays are indexed by the science's id, so
    // the entry to look at is 5 although the slot is 0.
    MoveTo(menu, 203, 430);
    EXPECT_EQ(menu->plateHover[5], 0);  // the plate's picture is not loaded before it is drawn
    menu->Draw();
    Quads();
    MoveTo(menu, 203, 430);
    EXPECT_EQ(menu->plateHover[5], 1);
    EXPECT_EQ(menu->HoveredId(), 5);
    // The delay fills at 10 a second: two steps of 0.05 s bring it to 1, and until the first of
    // them is followed by the second the panel stays at alpha 0.
    menu->Update(0.05f);
    EXPECT_FLOAT_EQ(menu->plateHint[5].delay, 0.5f);
    EXPECT_EQ(menu->plateHint[5].alpha, 0.0f);
    menu->Update(0.05f);
    EXPECT_FLOAT_EQ(menu->plateHint[5].delay, 1.0f);
    menu->Update(0.5f);
    // The alpha rises by 1.5 a second once the delay is full. The step that filled it already gave
    // 0.05 x 1.5 = 0.075, and this one adds 0.5 x 1.5 = 0.75.
    EXPECT_NEAR(menu->plateHint[5].alpha, 0.75f + 0.075f, 1e-5f);
    MoveTo(menu, 10, 10);
    EXPECT_EQ(menu->plateHover[5], 0);
    // At the rate of the rise, 0.4 s would take off 0.6 of the 0.825, so the panel must go faster
    // than it came. The delay also returns to 0, and the next hover waits again.
    menu->Update(0.4f);
    EXPECT_EQ(menu->plateHint[5].alpha, 0.0f);
    EXPECT_EQ(menu->plateHint[5].delay, 0.0f);
}

TEST_F(ScienceMenuTest, TheHoveredScienceColoursItsRelationsAndFramesItself) {
    CScience* parent = Add(11, 5, kResearched);
    CScience* hovered = Add(10, 10, kResearchable);
    CScience* child = Add(12, 20, kResearchable);
    hovered->Prerequisites.Add(11);
    child->Prerequisites.Add(10);
    // Prerequisites are plain ids; the graph has to be built after they are added for the window
    // to know the relations in both directions.
    map_.Research.BuildScienceGraph();
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    // The costs 5, 10 and 20 put the parent, the hovered science and the child into slots 0, 1 and
    // 2, which the positions below rely on.
    ASSERT_EQ(menu->ScienceInSlot(0), parent);
    ASSERT_EQ(menu->ScienceInSlot(1), hovered);
    ASSERT_EQ(menu->ScienceInSlot(2), child);
    Quads();
    // Set by hand, so that the pointer's position and the loading of the plate's picture play no
    // part.
    menu->plateHover[10] = 1;
    menu->Draw();
    const std::vector<Quad> q = Quads();
    const int32_t blue = pictures_[7], green = pictures_[8], red = pictures_[9];
    // True when the picture was drawn exactly once with its corner at the given place. A frame
    // drawn twice or on a second plate fails too.
    auto at = [&](int32_t picture, float left) {
        const auto found = OfPicture(q, picture);
        return found.size() == 1 && found[0].x1 == left && found[0].y1 == 430 - 88;
    };
    EXPECT_TRUE(at(green, 623 - 88));  // the child depends on it
    EXPECT_TRUE(at(red, 203 - 88));    // it depends on the parent
    EXPECT_TRUE(at(blue, 413 - 88));
    // The child's plate is replaced by the green one, drawn at full colour, with the glow added on
    // top of it. The parent gets the same treatment in red.
    const auto greenPlate = OfPicture(q, pictures_[3]);
    ASSERT_EQ(greenPlate.size(), 1u);
    EXPECT_EQ(greenPlate[0].x1, 623 - 80);
    EXPECT_EQ(greenPlate[0].colour, 0xFFFFFFFFu);
    const auto greenGlow = OfPicture(q, pictures_[4]);
    ASSERT_EQ(greenGlow.size(), 1u);
    EXPECT_TRUE(greenGlow[0].additive);
    const auto redPlate = OfPicture(q, pictures_[5]);
    ASSERT_EQ(redPlate.size(), 1u);
    EXPECT_EQ(redPlate[0].x1, 203 - 80);
    EXPECT_EQ(OfPicture(q, pictures_[6]).size(), 1u);
    EXPECT_EQ(OfPicture(q, plate_).size(), 1u);  // the hovered science keeps its own plate
}

TEST_F(ScienceMenuTest, PlateCostsCompareWithTheStockAndShowAGoldCostOfZero) {
    CScience* s = Add(5, 25, kResearchable, 0);
    SetStock(kResourceScience, 30, 10);  // the stock covers the cost, the free amount does not
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Invent(menu, 0)->enabled, 0);
    Quads();
    menu->plateHover[5] = 1;
    // Skips the delay and the fade-in, so one draw shows the panel in full.
    menu->plateHint[5].alpha = 1.0f;
    menu->Draw();
    const std::vector<Quad> q = Quads();
    std::vector<Quad> costLine, panel;
    for (const Quad& t : q) {
        // The box around the cost row of the first slot's plate. It leaves out the science's name
        // and the panel's own figures.
        if (t.glyph && t.y1 >= 445 && t.y2 <= 465 && t.x1 >= 151 && t.x2 <= 265) costLine.push_back(t);
    }
    // The costs "25" and "0" run together, so glyph 0 belongs to the points and glyph 2 to the
    // gold. The points are green because the stock of 30 is compared, while the button looks at
    // the 20 that are free.
    ASSERT_EQ(TextOf(costLine), "250");
    EXPECT_EQ(Rgb(costLine[0].colour), 0x00FF00u);
    EXPECT_EQ(Rgb(costLine[2].colour), 0x00FF00u);  // a gold cost of 0 against a stock of 0
    const auto goldIcons = OfPicture(q, map_.Economy.GetResourceIcon(kResourceGold));
    const auto pointIcons = OfPicture(q, map_.Economy.GetResourceIcon(kResourceScience));
    EXPECT_EQ(goldIcons.size(), 1u);   // on the plate only: the panel shows no gold
    ASSERT_EQ(pointIcons.size(), 2u);  // the plate's and the panel's
    // The panel is drawn after the plates, so the second icon is the panel's.
    EXPECT_EQ(pointIcons[1].w(), 27);
    EXPECT_NE(TextOf(q).find("COST"), std::string::npos);
    (void)s;
}

// The demo data's padlock of a locked science, laid where the window draws it, covers none of the
// plate's figures: its icon, its costs (the largest the demo asks) and its name.
TEST_F(ScienceMenuTest, TheDemoPadlockOfALockedScienceLeavesItsFiguresClear) {
    CScience* s = Add(5, 150, kLocked, 150);
    s->IconId = Picture("interface/science_05.png", 48, 48);
    s->TitleTextId = scene_->AddText("T1", "Science");
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    Quads();
    menu->Draw();
    const std::vector<Quad> q = Quads();
    const auto lock = OfPicture(q, pictures_[2]);
    ASSERT_EQ(lock.size(), 1u);
    std::vector<Quad> figures = OfPicture(q, s->IconId);
    for (int32_t kind : {kResourceScience, kResourceGold})
        for (const Quad& icon : OfPicture(q, map_.Economy.GetResourceIcon(kind))) figures.push_back(icon);
    for (const Quad& t : q)
        if (t.glyph) figures.push_back(t);
    ASSERT_GE(figures.size(), 1u + 2u + 6u + 5u);  // icon, two cost icons, "150150", "ALPHA"
    // The fixture's own picture gives the place of the padlock; its shape is read from the demo
    // data. Both are 160 x 160, so a pixel of the file is a pixel on the screen.
    const PngPixels png = ReadPngPixels(std::string(KH_BINARY_DIR) + "/run/data/menu_science/place_close.png");
    ASSERT_EQ(png.w, 160);
    ASSERT_EQ(png.h, 160);
    int32_t solid = 0;
    for (int32_t y = 0; y < png.h; ++y)
        for (int32_t x = 0; x < png.w; ++x) {
            // Nearly transparent pixels, with an alpha up to 32, do not hide a figure and are
            // passed over.
            if (png.At(x, y)[3] <= 32) continue;
            ++solid;
            // The middle of the pixel is tested, so a pixel that merely touches a figure's edge
            // does not count as lying on it.
            const float px = lock[0].x1 + static_cast<float>(x) + 0.5f, py = lock[0].y1 + static_cast<float>(y) + 0.5f;
            for (const Quad& f : figures)
                ASSERT_FALSE(px > f.x1 && px < f.x2 && py > f.y1 && py < f.y2)
                    << "the padlock's pixel (" << x << ", " << y << ") lies on a figure at (" << f.x1 << ", " << f.y1
                    << ")" << (f.glyph ? std::string(" '") + f.glyph + "'" : std::string());
        }
    // An empty picture would pass the loop without a single check.
    EXPECT_GT(solid, 100);
}

TEST_F(ScienceMenuTest, AResearchedSciencesPanelIsBrownWithoutCosts) {
    CScience* old = Add(2, 5, kResearched);
    CScience* done = Add(1, 10, kResearched);
    done->Prerequisites.Add(2);
    done->TitleTextId = scene_->AddText("T1", "Science");
    old->TitleTextId = scene_->AddText("T2", "Science");
    map_.Research.BuildScienceGraph();
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    Quads();
    menu->plateHover[1] = 1;
    menu->plateHint[1].alpha = 1.0f;
    menu->Draw();
    const std::vector<Quad> q = Quads();
    const std::string text = TextOf(q);
    EXPECT_EQ(text.find("COST"), std::string::npos);
    ASSERT_NE(text.find("PARENTS"), std::string::npos);
    // The prerequisite's title is the last text of the panel.
    std::vector<Quad> glyphs;
    // With the plain pictures left out, a position in the text is also the index of its glyph's
    // quad.
    for (const Quad& t : q)
        if (t.glyph) glyphs.push_back(t);
    // "BETA" also stands on the prerequisite's own plate. The panel is drawn later, so the last
    // occurrence is the one to look at.
    const size_t beta = TextOf(glyphs).rfind("BETA");
    ASSERT_NE(beta, std::string::npos);
    EXPECT_EQ(Rgb(glyphs[beta].colour), 0x332414u);
}

TEST(SciencePanelPlacement, AboveBelowOrBesideThePlateInsideTheWindowsFrame) {
    struct Case {
        float cx, cy;
        int32_t w, h, left, top;
    };
    // The window covers the screen; its frame takes 16 at each side.
    const CScienceMenu::PanelArea area{16, 16, 1008, 752};
    // A panel is centred on the plate and kept 53 from its centre above or below: 413 - 150 = 263
    // and 100 + 53 = 153. Beside the plate the distance is 46: 833 - 46 - 300 = 487, or 203 + 46 =
    // 249. The frame then limits it: 430 - 53 - 400 is above the top and 483 + 400 below the
    // bottom, so the top becomes 752 - 400 = 352.
    const Case cases[] = {
        {413, 595, 300, 300, 263, 242},   // above: 595 - 53 - 300
        {413, 100, 300, 200, 263, 153},   // no room above: below
        {833, 430, 300, 400, 487, 352},   // neither: to the left, kept above the frame's bottom
        {203, 430, 300, 400, 249, 352},   // no room on the left: to the right
        {1000, 595, 300, 300, 708, 242},  // the frame's right side holds it
        {203, 430, 396, 230, 16, 147},    // and its left side
    };
    for (const Case& c : cases) {
        int32_t left = -1, top = -1;
        CScienceMenu::PlacePanel(c.cx, c.cy, c.w, c.h, area, &left, &top);
        EXPECT_EQ(left, c.left) << c.cx << "," << c.cy;
        EXPECT_EQ(top, c.top) << c.cx << "," << c.cy;
    }
    // A window smaller than the screen keeps its panels inside it: no room above its top, so
    // below the plate, and held by its right side.
    int32_t left = -1, top = -1;
    // Above would be 300 - 53 - 200 = 47, just over the area's top of 50, so the panel goes to 300
    // + 53 = 353. Centred it would start at 730, and the right side moves it to 924 - 300 = 624.
    CScienceMenu::PlacePanel(880.0f, 300.0f, 300, 200, CScienceMenu::PanelArea{100, 50, 924, 718}, &left, &top);
    EXPECT_EQ(left, 624);
    EXPECT_EQ(top, 353);
}

TEST_F(ScienceMenuTest, AnIdOutsideTheHoverArraysGetsNoPanelOrFrames) {
    Add(60, 10, kResearchable);
    CScienceMenu* menu = OpenReady();
    ASSERT_NE(menu, nullptr);
    // Loads the plate's picture, without which the pointer could hit nothing and the test would
    // pass for the wrong reason.
    menu->Draw();
    Quads();
    MoveTo(menu, 203, 430);
    EXPECT_EQ(menu->HoveredId(), -1);
    // Long enough for a valid id's panel to pass its delay and fade in. The plate itself must
    // still be drawn, as it needs no hover entry.
    menu->Update(1.0f);
    menu->Draw();
    const std::vector<Quad> q = Quads();
    EXPECT_EQ(OfPicture(q, pictures_[7]).size(), 0u);
    EXPECT_EQ(OfPicture(q, plate_).size(), 1u);
}

}  // namespace
