// The story's last stage: quests 112, 131, 132, 133 and 125, then the victory comics.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "interaction/hud_actions.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_resources.h"
#include "world/paths/world_queries.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// The four spiders of quest 112, the soldiers of quest 131, the meteors' crystals of quest 132 and
// the givers of quests 112 and 132, which leave once their quest is done.
constexpr int32_t kFirstSpider = 115, kLastSpider = 118, kSoldier = 136, kCrystal = 138;
constexpr int32_t kSpiderGiver = 119, kCrystalGiver = 123;
// What the player waits for while the village works at the developer speed-up (ten world steps a
// frame of 50 ms): 1200 frames are ten minutes of the world.
constexpr int32_t kLongWait = 1200;
// Crystals the builders may fail to reach before the stage gives up.
constexpr size_t kMostUnreachedCrystals = 2;
// Opening a soldier or a crystal waits for wood and stone, made by a few workers: up to five rounds
// of ten minutes of the world, the woodcutters and the stone mine mended between them.
constexpr int32_t kStockRounds = 5;
// The two kinds of school, whose workers teach science points.
constexpr int32_t kSchoolType = 23, kAcademyType = 24;
// What opening a soldier or a crystal costs besides the builders.
constexpr int32_t kStone = 11;
// What the farmers' quest gives besides its gold: a larger mana bar and the scepter.
constexpr float kScepterManaCapacity = 20.0f;

// The kind of store the shop sells.
int32_t VictoryStoreKind() { return g_pMap->BuildingReg.FindBuildingDescByType(Code(BuildingType::Hangar)); }

// A building whose workers make wood or stone.
bool MakesWoodOrStone(const CBuilding& b) {
    const CBuildingLevelDesc* level = b.GetLevelDesc();
    for (int32_t k = 0; level && k < level->Production.count; ++k)
        if (level->Production[k] &&
            (level->Production[k]->Kind == kResourceWood || level->Production[k]->Kind == kStone))
            return true;
    return false;
}

// What the player sees on the panels of the buildings that make wood: for each, its cell, its
// workers and how many of them wait for inputs (on strike), and whether it is damaged or burning.
std::string WoodMakersSeen(CMap& map) {
    std::string seen;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingLevelDesc* level = b ? b->GetLevelDesc() : nullptr;
        bool wood = false;
        for (int32_t r = 0; level && r < level->Production.count; ++r)
            wood = wood || (level->Production[r] && level->Production[r]->Kind == kResourceWood);
        if (!wood || !b->IsBuilt() || b->GetWorkerCapacity() <= 0) continue;
        int32_t waiting = 0;
        for (int32_t w = 0; w < b->Workers.count; ++w)
            if (const CUnit* u = map.UnitReg.FindUnit(b->Workers[w]); u && (u->Job == 2 || u->Job == 3)) ++waiting;
        seen += "; lodge (" + std::to_string(b->Col) + ", " + std::to_string(b->Row) + ") " +
                std::to_string(b->Workers.count) + " of " + std::to_string(b->GetWorkerCapacity()) + " workers, " +
                std::to_string(waiting) + " on strike" + (b->IsDamaged() ? ", damaged" : "") +
                (b->FireLevel > 0.0f ? ", burning" : "");
    }
    return seen;
}

// A built school, the first on the map, or null.
CBuilding* VictoryFirstSchool() {
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        CBuilding* b = WorldBuildingReg().Buildings[k];
        if (b && (b->GetType() == kSchoolType || b->GetType() == kAcademyType) && b->IsBuilt()) return b;
    }
    return nullptr;
}
}  // namespace

