#pragma once
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/settlement_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "world/records/hit_test_desc.h"

// One building kind with pictures made in the test (each solid on its left half, its mask beside
// it), one placed building of it standing at (300, 400), and the draws of the recording device
// read back as quads.
class BuildingLookTest : public SettlementTest {
protected:
    struct Quad {
        float x1, y1, x2, y2;
        uint32_t colour, added;
        float w() const { return x2 - x1; }
        float h() const { return y2 - y1; }
    };

    void SetUp() override {
        SettlementTest::SetUp();
        CBuilding::ResetIdCounter();
        LayOutGrid(8, 16, 64, 32, 3);
        map_.Records.MapIdTable.Free();
        for (int32_t k = 0; k < 500; ++k) map_.Records.MapIdTable.Add(-1);
        desc_ = new CBuildingDesc();
        desc_->TypeCode = 5;
        desc_->WorkerKind = 2;
        for (int32_t k = 0; k < 3; ++k) desc_->Levels.Add(new CBuildingLevelDesc());
        map_.BuildingReg.BuildingDescs.Add(desc_);
        building_ = new CBuilding();
        building_->Id = 7;
        building_->DescIndex = 0;
        CBuildingTestAccess(*building_).AnchorX = 300.0f;
        CBuildingTestAccess(*building_).AnchorY = 400.0f;
        map_.BuildingReg.AddBuilding(building_);
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
    }

    // A picture of w x h per frame, solid on the left half, with its mask; its scene id.
    int32_t Picture(const std::string& name, int32_t w, int32_t h, int32_t frames = 1) {
        WritePicture(name + ".png", w, h * frames);
        std::string mask;
        for (int32_t row = 0; row < h * frames; ++row)
            for (int32_t x = 0; x < w; ++x) mask += static_cast<char>(x < w / 2 ? 200 : 0);
        Write(name + ".raw", mask);
        return scene_->FindOrAddTexture((name + ".png").c_str(), frames);
    }
    CBuildingLevelDesc& LevelAt(int32_t k) { return *desc_->Levels[k]; }
    // A part of the level's run or worker list with its picture.
    CBuildingAnimation* AddPart(TArray<CBuildingAnimation*>& list, int32_t pictureId, float start, float duration) {
        auto* part = new CBuildingAnimation();
        part->SpriteId = pictureId;
        part->StartTime = start;
        part->Duration = duration;
        list.Add(part);
        return part;
    }
    // A villager kind of the profession with the icon.
    void AddUnitKind(int32_t profession, int32_t iconId) {
        auto* kind = new CUnitDesc();
        kind->Profession = profession;
        kind->IconId = iconId;
        map_.UnitReg.UnitDescs.Add(kind);
    }
    // A worker of the building at work (action 18) with the action time.
    void AddWorkerAtWork(int32_t id, float actionTime) {
        auto* unit = new CUnit();
        unit->Id = id;
        unit->Action = UnitAction::Inside;
        CUnitTestAccess(*unit).ActionTime = actionTime;
        map_.UnitReg.AddUnit(unit);
        building_->Workers.Add(id);
    }
    // Quest bubbles without their bob.
    void StillBubbles() {
        for (int32_t k = 0; k < 3; ++k) {
            CBuildingTestAccess(*building_).QuestSignPhases[k] = 0.0f;
            CBuildingTestAccess(*building_).QuestSignOffsets[k][0] =
                CBuildingTestAccess(*building_).QuestSignOffsets[k][1] = 0.0f;
        }
    }
    // The guards down, as the map view leaves them at the start of a frame.
    void NewFrame() {
        building_->ResetDrawnPasses();
        map_.HitTesting.HitTests.Free();
    }

    // The sprites drawn since the last call, as quads; the log is emptied.
    static std::vector<Quad> Quads() {
        grEndScene();
        std::vector<Quad> out;
        for (const auto& d : host::RecordingGfxDevice()->draws) {
            const auto v = host::RecordingDevice::Vertices(d);
            for (size_t i = 0; i + 3 < v.size(); i += 4)
                out.push_back({v[i].x, v[i].y, v[i + 3].x, v[i + 3].y, v[i].diffuse, v[i].specular});
        }
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        return out;
    }
    // The quads of one size.
    static std::vector<Quad> Sized(const std::vector<Quad>& quads, float w, float h) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.w() == w && q.h() == h) out.push_back(q);
        return out;
    }

    CBuildingDesc* desc_ = nullptr;
    CBuilding* building_ = nullptr;
};
