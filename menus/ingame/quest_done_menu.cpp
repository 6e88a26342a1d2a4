// The quest-completed window: construction, the fade with the done dialog, the rose leaves, the
// finishing of the quest with the advert follow-up, and the reward button.
#include "menus/ingame/quest_done_menu.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "engine/files/settings.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_buildings.h"
#include "menus/ingame/quest_window.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_resources.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
// The quests that end the story: no done pages, and the advert may follow.
constexpr int32_t kQuestDoneAdvertQuests[2] = {132, 133};
// The caravan's and the ship's way to the village, in seconds.
constexpr float kQuestDoneLeavesEmit = 4.0f;

// Asked in two places: the constructor skips the done pages for these quests, and Update raises
// the advert follow-up for them.
bool QuestDoneEndsStory(int32_t id) { return id == kQuestDoneAdvertQuests[0] || id == kQuestDoneAdvertQuests[1]; }

// Without a scene the result is -1, the same value the picture fields start with, and the
// destructor unloads only ids from 0 up.
int32_t QuestDoneTexture(const char* file) { return g_pScene ? g_pScene->FindOrAddTexture(file, 1) : -1; }

// Null without a scene, without such a window, or when the menu found is of another class, so the
// button handler has to test the result.
CQuestDoneMenu* QuestDoneWindow() {
    return dynamic_cast<CQuestDoneMenu*>(g_pScene ? g_pScene->FindMenu(MENU_TYPE_QUEST_DONE) : nullptr);
}

// The reward list: shown rising from the screen's centre, then paid kind by kind.
void QuestDonePayRewards(CMap& map, CQuest& quest) {
    // An empty list ends here, before the effect and the sound, so a quest without rewards
    // finishes quietly.
    if (quest.Rewards.count == 0) return;
    map.EffectLists.MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                                       static_cast<float>(ScreenScaleHeight()) / 2.0f, &quest.Rewards,
                                                       nullptr, 1.0f));
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
    // Null entries are skipped. Science points and mana go to their own accounts, every other kind
    // to the common stock, and two entries of one kind are paid one after the other.
    for (int32_t k = 0; k < quest.Rewards.count; ++k) {
        const CResource* gift = quest.Rewards[k];
        if (!gift) continue;
        if (gift->Kind == kResourceScience)
            map.Economy.AddSciencePoints(gift->Stock);
        else if (gift->Kind == kResourceMana)
            AddMana(map, static_cast<float>(gift->Stock));
        else
            map.Economy.AddResource(gift->Kind, gift->Stock);
    }
}
}  // namespace

// Only fixed values are written, so a repeated call changes nothing more. Update relies on this
// and calls it on every frame of the fade-out, after the button has already called it.
void FinishQuest(CQuest& quest) {
    quest.Fade = 1.0f;
    quest.IsOffered = 0;
    quest.IsStarted = 0;
    quest.IsFinished = 1;
    if (quest.GoalKind == 14 || quest.GoalKind == 15) quest.OfferMode = 2;
}

// The window leaves the constructor in one of three conditions: fading out at once without a
// quest, in the dialog phase for a quest with OfferMode 0 that does not end the story, or
// otherwise ready to fade in with its page.
CQuestDoneMenu::CQuestDoneMenu(CQuest* quest) {
    if (quest) {
        if (!quest->RewardObjectName.empty() && g_pMap)
            WorldRecords().GetOrAddObject(quest->RewardObjectName.c_str(), quest->RewardObjectPicture.c_str());
        const int32_t number = quest->GiverKind;
        // The 49 is also the height of the band in which QuestDoneTitleLines centres these lines,
        // so the two numbers have to change together.
        LayOutTitle(QuestTextKey("QUEST_DONE_MENU_TITLE_%02i", number).c_str(), "QuestDoneMenu", 450, 49);
        SetQuestName(number);
        const InterfaceEntry portrait = QuestPortraitEntry(number, true);
        if (portrait == InterfaceEntry::None)
            filesLog("quest %d: no portrait for the text number %d", quest->Id, number);
        portraitPicture = g_pMap && portrait != InterfaceEntry::None ? WorldRecords().GetInterfaceSprite(portrait) : -1;
        questId = quest->Id;
        if (quest->OfferMode == 0 && !QuestDoneEndsStory(quest->Id)) {
            dialogPhase = 1;
            modal = 0;  // the done pages play over the running world
        }
    } else {
        state = MENU_STATE_FADE_OUT;
    }
    // Set with or without a quest, so that a window that only fades out carries its type as well.
    type = MENU_TYPE_QUEST_DONE;
    if (g_pScene) {
        closeCaption = g_pScene->FindText("QUEST_DONE_MENU_CLOSE_TITLE", "QuestDoneMenu", 1);
        awardTitle = g_pScene->FindText("QUEST_DONE_MENU_AWARD_TITLE", "QuestDoneMenu", 1);
    }
    ribbonPicture = QuestDoneTexture("data\\quest\\interface\\ribbon.png");
    farmPicture = QuestDoneTexture("data\\menu_science_done\\farm.png");
    sciencePicture = QuestDoneTexture("data\\menu_science_done\\science.png");
    congratulationPicture = QuestDoneTexture("data\\menu_science_done\\congratulation.png");
}

