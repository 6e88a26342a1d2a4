#pragma once
#include "tests/engine/files/user_folder_fixture.h"
#include "tests/game/scene/scene_fakes.h"

#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/ui/ui_wnd.h"
#include "game/game_shell.h"
#include "host/clock.h"
#include "host/gfx_recording.h"
#include "menus/frontend/ui_app_root.h"

namespace frontend_test {

using scene_test::Calls;
using scene_test::Count;
using scene_test::Note;

// A world that also records being cleared and saved.
class FrontendMap : public scene_test::FakeMap {
public:
    void Clear() override { Note("map.clear"); }
    int32_t SaveState(int32_t) override {
        Note("map.save");
        return 1;
    }
};

// A screen that records what the root hands it and reports every step taken.
class ProbeScreen : public UIWnd {
public:
    explicit ProbeScreen(const char* screenName) { SetName(screenName); }
    ~ProbeScreen() override { Note(std::string(name) + ".deleted"); }
    int32_t OnKeyDown(int32_t code, int32_t) override { return Record("down", code); }
    int32_t OnKeyUp(int32_t code, int32_t) override { return Record("up", code); }
    int32_t OnMouseMove(int32_t, int32_t) override { return Record("move", 0); }
    void Refresh() override { Note(std::string(name) + ".refresh"); }
    int32_t Update(int32_t) override { return 1; }
    int32_t Draw() override {
        Note(std::string(name) + ".draw");
        return 1;
    }

private:
    int32_t Record(const char* what, int32_t code) {
        Note(std::string(name) + "." + what + " " + std::to_string(code));
        return 1;
    }
};

// The front-end screens on the recording device in a fresh folder with its own user data folder,
// the real scene over a fake world and fake tips, the shell emptied and no real pauses.
class FrontendTest : public UserFolderTest {
protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        ResetShellForTests();
        Calls().clear();
        host::SetSleepFunctionForTests([](uint32_t) {});
        host::UseRecordingGfx();
        static int window;
        ASSERT_EQ(grInit(1024, 768, 16, 0, 0, &window), 0);
        savedMap_ = g_pMap;
        savedTips_ = g_pTips;
        g_pMap = &map_;
        g_pTips = &tips_;
        ASSERT_NE(g_pScene, nullptr);
        g_pScene->Clear();
        g_pScene->gameLoaded = 0;
    }
    void TearDown() override {
        ResetShellForTests();
        g_pScene->ReleaseResources();
        g_pScene->Clear();
        g_pScene->gameLoaded = 0;
        g_pMap = savedMap_;
        g_pTips = savedTips_;
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        host::SetSleepFunctionForTests(nullptr);
        UserFolderTest::TearDown();
    }
    // A root installed in the shell, opened on its logo.
    static UIAppRoot* InstallRoot() {
        auto* root = new UIAppRoot();
        SetAppRootForTests(root);
        return root;
    }
    // One frame of the shell: update steps, then the drawing.
    static void Frame(const std::vector<int32_t>& steps) {
        UIAppRoot* root = GetAppRoot();
        for (int32_t ms : steps) root->Update(ms);
        root->Draw();
    }
    // What the fakes saw, without the refreshes that a change of focus brings.
    static std::vector<std::string> CallsWithoutRefresh() {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.find(".refresh") == std::string::npos) out.push_back(c);
        return out;
    }
    static std::vector<std::string> ScreenNames() {
        std::vector<std::string> names;
        const UIAppRoot* root = GetAppRoot();
        for (int32_t i = 0; root && root->Child(i); ++i) names.emplace_back(root->Child(i)->name);
        return names;
    }

    FrontendMap map_;
    scene_test::FakeTips tips_;
    CMap* savedMap_ = nullptr;
    cTips* savedTips_ = nullptr;
};

}  // namespace frontend_test
