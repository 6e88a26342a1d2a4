// Side quests made during play, and the resources a caravan or ship quest asks for.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "world/map.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
constexpr int32_t kSideTribeGiver = 6;
// The giver a profession adds: builders, farmers, workers, traders, priests.
constexpr int32_t kSideGiverOfProfession[5] = {8, 7, 9, 10, 11};
constexpr int32_t kSideHoldGoal = 6, kSideHandGoal = 0;
constexpr float kSideAcceptTime = 40.0f;
// The resource kinds the quests scan: the first 13 records but the twelfth.
constexpr int32_t kSideScanLength = 13;

// Each draw advances the shared g_randomSeed, so adding, dropping or moving one changes every
// later result from the same seed.
int32_t SideDraw(int32_t range) { return RandomValueToInt(RandomStep(g_randomSeed), range); }
int32_t SideCoin() { return SideDraw(2); }

int32_t SideFree(CMap& map, int32_t kind) {
    const CResource* r = map.Economy.GetResource(kind);
    return r ? r->GetFree() : 0;
}

int32_t SideBalance(CMap& map, int32_t kind) {
    const CResource* r = map.Economy.GetResource(kind);
    return r ? r->GetBalance() : 0;
}

int32_t SideCapacity(const CMap& map, int32_t kind) {
    return kind == kResourceScience ? map.Economy.ScienceCapacity : map.Economy.ResourceCapacity;
}

// A multiple of five of the floored value.
int32_t SideFives(float v) { return static_cast<int32_t>(std::floor(v / 5.0f)) * 5; }

bool SideListHas(const TArray<CResource*>& list, int32_t kind) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] && list[k]->Kind == kind) return true;
    return false;
}

int32_t SideGiver(CMap& map, const CQuest& self) {
    TArray<int32_t> candidates;
    // The tribe can always give, and a profession joins once it has at least one member. Givers of
    // other spawned quests are then struck out; if none is left, the tribe gives this one as well.
    candidates.Add(kSideTribeGiver);
    for (int32_t p = 0; p < map.Records.ProfessionCounts.count && p < 5; ++p)
        if (map.Records.ProfessionCounts[p] && map.Records.ProfessionCounts[p]->Count >= 1)
            candidates.Add(kSideGiverOfProfession[p]);
    for (int32_t q = 0; q < map.QuestLog.SpawnedQuests.count; ++q) {
        const CQuest* other = map.QuestLog.SpawnedQuests[q];
        // The quest being made is already in the list: its default giver must not count.
        if (!other || other == &self) continue;
        for (int32_t c = 0; c < candidates.count; ++c)
            if (candidates[c] == other->GiverKind) {
                candidates.RemoveAt(c);
                break;
            }
    }
    return candidates.count > 0 ? candidates[SideDraw(candidates.count)] : kSideTribeGiver;
}

// The kind the quest asks for most: the best per-cycle balance, ties and later rises by a coin.
int32_t SideMainKind(CMap& map, CQuest& quest) {
    const int32_t scan = std::min(map.Economy.Resources.count, kSideScanLength);
    int32_t best = 0, chosen = -1;
    for (int32_t i = 0; i < scan; ++i) {
        if (i == 11) continue;
        // Turns the scan index into a resource kind: 0 to 6 stay, 7 to 10 become 9 to 12, and 12
        // stands for gold. Index 11 was skipped above.
        const int32_t kind = i < 7 ? i : i <= 10 ? i + 2 : kResourceGold;
        if (!map.Economy.GetResource(kind)) continue;
        // A hold quest passes over kinds already stocked to half the capacity or more: at a
        // capacity of 200, 99 free still qualifies and 100 does not. Gold is exempt.
        if (quest.GoalKind == kSideHoldGoal && kind != kResourceGold &&
            !(static_cast<float>(SideFree(map, kind)) < static_cast<float>(map.Economy.ResourceCapacity) * 0.5f))
            continue;
        const int32_t b = SideBalance(map, kind);
        // best starts at 0, so a kind without a surplus is never chosen, and an equal balance
        // keeps the earlier kind. A higher one replaces a chosen kind only on a coin of 0, so the
        // result need not be the highest.
        if (b <= best) continue;
        if (chosen >= 0 && SideCoin() != 0) continue;
        chosen = kind;
        best = b;
    }
    if (chosen >= 0) return chosen;
    if (SideCoin() == 0) return kResourceGold;
    // Science is asked only as a hold goal, so this changes the quest's GoalKind. Generate must
    // therefore read GoalKind after this call, not before.
    quest.GoalKind = kSideHoldGoal;
    return kResourceScience;
}

