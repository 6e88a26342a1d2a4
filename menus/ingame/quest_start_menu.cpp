// The quest announcement and status window: construction, the buttons, the fade with the dialog
// phase and the start of the announced quest.
#include "menus/ingame/quest_start_menu.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "game/controls/control.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_window.h"
#include "world/map_access.h"
#include "world/map_records.h"
#include "world/paths/pass_grids.h"
#include "world/records/quest.h"

namespace {
// The quests whose start opens new ground: the paths are rebuilt.
constexpr int32_t kQuestStartPathQuests[2] = {104, 108};
// The number stored under the entry is used here as a text id; without a map it is -1.
int32_t QuestStartEntryText(InterfaceEntry entry) { return g_pMap ? WorldRecords().GetInterfaceSprite(entry) : -1; }

int32_t QuestStartTexture(const char* file) { return g_pScene ? g_pScene->FindOrAddTexture(file, 1) : -1; }
}  // namespace

CQuestStartMenu::CQuestStartMenu(CQuest* quest, int32_t windowMode) {
    // Comes first, since the time text, the dialog phase and the window type below all depend on
    // it. Mode 0 is the announcement, every other value the status window.
    mode = windowMode;
    if (quest) {
        if (!quest->RewardObjectName.empty() && g_pMap)
            WorldRecords().GetOrAddObject(quest->RewardObjectName.c_str(), quest->RewardObjectPicture.c_str());
        timeText = QuestStartEntryText(mode == 0 ? InterfaceEntry::QuestAnnounceTimeText
                                                 : InterfaceEntry::QuestStatusTimeText);
        const int32_t number = quest->GiverKind;
        // The title is laid out here only for a quest whose TextId is negative.
        if (quest->TextId < 0)
            LayOutTitle(QuestTextKey("QUEST_START_MENU_TITLE_%02i", number).c_str(), "QuestStartMenu",
                        kQuestTextBandWidth, kQuestTextBandHeight);
        SetQuestName(number);
        const InterfaceEntry portrait = QuestPortraitEntry(number, false);
        if (portrait == InterfaceEntry::None)
            filesLog("quest %d: no portrait for the text number %d", quest->Id, number);
        portraitPicture = g_pMap && portrait != InterfaceEntry::None ? WorldRecords().GetInterfaceSprite(portrait) : -1;
        questId = quest->Id;
        const int32_t goal = quest->GoalKind;
        // Only an announcement plays the dialog, either for OfferMode 0 or for one of the four
        // listed goal kinds, whatever their offer mode.
        if (mode == 0 && (quest->OfferMode == 0 || goal == 11 || goal == 12 || goal == 16 || goal == 17)) {
            dialogPhase = 1;
            modal = 0;  // the world runs while the dialog plays
        }
    } else {
        state = MENU_STATE_FADE_OUT;
    }
    type = mode == 0 ? MENU_TYPE_QUEST_ANNOUNCE : MENU_TYPE_QUEST_STATUS;
    if (g_pScene) {
        closeCaption = g_pScene->FindText("QUEST_START_MENU_CLOSE_TITLE", "QuestStartMenu", 1);
        awardTitle = g_pScene->FindText("QUEST_START_MENU_AWARD_TITLE", "QuestStartMenu", 1);
    }
    underlayPicture = QuestStartTexture("data\\quest\\interface\\podlojka.png");
    twoButtonLayout = 0;
}

CQuestStartMenu::~CQuestStartMenu() {
    if (g_pScene && underlayPicture >= 0) g_pScene->UnloadTexture(underlayPicture);
}

// Gives the width in pixels the caption takes once it is shrunk to the button, or 0 without a
// text. With a line height of 64 against 48 the scale is 0.75. A width of 700 would still take
// 525, so for a limit of 350 the scale drops to 0.5 and the result is 350.
int32_t CQuestStartMenu::FitCaption(int32_t text, int32_t limit) const {
    const char16_t* caption = g_pScene ? g_pScene->GetText(text) : nullptr;
    if (!caption) return 0;
    float s = 1.0f;
    const float lineHeight = g_pScene->GetFontHeight(nameFont);
    const float width = g_pScene->GetTextWidth(nameFont, caption);
    if (lineHeight * s > static_cast<float>(ScaleYInt(48))) s = static_cast<float>(ScaleYInt(48)) / lineHeight;
    if (width * s > static_cast<float>(limit)) s = static_cast<float>(limit) / width;
    return static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(width)) * s);
}

CControl* CQuestStartMenu::NewBigButton(int32_t caption, int32_t w) {
    // Centres a button of width w plus 97 on the column at 307: unscaled, a w of 203 makes it 300
    // wide and puts its left edge at 157.
    return NewMenuBigButton(caption, nameFont, w, x + ScaleXInt(307) - (w + ScaleXInt(97)) / 2, y + ScaleYInt(452),
                            OnQuestWindowClose);
}

// Builds the control without a press handler and without adding it to the window; AddButtons does
// both.
CControl* CQuestStartMenu::NewSmallButton(int32_t caption, int32_t w, int32_t top) {
    static const char* const kStates[4] = {"n", "dis", "a", "p"};
    static const char* const kPieces[3] = {"left", "middle", "right"};
    auto* c = new CControl();
    c->threePart = 1;
    for (int32_t state = 0; state < 4; ++state)
        for (int32_t piece = 0; piece < 3; ++piece) {
            // Twelve pictures, one for each pair of state and piece, with names such as
            // button_small_left_n.png.
            const std::string file =
                std::string("data\\quest\\interface\\button_small_") + kPieces[piece] + "_" + kStates[state] + ".png";
            c->Sprite(state, piece) = QuestStartTexture(file.c_str());
        }
    // The label width plus 62 for the ends. The left edge below is worked out from this total, so
    // the width has to be set first.
    c->width = w + ScaleXInt(62);
    c->height = ScaleYInt(48);
    c->labelMaxWidth = w;
    c->labelMaxHeight = ScaleYInt(28);
    c->labelOffsetY = -static_cast<int32_t>(ScaleY(1.8f));
    c->x = x + ScaleXInt(307) - c->width / 2;
    c->y = y + ScaleYInt(top);
    c->labelText = caption;
    c->labelFont = nameFont;
    return c;
}

