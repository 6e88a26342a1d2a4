#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/effects/effect.h"
#include "game/game_shell.h"
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/ui_game.h"
#include "game/windows/menu.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map.h"

namespace scene_test {

// Everything the fakes see, in order, as short lines ("map.update 0.05", "menu3.draw").
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so every source that
    // includes this header shares the same list.
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(const std::string& line) { Calls().push_back(line); }
// Counts the lines that begin with prefix, as rfind from position 0 can match only there. Short
// prefixes catch more than one kind of call: "tips." counts presses, releases, updates and draws,
// and "map.up" also counts "map.update".
inline int Count(const std::string& prefix) {
    int n = 0;
    for (const std::string& c : Calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

class FakeMap : public CMap {
public:
    // One entry is added per call, so the size of dts also tells how many world steps ran.
    int32_t Update(float dt) override {
        Note("map.update");
        dts.push_back(dt);
        return 1;
    }
    // With `drawsNotice`, as the real world: the head notice under its HUD.
    void Draw(float) override {
        Note("map.draw");
        if (!drawsNotice) return;
        // Called between the two notes, so that a drawn notice appears in the list after
        // "map.draw" and before "map.hud".
        g_pScene->DrawNoticeUnderHud();
        Note("map.hud");
    }
    bool drawsNotice = false;
    // The position is written as the packed number, y in the high 16 bits and x in the low ones: x
    // 20 and y 30 read as 1966100.
    int32_t OnInput(int32_t code, int32_t position) override {
        Note("map.input " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    int32_t OnMouseButtonUp(int32_t code, int32_t position) override {
        Note("map.up " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    int32_t OnMouseMove(int32_t code, int32_t position) override {
        Note("map.move " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    void ClearSelection() override { Note("map.clearselection"); }
    // A stand-in without cells is saved as a whole village would be.
    int32_t HasUsableGrid() override { return 1; }
    std::vector<float> dts;
};

// A test steers the scene through two switches: a nonzero stopWorld holds back the world's step,
// and a nonzero swallow keeps presses and releases from reaching windows and world.
class FakeTips : public cTips {
public:
    void Update(float dt) override {
        Note("tips.update");
        dts.push_back(dt);
    }
    void Draw(float) override { Note("tips.draw"); }
    int32_t IsWorldStopped() override { return stopWorld; }
    int32_t FilterInput(int32_t code, int32_t) override {
        Note("tips.down " + std::to_string(code));
        return swallow;
    }
    int32_t FilterInputUp(int32_t code, int32_t) override {
        Note("tips.up " + std::to_string(code));
        return swallow;
    }
    int32_t stopWorld = 0;
    int32_t swallow = 0;
    std::vector<float> dts;
};

// A window that closes itself after a number of updates and records what reaches it.
class FakeMenu : public CMenu {
public:
    // The window starts fully open, so no fade-in delays what a test expects of it. With the
    // default of -1 it never closes by itself.
    FakeMenu(const std::string& tag, int32_t menuType, int32_t isModal, int32_t updatesToClose = -1)
        : tag_(tag), closeAfter_(updatesToClose) {
        type = menuType;
        modal = isModal;
        state = MENU_STATE_OPEN;
    }
    // The note in the destructor is how a test sees that the scene deleted the window, and at
    // which point among the other calls.
    ~FakeMenu() override { Note(tag_ + ".deleted"); }
    int32_t UpdateMusic(float) override {
        Note(tag_ + ".music");
        return 1;
    }
    int32_t Update(float dt) override {
        Note(tag_ + ".update");
        dts.push_back(dt);
        // The first test guards the countdown, so 0 and -1 both mean no closing. With 2 the
        // counter goes to 1, then to 0, and the window closes in its second update.
        if (closeAfter_ > 0 && --closeAfter_ == 0) closed = 1;
        return 1;
    }
    int32_t Draw() override {
        Note(tag_ + ".draw");
        return 1;
    }
    int32_t OnPress(int32_t code, int32_t position) override {
        Note(tag_ + ".press " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    int32_t OnRelease(int32_t code, int32_t position) override {
        Note(tag_ + ".release " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    int32_t OnMouseMove(int32_t code, int32_t position) override {
        Note(tag_ + ".move " + std::to_string(code) + " " + std::to_string(position));
        return 1;
    }
    std::vector<float> dts;

private:
    std::string tag_;
    int32_t closeAfter_;
};

class FakeEffect : public CEffect {
public:
    FakeEffect(const std::string& tag, int32_t updatesToFinish)
        : CEffect(0, "FAKE"), tag_(tag), left_(updatesToFinish) {}
    ~FakeEffect() override { Note(tag_ + ".deleted"); }
    int32_t Update(float dt) override {
        Note(tag_ + ".update");
        dts.push_back(dt);
        // Unlike the window's countdown this one has no guard, so an effect made with 0 or 1
        // finishes in its first update.
        if (--left_ <= 0) finished = 1;
        return 1;
    }
    int32_t Draw(float) override {
        Note(tag_ + ".draw");
        return 1;
    }
    int32_t OnRelease() override {
        Note(tag_ + ".release");
        return 1;
    }
    std::vector<float> dts;

private:
    std::string tag_;
    int32_t left_;
};

// Finishes by the same countdown as the effect but keeps no step times; tests can only count its
// updates.
class FakeNotice : public CProgressScreen {
public:
    FakeNotice(const std::string& tag, int32_t updatesToFinish) : tag_(tag), left_(updatesToFinish) {}
    ~FakeNotice() override { Note(tag_ + ".deleted"); }
    int32_t Update(float) override {
        Note(tag_ + ".update");
        if (--left_ <= 0) Finished = 1;
        return 1;
    }
    int32_t Draw(float) override {
        Note(tag_ + ".draw");
        return 1;
    }

private:
    std::string tag_;
    int32_t left_;
};

// A root installed in the shell whose one screen is the game screen (the logo is taken away).
inline UIAppRoot* InstallGameOnlyRoot() {
    // The root is returned so that a test can put more windows over the game screen.
    auto* root = new UIAppRoot();
    SetAppRootForTests(root);
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    root->AddScreen(new UIGame());
    return root;
}

// The real scene with a fake world and fake tips in place, emptied before and after each test.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellForTests();
        Calls().clear();
        savedMap_ = g_pMap;
        savedTips_ = g_pTips;
        // The old pointers are saved first and the fakes installed before the scene is reset, so
        // that clearing it already works against the fakes.
        g_pMap = &map_;
        g_pTips = &tips_;
        scene_ = g_pScene;
        ASSERT_NE(scene_, nullptr);
        ResetScene();
    }
    // The scene is emptied while the fakes are still in place, and the globals are restored before
    // the fixture, which holds both fakes as members, is destroyed.
    void TearDown() override {
        ResetScene();
        g_pMap = savedMap_;
        g_pTips = savedTips_;
        ResetShellForTests();
    }
    // Also used by tests between two cases. It leaves the call list alone, so a test that counts
    // calls per case must clear that itself.
    void ResetScene() {
        scene_->Clear();
        scene_->gameLoaded = 0;
        scene_->stepMs = 0;
        scene_->mouseX = scene_->mouseY = scene_->prevMouseX = scene_->prevMouseY = 0;
    }
    // One frame of the shell: the frame's milliseconds, then several update steps.
    void Frame(int32_t ms, int32_t steps = 1) {
        // The time is set once for all steps. The first update uses it up, so Frame(120, 4) gives
        // the world one step and not four.
        scene_->stepMs = ms;
        for (int32_t i = 0; i < steps; ++i) scene_->Update();
    }
    // Returns the window under its own type, so a test can reach dts or set fields. The pointer is
    // good only until the scene deletes the closed window.
    template <typename T>
    T* Push(T* menu) {
        scene_->PushMenu(menu);
        return menu;
    }

    CScene* scene_ = nullptr;
    // As members the fakes are new for each test, so switches and recorded times never carry over.
    FakeMap map_;
    FakeTips tips_;
    CMap* savedMap_ = nullptr;
    cTips* savedTips_ = nullptr;
};

}  // namespace scene_test