// The reward amount of a kind, first or second of the list.
int32_t SideRewardAmount(CMap& map, const CQuest& quest, int32_t kind, bool second) {
    const int32_t q = SideCapacity(map, kind);
    // The largest of three cycles' balance, half the free stock and half the capacity: with
    // balance 20, free 150 and capacity 200 that is max(60, 75, 100) = 100. Science is then held
    // to an eighth of its capacity.
    int32_t t = std::max(std::max(3 * std::max(SideBalance(map, kind), 0), SideFree(map, kind) / 2), q / 2);
    if (kind == kResourceScience) t = std::min(t, q / 8);
    if (kind == kResourceMana) {
        const bool hand = quest.GoalKind == kSideHandGoal;
        // Mana ignores the sum above and takes a share of the full bar. With ManaMax 120 a hand-in
        // quest gives 40 first or 30 second, a hold quest 30 or 24, and the 24 is rounded down to
        // 20.
        t = !second ? static_cast<int32_t>(hand ? map.ManaBar.ManaMax / 3.0f : map.ManaBar.ManaMax * 0.25f)
                    : static_cast<int32_t>(hand ? map.ManaBar.ManaMax * 0.25f : map.ManaBar.ManaMax / 5.0f);
    }
    return std::max(10, SideFives(static_cast<float>(t)));
}

void SideRewards(CMap& map, CQuest& quest) {
    TArray<int32_t> candidates;
    if (quest.GiverKind == 7)
        for (int32_t k : {0, 1, 2, 4}) candidates.Add(k);
    else if (quest.GiverKind == 9)
        for (int32_t k : {5, 9, 10, 3, 6, 11, 12}) candidates.Add(k);
    for (int32_t k : {kResourceGold, kResourceMana, kResourceScience}) candidates.Add(k);
    // c moves on only when the entry stays, because a removal puts the next candidate at the same
    // index. RequiredResources must be filled by now, so that no quest pays out what it asks for.
    for (int32_t c = 0; c < candidates.count;) {
        const int32_t kind = candidates[c];
        const CResource* r = map.Economy.GetResource(kind);
        const bool shown = kind == kResourceMana || (r && r->ShownOnHud);
        if (shown && !SideListHas(quest.RequiredResources, kind))
            ++c;
        else
            candidates.RemoveAt(c);
    }
    if (candidates.count == 0) return;
    const int32_t first = candidates[SideDraw(candidates.count)];
    int32_t second = -1;
    if (SideCoin() == 0) {
        second = candidates[SideDraw(candidates.count)];
        // Drawing the same kind twice leaves a single reward, so two rewards come up less often
        // than the coin alone suggests.
        if (second == first) second = -1;
    }
    quest.Rewards.Add(new CResource(first, SideRewardAmount(map, quest, first, false)));
    if (second >= 0) quest.Rewards.Add(new CResource(second, SideRewardAmount(map, quest, second, true)));
}

void SideBuyOut(CMap& map, CQuest& quest, int32_t g, int32_t m) {
    if (g <= 0 || m <= 0) return;
    int32_t gold = 2 * std::max(g, 10), mana = 2 * std::max(m, 10);
    for (int32_t k = 0; k < quest.RequiredResources.count; ++k)
        if (quest.RequiredResources[k] && quest.RequiredResources[k]->Kind == kResourceGold) {
            // A quest that already asks for gold is not bought out with gold: its worth is turned
            // into mana, and the zero forces the mana-only branch below.
            mana += gold * map.Economy.GetResourceValue(kResourceGold);
            gold = 0;
        }
    const int32_t manaMax = static_cast<int32_t>(map.ManaBar.ManaMax);
    // 2 asks for mana, 0 for gold and 1 for some of both.
    const int32_t d = SideDraw(3);
    if (gold < 1 || d == 2) {
        quest.BuyOutCost.Add(
            new CResource(kResourceMana, std::min(std::max(10, SideFives(static_cast<float>(mana))), manaMax)));
    } else if (d == 0) {
        quest.BuyOutCost.Add(new CResource(kResourceGold, std::max(10, SideFives(static_cast<float>(gold)))));
    } else {
        // a lies between 0.25 and 0.75 and splits the price: with gold 100, mana 80 and a at 0.25
        // the cost is 25 gold and 60 mana. The mana part is capped at ManaMax, the most the bar
        // can hold.
        const float a = 0.25f + 0.5f * RandomValueToFloat(RandomStep(g_randomSeed), 1.0f);
        const float goldShare = static_cast<float>(static_cast<int32_t>(static_cast<float>(gold) * a));
        const float manaShare = static_cast<float>(static_cast<int32_t>((1.0f - a) * static_cast<float>(mana)));
        quest.BuyOutCost.Add(new CResource(kResourceGold, std::max(10, SideFives(goldShare))));
        quest.BuyOutCost.Add(new CResource(kResourceMana, std::min(std::max(10, SideFives(manaShare)), manaMax)));
    }
}
}  // namespace

