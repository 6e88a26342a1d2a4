#pragma once
#include <initializer_list>
#include <utility>

#include "engine/core/screen_scale.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/settlement_fixture.h"
#include "tests/support/unit_test_access.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

// A villager that counts how often it was sent to choose its next step.
class WorkTestUnit : public CUnit {
public:
    int32_t NextAction() override {
        ++replans;
        return 0;
    }
    int32_t MeetUnit() override {
        ++meets;
        return 0;
    }
    int32_t replans = 0;
    int32_t meets = 0;
};

// A world with a grid on a 1024 x 768 screen, every resource kind 0..16 at stock 0 and one
// villager kind per profession (its description index is the profession), for buildings at work.
// The particle slots a test sets go back to none.
class BuildingWorkTest : public SettlementTest {
protected:
    void TearDown() override {
        ResetWellKnownResources();
        SettlementTest::TearDown();
    }
    void SetUp() override {
        SettlementTest::SetUp();
        SetScreenScaleSize(1024, 768);
        CBuilding::ResetIdCounter();
        CUnit::ResetIdCounter();
        LayOutGrid(10, 16, 64, 32, 3);
        for (int32_t kind = 0; kind <= 16; ++kind) map_.Economy.Resources.Add(new CResource(kind, 0));
        for (int32_t p = 0; p <= 6; ++p) {
            auto* d = new CUnitDesc();
            d->Profession = p;
            map_.UnitReg.UnitDescs.Add(d);
        }
    }
    using Items = std::initializer_list<std::pair<int32_t, int32_t>>;
    static void Fill(TArray<CResource*>& list, Items items) {
        for (const auto& [kind, amount] : items) list.Add(new CResource(kind, amount));
    }
    // A kind of a type code worked by a profession, with its levels' work amounts, worker
    // capacity, inputs and outputs.
    int32_t AddKind(int32_t type, int32_t profession, int32_t levels = 1, float work = 10.0f, int32_t capacity = 3,
                    Items consumption = {}, Items production = {}, int32_t w = 1, int32_t h = 1) {
        auto* d = new CBuildingDesc();
        d->TypeCode = type;
        d->WorkerKind = profession;
        d->PlotWidth = w;
        d->PlotHeight = h;
        for (int32_t k = 0; k < levels; ++k) {
            auto* l = new CBuildingLevelDesc();
            l->Work = work;
            l->WorkerCapacity = capacity;
            Fill(l->Consumption, consumption);
            Fill(l->Production, production);
            d->Levels.Add(l);
        }
        map_.BuildingReg.BuildingDescs.Add(d);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    // A placed building of a kind, finished when asked.
    CBuilding* Place(int32_t kind, int32_t col, int32_t row, bool built = true) {
        auto* b = new CBuilding(kind, col, row);
        if (built) b->Progress = b->GetLevelWork();
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // A villager of a profession working (or building) at a building, in a job and an action.
    WorkTestUnit* AddWorker(CBuilding* b, int32_t profession, int32_t job = 0, UnitAction action = UnitAction::Inside,
                            float speed = 1.0f) {
        auto* u = new WorkTestUnit();
        u->DescIndex = profession;
        u->Job = job;
        u->Action = action;
        CUnitTestAccess(*u).SpeedFactor = speed;
        u->Col = 0;
        u->Row = 0;
        map_.UnitReg.AddUnit(u);
        if (b) {
            u->WorkBuildingId = b->Id;
            (profession == 0 && !b->IsBuilt() ? b->Builders : b->Workers).Add(u->Id);
        }
        return u;
    }
    int32_t& Stock(int32_t kind) { return map_.Economy.Resources[kind]->Stock; }
    CQuest* AddQuest(int32_t id) {
        auto* q = new CQuest();
        q->Id = id;
        q->IsActive = q->IsStarted = 1;
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    // Kinds up to an index, each a one-level workshop, so that rules naming indexes find them.
    void FillKindsTo(int32_t index) {
        while (map_.BuildingReg.BuildingDescs.count <= index) AddKind(8, 2);
    }
    // Replaces the kind at an index by one worked by nobody (profession 6).
    int32_t SetKind(int32_t index, int32_t type, int32_t levels, Items production = {}) {
        FillKindsTo(index);
        delete map_.BuildingReg.BuildingDescs[index];
        map_.BuildingReg.BuildingDescs[index] = nullptr;
        const int32_t added = AddKind(type, 6, levels, 10.0f, 1, {}, production);
        map_.BuildingReg.BuildingDescs[index] = map_.BuildingReg.BuildingDescs[added];
        map_.BuildingReg.BuildingDescs.RemoveAt(added);
        return index;
    }
};