CQuestDoneMenu::~CQuestDoneMenu() {
    if (g_pScene)
        for (int32_t texture : {ribbonPicture, farmPicture, sciencePicture, congratulationPicture})
            if (texture >= 0) g_pScene->UnloadTexture(texture);
}

void CQuestDoneMenu::CreateControls() {
    controls.Add(NewQuestButton(closeCaption, OnQuestDoneTakeReward));
    defaultButton = 0;
}

void CQuestDoneMenu::AddLeaves() {
    // Update calls this on each open frame. The count test keeps a second emitter from being added
    // while the list still holds an effect. A missing effect description simply leaves the window
    // without leaves.
    if (effects.count != 0 || !g_pScene) return;
    const int32_t leaves = g_pScene->FindParticleDesc("data\\effect\\RoseLeaves.pyro");
    if (leaves < 0) return;
    effects.Add(new CParticleEffect(0, static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f, 0.0f,
                                    kQuestDoneLeavesEmit, leaves));
}

int32_t CQuestDoneMenu::Update(float dt) {
    // Cleared first, so a frame in which no branch sets it draws with zero alpha.
    drawAlpha = 0.0f;
    if (state == MENU_STATE_FADE_IN) {
        StepFadeIn(dt, "quest_complete");
    } else if (state == MENU_STATE_OPEN) {
        AddLeaves();
        StepOpen(dt);
    } else if (state == MENU_STATE_FADE_OUT) {
        // The quest is looked up by its id again on each frame, and the fade goes on even if it is
        // not found. For a quest taken with the button this repeats FinishQuest to no further
        // effect. Nothing is paid here: payment belongs to the button alone.
        if (CQuest* quest = Quest()) {
            FinishQuest(*quest);
            MarkQuestBuildings(quest);
            // Starts at 0, so a setting that leaves the variable untouched counts as no adverts.
            int32_t advert = 0;
            cfgGetInt("main", "IS_GAME_ADVERT", &advert);
            if (QuestDoneEndsStory(quest->Id) && advert != 0) followUp = 2;
        }
        StepFadeOut(dt);
    }
    previousState = state;
    // Tested apart from the state, so the pages advance whichever branch ran above.
    if (dialogPhase) StepDialog(kDoneDialog, dt);
    UpdateControlsAndEffects(dt);
    return 1;
}

int32_t CQuestDoneMenu::OnPress(int32_t code, int32_t position) {
    if (dialogPhase) {
        // A press moves the clock to the end of the current page instead of reaching the buttons.
        // It is used up even when the quest is not found, so nothing behind the pages reacts.
        if (CQuest* quest = Quest()) dialogTime = quest->GetDialogPageEnd(kDoneDialog, dialogTime);
        return 1;
    }
    return CMenu::OnPress(code, position);
}

int32_t OnQuestDoneTakeReward(CControl*) {
    CQuestDoneMenu* window = QuestDoneWindow();
    if (!window) return 1;
    CQuest* quest = window->Quest();
    if (!quest || !g_pMap) {
        window->state = MENU_STATE_FADE_OUT;
        return 1;
    }
    CMap& map = *g_pMap;
    // IsFinished is the guard against paying twice. FinishQuest sets it before the payment, so a
    // second press during the fade-out skips this whole block.
    if (!quest->IsFinished) {
        FinishQuest(*quest);
        MarkQuestBuildings(quest);
        QuestDonePayRewards(map, *quest);
        // The two goal kinds whose OfferMode FinishQuest sets to 2. The timer starts from the
        // arrival time, and the gold follows the reward sum: a sum of 100 gives the caravan 150
        // and the ship 200. The caravan's factor is multiplied before it is divided, since 3 / 2
        // on its own is 1 in integers.
        if (quest->GoalKind == 14) {
            map.Trade.TradeTimer = g_ruleConstants.TradeArrivalTime;
            map.Trade.TradeGold = quest->GetRewardSum() * 3 / 2;
        } else if (quest->GoalKind == 15) {
            map.Trade.ShipTimer = g_ruleConstants.TradeArrivalTime;
            map.Trade.ShipGold = quest->GetRewardSum() * 2;
        }
        ++map.Stats.QuestsCompletedCount;
        quest->GiveRewardGifts();
    }
    if (!quest->DoneTipName.empty() && g_pTips) g_pTips->ShowTip(quest->DoneTipName.c_str(), -1.0f);
    quest->ActivateFollowUps();
    window->state = MENU_STATE_FADE_OUT;
    return 1;
}
