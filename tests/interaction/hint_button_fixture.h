#pragma once
#include "tests/interaction/map_input_fixture.h"

#include "world/records/object_count_desc.h"

namespace hint_button_test {

// The map input world with a workshop kind (index 4, type code 8, three levels costing 40, 80 and
// 120 wood with 1, 2 and 3 worker places, builders 1 each), a city hall counted, science 7 known,
// one idle builder, and a built workshop at level 0, selected.
class HintButtonTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        workshop_ = AddKind(8, 3, 40, 1);
        for (int32_t k = 0; k <= 6; ++k) map_.Records.TypeCounts.Add(new CObjectCountDesc(k));
        map_.Records.TypeCounts[6]->Count = 1;
        AddScience(7, true);
        builder_ = AddUnit(0, {0, 0, 0, 0});
        b_ = AddBuilding(workshop_, {0, 0, 0, 0});
        b_->Progress = 100.0f;
        b_->IsSelected = 1;
        PointerAt(500, 400);
    }
    // A kind of the type code with its levels: the cost in wood (kind 9) grows with the level,
    // workers 1, 2, 3; priests for type codes 17 and 18.
    int32_t AddKind(int32_t type, int32_t levels, int32_t wood, int32_t builders) {
        auto* desc = new CBuildingDesc;
        desc->TypeCode = type;
        desc->WorkerKind = type == 17 || type == 18 ? 6 : 2;
        for (int32_t l = 0; l < levels; ++l) {
            auto* level = new CBuildingLevelDesc;
            level->Work = 100.0f;
            level->BuilderCapacity = builders;
            level->WorkerCapacity = l + 1;
            if (wood > 0) level->BuildCost.Add(new CResource(9, wood * (l + 1)));
            desc->Levels.Add(level);
        }
        map_.BuildingReg.BuildingDescs.Add(desc);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    // Kinds at the indexes the rules name, with empty places before them.
    int32_t AddKindAt(int32_t index, int32_t type, int32_t levels) {
        while (map_.BuildingReg.BuildingDescs.count < index) map_.BuildingReg.BuildingDescs.Add(nullptr);
        return AddKind(type, levels, 0, 0);
    }

    int32_t workshop_ = -1;
    map_input_test::BoxUnit* builder_ = nullptr;
    map_input_test::BoxBuilding* b_ = nullptr;
};

}  // namespace hint_button_test
