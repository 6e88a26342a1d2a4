#include "tests/menus/ingame/played_window_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/music_manager.h"
#include "game/scene/progress_screen.h"
#include "menus/ingame/science_done_menu.h"
#include "settlement/units/unit.h"

namespace {

using hud_test::Quad;

// The science researched window for the player Ada, over a world with science 7 and the check
// box (100 x 60, solid but for its right half) in the interface table.
class ScienceDoneTest : public ingame_test::PlayedWindowTest {
protected:
    void SetUp() override {
        PlayedWindowTest::SetUp();
        WriteTexts("",
                   "[Menu]\r\nSCIENCE_DONE_MENU_TITLE=WELL DONE\r\nSCIENCE_DONE_MENU_CLOSE_TITLE=OK\r\n"
                   "ANIMATION_SHOW=SHOW\r\n");
        map_.Records.MapIdTable[447] = box_ =
            Picture("no_anim/panel.png", 100, 60, true, [](int32_t x, int32_t) { return x < 50; });
        map_.Records.MapIdTable[448] = check_ = Picture("no_anim/check.png", 20, 20);
        map_.Records.MapIdTable[449] = scene_->FindText("ANIMATION_SHOW", "Menu", 1);
        background_ = Picture("menu_science_done/window.png", 606, 560);
        AddScience(7, true);
    }
    void SetSetting(int32_t value) {
        profSetPlayer("Ada");
        profSetInt("Ada", "IsScienceAnim", value);
    }
    static int32_t Setting() {
        profSetPlayer("Ada");
        int32_t value = -1;
        profGetInt("Ada", "IsScienceAnim", &value, 0, 1, -1);
        return value;
    }
    CScienceDoneMenu* Open() {
        return dynamic_cast<CScienceDoneMenu*>(
            scene_->OpenMenu(MENU_TYPE_SCIENCE_DONE, nullptr, {.science = map_.Research.FindScience(7)}));
    }
    int32_t box_ = -1, check_ = -1, background_ = -1;
};

TEST_F(ScienceDoneTest, TheFactoryNeedsAScience) {
    EXPECT_EQ(scene_->OpenMenu(MENU_TYPE_SCIENCE_DONE, nullptr, {}), nullptr);
    CScienceDoneMenu* done = Open();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->doneScienceId, 7);
    EXPECT_EQ(done->type, MENU_TYPE_SCIENCE_DONE);
    ASSERT_EQ(done->controls.count, 1);
    EXPECT_EQ(done->defaultButton, 0);
    EXPECT_EQ(done->titleLines.Count(), 1);
}

TEST_F(ScienceDoneTest, WithTheAnimationsThePanelWaitsFiveSecondsAndAPressSkipsToTheFadeIn) {
    CScienceDoneMenu* done = Open();  // a new player sees the animations
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->showAnimation, 1);
    EXPECT_EQ(done->opaque, 1);
    EXPECT_EQ(Played("science_success_slot"), 0);
    for (int32_t i = 0; i < 9; ++i) {
        done->Update(0.5f);
        EXPECT_EQ(done->drawAlpha, 0.0f) << i;
    }
    EXPECT_EQ(Played("science_success_slot"), 1);
    done->Update(0.5f);  // 5 s: the clock holds and the panel starts to fade in
    EXPECT_FLOAT_EQ(done->animationTime, CScienceDoneMenu::kAnimationEnd);

    CScienceDoneMenu* second = Open();
    ASSERT_NE(second, nullptr);
    second->Update(0.5f);
    EXPECT_EQ(second->OnPress(1, 0), 1);
    EXPECT_FLOAT_EQ(second->animationTime, CScienceDoneMenu::kAnimationEnd);
    second->Update(0.25f);
    EXPECT_FLOAT_EQ(second->drawAlpha, 0.5f);
}

// The researched plate follows the first animation's object "Science01": drawn centred on the
// object's screen position, which already holds the animation's origin at the screen's centre.
TEST_F(ScienceDoneTest, TheResearchedPlateSitsOnTheAnimationsObject) {
    ingame_test::SaveAnimation("data/research_win/science01.anm", {{"Science01", 30.0f, -20.0f, 1.0f}});
    Picture("menu_science/place_izuchen.png", 40, 40);
    CScienceDoneMenu* done = Open();
    ASSERT_NE(done, nullptr);
    ASSERT_EQ(done->showAnimation, 1);
    done->Update(0.5f);
    (void)Quads();
    done->Draw();
    int32_t plates = 0;
    for (const Quad& q : Quads()) {
        if (q.w() != 40.0f || q.h() != 40.0f) continue;
        ++plates;
        EXPECT_FLOAT_EQ(q.x1, 512.0f + 30.0f - 20.0f);
        EXPECT_FLOAT_EQ(q.y1, 384.0f - 20.0f - 20.0f);
    }
    EXPECT_GE(plates, 1);
}

