#pragma once
#include <cstdint>
#include <string>

#include "engine/core/clone_on_copy.h"
#include "engine/core/tarray.h"
#include "engine/core/tfix_array.h"

class CConditionDesc;
class CMap;
class CQuestDialogDesc;
class CResource;

// The offer delay of a new quest, which the generator leaves to its side quests.
inline constexpr float kQuestNewOfferDelay = 1.0f;
// The band the quest's text is fitted into in its window, in the 1024 x 768 layout: from its top,
// that wide and that high (the lines shrink to fit it), clear of the ribbon with the quest's name
// above (to 109) and of the separator below (from 200).
inline constexpr int32_t kQuestTextBandTop = 114;
inline constexpr int32_t kQuestTextBandWidth = 460;
inline constexpr int32_t kQuestTextBandHeight = 80;
// A side quest's time limit, when the generator gives it one: the base plus a step times a draw of
// 0 up to kSideTimeLimitSteps - 1.
inline constexpr float kSideTimeLimitBase = 120.0f;
inline constexpr float kSideTimeLimitStep = 60.0f;
inline constexpr int32_t kSideTimeLimitSteps = 3;
inline constexpr float kSideTimeLimitLongest =
    kSideTimeLimitBase + kSideTimeLimitStep * static_cast<float>(kSideTimeLimitSteps - 1);

// A quest of the description file or one spawned during play: its goal, offer, rewards and
// dialog pages, and the run-time state the saved game keeps.
class CQuest {
public:
    // The defaults, the id from NextQuestId, then Reset.
    CQuest();
    CQuest& operator=(const CQuest&) = delete;

    // A deep copy of the definition and of the run-time state; newId 0 keeps this quest's id,
    // otherwise the copy keeps the id its constructor drew.
    virtual CQuest* Clone(int32_t newId);
    // The required resources are held (goal kinds 0, 6, 14, 15).
    virtual bool CheckResources();
    // The buy-out cost is held.
    virtual bool CheckBuyOutCost();
    // The completion window (type 7) and the time-out window (type 6).
    virtual void OpenDoneDialog();
    virtual void OpenEndTimeDialog();
    // Counts a world event (0 building repaired, 1 fire put out, 2 junk cleared, 3 special object
    // opened) toward the goal it serves.
    virtual void OnEvent(int32_t event);
    // Frees the follow-ups, pages, condition, resource lists, strings and text layouts; the
    // numbers stay.
    virtual void Clear();
    // The pages' texts and animations, the reward picture and the quest text laid out in its
    // narrow and wide boxes.
    virtual void InitTexts();
    // The count the goal shows.
    virtual int32_t GetProgress();
    virtual bool IsGoalReached(int32_t skipHold);
    // A quest not yet started leaves the offer, shows fully and starts.
    virtual void SetStarted();
    virtual void Offer();
    // Opens the information window of an offered quest whose giver was clicked.
    virtual void Activate();
    // The condition holds, or there is none.
    virtual bool CheckCondition();
    // Back to a quest never offered: stages, timers and run-time values cleared, pages rewound;
    // a generated quest is marked removed and stops being generated.
    virtual void Reset();
    // Turns a new quest into a side quest.
    virtual void Generate();
    // Dialog lists by number: 0 start pages, 1 time-out pages, 2 done pages; any other number
    // has no pages. The total showing time of a list.
    virtual float GetDialogDuration(int32_t list);
    // Where a click at time t skips to: the end of the page shown when it is fully visible, else
    // t; the total once t is past every page.
    virtual float GetDialogPageEnd(int32_t list, float t);
    virtual void Update(float dt);
    // Updates the page shown at time t.
    virtual void UpdateDialog(int32_t list, float dt, float t);
    // The journal icon group; 1.
    virtual int32_t Draw(float alpha);
    // Draws the page shown at time t.
    virtual void DrawDialog(int32_t list, float t, float alpha);
    // Always 1; nothing asks it.
    virtual int32_t AlwaysTrue(int32_t unused);
    // 1 when the point is on the icon group.
    virtual int32_t HitTest(int32_t x, int32_t y);
    virtual ~CQuest();

    // --- Records (quest.cpp, quest_state.cpp) ---
    // The description-file record; a quest of the file takes the id it holds and raises
    // NextQuestId above it.
    void Load(int32_t handle);
    void Save(int32_t handle);
    // The run-time state the saved game keeps, with the drawn resources of goal kinds 14 and 15.
    void SaveState(int32_t handle);
    void LoadState(int32_t handle);
    // Keeps the state's floats just read within their rules' ranges (quest_record.cpp).
    void KeepLoadedState();
    // Keeps a generated quest's record just read from the saved game to what the generator makes
    // (quest_record.cpp); before LoadState, whose ranges follow from the record.
    void KeepLoadedSideQuest();
    // Marks a building as the giver of the offered quest; false when there is none.
    bool FindGiverBuilding();