void StoryPlayer::PlayToVictory() {
    CMap& map = *g_pMap;
    // Openings wait for wood and stone: while the stock is short, the player mends a damaged or
    // burning woodcutter or stone mine with the hand of god (storms and fires stop it, and its
    // repair by the builders would ask for what it makes), then presses the panel button once it
    // is there.
    const auto mendMakers = [&] {
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* maker = map.BuildingReg.Buildings[k];
            if (maker && MakesWoodOrStone(*maker) && maker->IsBuilt() &&
                (maker->IsDamaged() || maker->FireLevel > 0.0f))
                ActOnBuildingByHand(*maker, MouseMode::HandOfGod, kLongWait);
        }
        if (map.Acts.Mode == MouseMode::HandOfGod) PressHudButton(OnHandOfGodButton);
    };
    const auto openWhenStocked = [&](CBuilding& b, int32_t button) {
        for (int32_t round = 0; round < kStockRounds; ++round) {
            mendMakers();
            if (PressPanelButton(b, button, kLongWait)) return true;
        }
        return false;
    };
    // Mana and meteors come slowly: the player turns the developer speed-up on for the stage.
    ASSERT_TRUE(SetFastForward(true)) << "the developer fast-forward would not turn on";

    // Quest 112, taken at the marked child: the spiders, each struck down in destroy mode at the
    // price of a full bar (the swamp quest's reward made the bar hold it).
    ASSERT_TRUE(TakeQuestAtGiver(112, kLongWait)) << "quest 112 was never offered at its giver, or not taken there";
    EXPECT_TRUE(PlayUntil([] { return QuestIconShown(*Quest(112)); }, 100)) << "quest 112 is not in the journal";
    for (int32_t kind = kFirstSpider; kind <= kLastSpider; ++kind) {
        CBuilding* spider = FirstBuildingOfDesc(kind);
        ASSERT_NE(spider, nullptr) << "no spider of kind " << kind << " on the map";
        EXPECT_EQ(Quest(112)->Progress, 0) << "quest 112 counts done while a spider stands";
        ASSERT_TRUE(DestroyBuildingByHand(*spider, kLongWait))
            << "the spider of kind " << kind << " still stands; mana " << map.ManaBar.Mana << " of "
            << map.ManaBar.ManaMax;
    }
    // The destroy button pressed again leaves the mode.
    if (map.Acts.Mode == MouseMode::Destroy) PressHudButton(OnDestroyButton);
    ASSERT_TRUE(PlayUntil([] { return Quest(112)->IsFinished != 0; }, kLongWait)) << "quest 112 did not complete";
    EXPECT_TRUE(PlayUntil([] { return FirstBuildingOfDesc(kSpiderGiver) == nullptr; }, 400))
        << "the child who gave quest 112 never left";

    // Quest 131: five soldiers appear away from the view when the quest is taken; the player finds
    // each and opens it from its panel, which counts it in the journal.
    ASSERT_TRUE(TakeQuestAtGiver(131, kLongWait)) << "quest 131 was never offered at its giver, or not taken there";
    EXPECT_TRUE(PlayUntil([] { return QuestIconShown(*Quest(131)); }, 100)) << "quest 131 is not in the journal";
    for (int32_t opened = 0; opened < 5; ++opened) {
        CBuilding* soldier = FirstBuildingOfDesc(kSoldier);
        ASSERT_NE(soldier, nullptr) << "only " << opened << " soldiers were there to open";
        const int32_t id = soldier->Id, col = soldier->Col, row = soldier->Row;
        ASSERT_TRUE(openWhenStocked(*soldier, kOpenAtOnceButton))
            << "the open button of the soldier at (" << col << ", " << row << ") never came; wood "
            << GetResourceFree(map, kResourceWood) << ", stone " << GetResourceFree(map, kStone) << ", shut in "
            << soldier->IsOnBlockedCell();
        ASSERT_TRUE(PlayUntil(
            [&] { return !map.BuildingReg.FindBuilding(id) || map.BuildingReg.FindBuilding(id)->PendingRemoval; }, 100))
            << "the soldier at (" << col << ", " << row << ") stayed shut";
        EXPECT_EQ(Quest(131)->IsFinished ? 5 : Quest(131)->Progress, opened + 1)
            << "the journal does not count the opened soldier";
    }
    ASSERT_TRUE(PlayUntil([] { return Quest(131)->IsFinished != 0; }, kLongWait)) << "quest 131 did not complete";

    douseFires_ = true;
    // Quest 132: while it runs, meteors fall on the free land in view and leave crystals; the
    // player has each crystal that lands cleared as a junk pile is cleared.
    ASSERT_TRUE(TakeQuestAtGiver(132, kLongWait)) << "quest 132 was never offered at its giver, or not taken there";
    EXPECT_TRUE(PlayUntil([] { return QuestIconShown(*Quest(132)); }, 100)) << "quest 132 is not in the journal";
    // A crystal whose builders never get there is left lying; the player clears the next one.
    std::set<int32_t> unreached;
    const auto nextCrystal = [&]() -> CBuilding* {
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (b && b->DescIndex == kCrystal && !b->PendingRemoval && !unreached.count(b->Id)) return b;
        }
        return nullptr;
    };
    for (int32_t tries = 0; tries < 12 && !Quest(132)->IsFinished && Quest(132)->Progress < 5; ++tries) {
        ASSERT_TRUE(PlayUntil([&] { return nextCrystal() || Quest(132)->IsFinished; }, kLongWait))
            << "no meteor left a crystal in ten minutes; " << Quest(132)->Progress << " found";
        CBuilding* crystal = nextCrystal();
        if (!crystal) break;
        const int32_t id = crystal->Id, col = crystal->Col, row = crystal->Row, before = Quest(132)->Progress;
        ASSERT_TRUE(openWhenStocked(*crystal, kClearButton))
            << "the clear button of the crystal at (" << col << ", " << row << ") never came; wood "
            << GetResourceFree(map, kResourceWood) << ", stone " << GetResourceFree(map, kStone) << ", idle builders "
            << CountIdleWorkers(map) << ", shut in " << crystal->IsOnBlockedCell();
        if (!PlayUntil([&] { return !map.BuildingReg.FindBuilding(id); }, kLongWait)) {
            unreached.insert(id);
            ASSERT_LE(unreached.size(), kMostUnreachedCrystals)
                << "the builders never cleared the crystals they were sent to, the last at (" << col << ", " << row
                << ")";
            continue;
        }
        EXPECT_TRUE(Quest(132)->IsFinished || Quest(132)->Progress > before) << "the cleared crystal was not counted";
    }
    ASSERT_TRUE(PlayUntil([] { return Quest(132)->IsFinished != 0; }, kLongWait)) << "quest 132 did not complete";
    EXPECT_TRUE(PlayUntil([] { return FirstBuildingOfDesc(kCrystalGiver) == nullptr; }, 400))
        << "the shaman who gave quest 132 never left";

    // Quest 133: the farmers' window opens by itself; it asks for a store of more wood than the
    // first stores hold. While the stores are too small the player buys one more store in the shop
    // and waits for its builders, then waits while the woodcutters fill it; the reward brings the
    // scepter and a larger mana bar.
    const float manaCapacity = map.ManaBar.ManaMaxBase;
    ASSERT_TRUE(PlayUntil([] { return Quest(133)->IsStarted || Quest(133)->IsFinished; }, kLongWait))
        << "quest 133 was never offered";
    ASSERT_GT(Quest(133)->RequiredResources.count, 0);
    const int32_t wanted = Quest(133)->RequiredResources[0]->Stock;
    for (int32_t store = 0; store < 3 && !Quest(133)->IsFinished && map.Economy.ResourceCapacity < wanted; ++store) {
        const int32_t capacity = map.Economy.ResourceCapacity;
        const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
        ASSERT_NE(hall, nullptr);
        ASSERT_TRUE(BuyAndPlaceFromShop(VictoryStoreKind(), hall->Col, hall->Row + 4, kLongWait))
            << "no store could be bought for the farmers' " << wanted << " wood; the stores hold " << capacity;
        ASSERT_TRUE(PlayUntil([&] { return map.Economy.ResourceCapacity > capacity; }, kLongWait))
            << "the new store never made the stores hold more than " << capacity;
    }
    // The store fills as fast as the woodcutters work: between rounds the player mends them.
    for (int32_t round = 0; round < kStockRounds && !Quest(133)->IsFinished; ++round) {
        mendMakers();
        PlayUntil([] { return Quest(133)->IsFinished != 0; }, kLongWait);
    }
    ASSERT_NE(Quest(133)->IsFinished, 0) << "quest 133 did not complete; wood "
                                         << map.Economy.GetResourceStock(kResourceWood) << " of "
                                         << map.Economy.ResourceCapacity << WoodMakersSeen(map);
    EXPECT_TRUE(map.Records.HasObject("OBJECT_SCEPTER")) << "quest 133's scepter is not among the found objects";
    EXPECT_EQ(map.ManaBar.ManaMaxBase, manaCapacity + kScepterManaCapacity) << "quest 133 did not enlarge the mana bar";

    // Quest 125: the last science, researched through the science window with the two before it.
    // The schools teach slowly; the player turns mana into science points with the hand of god
    // over a school (its first touch mends a damaged one) until the stock pays each science.
    ASSERT_TRUE(PlayUntil([] { return Quest(125)->IsStarted || Quest(125)->IsFinished; }, kLongWait))
        << "quest 125 was never offered";
    for (int32_t id : {7, 16, 45}) {
        const CScience* science = map.Research.FindScience(id);
        ASSERT_NE(science, nullptr) << "no science " << id;
        for (int32_t act = 0;
             act < 100 && !science->IsResearched() && GetResourceFree(map, kResourceScience) < science->PointsCost;
             ++act) {
            CBuilding* school = VictoryFirstSchool();
            ASSERT_NE(school, nullptr) << "no school stands to gather science at";
            ASSERT_TRUE(ActOnBuildingByHand(*school, MouseMode::HandOfGod, kLongWait))
                << "the hand of god over the school at (" << school->Col << ", " << school->Row << ") was never paid";
        }
        if (map.Acts.Mode == MouseMode::HandOfGod) PressHudButton(OnHandOfGodButton);
        ASSERT_TRUE(ResearchScience(id, kLongWait))
            << "science " << id << "; science points " << GetResourceFree(map, kResourceScience) << ", gold "
            << GetResourceFree(map, kResourceGold);
    }
    ASSERT_TRUE(PlayUntil([] { return Quest(125)->IsFinished != 0; }, kLongWait)) << "quest 125 did not complete";

    // The victory comics, once the last quest has left the journal, watched at the game's own pace.
    ASSERT_TRUE(SetFastForward(false)) << "the developer fast-forward would not turn off";
    ASSERT_TRUE(PlayUntil([] { return g_pScene->FindMenu(MENU_TYPE_COMICS) != nullptr; }, 400))
        << "the victory comics never came after quest 125";
    PageThroughVictoryComics();
}
