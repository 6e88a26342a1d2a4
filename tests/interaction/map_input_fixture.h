#pragma once
#include <vector>

#include "tests/interaction/hud_fixture.h"

#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tests/world/world_fixture.h"
#include "world/map_ellement.h"

namespace map_input_test {

// A screen rectangle (the camera stays at 0, so map and screen agree).
struct Box {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool Holds(int32_t x, int32_t y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

// Where the tests put what they press: about the screen's centre, where sounds play loudest.
inline constexpr Box kCentre{480, 360, 560, 420};

class BoxBuilding : public CBuilding {
public:
    int32_t HitTest(int32_t x, int32_t y, CHitTestDesc* hit) override {
        if (!box.Holds(x, y)) return 0;
        hit->kind = 1;
        hit->id = Id;
        hit->object = this;
        return 1;
    }
    Box box;
};

class BoxUnit : public CUnit {
public:
    bool HitTest(int32_t x, int32_t y, CHitTestDesc* hit) override {
        if (!box.Holds(x, y)) return false;
        hit->kind = 5;
        hit->id = Id;
        hit->object = this;
        return true;
    }
    void Update() override { ++steps; }
    int32_t NextAction() override {
        ++nextActions;
        return 0;
    }
    Box box;
    int32_t steps = 0, nextActions = 0;
};

// A world of 20 x 40 open grass cells of 64 x 32 under the HUD fixture's scene, with building
// kinds of type codes 34, 33, 35 (roads) and 20 (a house), villager kinds of professions 0 and 2
// with actions 3, 11, 12 and 13, and the resource records 0 to 16.
class MapInputTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The world's own villagers and buildings draw their ids from the start, as in a new
        // process, below the ones the tests give theirs (whatever earlier tests made).
        CUnit::ResetIdCounter();
        CBuilding::ResetIdCounter();
        LayOutBlankGrid(map_, 20, 40, 64, 32, 5);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Land;
        map_.Camera.CameraMinX = -500.0f;
        map_.Camera.CameraMinY = -400.0f;
        for (int32_t code : {34, 33, 35, 20}) {
            auto* desc = new CBuildingDesc;
            desc->TypeCode = code;
            auto* level = new CBuildingLevelDesc;
            level->BuilderCapacity = code == 20 ? 1 : 0;
            desc->Levels.Add(level);
            map_.BuildingReg.BuildingDescs.Add(desc);
        }
        for (int32_t profession : {0, 2}) {
            auto* desc = new CUnitDesc;
            desc->Profession = profession;
            for (int32_t a = 0; a <= 13; ++a) {
                auto* action = new CUnitActionDesc;
                action->Length = 0.5f + 0.1f * static_cast<float>(a);
                desc->Actions.Add(action);
            }
            map_.UnitReg.UnitDescs.Add(desc);
        }
        for (int32_t kind = 0; kind <= 16; ++kind) {
            auto* resource = new CResource;
            resource->Kind = kind;
            map_.Economy.Resources.Add(resource);
        }
        FindMapHud(map_)->HudControls.Clear();
        FindMapHud(map_)->HintButtons.Clear();
    }

    static int32_t At(int32_t x, int32_t y) {
        PointerAt(x, y);
        return y << 16 | (x & 0xFFFF);
    }
    // The pointer moves there as the scene moves it: the previous position first.
    int32_t MoveTo(int32_t x, int32_t y) {
        g_pScene->prevMouseX = g_pScene->mouseX;
        g_pScene->prevMouseY = g_pScene->mouseY;
        return map_.OnMouseMove(0, At(x, y));
    }
    BoxBuilding* AddBuilding(int32_t descIndex, Box box, int32_t col = 5, int32_t row = 20) {
        auto* b = new BoxBuilding;
        b->Id = nextBuildingId_++;
        b->DescIndex = descIndex;
        b->Col = col;
        b->Row = row;
        b->box = box;
        map_.BuildingReg.AddBuilding(b);
        map_.HitTesting.AddHitTest(CHitTestDesc(1, b->Id, b));
        return b;
    }
    BoxUnit* AddUnit(int32_t descIndex, Box box, int32_t col = 3, int32_t row = 10) {
        auto* u = new BoxUnit;
        u->Id = nextUnitId_++;
        u->DescIndex = descIndex;
        u->Col = col;
        u->Row = row;
        u->SubCol = u->SubRow = 0;
        u->box = box;
        map_.UnitReg.AddUnit(u);
        map_.HitTesting.AddHitTest(CHitTestDesc(5, u->Id, u));
        if (CMapEllement* cell = map_.Grid.GetEllement(col, row)) cell->AddUnitToInner(u->Id, 0, 0);
        return u;
    }
    int32_t Desc(int32_t code) { return map_.BuildingReg.FindBuildingDescByType(code); }
    int32_t Count(const char* sound) const {
        int32_t n = 0;
        for (const std::string& s : hud_test::PlayedSounds()) n += s == sound ? 1 : 0;
        return n;
    }

    // The cell under a screen point and the eight around it: a building of one cell from the shop
    // goes to any of them that takes it, so a refused spot is refused in all of them.
    std::vector<CMapEllement*> CellsAround(int32_t x, int32_t y) {
        const Point2i at = map_.Grid.ScreenToCell(x, y);
        std::vector<CMapEllement*> cells;
        for (int32_t i = -1; i <= 1; ++i)
            for (int32_t j = -1; j <= 1; ++j) {
                const Point2i p = map_.Grid.OffsetCell(at.x, at.y, i, j);
                if (CMapEllement* cell = map_.Grid.GetEllement(p.x, p.y)) cells.push_back(cell);
            }
        return cells;
    }
    int32_t GhostCount() const {
        int32_t n = 0;
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) n += map_.Grid.Cells[k]->GhostFlag ? 1 : 0;
        return n;
    }

    int32_t nextBuildingId_ = 100;
    int32_t nextUnitId_ = 10;
};

}  // namespace map_input_test
