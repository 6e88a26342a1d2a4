// The time-out window: construction with the choice of the punished buildings, the fade, the
// resolving of the quest, and the button that takes the penalty.
#include "menus/ingame/quest_end_time_menu.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "game/controls/control.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_done_menu.h"
#include "menus/ingame/quest_window.h"
#include "settlement/buildings/building.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_disasters.h"
#include "world/map_world_ops.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Punishment kinds: 0 a quake damages, 1 fire, 2 none.
constexpr int32_t kEndTimeQuake = 0, kEndTimeFire = 1, kEndTimeNoPunishment = 2;
constexpr int32_t kEndTimeTargetRoom = 100;

CQuestEndTimeMenu* EndTimeWindow() {
    return dynamic_cast<CQuestEndTimeMenu*>(g_pScene ? g_pScene->FindMenu(MENU_TYPE_QUEST_END_TIME) : nullptr);
}

// Every kind other than the quake is tested as fire, so callers pass only these two. Unfinished
// buildings and those already in the state the punishment would bring are left out.
bool EndTimeQualifies(const CBuilding& b, int32_t punishment) {
    if (punishment == kEndTimeQuake) return b.CanBeDamaged() && !b.IsDamaged() && b.IsBuilt();
    return b.CanCatchFire() && !b.IsOnFire() && b.IsBuilt();
}

// A plain search through the list, which keeps ChooseTargets from taking a building twice when it
// goes over the whole map after the visible cells.
bool EndTimeHas(const TArray<int32_t>& ids, int32_t id) {
    for (int32_t k = 0; k < ids.count; ++k)
        if (ids[k] == id) return true;
    return false;
}

// The time-out tip, and the follow-up quests of a quest that is now finished.
void EndTimeAfterResolve(CQuest& quest) {
    // Has to come after Resolve, because it reads the IsFinished that Resolve may set. A restarted
    // quest is not finished by Resolve, so it gets the tip but opens no follow-ups.
    if (!quest.EndTimeTipName.empty() && g_pTips) g_pTips->ShowTip(quest.EndTimeTipName.c_str(), -1.0f);
    if (quest.IsFinished) quest.ActivateFollowUps();
}
}  // namespace

void CQuestEndTimeMenu::Resolve(CQuest& quest) {
    // Both outcomes also shut the button's guard: a finished quest fails its first test, and a
    // restarted one has an elapsed time of 0, below a positive limit. The penalty is therefore not
    // taken a second time.
    if (quest.RestartOnTimeOut)
        quest.ElapsedTime = 0.0f;
    else
        FinishQuest(quest);
}

CQuestEndTimeMenu::CQuestEndTimeMenu(CQuest* quest) {
    targets.Reserve(kEndTimeTargetRoom);
    if (quest) {
        if (!quest->RewardObjectName.empty() && g_pMap)
            WorldRecords().GetOrAddObject(quest->RewardObjectName.c_str(), quest->RewardObjectPicture.c_str());
        const int32_t number = quest->GiverKind;
        // The restart flag picks both the title key and the headline, and DrawWindow reads it
        // again for the layout, so text and layout agree.
        const bool restart = quest->RestartOnTimeOut != 0;
        LayOutTitle(
            QuestTextKey(restart ? "QUEST_END_TIME_MENU_TITLE_RESTART_%02i" : "QUEST_END_TIME_MENU_TITLE_%02i", number)
                .c_str(),
            "QuestEndTimeMenu", 450, 70);
        if (g_pScene)
            headline = g_pScene->FindText(restart ? "QUEST_END_TIME_MENU_TITLE_02" : "QUEST_END_TIME_MENU_TITLE_01",
                                          "QuestEndTimeMenu", 1);
        SetQuestName(number);
        // The angry portraits follow the text number throughout.
        portraitPicture =
            g_pMap ? WorldRecords().GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::AngryPortraitFirst, number))
                   : -1;
        questId = quest->Id;
        // OfferMode 0 plays the pages first, with targets only for quake or fire. A story quest
        // without punishment keeps an empty target list and goes on to the normal page when its
        // pages end. For the other offer modes, only a quest without punishment shows the page.
        if (quest->OfferMode == 0) {
            dialogPhase = 1;
            modal = 0;  // the pages and the punishment run over the running world
            if (quest->TimeOutPenalty == kEndTimeQuake || quest->TimeOutPenalty == kEndTimeFire) ChooseTargets(*quest);
        } else if (quest->TimeOutPenalty != kEndTimeNoPunishment) {
            state = MENU_STATE_FADE_OUT;  // resolved on the first update, nothing shown
        }
    } else {
        state = MENU_STATE_FADE_OUT;
    }
    type = MENU_TYPE_QUEST_END_TIME;
    if (g_pScene) {
        closeCaption = g_pScene->FindText("QUEST_END_TIME_MENU_CLOSE_TITLE", "QuestEndTimeMenu", 1);
        timeText = g_pScene->FindText("QUEST_END_TIME_TIME_TEXT", "QuestEndTimeMenu", 1);
    }
    musicKind = 4;
}

