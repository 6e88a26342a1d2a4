// Buildings at work: the supply of inputs, the cycle's income, the balance, and who works there.
#include "game/effects/effect.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"

namespace {
// Drives single buildings through the steps of a working cycle and compares the shared stock, the
// goods in the workers' hands and the display effects after each one. Produce moves inputs from
// the stock to the workers, and CollectIncome later empties those shares and pays the outputs, so
// the order of the calls decides every expected number. Several tests share one toolmaker with
// three workers, while the rest lay out kinds of their own. Later tests turn to who may work in a
// building, how speed is averaged, and the link to the city hall.
constexpr int32_t kProductionWood = 9;
// Equal to the workshop's type code by coincidence: this number indexes resources, the other names
// a building type.
constexpr int32_t kProductionTool = 8;
constexpr int32_t kProductionWorkshop = 8;  // type code, worked by profession 2
}  // namespace

// Keeps the toolmaker's workers at hand so that a test can change or inspect each one after the
// building has acted on them.
class BuildingProductionTest : public BuildingWorkTest {
protected:
    // A toolmaker of 2 wood -> 1 tool with three workers at work.
    CBuilding* Toolmaker() {
        // The last number before the two lists is the count of worker places, so the three workers
        // below fill the building exactly.
        const int32_t kind =
            AddKind(kProductionWorkshop, 2, 1, 10.0f, 3, {{kProductionWood, 2}}, {{kProductionTool, 1}});
        CBuilding* b = Place(kind, 2, 2);
        for (int32_t k = 0; k < 3; ++k) workers_[k] = AddWorker(b, 2);
        return b;
    }
    // True only for exactly one carried entry. An entry with stock 0 still matches an amount of 0,
    // which is different from an empty list: a paid or waiting worker keeps the empty entry, a
    // dropped one has none.
    bool Carries(const CUnit* u, int32_t kind, int32_t amount) {
        return u->GetCarriedList().count == 1 && u->GetCarriedList()[0]->Kind == kind &&
               u->GetCarriedList()[0]->Stock == amount;
    }
    // Filled by Toolmaker alone; null in tests that do not call it.
    WorkTestUnit* workers_[3] = {};
};

TEST_F(BuildingProductionTest, WorkersAreSuppliedAheadOfTheCycleAndPaidAtItsEnd) {
    CBuilding* b = Toolmaker();
    Stock(kProductionWood) = 10;
    b->Produce();
    // Three workers of 2 wood each take 6 of the 10.
    EXPECT_EQ(Stock(kProductionWood), 4);
    for (CUnit* u : workers_) EXPECT_TRUE(Carries(u, kProductionWood, 2));
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 1);  // the six wood taken
    b->Produce();                                     // everyone supplied: nothing more
    EXPECT_EQ(Stock(kProductionWood), 4);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 1);

    // The cycle: income for all three, then a new supply from a refilled stock.
    Stock(kProductionWood) = 10;
    // Pays 1 tool for each of the three supplied workers and uses up their wood; the empty entries
    // stay in their hands.
    map_.BuildingReg.CollectAllIncome();
    EXPECT_EQ(Stock(kProductionTool), 3);
    for (CUnit* u : workers_) EXPECT_TRUE(Carries(u, kProductionWood, 0));
    map_.BuildingReg.ProduceAll();
    EXPECT_EQ(Stock(kProductionWood), 4);
    for (CUnit* u : workers_) EXPECT_TRUE(Carries(u, kProductionWood, 2));

    // Paid again, and now the stock is short: the workers wait and nobody is paid.
    map_.BuildingReg.CollectAllIncome();
    EXPECT_EQ(Stock(kProductionTool), 6);
    // The stock holds 4 wood, enough for two workers but not for three. Supply is all or nothing,
    // so the 4 stays untouched and all three wait.
    map_.BuildingReg.ProduceAll();
    EXPECT_EQ(Stock(kProductionWood), 4);
    for (WorkTestUnit* u : workers_) {
        EXPECT_TRUE(Carries(u, kProductionWood, 0));
        // Job 2 is the waiting form of job 0, and each worker chooses a new step once as it starts
        // to wait.
        EXPECT_EQ(u->Job, 2);
        EXPECT_EQ(u->replans, 1);
    }
    EXPECT_EQ(b->HasRevoltingWorker(), 1);
    // Waiting workers hold empty shares, so the tools stay at 6.
    map_.BuildingReg.CollectAllIncome();
    EXPECT_EQ(Stock(kProductionTool), 6);
    b->Produce();  // still short: nothing taken, nobody sent again
    EXPECT_EQ(Stock(kProductionWood), 4);
    EXPECT_EQ(workers_[0]->replans, 1);
    // Exactly 3 x 2: a stock equal to the need is enough and ends at 0.
    Stock(kProductionWood) = 6;
    b->Produce();  // enough for all three at once
    EXPECT_EQ(Stock(kProductionWood), 0);
    for (CUnit* u : workers_) EXPECT_TRUE(Carries(u, kProductionWood, 2));
}

