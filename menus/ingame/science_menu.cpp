// The science tree's window: its order of sciences, texts, pictures and buttons, the refresh from
// the world, the self-close while a research runs and the plate hover.
#include "menus/ingame/science_menu.h"

#include <algorithm>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu_parts.h"
#include "world/map_access.h"
#include "world/map_research.h"
#include "world/map_resources.h"
#include "world/map_tip_timers.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// The science that is never listed.
constexpr int32_t kScienceHiddenId = 26;
// Refresh looks for this window and does not test the pointer again while it is open.
constexpr int32_t kScienceDoneMenu = MENU_TYPE_SCIENCE_DONE;

// The entries must stand in the order of the Picture enum, since the constructor loads them by
// index. An entry left out at the end would still compile and leave a null file name.
constexpr const char* kSciencePictureFiles[CScienceMenu::kPictureCount] = {
    "data\\menu_science\\place_n.png",     "data\\menu_science\\place_izuchen.png",
    "data\\menu_science\\place_dis.png",   "data\\menu_science\\place_close.png",
    "data\\menu_science\\place_green.png", "data\\menu_science\\place_green_add.png",
    "data\\menu_science\\place_red.png",   "data\\menu_science\\place_red_add.png",
    "data\\menu_science\\stroke_blue.png", "data\\menu_science\\stroke_green.png",
    "data\\menu_science\\stroke_red.png",  "data\\menu_market\\button_n.png",
    "data\\menu_market\\button_n_dis.png", "data\\menu_shop\\Button_previos_n.png",
    "data\\menu_shop\\Button_next_n.png",
};

// Paired by index with the Text enum in the same way; insert a key at the same place in both.
constexpr const char* kScienceTextKeys[CScienceMenu::kTextCount] = {
    "SCIENCE_MENU_CLOSE_HINT",
    "SCIENCE_MENU_CLOSE_TITLE",
    "SCIENCE_INVENT_BUTTON_TEXT",
    "BUTTON_PREV_TEXT",
    "BUTTON_NEXT_TEXT",
    "SCIENCE_SCIENCE_TEXT_1",
    "SCIENCE_SCIENCE_TEXT_2",
    "SCIENCE_COST_TEXT",
    "SCIENCE_NEEDED_PROGRESS_TEXT_1",
    "SCIENCE_NEEDED_PROGRESS_TEXT_2",
    "SCIENCE_PARENT_TEXT",
    "SCIENCE_NEEDED_BUILDING_TEXT",
    "SCIENCE_CHILD_TEXT",
    "SCIENCE_BUILDING_TEXT",
    "SCIENCE_UPGRADE_TEXT",
    "SCIENCE_UPGRADE_2_TEXT",
    "SCIENCE_DECOR_TEXT",
};

}  // namespace

CScienceMenu::CScienceMenu() {
    modal = 1;
    type = MENU_TYPE_SCIENCE;
    dimmed = 0;
    opaque = 1;
    musicKind = 2;
    SetBackground(MenuTexture("data\\menu_science\\back.jpg"));
    titleText = MenuText("SCIENCE_MENU_TITLE");
    titleOffsetX = 0;
    titleOffsetY = 2;
    for (int32_t i = 0; i < kPictureCount; ++i) pictures[i] = MenuTexture(kSciencePictureFiles[i]);
    for (int32_t i = 0; i < kTextCount; ++i) texts[i] = MenuText(kScienceTextKeys[i]);
    if (g_pScene) {
        menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
        shopFont = g_pScene->FindFont("data\\font\\font_shop.png");
        tipsBigFont = g_pScene->FindFont("data\\hint\\font_tips_big.png");
        dairyFont = g_pScene->FindFont("data\\font\\font_dairy.png");
    }
    // One hover flag and one panel state per science id, not per slot or list position. Ids from 0
    // to 45 fit; TestPlates ignores a hit on an id outside the array.
    for (int32_t i = 0; i < kIdCount; ++i) {
        plateHover.Add(0);
        plateHint.Add(PlateHint{});
    }
    if (g_pMap) {
        // The order is built once, so cards keep their places while the window is open. It has to
        // exist before OpeningPage can search it. Without a map the list stays empty and the page
        // is 0.
        BuildOrder(WorldResearch(), &scienceOrder);
        currentPage = OpeningPage(WorldResearch(), scienceOrder);
    }
}

CScienceMenu::~CScienceMenu() {
    if (g_pScene) {
        g_pScene->UnloadTexture(background);
        for (int32_t i = 0; i < kPictureCount; ++i) g_pScene->UnloadTexture(pictures[i]);
        if (g_pMap)
            for (int32_t i = 0; i < WorldResearch().Sciences.count; ++i)
                if (const CScience* s = WorldResearch().Sciences[i]) g_pScene->UnloadTexture(s->IconId);
    }
    scienceOrder.Free();
    plateHover.Free();
    plateHint.Free();
}