TEST_F(ScienceDoneTest, WithoutTheAnimationsADimmedFadeInStartsAtOnceAndThePopulationRisesOnce) {
    SetSetting(0);
    CScienceDoneMenu* done = Open();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->showAnimation, 0);
    EXPECT_EQ(done->opaque, 0);
    done->Update(0.25f);
    EXPECT_EQ(Played("science_success_slot"), 1);
    EXPECT_FLOAT_EQ(done->drawAlpha, 0.5f);
    EXPECT_EQ(scene_->ProgressScreenCount(), 0);
    const int32_t dim = scene_->FindOrAddTexture("data\\black01.jpg", 0);
    (void)Quads();
    done->Draw();
    bool dimmed = false;
    for (const Quad& q : Quads())
        if (q.w() == 1024.0f && q.h() == 768.0f) dimmed = (q.colour >> 24) == 70;  // trunc(0.5 x 0.55 x 255)
    EXPECT_TRUE(dimmed || dim < 0);
    done->Update(0.25f);
    EXPECT_EQ(done->state, MENU_STATE_OPEN);
    ASSERT_EQ(scene_->ProgressScreenCount(), 1);
    EXPECT_EQ(scene_->ProgressScreenAt(0)->ToPopulation - scene_->ProgressScreenAt(0)->FromPopulation, 20);
    // Closed right after: no second gain.
    EXPECT_EQ(OnScienceDoneClose(nullptr), 1);
    EXPECT_EQ(done->state, MENU_STATE_FADE_OUT);
    for (int32_t i = 0; i < 4; ++i) done->Update(0.25f);
    EXPECT_EQ(done->closed, 1);
    EXPECT_EQ(scene_->ProgressScreenCount(), 1);
}

TEST_F(ScienceDoneTest, TheCheckBoxFlipsTheProfileAndTheTickButNotThisWindowsChoice) {
    CScienceDoneMenu* done = Open();
    ASSERT_NE(done, nullptr);
    done->OnPress(1, 0);  // skip the animations
    OpenFully(done);
    ASSERT_EQ(done->state, MENU_STATE_OPEN);
    // On the box's transparent half the press goes on to the close button, which is elsewhere.
    PointerAt(262 + 75, 681 + 30);
    EXPECT_EQ(done->PointOnCheckBox(262 + 75, 681 + 30), false);
    EXPECT_EQ(PressAt(done, 262 + 75, 681 + 30), 0);
    EXPECT_EQ(Setting(), -1);  // nothing written: a new player's default holds
    // A click on the solid half, then a key with the pointer resting there.
    EXPECT_EQ(PressAt(done, 262 + 10, 681 + 30), 1);
    EXPECT_EQ(Setting(), 0);
    EXPECT_EQ(done->profileShowAnimation, 0);
    EXPECT_EQ(done->showAnimation, 1);
    (void)Quads();
    done->Draw();
    EXPECT_TRUE(OfPicture(Quads(), check_).empty());
    EXPECT_EQ(done->OnPress('A', 0), 1);
    EXPECT_EQ(Setting(), 1);
    done->Draw();
    EXPECT_EQ(OfPicture(Quads(), check_).size(), 2u);  // the tick and its glow under the pointer
}

TEST_F(ScienceDoneTest, IdleAndFrightenedVillagersCheerWhenTheWindowGoes) {
    const int32_t reactions[3] = {-1, Code(UnitAction::Fear), Code(UnitAction::Talk)};
    for (int32_t r : reactions) {
        auto* u = new CUnit();
        u->OverlayAction = r;
        map_.UnitReg.AddUnit(u);
    }
    auto* done = new CScienceDoneMenu(7);
    done->Init();
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(map_.UnitReg.Units[k]->OverlayAction, reactions[k]);
    delete done;
    EXPECT_EQ(map_.UnitReg.Units[0]->OverlayAction, Code(UnitAction::Joy));
    EXPECT_EQ(map_.UnitReg.Units[1]->OverlayAction, Code(UnitAction::Joy));
    EXPECT_EQ(map_.UnitReg.Units[2]->OverlayAction, Code(UnitAction::Talk));
    EXPECT_EQ(map_.Disasters.JoySoundTimer, 1.0f);
}

// The divider between the science's plate and its description passes under the plate (160
// across, the demo data's size), not through it.
TEST_F(ScienceDoneTest, TheDividerPassesUnderTheSciencesPlate) {
    SetSetting(0);
    PointerAt(0, 0);
    const int32_t plate = Picture("menu_science/place_n.png", 160, 160);
    const int32_t divider = Picture("menu_science_done/separator_line.png", 254, 6);
    auto* done = new CScienceDoneMenu(7);
    done->Init();
    OpenFully(done);
    (void)Quads();
    done->Draw();
    const std::vector<Quad> quads = Quads();
    ASSERT_EQ(OfPicture(quads, plate).size(), 1u);
    ASSERT_EQ(OfPicture(quads, divider).size(), 1u);
    const Quad p = OfPicture(quads, plate)[0], d = OfPicture(quads, divider)[0];
    EXPECT_GE(d.y1, p.y2) << "the divider at " << d.y1 << " crosses the plate from " << p.y1 << " to " << p.y2;
    EXPECT_LT(d.x1, p.x1);  // still a divider across the window, wider than the plate
    EXPECT_GT(d.x2, p.x2);
    delete done;
}

TEST_F(ScienceDoneTest, AnUnknownScienceKeepsThePanelButtonAndCheckBox) {
    SetSetting(0);
    PointerAt(0, 0);
    auto* done = new CScienceDoneMenu(99);
    done->Init();
    OpenFully(done);
    (void)Quads();
    done->Draw();
    const std::vector<Quad> quads = Quads();
    EXPECT_EQ(OfPicture(quads, background_).size(), 1u);
    EXPECT_EQ(OfPicture(quads, box_).size(), 1u);
    EXPECT_NE(TextOf(quads).find("OK"), std::string::npos);
    EXPECT_EQ(TextOf(quads).find("WELL"), std::string::npos);
    delete done;
}

}  // namespace
