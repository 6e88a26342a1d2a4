#pragma once
#include "tests/interaction/map_input_fixture.h"

#include <utility>
#include <vector>

#include "interaction/map_controls.h"
#include "world/map_ellement.h"
#include "world/records/object_desc.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

namespace mouse_act_test {

using Items = std::vector<std::pair<int32_t, int32_t>>;

// A kind's level: its work, builders, build cost, production and consumption per worker.
struct LevelShape {
    float work = 10.0f;
    int32_t builders = 0;
    Items cost, production, consumption;
};

// The input world with building kinds at every index up to 139 (1 x 1 special objects, 115 to 118
// and 136 of type code 39, 138 junk of type code 38 with two levels) and the resource values
// 1 by default; the main seed fixed.
class MouseActTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        g_randomSeed = 4321;
        while (map_.BuildingReg.BuildingDescs.count < 140) {
            const int32_t index = map_.BuildingReg.BuildingDescs.count;
            const int32_t type = index == 138 ? 38 : (index >= 115 && index <= 118) || index == 136 ? 39 : 8;
            std::vector<LevelShape> levels(type == 38 ? 2 : 1);
            AddKind(1, 1, type, levels);
        }
    }

    // A kind appended to the description list; its index.
    int32_t AddKind(int32_t pw, int32_t ph, int32_t type, const std::vector<LevelShape>& levels) {
        auto* desc = new CBuildingDesc;
        desc->PlotWidth = pw;
        desc->PlotHeight = ph;
        desc->CoreWidth = pw;
        desc->CoreHeight = ph;
        desc->TypeCode = type;
        desc->CanBeMoved = desc->CanBeDestroyed = 1;
        for (const LevelShape& shape : levels) {
            auto* level = new CBuildingLevelDesc;
            level->Work = shape.work;
            level->BuilderCapacity = shape.builders;
            level->WorkerCapacity = 2;
            for (const auto& [kind, amount] : shape.cost) level->BuildCost.Add(new CResource(kind, amount));
            for (const auto& [kind, amount] : shape.production) level->Production.Add(new CResource(kind, amount));
            for (const auto& [kind, amount] : shape.consumption) level->Consumption.Add(new CResource(kind, amount));
            desc->Levels.Add(level);
        }
        map_.BuildingReg.BuildingDescs.Add(desc);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    void SetValue(int32_t kind, int32_t value) { map_.Economy.Resources[kind]->Value = value; }
    void SetMana(float shown, float current) {
        map_.ManaBar.ShownMana = map_.ManaBar.PreviousMana = shown;
        map_.ManaBar.Mana = current;
        map_.ManaBar.ManaMax = 1000.0f;
    }
    // A building of the kind on its plot at (col, row), registered, with that much work done.
    CBuilding* Build(int32_t desc, int32_t col, int32_t row, float progress) {
        auto* b = new CBuilding(desc, col, row);
        map_.BuildingReg.AddBuilding(b);
        b->Progress = progress;
        return b;
    }
    void Own(const char* key) {
        auto* object = new CObjectDesc(key, "data\\interface\\object.png");
        object->Count = 1;
        map_.Records.FoundObjects.Add(object);
    }
    // The act of the mode (and sub-action) on a building, with the pointer at (500, 380).
    void ActOn(MouseMode mode, int32_t handAction, int32_t targetId) {
        PointerAt(500, 380);
        map_.Acts.Mode = mode;
        map_.Acts.HandOfGodAction = handAction;
        map_.Acts.ActionTargetId = targetId;
        ControlsOf(map_).ApplyMouseAction();
    }
    int32_t CellEffects(int32_t col, int32_t row) const {
        const CMapEllement* cell = map_.Grid.GetEllement(col, row);
        const CMapInnerEllement* last = cell ? cell->GetInnerEllement(4, 4) : nullptr;
        return last ? last->Effects.count : -1;
    }
    // Grown trees on three inner sub-cells of the cell.
    void PlantTrees(int32_t col, int32_t row) {
        CMapEllement* cell = map_.Grid.GetEllement(col, row);
        for (const Point2i sub : {Point2i(1, 1), Point2i(2, 3), Point2i(3, 2)}) {
            auto* tree = new CTree();
            const Vector2f at = map_.Grid.InnerCellToScreen(col, row, sub.x, sub.y);
            tree->X = at.x;
            tree->Y = at.y;
            tree->Age = kTreeGrownAge;
            cell->GetInnerEllement(sub.x, sub.y)->Tree = tree;
            cell->TreeCells.Add(sub);
        }
    }
    int32_t StandingTrees(int32_t col, int32_t row) const {
        const CMapEllement* cell = map_.Grid.GetEllement(col, row);
        int32_t n = 0;
        for (int32_t k = 0; k < cell->TreeCells.count; ++k) {
            const CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
            n += sub && sub->Tree && !sub->Tree->Falling ? 1 : 0;
        }
        return n;
    }
};

}  // namespace mouse_act_test
