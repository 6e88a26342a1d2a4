// The market's window: texts, pictures and rows of plates and sell buttons, the refresh from the
// stocks, the sale and the closing.
#include "menus/ingame/market_menu.h"

#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu_parts.h"
#include "interaction/market_science_hints.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_tip_timers.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
// In the order of the Picture enum, whose values index the loaded pictures; the text keys below
// follow the Text enum in the same way. Reordering one side alone would swap pictures or texts.
constexpr const char* kMarketPictureFiles[CShopMenu::kPictureCount] = {
    "data\\menu_market\\button_n.png", "data\\menu_market\\button_n_dis.png", "data\\menu_market\\place_main.png",
    "data\\menu_market\\place_main_dis.png"};
constexpr const char* kMarketTextKeys[CShopMenu::kTextCount] = {"MARKET_MENU_CLOSE_HINT", "MARKET_MENU_SELL_TITLE",
                                                                "MARKET_TRADER_TEXT_1", "MARKET_TRADER_TEXT_2"};

CShopMenu* OpenMarketMenu() {
    return g_pScene ? dynamic_cast<CShopMenu*>(g_pScene->FindMenu(MENU_TYPE_MARKET)) : nullptr;
}
}  // namespace

CShopMenu::CShopMenu() {
    musicKind = 2;
    modal = 1;
    type = MENU_TYPE_MARKET;
    dimmed = 0;
    opaque = 1;
    SetBackground(MenuTexture("data\\menu_market\\back.jpg"));
    titleOffsetX = 0;
    titleOffsetY = 2;
    titleText = MenuText("MARKET_MENU_TITLE");
    for (int32_t i = 0; i < kPictureCount; ++i) pictures[i] = MenuTexture(kMarketPictureFiles[i]);
    for (int32_t i = 0; i < kTextCount; ++i) texts[i] = MenuText(kMarketTextKeys[i]);
    if (g_pScene) {
        menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
        shopFont = g_pScene->FindFont("data\\font\\font_shop.png");
        tipsBigFont = g_pScene->FindFont("data\\hint\\font_tips_big.png");
    }
}

CShopMenu::~CShopMenu() {
    if (!g_pScene) return;
    g_pScene->UnloadTexture(background);
    for (int32_t i = 0; i < kPictureCount; ++i) g_pScene->UnloadTexture(pictures[i]);
}

// Row k has its plate at 1 + 2k and its sell button right after it, so row 3 uses controls 7 and
// 8. The result is null for a row outside 0 to 10 and before the controls exist, so callers must
// check it.
CControl* CShopMenu::Plate(int32_t row) const {
    const int32_t i = kFirstRow + 2 * row;
    return row >= 0 && row < kRowCount && i < controls.count ? controls[i] : nullptr;
}

CControl* CShopMenu::SellButton(int32_t row) const {
    const int32_t i = kFirstRow + 2 * row + 1;
    return row >= 0 && row < kRowCount && i < controls.count ? controls[i] : nullptr;
}

// The order of the Add calls is the index layout that kCornerClose, Plate, SellButton and
// kBigClose rely on: 0, then 1 to 22 for the rows, then 23.
void CShopMenu::AddControls() {
    controls.Add(NewMenuCornerClose(texts[kCloseHint], MarketClose));
    defaultButton = kCornerClose;
    for (int32_t k = 0; k < kRowCount; ++k) {
        // Six rows stand in the upper line and five in the lower. Row 8 has j = 2, so its left
        // edge is 215 + 240 = 455 before scaling, and its kind is 10.
        const int32_t j = k % 6, kind = RowKind(k);
        const bool upper = k < 6;
        CControl* plate = NewMenuControl(0, upper ? 376 : 538, 105, 119, pictures[kPlate]);
        plate->x = ScaleXInt((upper ? 165 : 215) + 120 * j) + 1;
        plate->Sprite(CControl::kDisabled, CControl::kLeft) = pictures[kPlateDisabled];
        plate->hintText = g_pMap ? WorldEconomy().GetResourceNameText(kind) : -1;
        plate->hintSide = -1;
        plate->hintGap = ScaleYInt(2);
        plate->tag = kind;
        plate->glowFactor = 0.15f;
        plate->hintDelay = 0.1f;
        controls.Add(plate);

        CControl* sell =
            NewMenuSmallButton({(upper ? 165 : 215) + 120 * j, upper ? 484 : 646, pictures[kSellButton],
                                pictures[kSellButtonDisabled], texts[kSellLabel], shopFont, "market_btn_pressed_good",
                                "market_btn_pressed_bad", kind, MarketSellBatch, DrawMarketSellButtonHint});
        controls.Add(sell);
    }
    controls.Add(NewMenuBigClose(texts[kCloseHint], menuFont, MarketClose));
}

