/*
 * Creates, resets, copies and frees quests, and finds which dialog page is showing at a given
 * time. The constructor draws an id and calls Reset for the run-time state, Clear releases the
 * pages, condition and resources, and InitTexts looks up and lays out the texts through the scene.
 * The dialog methods take a list number and a time since that list began. DialogPageAt turns the
 * pair into one page and the time within it, and updating, drawing and skipping build on that
 * answer. The caller keeps the running time of a list; nothing here stores it.
 */
#include "world/records/quest.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/records/condition_desc.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

int32_t NextQuestId = 0;

namespace {
// The quest text's wide panel in the 1024 x 768 layout (the window's band is in quest.h).
constexpr int32_t kQuestTextWideBoxWidth = 400;
constexpr int32_t kQuestTextWideBoxHeight = 150;
// Where a hidden journal icon waits, above the screen, in the 768-high layout.
constexpr float kQuestIconHiddenY = -100.0f;

// The list holds plain pointers, so the pages are deleted before it is emptied. Emptying it also
// keeps a second call from deleting the same pages again.
void QuestDeletePages(TArray<CQuestDialogDesc*>& pages) {
    for (int32_t k = 0; k < pages.count; ++k) delete pages[k];
    pages.Clear();
}

void QuestDeleteResources(TArray<CResource*>& list) {
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Clear();
}
}  // namespace

// Clone goes through the copy constructor instead, so neither this id draw nor this Reset happens
// for a copy.
CQuest::CQuest() {
    FollowUpIds.Reserve(10);
    StartDialogs.Reserve(3);
    RequiredResources.Reserve(3);
    BuyOutCost.Reserve(3);
    Rewards.Reserve(3);
    DoneDialogs.Reserve(3);
    EndTimeDialogs.Reserve(3);
    TimeOutResources.Reserve(3);
    Id = NextQuestId++;
    Reset();
}

CQuest::~CQuest() { Clear(); }

TArray<CQuestDialogDesc*>* CQuest::DialogList(int32_t list) {
    switch (list) {
        case 0:
            return &StartDialogs;
        case 1:
            return &EndTimeDialogs;
        case 2:
            return &DoneDialogs;
        default:
            return nullptr;
    }
}

void CQuest::Reset() {
    IsGoalDone = 0;
    GoalHoldTime = 0.0f;
    IsActive = 0;
    AcceptTimeLeft = 0.0f;
    Progress = 0;
    IsOffered = 0;
    IsStarted = 0;
    IsFinished = 0;
    SavedValue1 = SavedValue2 = SavedValue3 = 0.0f;
    ElapsedTime = 0.0f;
    IconPulse = 0.0f;
    Fade = 0.0f;
    IconPhase = 0.0f;
    StartedGlow = 0.0f;
    ReadyGlow = 0.0f;
    // The flag must be read before the next line clears it. A generated quest ends with IsRemoved
    // 1 and IsGenerated 0, any other with both 0.
    IsRemoved = IsGenerated;
    IsGenerated = 0;
    OfferDelayLeft = OfferDelay;
    IconX = IconTargetX = 0.0f;
    // Position and target are set alike, so the icon has no distance to travel. On a screen 1536
    // high, -100 becomes -200.
    IconY = IconTargetY = kQuestIconHiddenY * static_cast<float>(ScreenScaleHeight()) / 768.0f;
    for (TArray<CQuestDialogDesc*>* pages : {&StartDialogs, &EndTimeDialogs, &DoneDialogs})
        for (int32_t k = 0; k < pages->count; ++k)
            if ((*pages)[k]) (*pages)[k]->Rewind();
}

// The destructor calls this too, possibly after an earlier explicit call, so each list is emptied
// and Condition nulled once its objects are deleted. With no condition left, CheckCondition
// returns true.
void CQuest::Clear() {
    FollowUpIds.Clear();
    QuestDeletePages(StartDialogs);
    QuestDeletePages(DoneDialogs);
    QuestDeletePages(EndTimeDialogs);
    delete Condition;
    Condition = nullptr;
    QuestDeleteResources(RequiredResources);
    QuestDeleteResources(BuyOutCost);
    QuestDeleteResources(Rewards);
    QuestDeleteResources(TimeOutResources);
    ExtraKey.clear();
    StartTipName.clear();
    DoneTipName.clear();
    EndTimeTipName.clear();
    RewardObjectName.clear();
    RewardObjectPicture.clear();
    TextKey.clear();
    RewardObjectPictureId = -1;
    TextId = -1;
    TextLines.Free();
    TextLinesWide.Free();
}