void CQuestStartMenu::AddButtons() {
    // Measured once from the close caption and shared by all the buttons made here, so the two
    // small ones come out equally wide.
    const int32_t w = FitCaption(closeCaption, ScaleXInt(350));
    if (mode == 0) {
        controls.Add(NewBigButton(closeCaption, w));
        return;
    }
    CQuest* quest = Quest();
    // A status window whose quest cannot be found gets no buttons at all.
    if (!quest) return;
    const int32_t closeText = QuestStartEntryText(InterfaceEntry::QuestCloseButton);
    const bool resources = quest->GoalKind == 0 || quest->GoalKind == 14 || quest->GoalKind == 15;
    const bool skip = quest->BuyOutCost.count > 0;
    // With nothing to hand over and no way to buy out, closing is the only action, so one big
    // button is enough.
    if (!skip && !resources) {
        controls.Add(NewBigButton(closeText, w));
        return;
    }
    // Placed under the action button: that one starts at 452 and is 48 high, which leaves 4 units
    // before 504.
    CControl* close = NewSmallButton(closeText, w, 504);
    close->SetPressSound("close_btn_pressed");
    close->onPress = OnQuestWindowClose;
    // Added before the action button, so index 0, which CreateControls makes the default, is the
    // one that closes and spends nothing.
    controls.Add(close);
    const bool stock = quest->CheckResources();
    InterfaceEntry caption = InterfaceEntry::QuestSkipButton;
    CControl* action = nullptr;
    bool active = false;
    // Without a buy-out cost the goal must be one of the resource kinds, as the plain case has
    // returned above. The button then hands over the goods and is active only when they are in
    // stock.
    if (!skip) {
        caption = InterfaceEntry::QuestDoneButton;
        action = NewSmallButton(-1, w, 452);
        action->onPress = OnQuestStartAccept;
        action->onDrawHint = DrawQuestAcceptHint;
        active = stock;
    } else if (resources) {
        // Both ways are open here and the stock decides between them. With the goods at hand the
        // caption is the done one; without them it turns to skip, and the button is active only if
        // the buy-out can be paid.
        caption = stock ? InterfaceEntry::QuestDoneButton : InterfaceEntry::QuestSkipButton;
        action = NewSmallButton(-1, w, 452);
        action->onPress = OnQuestStartConfirm;
        action->onDrawHint = DrawQuestConfirmHint;
        active = stock || quest->CheckBuyOutCost();
    } else {
        action = NewSmallButton(-1, w, 452);
        action->onPress = OnQuestStartReward;
        action->onDrawHint = DrawQuestStartHint;
        active = quest->CheckBuyOutCost();
    }
    // Replaces the -1 given to NewSmallButton, since the caption is known only after the case has
    // been chosen.
    action->labelText = QuestStartEntryText(caption);
    action->SetPressSound("default_btn_pressed_good");
    action->SetRefusalSound("default_btn_pressed_bad");
    action->hintDelay = 0.1f;
    action->enabled = active ? 1 : 0;
    controls.Add(action);
    twoButtonLayout = 1;
}

void CQuestStartMenu::CreateControls() {
    AddButtons();
    defaultButton = 0;
}

int32_t CQuestStartMenu::Update(float dt) {
    drawAlpha = 0.0f;
    if (state == MENU_STATE_FADE_IN) {
        StepFadeIn(dt, mode == 0 ? "quest_open_new" : "quest_open");
    } else if (state == MENU_STATE_OPEN) {
        StepOpen(dt);
    } else if (state == MENU_STATE_FADE_OUT) {
        // Closing the status window changes nothing in the quest.
        if (mode == 0) {
            if (CQuest* quest = Quest()) {
                // The announced quest starts with the first frame of the fade-out.
                if (!quest->IsStarted &&
                    (quest->Id == kQuestStartPathQuests[0] || quest->Id == kQuestStartPathQuests[1]) && g_pMap)
                    WorldPassGrids().PassabilityDirty = 1;
                // These lines have to follow the test above. Once IsStarted is 1 the test fails,
                // so the paths are marked for rebuilding on the first frame of the fade-out only,
                // though this block runs on each of them.
                quest->IsOffered = 0;
                quest->Fade = 1.0f;
                quest->IsStarted = 1;
            }
        }
        StepFadeOut(dt);
    }
    previousState = state;
    // Runs after the state step, so the dialog moves on in whichever state the window is.
    if (dialogPhase) StepDialog(kStartDialog, dt);
    UpdateControlsAndEffects(dt);
    return 1;
}

int32_t CQuestStartMenu::OnPress(int32_t code, int32_t position) {
    if (dialogPhase) {
        // While the dialog plays, a press only moves it to the end of the current page and never
        // reaches the buttons.
        if (CQuest* quest = Quest()) dialogTime = quest->GetDialogPageEnd(kStartDialog, dialogTime);
        return 1;
    }
    return CMenu::OnPress(code, position);
}
