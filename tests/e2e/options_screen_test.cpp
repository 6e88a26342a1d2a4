#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_edit.h"
#include "host/gfx_device.h"
#include "host/window.h"
#include "menus/frontend/menu_options.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"

namespace {

// The first screen built from the demo data in this process, drawn through OpenGL.
class OptionsScreenTest : public DemoWindowTest {
protected:
    OptionsScreenTest() : DemoWindowTest(u"options") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        root_ = new UIAppRoot();
        root_->RemoveScreen(root_->FindChild("MAIN_LOGO"));
        // The options screen, with the profile screen's name field put on it for the typing.
        auto* options = new UIMenuOptions();
        options->CreateChildFromIni("data/player.ini", "newname", 1, 0);
        // Buttons show their prompts only while focused.
        options->Refresh();
        root_->AddScreen(options);
    }
    void TearDown() override {
        delete root_;
        root_ = nullptr;
        DemoWindowTest::TearDown();
    }
    UIAppRoot* root_ = nullptr;
};

TEST_F(OptionsScreenTest, ANameTypedIntoTheFieldUnderThePointer) {
    UIWnd* screen = root_->FindChild("MENU_OPTION");
    ASSERT_NE(screen, nullptr);
    auto* field = dynamic_cast<UIEditIE*>(screen->FindChild("newname"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(screen->FindChild("screenmode"), nullptr);
    EXPECT_EQ(screen->ChildCount(), 11);
    // The demo layouts, fonts and pictures load without a complaint.
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    const std::pair<const char*, int> pictures[] = {
        {"windows", 0}, {"options", 0}, {"ok", 1}, {"ok", 5}, {"newname", 1}};
    for (const auto& [name, slot] : pictures) EXPECT_NE(screen->FindChild(name)->sprites[slot], nullptr) << name;
    EXPECT_NE(screen->FindChild("ok")->font, nullptr);

    root_->OnMouseMove(0, e2e::Packed(500, 600));
    EXPECT_EQ(screen->FocusedChild(), field);
    EXPECT_EQ(field->state, 2);
    for (char c : std::string("Ada")) root_->OnChar(c, 0);
    EXPECT_EQ(std::u16string(field->text), u"Ada");
    // One second of steps: the appear effects have ended and the caret is lit.
    e2e::UpdateRoot(*root_, 40);

    e2e::DrawRootFrame(*root_);
    EXPECT_TRUE(e2e::FrameMatchesGolden("options_screen"));
}

}  // namespace