CQuestEndTimeMenu::~CQuestEndTimeMenu() { targets.Free(); }

// Gathers every candidate first and cuts down to the count afterwards, so that the choice is
// random. Only ids are stored, since a building may be gone by the time its turn comes.
void CQuestEndTimeMenu::ChooseTargets(CQuest& quest) {
    if (!g_pMap) return;
    CMap& map = *g_pMap;
    const int32_t punishment = quest.TimeOutPenalty;
    // The count may be negative. The final loop raises it to 0, which keeps it from going on with
    // an empty list.
    const int32_t wanted = quest.ExtraCount;
    TArray<CBuilding*> visible;
    GetBuildingsOnVisibleCells(map, &visible);
    for (int32_t k = 0; k < visible.count; ++k)
        if (visible[k] && EndTimeQualifies(*visible[k], punishment)) targets.Add(visible[k]->Id);
    // Reached only when the visible cells give too few. This pass does not stop at the count: with
    // 3 wanted, 1 visible and 6 others qualifying, the list grows to 7 and 4 are then dropped at
    // random, the visible one being as likely to go as the rest.
    if (targets.count < wanted)
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            const CBuilding* b = map.BuildingReg.Buildings[k];
            if (b && EndTimeQualifies(*b, punishment) && !EndTimeHas(targets, b->Id)) targets.Add(b->Id);
        }
    while (targets.count > std::max(wanted, 0)) targets.RemoveAt(RandomInt(targets.count));
}

void CQuestEndTimeMenu::CreateControls() {
    controls.Add(NewQuestButton(closeCaption, OnQuestEndTimeRestart));
    defaultButton = 0;
}

// For a story quest the state stays at fade-in through the whole dialog phase, while
// UpdateDialogPhase moves the darkening. Once that clears dialogPhase, a punished quest is
// resolved in the middle branch, and an unpunished one begins its ordinary fade-in.
int32_t CQuestEndTimeMenu::Update(float dt) {
    drawAlpha = 0.0f;
    CQuest* quest = Quest();
    if (state == MENU_STATE_FADE_IN) {
        if (dialogPhase) {
            drawAlpha = fade;
        } else if (quest && quest->TimeOutPenalty != kEndTimeNoPunishment) {
            // The story quest's punishment has been dealt: the darkening goes and the quest with it.
            dimAlpha -= kFadeSpeed * dt;
            if (dimAlpha <= 0.0f) {
                // Resolve goes first, because the follow-ups depend on whether it finished the
                // quest.
                Resolve(*quest);
                EndTimeAfterResolve(*quest);
                state = MENU_STATE_FADE_OUT;
                fade = drawAlpha = dimAlpha = 0.0f;
            }
        } else {
            // Reached by a quest without punishment, the only kind whose page is shown.
            StepFadeIn(dt, "quest_failed");
        }
    } else if (state == MENU_STATE_OPEN) {
        StepOpen(dt);
    } else if (state == MENU_STATE_FADE_OUT) {
        // Repeated on every frame of the fade-out. For a restartable quest this holds the elapsed
        // time at 0, so its new run counts from the end of the fade. A window that starts in
        // fade-out gets its quest resolved here.
        if (quest) Resolve(*quest);
        StepFadeOut(dt);
    }
    previousState = state;
    if (dialogPhase) UpdateDialogPhase(dt);
    UpdateControlsAndEffects(dt);
    return 1;
}

