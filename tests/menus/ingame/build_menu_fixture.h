#pragma once
#include "tests/menus/ingame/ingame_fixture.h"

#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "menus/ingame/build_menu.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace ingame_test {

// One building kind of a test: its type code, needs and level 0.
struct KindTraits {
    int32_t typeCode = 23;
    int32_t scienceId = -1;
    int32_t population = 0;
    int32_t builders = 0;
    int32_t workers = 0;
    int32_t workerKind = 2;
    std::vector<CResource> cost = {};
};

// The shop over the test's world: a stock of 100 of every kind, a villager capacity of 10, the
// shop's card frame, buy button, tab and page pictures on the disk with solid masks, and the
// shop on the scene's window stack.
class ShopTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        for (int32_t kind = 0; kind < 17; ++kind) {
            auto* r = new CResource(kind, 100);
            r->IconId = Picture("resource/icon" + std::to_string(kind) + ".png", 20, 27, false);
            map_.Economy.Resources.Add(r);
        }
        map_.Economy.UnitCapacity = 10;
        framePicture_ = Picture("menu_shop/place_n.png", 153, 212);
        redPicture_ = Picture("menu_shop/place_red.png", 153, 212);
        lockedPicture_ = Picture("menu_shop/place_dis.png", 153, 212);
        keyPicture_ = Picture("menu_shop/key.png", 20, 20);
        newPicture_ = Picture("menu_shop/new.png", 30, 20);
        newSmallPicture_ = Picture("menu_shop/new_small.png", 12, 8);
        Picture("menu_shop/button_n.png", 145, 48);
        Picture("menu_shop/zakladka_dis.png", 96, 59);
        Picture("menu_shop/zakladka.png", 96, 59);
        Picture("menu_shop/Button_previos_n.png", 76, 86);
        Picture("menu_shop/Button_next_n.png", 76, 86);
        Picture("menu_all/button_close2.png", 50, 50);
        for (int32_t position : {221, 253, 324, 325, 326})
            Text(position, ("ENTRY_" + std::to_string(position)).c_str());
    }
    void TearDown() override {
        scene_->Clear();
        InGameTest::TearDown();
    }
    int32_t AddKind(const KindTraits& traits) {
        auto* desc = new CBuildingDesc();
        desc->TypeCode = traits.typeCode;
        desc->ScienceId = traits.scienceId;
        desc->PopulationThreshold = traits.population;
        desc->WorkerKind = traits.workerKind;
        desc->PlotWidth = 2;
        desc->PlotHeight = 3;
        auto* level = new CBuildingLevelDesc();
        level->BuilderCapacity = traits.builders;
        level->WorkerCapacity = traits.workers;
        for (const CResource& c : traits.cost) level->BuildCost.Add(new CResource(c.Kind, c.Stock));
        desc->Levels.Add(level);
        map_.BuildingReg.BuildingDescs.Add(desc);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    // The world's count of finished buildings of a type code.
    void SetFinished(int32_t typeCode, int32_t count) {
        while (map_.Records.TypeCounts.count < 56)
            map_.Records.TypeCounts.Add(new CObjectCountDesc(map_.Records.TypeCounts.count));
        map_.Records.TypeCounts[typeCode]->Count = count;
    }
    void TownStands() {
        SetFinished(6, 1);
        SetFinished(0, 1);
    }
    // Idle builders: villagers of profession 0 without work.
    void AddIdleBuilders(int32_t n) {
        if (builderDesc_ < 0) {
            auto* d = new CUnitDesc();
            d->Profession = 0;
            d->IconId = Picture("unit/builder_icon.png", 20, 27, false);  // as wide as the resource icons
            map_.UnitReg.UnitDescs.Add(d);
            builderDesc_ = map_.UnitReg.UnitDescs.count - 1;
        }
        for (int32_t i = 0; i < n; ++i) {
            auto* u = new CUnit();
            u->DescIndex = builderDesc_;
            map_.UnitReg.AddUnit(u);
        }
    }
    // The shop made by the factory and pushed, run until it is open.
    CBuildMenu* OpenShop() {
        CBuildMenu* shop = static_cast<CBuildMenu*>(scene_->OpenMenu(MENU_TYPE_BUILD));
        if (shop) shop->Update(1.0f);
        return shop;
    }
    CControl* Buy(CBuildMenu* shop, int32_t slot) { return shop->controls[CBuildMenu::kFirstBuy + slot]; }

    int32_t framePicture_ = -1, redPicture_ = -1, lockedPicture_ = -1, keyPicture_ = -1, newPicture_ = -1,
            newSmallPicture_ = -1;
    int32_t builderDesc_ = -1;
};

}  // namespace ingame_test