TEST_F(BuildingProductionTest, IdsNamingNoWorkerHereAreDroppedBeforeTheTaking) {
    CBuilding* b = Toolmaker();
    // The building's list still holds this id, so the two sides disagree until Produce compares
    // them.
    workers_[2]->WorkBuildingId = 77;  // works elsewhere now
    b->Workers.Add(999);               // names nobody
    Stock(kProductionWood) = 10;
    b->Produce();
    // Two valid workers take 4 of the 10. Counting the two bad ids as well would have asked for 8
    // and left 2.
    EXPECT_EQ(Stock(kProductionWood), 6);
    // The list is indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(b->Workers.count, 2);
    EXPECT_EQ(b->Workers[0], workers_[0]->Id);
    EXPECT_EQ(b->Workers[1], workers_[1]->Id);
    // No entry at all, not even an empty one: the worker was never supplied.
    EXPECT_EQ(CUnitTestAccess(*workers_[2]).Carried.count, 0);
}

TEST_F(BuildingProductionTest, ASuppliedWorkerThatLeavesGivesItsShareBack) {
    CBuilding* b = Toolmaker();
    Stock(kProductionWood) = 10;
    b->Produce();
    ASSERT_EQ(Stock(kProductionWood), 4);
    // Changes only the worker's side of the link; the id is still listed when Produce runs.
    workers_[1]->WorkBuildingId = -1;
    const int32_t effects = map_.EffectLists.MapEffects.count;
    b->Produce();
    // The whole supply is returned before the new one is taken: 4 + 6 - 4 = 6.
    EXPECT_EQ(Stock(kProductionWood), 6);  // six back, four taken for the two that stay
    EXPECT_EQ(b->Workers.count, 2);
    EXPECT_EQ(CUnitTestAccess(*workers_[1]).Carried.count, 0);
    EXPECT_TRUE(Carries(workers_[0], kProductionWood, 2));
    EXPECT_EQ(map_.EffectLists.MapEffects.count, effects);  // more came back than was taken: no display
}

TEST_F(BuildingProductionTest, AStoppedBuildingSendsItsWaitingWorkersBack) {
    CBuilding* b = Toolmaker();
    // Two different waiting jobs, to show that each falls back to its own base job: 2 to 0 and 3
    // to 1. The third worker is not waiting.
    workers_[0]->Job = 2;
    workers_[1]->Job = 3;
    CBuildingTestAccess(*b).Damaged = 1;
    b->Produce();
    EXPECT_EQ(workers_[0]->Job, 0);
    EXPECT_EQ(workers_[1]->Job, 1);
    EXPECT_EQ(workers_[2]->Job, 0);
    // One new choice for each of the two whose wait ended; the worker already at job 0 is left
    // alone.
    EXPECT_EQ(workers_[0]->replans + workers_[1]->replans + workers_[2]->replans, 2);
    b->CollectIncome();  // damaged: no pay
    EXPECT_EQ(Stock(kProductionTool), 0);
}

