// The quest announcement and status window's button actions and hint drawers. Each finds its
// window by type and the quest by the window's id, and does nothing without either.
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu_parts.h"
#include "interaction/hint_boxes.h"
#include "menus/ingame/quest_start_menu.h"
#include "world/map_access.h"
#include "world/map_records.h"
#include "world/records/quest.h"

namespace {
// The cast turns a missing menu, or a menu of another class under the same type number, into null,
// so callers need one test.
CQuestStartMenu* QuestStartWindow(int32_t type) {
    return dynamic_cast<CQuestStartMenu*>(g_pScene ? g_pScene->FindMenu(type) : nullptr);
}

// The status window and its quest, or null for both.
CQuestStartMenu* QuestStatusWindow(CQuest** quest) {
    CQuestStartMenu* window = QuestStartWindow(MENU_TYPE_QUEST_STATUS);
    *quest = window ? window->Quest() : nullptr;
    // A window whose quest can no longer be found counts as absent, so callers test the returned
    // window alone and may then use the quest freely.
    return *quest ? window : nullptr;
}

// A hint panel under (or above) the control with a list of the quest and a text entry.
int32_t QuestDrawHint(CControl* control, float alpha, bool confirm, bool required) {
    if (!control || !g_pMap || !g_pScene) return 1;
    CQuest* quest = nullptr;
    if (!QuestStatusWindow(&quest)) return 1;
    // The three fades multiply, so any one of them at zero hides the hint. The negated test below
    // also stops a NaN.
    const float a = control->alpha * alpha * control->hintAlpha;
    if (!(a > 0.0f)) return 1;
    // The choice is made anew at each drawing with the test OnQuestStartConfirm uses, so the hint
    // lists what a press would take at that moment. Change both together.
    if (confirm) required = quest->CheckResources();
    const TArray<CResource*>* list = required ? &quest->RequiredResources : &quest->BuyOutCost;
    const char16_t* text = g_pScene->GetText(WorldRecords().GetInterfaceSprite(
        required ? InterfaceEntry::QuestDoneButtonHint : InterfaceEntry::QuestSkipButtonHint));
    DrawHintBox(WorldFonts(), WorldHintPictures(), WorldEconomy(), a, control->x + control->width / 2,
                MenuHintAnchorY(*control), control->hintSide, list, text);
    return 1;
}
}  // namespace

int32_t OnQuestWindowClose(CControl*) {
    // The announcement is looked for first; if both windows exist, one call closes only that one.
    if (CQuestStartMenu* announce = QuestStartWindow(MENU_TYPE_QUEST_ANNOUNCE)) {
        announce->state = MENU_STATE_FADE_OUT;
        CQuest* quest = announce->Quest();
        // Without a start tip name or a tips object the window still fades out, because its state
        // is set before this test.
        if (quest && !quest->StartTipName.empty() && g_pTips) g_pTips->ShowTip(quest->StartTipName.c_str(), -1.0f);
    } else if (CQuestStartMenu* status = QuestStartWindow(MENU_TYPE_QUEST_STATUS)) {
        status->state = MENU_STATE_FADE_OUT;
    }
    return 1;
}

int32_t OnQuestStartAccept(CControl*) {
    CQuest* quest = nullptr;
    if (CQuestStartMenu* window = QuestStatusWindow(&quest)) {
        window->state = MENU_STATE_FADE_OUT;
        quest->Complete();
    }
    return 1;
}

int32_t OnQuestStartReward(CControl*) {
    CQuest* quest = nullptr;
    if (CQuestStartMenu* window = QuestStatusWindow(&quest)) {
        window->state = MENU_STATE_FADE_OUT;
        quest->PayReward();
    }
    return 1;
}

int32_t OnQuestStartConfirm(CControl*) {
    CQuest* quest = nullptr;
    if (CQuestStartMenu* window = QuestStatusWindow(&quest)) {
        // The stock is checked at the press itself: enough resources complete the quest, otherwise
        // the skip price is paid. Either way the window then fades out.
        if (quest->CheckResources())
            quest->Complete();
        else
            quest->PayReward();
        window->state = MENU_STATE_FADE_OUT;
    }
    return 1;
}

// The last two arguments are confirm and required: here the list is fixed to BuyOutCost, in the
// next drawer to RequiredResources, and the third lets the stock decide.
int32_t DrawQuestStartHint(CControl* control, float alpha) { return QuestDrawHint(control, alpha, false, false); }
int32_t DrawQuestAcceptHint(CControl* control, float alpha) { return QuestDrawHint(control, alpha, false, true); }
int32_t DrawQuestConfirmHint(CControl* control, float alpha) { return QuestDrawHint(control, alpha, true, false); }
