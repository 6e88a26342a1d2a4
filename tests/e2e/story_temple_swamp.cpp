// The story's stage: quests 103 and 110, the temple ground and the black swamp.
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// The kinds whose removal from temple ground leaves the temple quest's pile, and that pile.
constexpr int32_t kTempleKindFirst = 47, kTempleKindLast = 54, kTemplePile = 110;
constexpr int32_t kTempleQuest = 103;
// The irrigation science, the kind whose standing lets the tribe study it, and the irrigation tool.
constexpr int32_t kIrrigationScience = 28, kIrrigationTool = 2;
// The black swamp: its columns and rows, and the firm cell at its corner.
constexpr int32_t kSwampCol0 = 2, kSwampCol1 = 6, kSwampRow0 = 37, kSwampRow1 = 50, kSwampFirmCol = 6,
                  kSwampFirmRow = 37;

// The amount of the resource kind a quest's reward gives.
int32_t RewardOf(const CQuest& quest, int32_t kind) {
    int32_t n = 0;
    for (int32_t k = 0; k < quest.Rewards.count; ++k)
        if (quest.Rewards[k] && quest.Rewards[k]->Kind == kind) n += quest.Rewards[k]->Stock;
    return n;
}

bool InBlackSwamp(int32_t col, int32_t row) {
    return col >= kSwampCol0 && col <= kSwampCol1 && row >= kSwampRow0 && row <= kSwampRow1 &&
           !(col == kSwampFirmCol && row == kSwampFirmRow);
}

// The building the temple quest marks, as the player finds it: the kind the quest names, one of
// the temple kinds, standing on temple ground; null when none stands.
CBuilding* TempleSite() {
    const CQuest* quest = WorldQuestLog().FindQuestById(kTempleQuest);
    const int32_t kind = quest ? quest->TargetDescIndex : -1;
    if (kind < kTempleKindFirst || kind > kTempleKindLast) return nullptr;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        CBuilding* b = WorldBuildingReg().Buildings[k];
        const CMapEllement* cell = b ? WorldGrid().GetEllement(b->Col, b->Row) : nullptr;
        if (cell && cell->TerrainType == Terrain::TempleGround && b->DescIndex == kind && !b->PendingRemoval) return b;
    }
    return nullptr;
}

bool AnyOfKind(int32_t kind) {
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
        if (WorldBuildingReg().Buildings[k] && WorldBuildingReg().Buildings[k]->DescIndex == kind) return true;
    return false;
}

bool BuiltOfKind(int32_t kind) {
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        const CBuilding* b = WorldBuildingReg().Buildings[k];
        if (b && b->DescIndex == kind && b->IsBuilt()) return true;
    }
    return false;
}

// Swamp cells of the black swamp left, and the first that takes an irrigation piece now: firm
// ground beside it and nothing standing on it.
int32_t BlackSwampLeft(int32_t* col, int32_t* row) {
    int32_t left = 0;
    *col = *row = -1;
    for (int32_t r = kSwampRow0; r <= kSwampRow1; ++r)
        for (int32_t c = kSwampCol0; c <= kSwampCol1; ++c) {
            const CMapEllement* cell = WorldGrid().GetEllement(c, r);
            if (!InBlackSwamp(c, r) || !cell || cell->TerrainType != Terrain::Swamp) continue;
            ++left;
            if (*col < 0 && !cell->Blocked && cell->BuildingId < 0) {
                *col = c;
                *row = r;
            }
        }
    return left;
}
}  // namespace

