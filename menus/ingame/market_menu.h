#pragma once
#include <cstdint>

#include "game/windows/menu.h"

class CControl;

// The market (type 2): eleven resource kinds with their stock and the gold one batch of them
// fetches. A sell button sells one batch while the stock holds a whole one; the gold is paid at
// once and the window stays open.
class CShopMenu : public CMenu {
public:
    static constexpr int32_t kRowCount = 11;
    // Control indexes: the corner close button, then per row its plate and its sell button, then
    // the big close button.
    static constexpr int32_t kCornerClose = 0, kFirstRow = 1, kBigClose = kFirstRow + 2 * kRowCount;

    CShopMenu();
    ~CShopMenu() override;

    // --- Window (market_menu.cpp) ---
    void CreateControls() override;
    int32_t Update(float dt) override;
    int32_t OnRelease(int32_t code, int32_t position) override;
    int32_t OnPress(int32_t code, int32_t position) override;
    int32_t OnMouseMove(int32_t code, int32_t position) override;
    // The rows from the world's stocks, a plate and its button sharing their hover; with resend,
    // the pointer is tested again.
    void Refresh(int32_t resend);
    // The resource kind of a row: 0 to 6, then 9 to 12.
    static int32_t RowKind(int32_t row) { return row < 7 ? row : row + 2; }
    CControl* Plate(int32_t row) const;
    CControl* SellButton(int32_t row) const;

    // --- Drawing (market_menu_draw.cpp) ---
    int32_t Draw() override;
    // The kind of the last enabled, hovered plate or sell button, -1 for none.
    int32_t HighlightedKind() const;

    // Picture slots.
    enum Picture : int32_t { kSellButton, kSellButtonDisabled, kPlate, kPlateDisabled, kPictureCount };
    // Text slots.
    enum Text : int32_t { kCloseHint, kSellLabel, kHeader1, kHeader2, kTextCount };
    int32_t pictures[kPictureCount];
    int32_t texts[kTextCount];
    int32_t menuFont = -1, shopFont = -1, tipsBigFont = -1;

private:
    void AddControls();
    void DrawRow(int32_t row, int32_t highlighted, float a);
};

// The buttons' actions; each finds the open market and does nothing without one. 1.
int32_t MarketClose(CControl* control);
// Sells one batch of the button's kind.
int32_t MarketSellBatch(CControl* control);
// The hint of a sell button: the world's sell hint for its kind.
int32_t DrawMarketSellButtonHint(CControl* control, float alpha);