void CScienceMenu::BuildOrder(MapResearch& research, TArray<int32_t>* order) {
    order->Clear();
    std::vector<const CScience*> listed;
    for (int32_t i = 0; i < research.Sciences.count; ++i) {
        const CScience* s = research.Sciences[i];
        if (s && s->Id != kScienceHiddenId) listed.push_back(s);
    }
    // The stable sort keeps equal costs in the world's order: ids 5, 6 and 7 costing 20, 10 and 20
    // come out as 6, 5, 7. A plain sort could swap 5 and 7.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const CScience* a, const CScience* b) { return a->PointsCost < b->PointsCost; });
    for (const CScience* s : listed) order->Add(s->Id);
}

int32_t CScienceMenu::OpeningPage(MapResearch& research, const TArray<int32_t>& order) {
    for (int32_t i = 0; i < order.count; ++i) {
        const CScience* s = research.FindScience(order[i]);
        // Stocks are not looked at here, so the page may open on a science that can't be paid for
        // yet. List position 11 gives page 11 / 8 = 1.
        if (s && !s->IsResearched() && s->CanResearch()) return i / kPerPage;
    }
    return 0;
}

// Only compares and takes nothing from the stocks. A stock exactly equal to the cost is enough.
// Refresh uses the result to enable the invent buttons.
bool CScienceMenu::CanInvent(CMap& map, const CScience& science) {
    return science.CanResearch() && GetResourceFree(map, kResourceScience) >= science.PointsCost &&
           GetResourceFree(map, kResourceGold) >= science.GoldCost;
}

// Null covers a missing map, a position outside the list and an id the world does not know.
// Callers rely on this for the empty slots of a page that is not full.
CScience* CScienceMenu::ScienceAt(int32_t position) const {
    if (!g_pMap || position < 0 || position >= scienceOrder.count) return nullptr;
    return WorldResearch().FindScience(scienceOrder[position]);
}

// Slots run in rows of four, 210 apart across and 165 apart down. Before scaling, slot 5 is column
// 1 of row 1, centred at 203 + 210 = 413 and 430 + 165 = 595.
float CScienceMenu::SlotCentreX(int32_t slot) const {
    return static_cast<float>(x) + ScaleX(static_cast<float>(203 + 210 * (slot % 4)));
}

float CScienceMenu::SlotCentreY(int32_t slot) const {
    return static_cast<float>(y) + ScaleY(static_cast<float>(430 + 165 * (slot / 4)));
}

// The order of the Add calls must match kCornerClose to kFirstInvent, because Refresh and
// defaultButton address the controls by those indexes.
void CScienceMenu::AddControls() {
    controls.Add(NewMenuCornerClose(texts[kCloseHint], OnScienceMenuClose));
    defaultButton = kCornerClose;
    controls.Add(NewMenuBigClose(texts[kCloseTitle], menuFont, OnScienceMenuClose));

    CControl* prev = NewMenuControl(0, 503, 76, 86, pictures[kPrevArrow]);
    prev->hintText = texts[kPrevHint];
    prev->SetPressSound("prev_btn_pressed");
    prev->onPress = ScienceMenuPrevPage;
    controls.Add(prev);
    CControl* next = NewMenuControl(948, 503, 76, 86, pictures[kNextArrow]);
    next->hintText = texts[kNextHint];
    next->SetPressSound("next_btn_pressed");
    next->onPress = ScienceMenuNextPage;
    controls.Add(next);

    for (int32_t i = 0; i < kPerPage; ++i) {
        // The button is given its slot, not a science. The same eight buttons therefore serve each
        // page, and ScienceInSlot adds the current page when the science is needed.
        CControl* invent = NewMenuSmallButton({149 + 210 * (i % 4), 491 + 165 * (i / 4), pictures[kInventButton],
                                               pictures[kInventButtonDisabled], texts[kInventLabel], shopFont,
                                               "default_btn_pressed_good", "default_btn_pressed_bad", i,
                                               ScienceMenuInvent, DrawSciencePageHint});
        // A disabled button still answers a press, by showing what is missing.
        invent->onPressDisabled = ScienceMenuShowMissing;
        controls.Add(invent);
    }
}

void CScienceMenu::CreateControls() {
    AddControls();
    // Needs the controls to exist already, and sets their visibility and enabled state before the
    // first Update.
    Refresh(1);
}

// Brings the buttons in line with the world and the current page. With resend set it calls
// OnMouseMove, which calls back with 0; that 0 is what ends the recursion.
void CScienceMenu::Refresh(int32_t resend) {
    for (int32_t i = 0; i < kPerPage; ++i) {
        CControl* invent = kFirstInvent + i < controls.count ? controls[kFirstInvent + i] : nullptr;
        if (!invent) continue;
        const CScience* s = ScienceInSlot(i);
        // An empty slot and a researched science both hide the button. A science that can't be
        // researched or paid for yet keeps a visible but disabled one.
        if (!s || s->IsResearched()) {
            invent->visible = 0;
            continue;
        }
        invent->visible = 1;
        // g_pMap can be dereferenced here because ScienceInSlot gives null without a map, and that
        // case has already been skipped.
        invent->enabled = CanInvent(*g_pMap, *s) ? 1 : 0;
    }
    const int32_t lastPage = scienceOrder.count / kPerPage;
    if (kPrevPage < controls.count && controls[kPrevPage]) controls[kPrevPage]->visible = currentPage > 0;
    if (kNextPage < controls.count && controls[kNextPage]) controls[kNextPage]->visible = currentPage < lastPage;
    // The plates under a resting pointer can change, for example when the page turns, so the hover
    // is worked out again without waiting for a real move.
    if (resend && g_pScene && !g_pScene->FindMenu(kScienceDoneMenu)) OnMouseMove(0, PointerPosition());
}