TEST_F(BuildingProductionTest, WithoutInputsEveryCyclePaysAndTheBalanceShowsNothing) {
    const int32_t kind = AddKind(11, 1, 1, 10.0f, 2, {}, {{kProductionTool, 2}});
    CBuilding* b = Place(kind, 2, 2);
    AddWorker(b, 1);
    AddWorker(b, 1);
    b->Produce();
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 0);
    b->UpdateProductionBalance();
    // Two workers will yield 4 tools below, yet a kind without inputs adds nothing to the balance.
    EXPECT_EQ(map_.Economy.Resources[kProductionTool]->Balance, 0);
    b->CollectIncome();
    EXPECT_EQ(Stock(kProductionTool), 4);
    // One effect for the whole payment, not one for each worker.
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 1);
}

// A toolmaker's worker waiting for wood is sent away and taken by a woodcutter's lodge, which
// needs no inputs: its empty share goes, its wait ends and the lodge pays. Kept, the wait would
// stop the lodge for ever. A worker who carries goods without waiting keeps them.
TEST_F(BuildingProductionTest, AWorkerWaitingForAnEarlierPlacesInputsStopsWaitingAtALodgeWithoutInputs) {
    CBuilding* toolmaker = Toolmaker();
    // Less than the 6 wood that three workers need, so all of them start waiting with an empty
    // share.
    Stock(kProductionWood) = 4;
    toolmaker->Produce();
    ASSERT_EQ(workers_[0]->Job, 2);
    ASSERT_TRUE(Carries(workers_[0], kProductionWood, 0));
    // Cuts the tie to the building but leaves the job as it was, which is how a wait can reach the
    // next workplace.
    toolmaker->ReleaseWorkers();
    EXPECT_EQ(workers_[0]->Job, 2);  // released, still waiting

    const int32_t lodgeKind = AddKind(kProductionWorkshop, 2, 1, 10.0f, 2, {}, {{kProductionWood, 3}});
    CBuilding* lodge = Place(lodgeKind, 5, 5);
    WorkTestUnit* carrier = AddWorker(nullptr, 2);
    // Carries 2 wood without waiting, the case that must survive the lodge's clean-up.
    carrier->AppendCarried(kProductionWood, 2);
    lodge->AddWorkers(workers_[0]->Id);
    lodge->AddWorkers(carrier->Id);
    ASSERT_EQ(lodge->Workers.count, 2);
    // The wait brought along from the toolmaker already counts against the lodge.
    EXPECT_EQ(lodge->HasRevoltingWorker(), 1);

    // The count has already risen at the toolmaker, so only the increase is compared.
    const int32_t replans = workers_[0]->replans;
    lodge->Produce();
    EXPECT_EQ(workers_[0]->Job, 0);
    EXPECT_EQ(workers_[0]->replans, replans + 1);
    EXPECT_EQ(CUnitTestAccess(*workers_[0]).Carried.count, 0);
    EXPECT_TRUE(Carries(carrier, kProductionWood, 2));
    EXPECT_EQ(carrier->replans, 0);
    // The share that goes is empty and the carrier keeps his 2 wood, so nothing returns to the
    // stock.
    EXPECT_EQ(Stock(kProductionWood), 4);
    EXPECT_EQ(lodge->HasRevoltingWorker(), 0);
    lodge->CollectIncome();
    EXPECT_EQ(Stock(kProductionWood), 10);  // two workers of 3 wood each
}

TEST_F(BuildingProductionTest, TheBalanceCountsInputsAndOutputsWhileNobodyWaits) {
    CBuilding* b = Toolmaker();
    Stock(kProductionWood) = 10;
    b->Produce();
    b->UpdateProductionBalance();
    // Three workers at 2 wood in and 1 tool out: -6 and +3.
    EXPECT_EQ(map_.Economy.Resources[kProductionWood]->Balance, -6);
    EXPECT_EQ(map_.Economy.Resources[kProductionTool]->Balance, 3);
    workers_[0]->Job = 3;
    b->UpdateProductionBalance();
    // The balance adds up over calls. With one worker waiting, the second call still takes off the
    // 6 wood of inputs but adds no tools, so wood goes from -6 to -12 and tools stay at 3.
    EXPECT_EQ(map_.Economy.Resources[kProductionWood]->Balance, -12);
    EXPECT_EQ(map_.Economy.Resources[kProductionTool]->Balance, 3);
}