void CQuestEndTimeMenu::UpdateDialogPhase(float dt) {
    CQuest* quest = Quest();
    if (!quest) {
        state = MENU_STATE_FADE_OUT;
        return;
    }
    // With pages of 10 seconds the phase lasts 14: the darkening rises until 10 and then recedes,
    // and the random strikes end at 12.5.
    const float length = quest->GetDialogDuration(kEndTimeDialog);
    const float total = length + kPunishmentExtra;
    strikeTimer += dt;
    if (strikeTimer >= 1.0f) {
        // Set to 0 rather than lowered by 1, so the part over a second is dropped and a long frame
        // causes one strike, not several.
        strikeTimer = 0.0f;
        if (total - kStrikeStopBefore > dialogTime && g_pMap) {
            g_pMap->LightningStrike(nullptr, -1, -1);
            if (quest->TimeOutPenalty == kEndTimeQuake) StartEarthquake(*g_pMap);
        }
    }
    // The time before and after the step are both kept, so Punish can tell which due times this
    // frame has passed.
    const float t0 = dialogTime;
    dialogTime += dt;
    Punish(quest->TimeOutPenalty, total, t0, dialogTime);
    quest->UpdateDialog(kEndTimeDialog, dt, dialogTime);
    if (dialogTime >= total) {
        dialogPhase = 0;
        // The world stops running behind the window from here on. The state is left alone, so the
        // next Update enters the fade-in branch with the phase over.
        modal = 1;
        dialogTime = 0.0f;
    } else if (dialogTime >= length) {
        dimAlpha = std::max(dimAlpha - kFadeSpeed * dt, 0.0f);
    } else {
        dimAlpha = std::min(dimAlpha + kFadeSpeed * dt, 1.0f);
    }
}

void CQuestEndTimeMenu::Punish(int32_t punishment, float total, float t0, float t1) {
    const int32_t n = targets.count;
    if (n <= 0 || !g_pMap) return;
    CMap& map = *g_pMap;
    // Dividing by n + 1 spreads the hits evenly and leaves a gap after the last. With a total of
    // 14 and 3 targets the step is 3.5, and they are due at 3.5, 7 and 10.5.
    const float k = total / static_cast<float>(n + 1);
    for (int32_t i = 0; i < n; ++i) {
        const float due = k * static_cast<float>(i + 1);
        // Only targets still to come are passed over. Those already hit are looked at again on
        // each frame, so one repaired or put out during the phase is struck anew.
        if (t1 < due) continue;
        // Found again on every frame: a building the world has removed meanwhile is passed over.
        CBuilding* target = map.BuildingReg.FindBuilding(targets[i]);
        if (!target) continue;
        const bool quake = punishment == kEndTimeQuake;
        // True only in the frame whose step passes the due time, so this strike falls once for
        // each target.
        if (t0 < due) {
            map.LightningStrike(target, -1, -1);
            if (quake) StartEarthquake(map);
        }
        // Tests the building's condition, not the time. When a press has moved the clock beyond a
        // due time, t0 is already past it and the test above fails, but the target still gets its
        // damage here.
        if (quake && !target->IsDamaged()) {
            map.LightningStrike(target, -1, -1);
            StartEarthquake(map);
            target->SetDamaged();
        } else if (punishment == kEndTimeFire && !target->IsOnFire()) {
            map.LightningStrike(target, -1, -1);
            target->SetOnFire();
        }
    }
}

// A press skips to the end of the page only while pages remain. In the seconds of punishment after
// them it is swallowed without moving the clock, so that part cannot be cut short.
int32_t CQuestEndTimeMenu::OnPress(int32_t code, int32_t position) {
    if (dialogPhase) {
        if (CQuest* quest = Quest())
            if (quest->GetDialogDuration(kEndTimeDialog) > dialogTime)
                dialogTime = quest->GetDialogPageEnd(kEndTimeDialog, dialogTime);
        return 1;
    }
    return CMenu::OnPress(code, position);
}

int32_t OnQuestEndTimeRestart(CControl*) {
    CQuestEndTimeMenu* window = EndTimeWindow();
    if (!window) return 1;
    CQuest* quest = window->Quest();
    // The penalty is due only for an unfinished quest whose time is really up. Resolve runs inside
    // the guard and makes it fail for the next press.
    if (quest && g_pMap && !quest->IsFinished && quest->TimeLimit <= quest->ElapsedTime) {
        CQuestEndTimeMenu::Resolve(*quest);
        if (quest->TimeOutResources.count > 0) {
            CMap& map = *g_pMap;
            map.EffectLists.MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                                               static_cast<float>(ScreenScaleHeight()) / 2.0f, nullptr,
                                                               &quest->TimeOutResources, 1.0f));
            if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
            for (int32_t k = 0; k < quest->TimeOutResources.count; ++k) {
                // Null entries are skipped. Mana is taken from the mana bar, the other kinds from
                // the economy's stock.
                const CResource* loss = quest->TimeOutResources[k];
                if (!loss) continue;
                if (loss->Kind == kResourceMana)
                    map.ManaBar.SpendMana(static_cast<float>(loss->Stock));
                else
                    map.Economy.RemoveResource(loss->Kind, loss->Stock);
            }
        }
    }
    if (quest) EndTimeAfterResolve(*quest);
    window->state = MENU_STATE_FADE_OUT;
    return 1;
}