int32_t CScienceMenu::Update(float dt) {
    if (state == MENU_STATE_FADE_IN || state == MENU_STATE_OPEN) {
        // Repeated each frame, so the buttons follow changes in stocks and research made
        // elsewhere.
        Refresh(1);
        // Either research slot counting down is enough to close the window. This comes before the
        // tip check, so a window that is about to close does not use up the tip.
        if (g_pMap && (WorldResearch().ResearchTimer > 0.0f || WorldResearch().ResearchTimer2 > 0.0f))
            state = MENU_STATE_FADE_OUT;
    }
    if (state == MENU_STATE_OPEN && g_pMap && WorldTips().ScienceTipPending) {
        // Cleared before the tip is shown, so later frames do not ask for it again.
        WorldTips().ScienceTipPending = 0;
        if (g_pTips) g_pTips->ShowTip("SCIENCE_MENU_1", -1.0f);
    }
    // Goes over all ids, not just the current page, so the panel of a science that is no longer
    // hovered can still fade out.
    for (int32_t i = 0; i < plateHint.count; ++i) {
        PlateHint& h = plateHint[i];
        if (i < plateHover.count && plateHover[i]) {
            // The delay fills in 0.1 units of dt, and only then does the panel fade in, over about
            // 0.67. With dt = 0.05, the second hovered frame completes the delay and already
            // raises alpha to 0.075.
            h.delay += 10.0f * dt;
            if (h.delay >= 1.0f) {
                h.delay = 1.0f;
                h.alpha += 1.5f * dt;
                if (h.alpha > 1.0f) h.alpha = 1.0f;
            }
        } else {
            h.alpha -= 2.5f * dt;
            // The delay is kept until the panel is fully gone, so a pointer that returns during
            // the fade-out brings it back without waiting again.
            if (h.alpha <= 0.0f) h.delay = h.alpha = 0.0f;
        }
    }
    return CMenu::Update(dt);
}

void CScienceMenu::TestPlates() {
    // The normal plate's size and mask are used for all slots, whatever plate picture a science is
    // drawn with.
    C_Texture* entry = g_pScene ? g_pScene->GetTextureDesc(pictures[kPlate]) : nullptr;
    if (!entry || !entry->picture) return;
    const int32_t w = entry->picture->width, h = entry->picture->height;
    const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY;
    for (int32_t i = 0; i < kPerPage; ++i) {
        const CScience* s = ScienceInSlot(i);
        if (!s) continue;
        // The same centre as SlotCentreX, less half the plate, cut to whole pixels. A plate 160
        // wide in slot 0 starts at 203 - 80 = 123 with the window at 0 and no scaling.
        const auto left = static_cast<int32_t>(static_cast<float>(x) + ScaleX(static_cast<float>(203 + 210 * (i % 4))) -
                                               static_cast<float>(w / 2));
        const auto top = static_cast<int32_t>(static_cast<float>(y) + ScaleY(static_cast<float>(430 + 165 * (i / 4))) -
                                              static_cast<float>(h / 2));
        // The right and bottom edges are exclusive, which keeps the mask coordinates below within
        // 0 to w - 1 and 0 to h - 1.
        if (px < left || py < top || px >= left + w || py >= top + h) continue;
        // A miss on the mask moves on to the next slot, so the corners around a plate's shape do
        // not count as hovered.
        if (!entry->mask || !entry->mask->HitTest(px - left, py - top, 0)) continue;
        if (s->Id >= 0 && s->Id < plateHover.count) plateHover[s->Id] = 1;
        // The first plate hit ends the search, so one call sets at most one flag.
        return;
    }
}

int32_t CScienceMenu::OnPress(int32_t code, int32_t position) {
    for (int32_t i = 0; i < plateHover.count; ++i) plateHover[i] = 0;
    // The base class may run a button's action that turns the page, so the plates are tested
    // afterwards, against the page that is now shown.
    const int32_t result = CMenu::OnPress(code, position);
    TestPlates();
    Refresh(1);
    return result;
}

int32_t CScienceMenu::OnMouseMove(int32_t code, int32_t position) {
    for (int32_t i = 0; i < plateHover.count; ++i) plateHover[i] = 0;
    const int32_t result = CMenu::OnMouseMove(code, position);
    TestPlates();
    // Must pass 0: Refresh(1) would call this method again without end.
    Refresh(0);
    return result;
}

int32_t CScienceMenu::OnRelease(int32_t code, int32_t position) {
    const int32_t result = CMenu::OnRelease(code, position);
    // Runs after the base class, so the buttons and the hover reflect whatever the release has
    // changed.
    Refresh(1);
    return result;
}
