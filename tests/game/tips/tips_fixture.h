#pragma once
#include "tests/game/scene/registry_fixture.h"

#include <string>
#include <vector>

#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"

namespace tips_test {

// A world that answers the tips' questions as the test says and records them (the fixture routes
// the tips' hooks to it).
class TipWorld : public CMap {
public:
    int32_t IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position, CBuilding* target) {
        calls.push_back(std::string("click ") + tipName + " " + std::to_string(release) + " " + std::to_string(code) +
                        " " + std::to_string(position) + (target ? " target" : ""));
        return clickResult;
    }
    int32_t IsTutorialStepDone(const char* tipName, CBuilding* target) {
        calls.push_back(std::string("step ") + tipName + (target ? " target" : ""));
        return stepDone;
    }
    int32_t Update(float) override {
        calls.push_back("update");
        return 1;
    }
    int32_t ShowFoundObject(const char* objectName, const char*) override {
        calls.push_back(std::string("found ") + objectName);
        return 1;
    }
    void ClearSelection() override { calls.push_back("clearselection"); }
    // The pause menu as the game's controls open it: for Esc, and for a left press on a Menu
    // button at (900, 10, 50 x 20).
    int32_t OpenPauseMenu(int32_t code, int32_t position) {
        const int32_t x = static_cast<int16_t>(position & 0xFFFF), y = static_cast<int16_t>(position >> 16);
        const bool onButton = x >= 900 && x < 950 && y >= 10 && y < 30;
        if (code != 27 && !(code == 1 && onButton)) return 0;
        calls.push_back("pause " + std::to_string(code));
        return 1;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> calls;
    int32_t clickResult = 1;
    int32_t stepDone = 1;
};

// A window that stays open and counts its updates.
class StillMenu : public CMenu {
public:
    StillMenu() { modal = 0; }
    int32_t Update(float) override {
        ++updates;
        return 1;
    }
    int32_t updates = 0;
};

// The real tips manager and scene over a world of the test's own, with "data/tips.ini" written
// into a fresh folder.
class TipsTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        savedMap_ = g_pMap;
        savedTips_ = g_pTips;
        g_pMap = &world_;
        g_pTips = &tips_;
        savedHooks_ = TipHooks();
        TipHooks().isStepDone = [](const char* tipName, CBuilding* target) {
            return static_cast<TipWorld*>(g_pMap)->IsTutorialStepDone(tipName, target);
        };
        TipHooks().isTutorialClick = [](const char* tipName, int32_t release, int32_t code, int32_t position,
                                        CBuilding* target) {
            return static_cast<TipWorld*>(g_pMap)->IsTutorialClick(tipName, release, code, position, target);
        };
        TipHooks().openPauseMenu = [](int32_t code, int32_t position) {
            return static_cast<TipWorld*>(g_pMap)->OpenPauseMenu(code, position);
        };
        // One kind of building, a school.
        auto* school = new CBuildingDesc();
        school->TypeCode = 23;
        // A level that takes no work: a school placed in a test stands built.
        school->Levels.Add(new CBuildingLevelDesc());
        school->Levels[0]->Work = 0.0f;
        world_.BuildingReg.BuildingDescs.Add(school);
    }
    void TearDown() override {
        tips_.Clear();
        while (world_.BuildingReg.Buildings.count > 0)
            world_.BuildingReg.RemoveBuilding(world_.BuildingReg.Buildings[0]->Id);
        for (int32_t i = 0; i < world_.BuildingReg.BuildingDescs.count; ++i) delete world_.BuildingReg.BuildingDescs[i];
        world_.BuildingReg.BuildingDescs.Clear();
        g_pMap = savedMap_;
        g_pTips = savedTips_;
        TipHooks() = savedHooks_;
        RegistryTest::TearDown();
    }
    void WriteTips(const std::string& text) {
        Write("data/tips.ini", text);
        iniFreeAll();
    }
    // Runs the manager for a number of 0.05 s steps.
    void Run(int steps, float dt = 0.05f) {
        for (int i = 0; i < steps; ++i) tips_.Update(dt);
    }
    // Shows a tip and fades it fully in.
    CTipDesc* ShowFaded(const char* name) {
        tips_.ShowTip(name, -1.0f);
        Run(12);
        CTipDesc* tip = tips_.GetShownTip();
        EXPECT_NE(tip, nullptr) << name;
        return tip;
    }
    CBuilding* AddBuilding(int32_t id) {
        auto* b = new CBuilding();
        b->Id = id;
        b->DescIndex = 0;
        world_.BuildingReg.AddBuilding(b);
        return b;
    }
    // The world deletes it, as destroy mode, a cleared site or a level clear do.
    void RemoveBuilding(int32_t id) { world_.BuildingReg.RemoveBuilding(id); }

    TipWorld world_;
    cTips tips_;
    CMap* savedMap_ = nullptr;
    cTips* savedTips_ = nullptr;
    TipWorldHooks savedHooks_;
};

inline int32_t TipPos(int32_t x, int32_t y) { return y << 16 | (x & 0xFFFF); }

}  // namespace tips_test
