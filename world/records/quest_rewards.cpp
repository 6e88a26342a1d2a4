// Handing a quest's goal in, buying it out and paying its reward.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building_desc.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_resources.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// The quest whose reward also marks the building kind at index 139 new.
constexpr int32_t kRewardUnlockQuest = 133;
constexpr int32_t kRewardUnlockIndex = 139;
constexpr const char* kRewardFireworks[3] = {"data\\effect\\Fireworks1.pyro", "data\\effect\\Fireworks2.pyro",
                                             "data\\effect\\Fireworks3.pyro"};
// The fireworks over the mana bar, in the 1024 x 768 layout.
constexpr float kRewardFireworkPoints[3][2] = {{996.0f, 729.0f}, {976.0f, 786.0f}, {953.0f, 732.0f}};

// The goal kinds that are met by holding resources; for the others CheckResources answers false.
bool RewardFromGoal(int32_t goalKind) { return goalKind == 0 || goalKind == 6 || goalKind == 14 || goalKind == 15; }

// The shown stock covers every entry; a kind without record holds 0.
bool RewardCovered(const TArray<CResource*>& list) {
    // An empty list counts as covered, which is why CheckBuyOutCost tests the count first.
    for (int32_t k = 0; k < list.count; ++k) {
        const CResource* need = list[k];
        if (!need) continue;
        const CResource* held = g_pMap ? WorldEconomy().GetResource(need->Kind) : nullptr;
        if ((held ? held->GetShownStock() : 0) < need->Stock) return false;
    }
    return true;
}

// Takes every entry from its stock and shows the list as spent above the screen centre.
void RewardSpend(const TArray<CResource*>& list) {
    // Checks no amounts itself, so the caller has to know that the stock covers the list.
    if (!g_pMap) return;
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k])
            if (CResource* held = WorldEconomy().GetResource(list[k]->Kind)) held->Remove(list[k]->Stock);
    const float h = static_cast<float>(ScreenScaleHeight());
    // The list goes in as the spent one, where PayReward passes its gains in the slot before it.
    // The point lies 27 layout units above the centre: 357 on a screen 768 high.
    WorldEffectLists().MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                                          h / 2.0f - 27.0f * h / 768.0f, nullptr, &list, 1.0f));
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
}
}  // namespace

bool CQuest::CheckResources() {
    if (!RewardFromGoal(GoalKind) || !RewardCovered(RequiredResources)) return false;
    // Kind 6 needs no handing in: holding the resources is enough, and Complete takes nothing for
    // it. QuestStepStarted asks every frame, and the check of IsGoalDone in Complete makes the
    // repeats harmless.
    if (GoalKind == 6) Complete();
    return true;
}

bool CQuest::CheckBuyOutCost() { return BuyOutCost.count > 0 && RewardCovered(BuyOutCost); }

void CQuest::Complete() {
    // Keeps a second call from taking the resources again.
    if (IsGoalDone) return;
    if (GoalKind == 0 || GoalKind == 14 || GoalKind == 15) RewardSpend(RequiredResources);
    IsGoalDone = 1;
}

void CQuest::PayReward() {
    if (IsGoalDone || !g_pMap) return;
    CMap& map = *g_pMap;
    const bool spent = BuyOutCost.count > 0;
    if (spent) RewardSpend(BuyOutCost);
    IsGoalDone = 1;
    if (Rewards.count > 0) {
        map.EffectLists.MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth() / 2),
                                                           static_cast<float>(ScreenScaleHeight() / 2), &Rewards,
                                                           nullptr, 1.0f));
        // RewardSpend has already played this sound when a buy-out was paid, so it is not doubled.
        if (!spent && g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
        for (int32_t k = 0; k < Rewards.count; ++k) {
            const CResource* gift = Rewards[k];
            if (!gift) continue;
            // Mana goes to the mana bar instead of a stock. Any other kind is added to its
            // resource record, and a kind without one is passed over.
            if (gift->Kind == kResourceMana)
                AddMana(map, static_cast<float>(gift->Stock));
            else if (CResource* held = map.Economy.GetResource(gift->Kind))
                held->AddAmount(gift->Stock);
        }
    }
    ++map.Stats.QuestsCompletedCount;
    GiveRewardGifts();
    // Starts the fade out that QuestStepFinished runs down at 2 a second, so the quest lingers for
    // half a second before it is dropped.
    Fade = 1.0f;
    // Update tests offered and started before finished, so both must be cleared for the finishing
    // step to run.
    IsOffered = 0;
    IsStarted = 0;
    IsFinished = 1;
    ActivateFollowUps();
    if (!DoneTipName.empty() && g_pTips) g_pTips->ShowTip(DoneTipName.c_str(), -1.0f);
}

