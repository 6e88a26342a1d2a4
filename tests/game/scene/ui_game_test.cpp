#include "tests/game/scene/scene_fakes.h"

#include "engine/platform/typed_words.h"
#include "game/ui_game.h"
#include "menus/frontend/ui_app_root.h"

namespace scene_test {
namespace {

TEST_F(SceneTest, TheGameScreenDrivesTheScene) {
    UIAppRoot* root = InstallGameOnlyRoot();
    ASSERT_EQ(root->ChildCount(), 1);
    UIWnd* game = root->Child(0);

    EXPECT_EQ(root->OnKeyDown(1, (2 << 16) | 1), 1);
    EXPECT_EQ(root->OnKeyUp(1, (2 << 16) | 1), 1);
    // The scene gets code 0 for a move, whatever buttons are held.
    root->OnMouseMove(1, (3 << 16) | 4);
    EXPECT_EQ(Count("map.input 1"), 1);
    EXPECT_EQ(Count("map.up 1"), 1);
    EXPECT_EQ(Count("map.move 0 " + std::to_string((3 << 16) | 4)), 1);

    // Several update steps of one frame step the world once.
    scene_->stepMs = 40;
    for (int i = 0; i < 3; ++i) root->Update(i == 2 ? 0 : 25);
    EXPECT_EQ(Count("map.update"), 1);
    EXPECT_EQ(root->Draw(), 1);
    EXPECT_EQ(Count("map.draw"), 1);

    ClearTypedChars();
    for (const char* c = "awdmh_ljuos"; *c; ++c) {
        AddTypedChar(*c);
        game->OnChar(*c, 0);
    }
    EXPECT_EQ(DebugKeysEnabled(), 1);
}

}  // namespace
}  // namespace scene_test