void CQuest::Generate() {
    IsGenerated = 1;
    IsActive = 1;
    IsRepeatable = 0;
    IsRemoved = 0;
    if (!g_pMap) return;
    CMap& map = *g_pMap;
    GiverKind = SideGiver(map, *this);
    GoalKind = SideDraw(2) == 0 ? kSideHoldGoal : kSideHandGoal;
    const int32_t c1 = SideCoin();
    const int32_t main = SideMainKind(map, *this);
    TArray<int32_t> kinds;
    kinds.Add(main);
    if (c1 == 0 && main != kResourceGold) kinds.Add(kResourceGold);
    int32_t g = 0, m = 0;
    for (int32_t k = 0; k < kinds.count; ++k) {
        const int32_t kind = kinds[k];
        const float s = 0.25f + 0.25f * RandomValueToFloat(RandomStep(g_randomSeed), 1.0f);
        const int32_t q = SideCapacity(map, kind);
        // Between a quarter and half of the capacity, for gold between three quarters and all of
        // it. A hold goal adds this to the free stock: capacity 200, s 0.25 and 60 free ask for 60
        // + 50 = 110, a hand-in for 50.
        const int32_t v = static_cast<int32_t>(static_cast<float>(q) * (kind == kResourceGold ? s + 0.5f : s));
        const int32_t c = GoalKind == kSideHoldGoal ? SideFree(map, kind) + v : v;
        int32_t amount = SideFives(static_cast<float>(c));
        if (amount < 1) amount = GoalKind == kSideHoldGoal ? q : q / 2;
        // More than the capacity could never be stored, so the amount stops there; gold is left
        // uncapped.
        if (kind != kResourceGold) amount = std::min(amount, q);
        RequiredResources.Add(new CResource(kind, amount));
        // The buy-out is priced on v, the newly asked part, so stock the player already has does
        // not make a hold quest dearer.
        g += static_cast<int32_t>(std::ceil(static_cast<float>(v * map.Economy.GetResourcePrice(kind)) / 10.0f));
        m += v * map.Economy.GetResourceValue(kind);
    }
    OfferDelayLeft = 0.0f;
    OfferMode = 2;
    AcceptTimeLeft = kSideAcceptTime;
    if (SideCoin() == 0)
        TimeLimit = kSideTimeLimitBase + kSideTimeLimitStep * static_cast<float>(SideDraw(kSideTimeLimitSteps));
    // The order matters: rewards and buy-out both read RequiredResources, and Offer comes last,
    // when the quest is complete.
    SideRewards(map, *this);
    SideBuyOut(map, *this, g, m);
    Offer();
}

void CQuest::BuildResourceGoals() {
    if (GoalKind != 14 && GoalKind != 15) return;
    // The list owns its resources, so they are deleted before the pointers are cleared. This also
    // lets the method run again without doubling the goals.
    for (int32_t k = 0; k < RequiredResources.count; ++k) delete RequiredResources[k];
    RequiredResources.Clear();
    if (!g_pMap) return;
    CMap& map = *g_pMap;
    TArray<int32_t> kinds;
    const int32_t scan = std::min(map.Economy.Resources.count, kSideScanLength);
    for (int32_t j = 0; j < scan; ++j) {
        if (j == 11 || j == 12) continue;
        const int32_t kind = j < 7 ? j : j + 2;
        const CResource* r = map.Economy.GetResource(kind);
        if (r && r->ShownOnHud) kinds.Add(kind);
    }
    while (kinds.count > 3) kinds.RemoveAt(SideDraw(kinds.count));
    // Two thirds of the capacity, held to 70 or 150: a capacity of 90 asks for 60 either way, one
    // of 300 for 70 or 150. Each of the at most three kinds gets this same amount.
    const int32_t amount = std::min((2 * map.Economy.ResourceCapacity) / 3, GoalKind == 14 ? 70 : 150);
    for (int32_t k = 0; k < kinds.count; ++k) RequiredResources.Add(new CResource(kinds[k], amount));
}