void CQuest::GiveRewardGifts() {
    if (!g_pMap) return;
    CMap& map = *g_pMap;
    if (!RewardObjectName.empty()) {
        map.ShowFoundObject(RewardObjectName.c_str(),
                            RewardObjectPicture.empty() ? nullptr : RewardObjectPicture.c_str());
        // Looked up only inside this branch, so the quest must also name a reward object for the
        // building to be marked new.
        CBuildingDesc* unlocked =
            Id == kRewardUnlockQuest ? map.BuildingReg.GetBuildingDesc(kRewardUnlockIndex) : nullptr;
        if (unlocked && unlocked->GetLevelDesc(0)) {
            unlocked->IsNew = 1;
            unlocked->NewSeen = 0;
        }
    }
    if (PopulationReward > 0) {
        if (RewardObjectName.empty() || RewardObjectName == "OBJECT_GOLD_MINE")
            map.Economy.AddPopulation(PopulationReward, 1, GiverKind);
        else
            map.Economy.AddPopulation(PopulationReward, 2, -1);
    }
    if (ManaCapacityReward <= 0) return;
    // The base and the current maximum rise by the same amount, before the refill below reads the
    // maximum. With a maximum of 100 and a reward of 50, AddMana is given 150.
    map.ManaBar.ManaMaxBase += static_cast<float>(ManaCapacityReward);
    map.ManaBar.ManaMax += static_cast<float>(ManaCapacityReward);
    AddMana(map, map.ManaBar.ManaMax);
    // Declared outside the loop because the sound after it is panned to the last firework's point.
    float x = 0.0f, y = 0.0f;
    for (const auto& point : kRewardFireworkPoints) {
        x = ScaleX(point[0]);
        y = ScaleY(point[1]);
        // Drawn anew for each point, so the same effect can appear more than once.
        const char* file = kRewardFireworks[RandomInt(3)];
        const float emit = 2.0f + RandomFloat(1.0f);
        map.EffectLists.ScreenEffects.Add(new CParticleEffect(0, x, y, emit, file));
    }
    if (g_pMusicManager)
        g_pMusicManager->PlaySoundAtX("effect_salut", static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void CQuest::ActivateFollowUps() {
    if (!g_pMap) return;
    // Follow-ups only become active here; offering them is left to their own course. An id that
    // matches no quest is skipped.
    for (int32_t k = 0; k < FollowUpIds.count; ++k)
        if (CQuest* next = WorldQuestLog().FindQuestById(FollowUpIds[k])) next->IsActive = 1;
}

// Values the required resources, not the Rewards list, at a tenth of their price, each entry
// rounded up. 25 pieces at 7 make 17.5, so 18; 10 pieces at 3 add 3, and the sum of 21 comes out
// as 20.
int32_t CQuest::GetRewardSum() {
    int32_t s = 0;
    for (int32_t k = 0; k < RequiredResources.count; ++k) {
        const CResource* need = RequiredResources[k];
        if (!need || !g_pMap) continue;
        const int32_t price = WorldEconomy().GetResourcePrice(need->Kind);
        s += static_cast<int32_t>(std::ceil(static_cast<float>(price * need->Stock) / 10.0f));
    }
    // Small sums are lifted to 10, since rounding down to tens would turn them into 0. A sum of 0
    // stays 0.
    if (s >= 1 && s <= 9) return 10;
    return s - s % 10;
}