// The kind has inputs and outputs on purpose: a dwelling's list holds residents, so supply,
// income, balance and release must all pass over it.
TEST_F(BuildingProductionTest, ADwellingsResidentsAreNoWorkers) {
    const int32_t kind = AddKind(1, 5, 1, 10.0f, 3, {{kProductionWood, 1}}, {{kProductionTool, 1}});
    CBuilding* home = Place(kind, 2, 2);
    WorkTestUnit* resident = AddWorker(nullptr, 5);
    resident->HomeBuildingId = home->Id;
    home->Workers.Add(resident->Id);
    Stock(kProductionWood) = 10;
    home->Produce();
    home->CollectIncome();
    home->UpdateProductionBalance();
    home->ReleaseWorkers();
    EXPECT_EQ(home->Workers.count, 1);
    EXPECT_EQ(Stock(kProductionWood), 10);
    EXPECT_EQ(Stock(kProductionTool), 0);
    EXPECT_EQ(map_.Economy.Resources[kProductionWood]->Balance, 0);
    EXPECT_EQ(CUnitTestAccess(*resident).Carried.count, 0);
}

TEST_F(BuildingProductionTest, MeanSpeedAtWorkAndTheBuildersPower) {
    const int32_t kind = AddKind(kProductionWorkshop, 2);
    CBuilding* b = Place(kind, 2, 2);
    // With nobody at work the mean is a neutral 1, not 0 or a division by zero.
    EXPECT_FLOAT_EQ(b->WorkersEfficiency(), 1.0f);
    AddWorker(b, 2, 0, UnitAction::Inside, 1.0f);
    AddWorker(b, 2, 0, UnitAction::Inside, 3.5f);
    AddWorker(b, 2, 0, UnitAction::Walk, 7.0f);  // walking
    CUnit* overlaid = AddWorker(b, 2, 0, UnitAction::Inside, 9.0f);
    // An overlay action takes the unit out of the count even though its own action is Inside.
    // Counted, it would raise the mean to (1 + 3.5 + 9) / 3 = 4.5.
    overlaid->OverlayAction = Code(UnitAction::Chop);
    b->Workers.Add(4242);
    // (1 + 3.5) / 2; the walking unit and the id that names nobody affect neither the sum nor the
    // divisor.
    EXPECT_FLOAT_EQ(b->WorkersEfficiency(), 2.25f);
    EXPECT_EQ(b->HasWorkerAtWork(), 1);

    CBuilding* site = Place(kind, 5, 5, false);
    // Builders are summed, not averaged, so an empty site has power 0 where an empty workshop has
    // efficiency 1.
    EXPECT_FLOAT_EQ(site->BuildersPower(), 0.0f);
    AddWorker(site, 0, 0, UnitAction::Hammer, 2.0f);
    AddWorker(site, 0, 0, UnitAction::Hammer, 0.5f);
    AddWorker(site, 0, 0, UnitAction::WalkCarrying, 3.0f);  // carrying, not hammering
    EXPECT_FLOAT_EQ(site->BuildersPower(), 2.5f);
}