void CQuest::InitTexts() {
    for (TArray<CQuestDialogDesc*>* pages : {&StartDialogs, &EndTimeDialogs, &DoneDialogs})
        for (int32_t k = 0; k < pages->count; ++k)
            if ((*pages)[k]) (*pages)[k]->InitTexts();
    // Both ids are dropped before the scene is checked, so without a scene they stay at -1 and no
    // id from an earlier call survives.
    RewardObjectPictureId = -1;
    TextId = -1;
    if (!g_pScene) return;
    if (!RewardObjectPicture.empty())
        RewardObjectPictureId = g_pScene->FindOrAddTexture(RewardObjectPicture.c_str(), 1);
    if (!TextKey.empty()) TextId = g_pScene->FindText(TextKey.c_str(), "QuestText", 1);
    const char16_t* text = TextId >= 0 ? g_pScene->GetText(TextId) : nullptr;
    if (!text) return;
    const int32_t kx = ScreenScaleWidth() / 1024, ky = ScreenScaleHeight() / 768;
    const int32_t font = g_pMap ? WorldFonts().DiaryFont : -1;
    TextLines.Free();
    TextScale = 1.0f;
    g_pScene->LayoutTextBox(text, &TextLines, &TextScale, font, static_cast<float>(kQuestTextBandWidth * kx),
                            static_cast<float>(kQuestTextBandHeight * ky), 1.0f);
    TextLinesWide.Free();
    TextScaleWide = 1.0f;
    g_pScene->LayoutTextBox(text, &TextLinesWide, &TextScaleWide, font, static_cast<float>(kQuestTextWideBoxWidth * kx),
                            static_cast<float>(kQuestTextWideBoxHeight * ky), 1.0f);
}

CQuest* CQuest::Clone(int32_t newId) {
    // A new quest's id is drawn whether or not the copy keeps it.
    const int32_t drawnId = NextQuestId++;
    // The copy starts with this quest's Id, and newId serves only as a switch; its value is never
    // assigned. With Id 7 and NextQuestId 20, Clone(0) returns a quest with id 7 and Clone(5) one
    // with id 20; the counter stands at 21 after either.
    auto* q = new CQuest(*this);
    if (newId != 0) q->Id = drawnId;
    // The copy waits its whole offer delay, and its icon's animation starts afresh.
    q->OfferDelayLeft = OfferDelay;
    q->IconPulse = q->IconPhase = q->StartedGlow = q->ReadyGlow = 0.0f;
    return q;
}

bool CQuest::CheckCondition() { return !Condition || Condition->Evaluate(); }

float CQuest::GetDialogDuration(int32_t list) {
    const TArray<CQuestDialogDesc*>* pages = DialogList(list);
    float total = 0.0f;
    if (!pages) return total;
    for (int32_t k = 0; k < pages->count; ++k)
        if ((*pages)[k]) total += (*pages)[k]->GetDuration();
    return total;
}

// Walks the list, taking each finished page's duration off *t. With pages of 5 s and 4 s, t = 6
// gives the second page with *t = 1 and *end = 9. A page ends exactly at its duration, so t = 5
// already gives the second page at 0, and t = 9 gives null with *end = 9. Null entries take no
// time.
CQuestDialogDesc* CQuest::DialogPageAt(int32_t list, float* t, float* end) {
    const TArray<CQuestDialogDesc*>* pages = DialogList(list);
    float total = 0.0f;
    CQuestDialogDesc* shown = nullptr;
    for (int32_t k = 0; pages && k < pages->count && !shown; ++k) {
        CQuestDialogDesc* page = (*pages)[k];
        if (!page) continue;
        const float d = page->GetDuration();
        total += d;
        if (d <= *t)
            *t -= d;
        else
            shown = page;
    }
    if (end) *end = total;
    return shown;
}

// The parameter t is this method's own copy; DialogPageAt reduces it to the time into the page,
// which is what the page's Update expects.
void CQuest::UpdateDialog(int32_t list, float dt, float t) {
    if (CQuestDialogDesc* page = DialogPageAt(list, &t, nullptr)) page->Update(dt, t);
}

void CQuest::DrawDialog(int32_t list, float t, float alpha) {
    if (CQuestDialogDesc* page = DialogPageAt(list, &t, nullptr)) page->Draw(alpha);
}

float CQuest::GetDialogPageEnd(int32_t list, float t) {
    float left = t, end = 0.0f;
    const CQuestDialogDesc* page = DialogPageAt(list, &left, &end);
    // Uses the opacity left by the page's last update, so a page still fading in or already fading
    // out returns t unchanged and is not skipped.
    return !page || page->Alpha >= 1.0f ? end : t;
}