void CShopMenu::CreateControls() {
    AddControls();
    Refresh(1);
}

// Both controls of a row are enabled together, when the stock holds at least one batch. With
// resend the call goes on through OnMouseMove, which calls back with 0; passing 1 there would
// recurse without end.
void CShopMenu::Refresh(int32_t resend) {
    for (int32_t k = 0; k < kRowCount; ++k) {
        CControl* plate = Plate(k);
        CControl* sell = SellButton(k);
        if (!plate || !sell) continue;
        const int32_t enabled =
            g_pMap && WorldEconomy().GetResourceStock(RowKind(k)) >= g_ruleConstants.MarketBatchSize ? 1 : 0;
        plate->enabled = sell->enabled = enabled;
        // Whichever of the two is hovered passes it to its partner, so plate and button react as
        // one.
        if (plate->hovered)
            sell->hovered = 1;
        else if (sell->hovered)
            plate->hovered = 1;
    }
    if (resend) OnMouseMove(0, PointerPosition());
}

int32_t CShopMenu::Update(float dt) {
    // The rows are read anew on each call until the fade-out begins, so a stock changed from
    // elsewhere shows without any input.
    if (state == MENU_STATE_FADE_IN || state == MENU_STATE_OPEN) Refresh(1);
    if (state == MENU_STATE_OPEN && g_pMap && WorldTips().MarketTipPending) {
        // Cleared before the tip is shown, so one request gives one tip; it is also spent when
        // g_pTips is null.
        WorldTips().MarketTipPending = 0;
        if (g_pTips) g_pTips->ShowTip("MARKET_MENU_1", -1.0f);
    }
    return CMenu::Update(dt);
}

int32_t CShopMenu::OnPress(int32_t code, int32_t position) {
    const int32_t result = CMenu::OnPress(code, position);
    // The base call may have run a sale or the closing through a button, so the rows are read
    // after it.
    Refresh(1);
    return result;
}

int32_t CShopMenu::OnMouseMove(int32_t code, int32_t position) {
    const int32_t result = CMenu::OnMouseMove(code, position);
    Refresh(0);
    return result;
}

int32_t CShopMenu::OnRelease(int32_t code, int32_t position) {
    const int32_t result = CMenu::OnRelease(code, position);
    Refresh(1);
    return result;
}

// Turns the state to fading out and does not delete the window, so the menu pointer stays valid
// for the Refresh that follows.
int32_t MarketClose(CControl*) {
    CShopMenu* menu = OpenMarketMenu();
    if (!menu) return 1;
    menu->state = MENU_STATE_FADE_OUT;
    menu->Refresh(1);
    return 1;
}

int32_t MarketSellBatch(CControl* control) {
    CShopMenu* menu = OpenMarketMenu();
    if (!menu) return 1;
    const int32_t batch = g_ruleConstants.MarketBatchSize;
    // The stock is tested again at the moment of the sale, because the button's enabled flag dates
    // from the last Refresh.
    if (control && g_pMap && WorldEconomy().GetResourceStock(control->tag) >= batch) {
        WorldEconomy().RemoveResource(control->tag, batch);
        // The price is for the whole batch and is not multiplied by its size: with a batch of 10
        // and a price of 3, ten units are removed and 3 gold added.
        WorldEconomy().AddResource(kResourceGold, WorldEconomy().GetResourcePrice(control->tag));
    }
    menu->Refresh(1);
    return 1;
}

int32_t DrawMarketSellButtonHint(CControl* control, float alpha) {
    if (!control || !g_pMap) return 1;
    // The three opacities multiply, so one of them at 0 suppresses the hint. The negated test also
    // turns away a NaN.
    const float h = control->alpha * alpha * control->hintAlpha;
    if (!(h > 0.0f)) return 1;
    DrawMarketSellHint(*g_pMap, h, control->x + control->width / 2, MenuHintAnchorY(*control), control->hintSide,
                       control->tag);
    return 1;
}