void StoryPlayer::PlayTempleAndSwampQuests() {
    CMap& map = *g_pMap;
    // The stage waits long for builders, wood and science points: the world runs fast meanwhile.
    const bool wasFast = DebugFastForward != 0;
    ASSERT_TRUE(SetFastForward(true)) << "the developer fast-forward would not come on";
    // Quest 103: the old altar on the temple ground is pulled down with the destroy tool, and the
    // pile it leaves is cleared by the builders.
    ASSERT_TRUE(PlayUntil([] { return Quest(kTempleQuest) && Quest(kTempleQuest)->IsStarted; }, kTenMinutes))
        << "the temple quest never came into the journal";
    CBuilding* site = TempleSite();
    ASSERT_NE(site, nullptr) << "the building the temple quest marks does not stand on the temple ground";
    const int32_t siteCol = site->Col, siteRow = site->Row;
    ASSERT_TRUE(DestroyBuildingByHand(*site, kTenMinutes)) << "the destroy tool never pulled the altar down";
    ASSERT_TRUE(PlayUntil(
        [&] {
            const CBuilding* pile = BuildingOn(siteCol, siteRow);
            return pile && pile->DescIndex == kTemplePile;
        },
        200))
        << "the altar pulled down left no pile at (" << siteCol << ", " << siteRow << ")";
    EXPECT_EQ(Quest(103)->Progress, 1);
    ASSERT_TRUE(PressPanelButton(*BuildingOn(siteCol, siteRow), kClearButton, kTenMinutes))
        << "the temple pile's clear button never came";
    const int32_t goldBefore = map.Economy.GetResource(kResourceGold)->Stock;
    ASSERT_TRUE(PlayUntil([] { return Quest(103)->IsFinished != 0; }, kTenMinutes))
        << "the temple quest did not complete, progress " << Quest(103)->Progress;
    EXPECT_GE(map.Economy.GetResource(kResourceGold)->Stock, goldBefore + RewardOf(*Quest(103), kResourceGold))
        << "the temple quest's gold";

    // Quest 110 is given at its marked building; the swamp is irrigated once the tribe knows how,
    // which needs the building the science names (a deep well) standing: the player reads it on the
    // science's plate and buys one in the shop.
    ASSERT_TRUE(TakeQuestAtGiver(110, kTenMinutes)) << "the swamp quest was never taken at its giver";
    TArray<int32_t> needed;
    ASSERT_NE(map.Research.FindScience(kIrrigationScience), nullptr);
    map.Research.FindScience(kIrrigationScience)->CollectConditionIds(&needed);
    for (int32_t k = 0; k < needed.count; ++k) {
        if (AnyOfKind(needed[k])) continue;
        const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
        ASSERT_NE(hall, nullptr);
        ASSERT_TRUE(BuyAndPlaceFromShop(needed[k], hall->Col, hall->Row + 4, kTenMinutes));
        ASSERT_TRUE(PlayUntil([&] { return BuiltOfKind(needed[k]); }, kTenMinutes))
            << "the builders never finished kind " << needed[k];
    }
    ASSERT_TRUE(WaitUntilNothingInTheWay(kTenMinutes)) << "the tip '" << ShownTipName() << "' would not go";
    ASSERT_TRUE(ResearchScience(kIrrigationScience, kTenMinutes));
    ASSERT_TRUE(WaitUntilNothingInTheWay(kTenMinutes)) << "the tip '" << ShownTipName() << "' would not go";
    // The quest's reward raises the mana the hand can hold, which the spiders' quest needs.
    const float manaMaxBefore = map.ManaBar.ManaMaxBase;
    // Piece by piece from the firm edge inwards: a swamp cell with no firm ground beside it takes
    // no piece until one beside it is irrigated.
    int32_t col = -1, row = -1;
    for (int32_t tries = 0; BlackSwampLeft(&col, &row) > 0 && tries < 2000; ++tries) {
        // The long wait for wood gives fires time to spread: the player douses them before laying on.
        if (map.Acts.RoadTool >= 0 && CountBurning() >= kFiresToDouse) PutRoadToolAway();
        DouseSpreadingFires();
        const bool laid = col >= 0 && LayPieceWithRoadTool(kIrrigationTool, col, row);
        // Nothing to lay yet: the builders are on the pieces that give the next cells footing, or
        // the stores wait for wood.
        if (!laid) PlayUntil([] { return false; }, 20);
    }
    ASSERT_EQ(BlackSwampLeft(&col, &row), 0)
        << "swamp cells of the black swamp stayed, one at (" << col << ", " << row << ")";
    PutRoadToolAway();
    EXPECT_EQ(map.Acts.RoadTool, -1) << "the irrigation tool stayed on";
    ASSERT_TRUE(PlayUntil([] { return Quest(110)->IsFinished != 0; }, kTenMinutes))
        << "the swamp quest did not complete, progress " << Quest(110)->Progress;
    EXPECT_EQ(map.ManaBar.ManaMaxBase, manaMaxBefore + static_cast<float>(Quest(110)->ManaCapacityReward));
    EXPECT_GT(Quest(110)->ManaCapacityReward, 0);
    // Its follow-up, the spiders, is offered at its own building.
    ASSERT_TRUE(PlayUntil([] { return Quest(112) && Quest(112)->IsOffered; }, kTenMinutes))
        << "the spiders' quest was never offered";
    EXPECT_TRUE(SetFastForward(wasFast));
}