TEST_F(BuildingProductionTest, WorkersAreTakenOnlyByABuiltWorkshopOfTheirProfession) {
    const int32_t kind = AddKind(kProductionWorkshop, 2, 1, 10.0f, 2);
    CBuilding* site = Place(kind, 2, 2, false);
    CUnit* idle = AddWorker(nullptr, 2);
    // The profession fits, so the refusal comes from the site being unfinished. An id of -1 asks
    // for any free workers and is refused too.
    EXPECT_EQ(site->AddWorkers(idle->Id), 0);
    EXPECT_EQ(site->AddWorkers(-1), 0);
    EXPECT_EQ(site->Workers.count, 0);

    CBuilding* b = Place(kind, 5, 5);
    CUnit* other = AddWorker(nullptr, 3);
    CUnit* busy = AddWorker(nullptr, 2);
    // Right profession, but already tied to another building.
    busy->WorkBuildingId = site->Id;
    b->AddWorkers(other->Id);
    b->AddWorkers(busy->Id);
    EXPECT_EQ(b->Workers.count, 0);
    b->AddWorkers(idle->Id);
    ASSERT_EQ(b->Workers.count, 1);
    EXPECT_EQ(idle->WorkBuildingId, b->Id);

    CUnit* second = AddWorker(nullptr, 2);
    CUnit* third = AddWorker(nullptr, 2);
    // Both new units are free and fit, but idle holds one of the two places; the one added first
    // gets the other.
    b->AddWorkers(-1);  // one place left
    EXPECT_EQ(b->Workers.count, 2);
    EXPECT_EQ(second->WorkBuildingId, b->Id);
    EXPECT_EQ(third->WorkBuildingId, -1);

    // Released: every worker of its own is free; one at work chooses a step at once.
    auto* atWork = static_cast<WorkTestUnit*>(second);
    b->ReleaseWorkers();
    EXPECT_EQ(b->Workers.count, 0);
    EXPECT_EQ(idle->WorkBuildingId, -1);
    EXPECT_EQ(atWork->replans, 1);
    EXPECT_EQ(atWork->meets, 1);
}

TEST_F(BuildingProductionTest, TheLinkToTheCityHallByAccessType) {
    const int32_t kind = AddKind(kProductionWorkshop, 2);
    CBuilding* b = Place(kind, 2, 2);
    // The level belongs to the description, so the change reaches the placed building at its next
    // UpdateConnection.
    map_.BuildingReg.BuildingDescs[kind]->Levels[0]->AccessType = 1;
    b->UpdateConnection();
    EXPECT_EQ(CBuildingTestAccess(*b).Connection, -1);  // no city hall
    // -1 means that no link is required, and it counts as connected; 0 means that a link is
    // required and absent.
    EXPECT_EQ(b->IsConnected(), 1);
    CBuilding* hall = Place(AddKind(6, 6), 6, 10);
    map_.BuildingReg.CityHallId = hall->Id;
    b->UpdateConnection();
    EXPECT_EQ(CBuildingTestAccess(*b).Connection, 0);  // no road between them
    EXPECT_EQ(b->IsReadyForWork(), 0);
    map_.BuildingReg.BuildingDescs[kind]->Levels[0]->AccessType = 0;
    b->UpdateConnection();
    EXPECT_EQ(CBuildingTestAccess(*b).Connection, -1);
    EXPECT_EQ(b->IsNextLevelConnected(), -1);  // one level only

    CBuilding lost(99, 1, 1);
    // A stale value must not outlive the update: it falls back to -1.
    CBuildingTestAccess(lost).Connection = 2;
    lost.UpdateConnection();
    EXPECT_EQ(CBuildingTestAccess(lost).Connection, -1);
}

TEST_F(BuildingProductionTest, AltarsYieldManaThatDoesNotCountAsProduction) {
    // Both outputs are resource 15, so they add up to 2 + 1 = 3 as altar output and none counts as
    // production.
    const int32_t altar = AddKind(17, 4, 1, 10.0f, 1, {}, {{15, 2}, {15, 1}});
    // A second resource beside 15 is enough to make the same building type productive.
    const int32_t school = AddKind(17, 4, 1, 10.0f, 1, {}, {{15, 2}, {16, 1}});
    // Resource 15 from another building type is ordinary production and gives no altar output.
    const int32_t farm = AddKind(11, 1, 1, 10.0f, 1, {}, {{15, 2}});
    EXPECT_EQ(Place(altar, 1, 1)->HasProduction(), 0);
    EXPECT_EQ(Place(altar, 1, 3)->AltarOutput(), 3);
    EXPECT_EQ(Place(school, 1, 5)->HasProduction(), 1);
    EXPECT_EQ(Place(farm, 1, 7)->HasProduction(), 1);
    EXPECT_EQ(Place(farm, 1, 9)->AltarOutput(), 0);
}