    // --- Goals and rewards (quest_goals.cpp, quest_rewards.cpp, quest_generate.cpp) ---
    // The target description is a special object (type code 39), respectively an obelisk (40).
    bool TargetIsSpecial();
    bool TargetIsObelisk();
    // The goal is handed in: goal kinds 0, 14 and 15 take the required resources from the stock.
    void Complete();
    // The goal is bought out (the buy-out cost taken) and the reward paid; the quest is finished.
    void PayReward();
    // What a payout gives besides its resources: the found object, the new building kind of
    // quest 133, the population notice and the mana capacity with its fireworks.
    void GiveRewardGifts();
    // The follow-up quests become active.
    void ActivateFollowUps();
    // The gold a caravan or ship brings for the required resources: a multiple of 10.
    int32_t GetRewardSum();
    // A caravan or ship quest draws up to three kinds the bar shows to ask for.
    void BuildResourceGoals();

    // --- Definition ---
    int32_t IsActive = 0;
    int32_t IsRepeatable = 0;
    TArray<int32_t> FollowUpIds;
    std::string ExtraKey;
    std::string StartTipName;
    std::string DoneTipName;
    std::string EndTimeTipName;
    float OfferDelay = kQuestNewOfferDelay;
    float OfferDelayLeft = kQuestNewOfferDelay;
    int32_t OfferMode = 1;  // 0 or 1 the window opens at the offer; 2 the giver building is marked
    int32_t GiverTypeCode = -1;
    int32_t GiverBuildingId = -1;
    TClonedArray<CQuestDialogDesc> StartDialogs;
    TClonedPtr<CConditionDesc> Condition;
    float AcceptTimeLeft = 0.0f;
    int32_t PopulationReward = 0;
    float GoalHoldTime = 0.0f;
    int32_t GoalKind = 0;
    int32_t ExtraValue = 0;
    int32_t TargetTypeCode = -1;
    int32_t TargetDescIndex = -1;
    int32_t TargetCount = 0;
    int32_t TargetMinLevel = -1;
    int32_t TargetProfession = -1;
    int32_t TargetUnitCount = 0;
    TClonedArray<CResource> RequiredResources;
    TClonedArray<CResource> BuyOutCost;
    int32_t TargetScienceId = -1;
    float TimeLimit = 0.0f;
    std::string RewardObjectName;
    std::string RewardObjectPicture;
    int32_t RewardObjectPictureId = -1;
    int32_t ManaCapacityReward = 0;
    TClonedArray<CResource> Rewards;
    TClonedArray<CQuestDialogDesc> DoneDialogs;
    int32_t TimeOutPenalty = 0;
    int32_t RestartOnTimeOut = 0;
    int32_t ExtraCount = 5;
    TClonedArray<CQuestDialogDesc> EndTimeDialogs;
    TClonedArray<CResource> TimeOutResources;
    std::string TextKey;
    int32_t TextId = -1;
    TFixArray<std::u16string> TextLines;
    float TextScale = 1.0f;
    TFixArray<std::u16string> TextLinesWide;
    float TextScaleWide = 1.0f;
    int32_t GiverKind = 6;
    int32_t Id = -1;
    int32_t IsGenerated = 0;

    // --- Run-time state ---
    int32_t Progress = 0;
    float IconX = 0.0f, IconY = 0.0f;
    float IconTargetX = 0.0f, IconTargetY = 0.0f;
    float SavedValue1 = 0.0f, SavedValue2 = 0.0f, SavedValue3 = 0.0f;
    float ElapsedTime = 0.0f;
    float IconPulse = 0.0f;
    int32_t IsOffered = 0;
    int32_t IsStarted = 0;
    int32_t IsFinished = 0;
    int32_t IsRemoved = 0;
    float Fade = 0.0f;
    float IconPhase = 0.0f;
    float StartedGlow = 0.0f;
    float ReadyGlow = 0.0f;
    int32_t IsGoalDone = 0;

private:
    // Copies every field, the pages, condition and resource lists deeply; Clone adjusts the rest.
    CQuest(const CQuest&) = default;
    // The description-file record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& q, Io& io);
    // The saved game's run-time state, for SaveState and LoadState.
    template <typename Self, typename Io>
    static void VisitState(Self& q, Io& io);
    // The pages of a dialog list, null for a number outside 0..2.
    TArray<CQuestDialogDesc*>* DialogList(int32_t list);
    // The page shown at time *t of a list, with *t turned into the time into that page and *end
    // (when given) the time the page ends; null, with *end the list's total, past every page.
    CQuestDialogDesc* DialogPageAt(int32_t list, float* t, float* end);
};

// The id the next new quest takes.
extern int32_t NextQuestId;

// The buildings of the world still damaged: the repair goal (kind 4) is met when none is left.
int32_t QuestDamagedBuildingCount(const CMap& map);
