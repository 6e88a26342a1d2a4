// Stand-ins until the time-out and completion windows land: each does at once what closing it does.
#include "menus/ingame/quest_windows_placeholder.h"

#include <new>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/files/settings.h"
#include "game/effects/resource_effects.h"
#include "game/music_manager.h"
#include "game/tips/tips.h"
#include "menus/ingame/quest_window_buttons.h"
#include "world/map.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// The quests whose completion hands over to the advert window.
constexpr int32_t kStandInAdvertQuests[2] = {132, 133};
constexpr float kStandInTradeDelay = 5.0f;

// A non-null result implies that g_pMap is set, which callers rely on when they use the map
// without a test.
CQuest* StandInQuest(int32_t id) { return g_pMap && id >= 0 ? g_pMap->FindQuestById(id) : nullptr; }

// The window closes on its first update (the one Init runs).
void StandInClose(CMenu& menu) {
    menu.state = MENU_STATE_FADE_OUT;
    menu.fade = 0.0f;
}

void StandInTip(const std::string& name) {
    if (!name.empty() && g_pTips) g_pTips->ShowTip(name.c_str(), -1.0f);
}

// A list shown at the screen centre as gained or lost, with its sound.
void StandInShowList(const TArray<CResource*>& list, bool gained) {
    if (!g_pMap || list.count == 0) return;
    // Just one of the two list pointers is set; which one tells the effect whether the resources
    // were gained or lost.
    g_pMap->MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                               static_cast<float>(ScreenScaleHeight()) / 2.0f, gained ? &list : nullptr,
                                               gained ? nullptr : &list, 1.0f));
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
}

// Shared by the completed and the timed-out quest. Setting IsFinished is what keeps both paths
// from handing out rewards or taking losses a second time.
void StandInFinish(CQuest& quest) {
    quest.Fade = 1.0f;
    quest.IsOffered = 0;
    quest.IsStarted = 0;
    quest.IsFinished = 1;
    if (quest.GoalKind == 14 || quest.GoalKind == 15) quest.OfferMode = 2;
}

// The caller must have checked g_pMap. For a quest that is already finished, only the tip, the
// follow-ups and the advert choice below are carried out.
void StandInTakeReward(CQuest& quest, CMenu& window) {
    CMap& map = *g_pMap;
    if (!quest.IsFinished) {
        StandInFinish(quest);
        MarkQuestBuildings(&quest);
        StandInShowList(quest.Rewards, true);
        for (int32_t k = 0; k < quest.Rewards.count; ++k) {
            const CResource* gift = quest.Rewards[k];
            if (!gift) continue;
            // Science points and mana have their own calls on the map; the remaining kinds go into
            // the resource stock.
            if (gift->Kind == kResourceScience)
                map.AddSciencePoints(gift->Stock);
            else if (gift->Kind == kResourceMana)
                map.AddMana(static_cast<float>(gift->Stock));
            else
                map.AddResource(gift->Kind, gift->Stock);
        }
        if (quest.GoalKind == 14) {
            map.TradeTimer = kStandInTradeDelay;
            // The gold equals the sum QuestRewardDescription shows: a reward sum of 100 gives 150
            // here and 200 for the ship.
            map.TradeGold = quest.GetRewardSum() * 3 / 2;
        } else if (quest.GoalKind == 15) {
            map.ShipTimer = kStandInTradeDelay;
            map.ShipGold = quest.GetRewardSum() * 2;
        }
        ++map.QuestsCompletedCount;
        quest.GiveRewardGifts();
    }
    StandInTip(quest.DoneTipName);
    quest.ActivateFollowUps();
    int32_t advert = 0;
    cfgGetInt("main", "IS_GAME_ADVERT", &advert);
    if (advert != 0 && (quest.Id == kStandInAdvertQuests[0] || quest.Id == kStandInAdvertQuests[1])) window.followUp = 2;
}
}  // namespace

CQuestEndTimeMenu::CQuestEndTimeMenu(CQuest* quest) {
    type = MENU_TYPE_QUEST_END_TIME;
    // Without a quest the id is -1, so Update finds none and goes straight to the base update.
    questId = quest ? quest->Id : -1;
}

int32_t CQuestEndTimeMenu::Init() {
    state = MENU_STATE_FADE_OUT;
    fade = 0.0f;
    return 1;
}

int32_t CQuestEndTimeMenu::Update(float dt) {
    if (closed) return 1;
    CQuest* quest = StandInQuest(questId);
    // Either outcome makes this test fail next time: a restart puts the elapsed time back to 0,
    // below a positive limit, and an ending sets IsFinished. The losses are therefore taken once
    // per expiry.
    if (quest && !quest->IsFinished && quest->ElapsedTime >= quest->TimeLimit) {
        if (quest->RestartOnTimeOut)
            quest->ElapsedTime = 0.0f;
        else
            StandInFinish(*quest);
        StandInShowList(quest->TimeOutResources, false);
        for (int32_t k = 0; k < quest->TimeOutResources.count; ++k) {
            const CResource* loss = quest->TimeOutResources[k];
            if (!loss) continue;
            if (loss->Kind == kResourceMana)
                g_pMap->SpendMana(static_cast<float>(loss->Stock));
            else
                g_pMap->RemoveResource(loss->Kind, loss->Stock);
        }
    }
    // Outside the expiry test, so a quest that was finished earlier also gets its tip and
    // follow-ups; a restarted one gets the tip only.
    if (quest) {
        StandInTip(quest->EndTimeTipName);
        if (quest->IsFinished) quest->ActivateFollowUps();
    }
    return CMenu::Update(dt);
}

// The reward is taken here, while the window is being made, and not in an update, so followUp is
// already set when the caller receives it. A failed allocation returns null before the quest is
// touched; without a quest or a map the window comes back with no reward given.
CMenu* NewQuestDoneMenu(CQuest* quest) {
    auto* window = new (std::nothrow) CQuestDoneMenu();
    if (!window) return nullptr;
    window->type = MENU_TYPE_QUEST_DONE;
    window->questId = quest ? quest->Id : -1;
    if (quest && g_pMap) StandInTakeReward(*quest, *window);
    StandInClose(*window);
    return window;
}
