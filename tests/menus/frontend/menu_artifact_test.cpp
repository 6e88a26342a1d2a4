/*
 * Tests the artifacts screen: which artifacts count as owned, their hints under the pointer, the
 * population bar, and the ways to and from the screen. Ownership comes from the found objects in
 * the world's records, so a test records its finds before it opens the screen. Pointer moves start
 * a hint or turn it back, and updates then change its strength; drawing gives the screen's fade to
 * the glow of an owned artifact. The glows need the particle kit, so the fixture starts it before
 * a screen exists and ends it after the screens are gone.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include "engine/files/ini_cache.h"
#include "engine/particles/pyro_adapter.h"
#include "game/effects/particle_effect.h"
#include "interaction/hud_actions.h"
#include "menus/frontend/menu_achive.h"
#include "menus/frontend/menu_artifact.h"
#include "world/records/object_desc.h"

namespace frontend_test {
namespace {

constexpr const char kArtifactLayout[] =
    "[background]\r\ntype=sprite\r\n[title]\r\ntype=text\r\n[evolution_0]\r\ntype=sprite\r\n"
    "[exit]\r\ntype=sprite\r\nx=10\r\ny=700\r\nxs=50\r\nys=20\r\n[achive]\r\ntype=sprite\r\nx=100\r\ny=700\r\nxs="
    "50\r\nys=20\r\n";

// The artifacts screen over a probe, the first artifact's two pictures 40 x 40 with a transparent
// middle, a bar picture 200 wide, the particle kit and a sparkle file.
class ArtifactTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("data/artifact.ini", kArtifactLayout);
        Write("data/achive.ini", "[slider]\r\ntype=sprite\r\n");
        Write("data/translation.ini",
              "[Object]\r\nMENU_ARTIFACT_000=LOCKED\r\nMENU_ARTIFACT_001=FIND IT\r\nOBJECT_DIADEM_NAME=DIADEM\r\n"
              "OBJECT_DIADEM_DESC_BIG=A CROWN\r\n");
        // Drops the cached ini files, so that the ones just written are read.
        iniFreeAll();
        WritePictureWithMask("data/menu_artifact/crown_a", 40, 40, true);
        WritePictureWithMask("data/menu_artifact/crown_dis", 40, 40, true);
        WritePictureWithMask("data/menu_artifact/bar_full", 200, 10);
        // Of the owned pictures only the first exists.
        for (const ArtifactEntry& e : kArtifactEntries) {
            // The entries name their files with backslashes and an extension, while the picture
            // writer is given forward slashes and no extension, so both are changed here.
            std::string locked = e.lockedPicture;
            for (char& c : locked)
                if (c == '\\') c = '/';
            // The crown keeps its 40 x 40 picture with the transparent middle, which an 8 x 8 one
            // would overwrite.
            if (locked != "data/menu_artifact/crown_dis.png")
                WritePictureWithMask(locked.substr(0, locked.size() - 4), 8, 8);
        }
        Write("data/effect/Sparkles1.pyro", "pyro 1\n[Glow]\nrate = 40\nburst = 6\nlife = 2\n");
        pyroSetLibraryPath(KH_PYRO_LIBRARY);
        pyroInit();
    }
    void TearDown() override {
        // The order matters: the screens hold glows that come from the particle kit, so they go
        // first, then the scene's resources, and the kit last.
        root_->RemoveScreen(root_->FindChild("MENU_ACHIV"));
        root_->RemoveScreen(root_->FindChild("MENU_ARTIFACT"));
        g_pScene->ReleaseResources();
        pyroDone();
        pyroSetLibraryPath("");
        PeripheryTest::TearDown();
    }
    // A count of 0 still adds a record of the object, which must not make its artifact owned.
    void Find(const char* key, int32_t count) {
        auto* object = new CObjectDesc(key, "data\\object.png");
        object->Count = count;
        map_.Records.FoundObjects.Add(object);
    }
    UIMenuArtifact* Open() {
        auto* screen = new UIMenuArtifact();
        root_->AddScreen(screen);
        return screen;
    }
};

TEST_F(ArtifactTest, WithNothingFoundEveryArtifactIsLockedWithoutAGlowAndWithTheLockedTexts) {
    UIMenuArtifact* screen = Open();
    ASSERT_EQ(screen->artifacts.count, 11);
    const int32_t lockedName = g_pScene->FindText("MENU_ARTIFACT_000", "Object", 0);
    const int32_t lockedDesc = g_pScene->FindText("MENU_ARTIFACT_001", "Object", 0);
    EXPECT_EQ(std::u16string(g_pScene->GetText(lockedName)), u"LOCKED");
    for (int32_t i = 0; i < 11; ++i) {
        const CArtifakt* a = screen->artifacts[i];
        EXPECT_EQ(a->owned, 0) << i;
        EXPECT_EQ(a->lockedNameText, lockedName);
        EXPECT_EQ(a->lockedDescText, lockedDesc);
        // Pictures lie in pairs, the owned one at 2 * i and the locked one at 2 * i + 1: artifact
        // 3 has 6 and 7.
        EXPECT_EQ(screen->PictureOf(i), screen->pictures[2 * i + 1]);
    }
    EXPECT_EQ(screen->artifacts[0]->x, 440.0f);
    EXPECT_EQ(screen->artifacts[10]->y, 335.0f);
    // Half faded in: every artifact has its glow, and none is drawn.
    root_->Update(200);
    root_->Update(200);
    root_->Draw();
    for (int32_t i = 0; i < 11; ++i) {
        // After the same two steps the next test finds an owned glow at 0.5, so 1.0 here means
        // that drawing left this one out.
        ASSERT_NE(screen->artifacts[i]->glow, nullptr) << i;
        EXPECT_EQ(screen->artifacts[i]->glow->opacity, 1.0f) << i;
    }
}

TEST_F(ArtifactTest, AnArtifactIsOwnedWhileTheWorldHoldsOneAndOnlyItsGlowIsDrawn) {
    Find("OBJECT_DIADEM", 1);
    Find("OBJECT_RING", 0);
    UIMenuArtifact* screen = Open();
    EXPECT_EQ(screen->artifacts[0]->owned, 1);
    EXPECT_EQ(screen->artifacts[7]->owned, 0);
    EXPECT_EQ(screen->PictureOf(0), screen->pictures[0]);
    EXPECT_EQ(std::u16string(g_pScene->GetText(screen->artifacts[0]->nameText)), u"DIADEM");
    root_->Update(200);
    root_->Update(200);
    root_->Draw();
    // The glow sits in the middle of the owned picture and is drawn at the screen's fade.
    ASSERT_NE(screen->artifacts[0]->glow, nullptr);
    // Half of the picture's 40 pixels is added to the artifact's corner: 440 + 20 and 500 + 20.
    EXPECT_EQ(screen->artifacts[0]->glow->x, 460.0f);
    EXPECT_EQ(screen->artifacts[0]->glow->y, 520.0f);
    EXPECT_FLOAT_EQ(screen->artifacts[0]->glow->opacity, 0.5f);
    EXPECT_EQ(screen->artifacts[7]->glow->opacity, 1.0f);
    // A missing picture leaves the glow at the artifact's corner.
    EXPECT_EQ(screen->artifacts[7]->glow->x, 170.0f);
}

// Hint state 1 grows, 2 shrinks and 0 is at rest. The first picture spans x 440 to 480 and y 500
// to 540; with 10 pixels off at each side, x 449 is outside and 452 is inside.
TEST_F(ArtifactTest, OnlySolidPixelsStartAHintAndLeavingTheBoxReversesIt) {
    UIMenuArtifact* screen = Open();
    CArtifakt* a = screen->artifacts[0];
    // Inside the box but on the transparent middle: nothing starts.
    root_->OnMouseMove(0, At(460, 520));
    EXPECT_EQ(a->hintState, 0);
    EXPECT_EQ(a->hover, -1);
    // A locked picture keeps 10 pixels free at each side: there the pointer is outside, which
    // ends a hint that never began on the next step.
    root_->OnMouseMove(0, At(449, 505));
    EXPECT_EQ(a->hintState, 2);
    root_->Update(25);
    EXPECT_EQ(a->hintState, 0);
    root_->OnMouseMove(0, At(452, 505));
    EXPECT_EQ(a->hintState, 1);
    EXPECT_EQ(a->hover, 0);
    // A hint takes 0.6 s to grow fully: 0.18 / 0.6 = 0.3, and the 60 ms further down bring it to
    // 0.24 / 0.6 = 0.4.
    root_->Update(180);
    EXPECT_FLOAT_EQ(a->hintAlpha, 0.3f);
    // The transparent middle neither ends it.
    root_->OnMouseMove(0, At(460, 520));
    EXPECT_EQ(a->hintState, 1);
    root_->Update(60);
    EXPECT_FLOAT_EQ(a->hintAlpha, 0.4f);
    // Leaving the box turns it back from where it was: 0.4 s for a whole hint.
    root_->OnMouseMove(0, At(300, 300));
    EXPECT_EQ(a->hintState, 2);
    EXPECT_EQ(a->hover, -1);
    // 0.1 s out of 0.4 s takes off 0.25, which leaves 0.15. The next 100 ms would go below zero,
    // so the strength stops at 0 and the state returns to rest.
    root_->Update(100);
    EXPECT_FLOAT_EQ(a->hintAlpha, 0.15f);
    root_->Update(100);
    EXPECT_EQ(a->hintAlpha, 0.0f);
    EXPECT_EQ(a->hintState, 0);
}

TEST_F(ArtifactTest, TheBarFollowsThePopulationAndStopsFull) {
    // A population of 2000 fills the bar. 999.9 / 2000 * 200 = 99.99 is cut to 99, and 2500 would
    // give 250 but is held at 200.
    const struct {
        float population;
        int32_t width;
    } cases[] = {{0.0f, 0}, {999.9f, 99}, {1000.0f, 100}, {2000.0f, 200}, {2500.0f, 200}};
    for (const auto& c : cases) {
        map_.Economy.ShownPopulation = c.population;
        UIMenuArtifact* screen = Open();
        EXPECT_EQ(screen->EvolutionBarWidth(200), c.width) << c.population;
        root_->RemoveScreen(screen);
    }
    map_.Economy.ShownPopulation = 2500.0f;
    Open();
    Quads();
    root_->Draw();
    // The bar's quad is recognised by its top left corner, 329 and 128. It must be drawn once and
    // be no wider than its picture.
    int32_t bars = 0;
    for (const DrawnQuad& q : Quads())
        if (q.x1 == 329.0f && q.y1 == 128.0f) {
            ++bars;
            EXPECT_EQ(q.x2 - q.x1, 200.0f);
        }
    EXPECT_EQ(bars, 1);
}

TEST_F(ArtifactTest, AchiveOpensTheAchievementsOverItAndExitFadesItOutOnce) {
    UIMenuArtifact* screen = Open();
    Calls().clear();
    root_->Update(25);
    root_->Draw();
    // The screen beneath is drawn, never updated.
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.draw"});
    EXPECT_EQ(screen->OnCommand(screen->FindChild("achive")), 1);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_ARTIFACT", "MENU_ACHIV"}));
    Calls().clear();
    root_->Draw();
    // With the achievements open on top, drawing no longer reaches the probe two screens down.
    EXPECT_TRUE(Calls().empty());
    root_->RemoveScreen(root_->FindChild("MENU_ACHIV"));

    EXPECT_EQ(screen->OnCommand(screen->FindChild("exit")), 1);
    EXPECT_EQ(screen->state, 2);
    root_->Update(300);
    EXPECT_EQ(screen->OnCommand(screen->FindChild("exit")), 0);
    // The refused press must not restart the fade: the timer stays at 0.3, and the next 300 ms
    // complete it.
    EXPECT_FLOAT_EQ(screen->timer, 0.3f);
    root_->Update(300);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

TEST_F(ArtifactTest, TheHudsStatisticsButtonsOpenBothScreensOverTheGame) {
    map_.Acts.Mode = MouseMode::Destroy;
    map_.Acts.RoadTool = 0;
    EXPECT_EQ(OnArtifactsButton(nullptr), 1);
    EXPECT_NE(dynamic_cast<UIMenuArtifact*>(root_->FindChild("MENU_ARTIFACT")), nullptr);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    // Set again after the first button cleared it, so that None below can only come from the
    // second button.
    map_.Acts.Mode = MouseMode::HandOfGod;
    EXPECT_EQ(OnAchievementsButton(nullptr), 1);
    EXPECT_NE(dynamic_cast<UIMenuAchive*>(root_->FindChild("MENU_ACHIV")), nullptr);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
}

}  // namespace
}  // namespace frontend_test
