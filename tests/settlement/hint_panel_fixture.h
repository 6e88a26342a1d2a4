#pragma once
#include <cstdio>
#include <string>

#include "tests/interaction/hud_fixture.h"
#include "world/map_text_tables.h"

// The world's fonts and hint pictures with the panel box on the disk too; the shared status and
// builder-place texts are put back after each test.
class HintPanelTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        const char* pieces[] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                "tile_left_middle", "tile_center",        "tile_right_middle",
                                "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};
        for (const char* piece : pieces) WritePicture(std::string("data/hint/") + piece + ".png", 8, 8);
        map_.HintPictures.Register();
        for (int32_t k = 0; k < kUnitActionTextCount; ++k) savedStatus_[k] = UnitActionTexts[k];
        for (int32_t k = 0; k < kUnitNoWorkPlaceTextCount; ++k) savedNoWork_[k] = UnitNoWorkPlaceTexts[k];
        savedNobody_ = BuildingWorkerTexts[0];
    }
    void TearDown() override {
        for (int32_t k = 0; k < kUnitActionTextCount; ++k) UnitActionTexts[k] = savedStatus_[k];
        for (int32_t k = 0; k < kUnitNoWorkPlaceTextCount; ++k) UnitNoWorkPlaceTexts[k] = savedNoWork_[k];
        BuildingWorkerTexts[0] = savedNobody_;
        hud_test::HudTest::TearDown();
    }
    // A status text of section "UnitAction" for a status number.
    void StatusText(int32_t status) {
        char key[32];
        std::snprintf(key, sizeof key, "UNIT_ACTION_%02d", status);
        UnitActionTexts[status] = scene_->AddText(key, "UnitAction");
    }

private:
    int32_t savedStatus_[kUnitActionTextCount] = {};
    int32_t savedNoWork_[kUnitNoWorkPlaceTextCount] = {};
    int32_t savedNobody_ = -1;
};
