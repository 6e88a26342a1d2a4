#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/windows/menu.h"

class CBuildingDesc;
class CMap;

// The building shop (type 1): a full-screen window listing the building kinds of one of five
// category tabs, four cards per page, with what each costs and needs. A press on an affordable
// card closes the shop and leaves the world placing that kind; a press on one that cannot be
// bought says with a rising text what is missing. The world remembers the tab and page, so the
// shop reopens where it was left.
class CBuildMenu : public CMenu {
public:
    static constexpr int32_t kSlotCount = 50;
    static constexpr int32_t kCardsPerPage = 4;
    static constexpr int32_t kTabCount = 5;
    // Control indexes.
    static constexpr int32_t kBigClose = 0, kPrevPage = 1, kNextPage = 2, kFirstBuy = 3, kSmallClose = 7, kFirstTab = 8;

    // The hover animation of one card: appear rises first, then the highlight that shows the
    // card's information panel.
    struct CardFade {
        float appear = 0.0f;
        float highlight = 0.0f;
    };

    // Why a kind cannot be bought, in the order a refused card and its hint tell it.
    enum Refusal : int32_t {
        kNoRefusal = 0,
        kNoCityHall,
        kNoBuilderHouse,
        kNoScience,
        kLowPopulation,
        kNoUnitCapacity,
        kNoBuilders,
        kShortfall,
    };

    CBuildMenu();
    ~CBuildMenu() override;

    // --- Window (build_menu.cpp) ---
    void CreateControls() override;
    int32_t Update(float dt) override;
    int32_t OnRelease(int32_t code, int32_t position) override;
    int32_t OnPress(int32_t code, int32_t position) override;
    int32_t OnMouseMove(int32_t code, int32_t position) override;
    // Recomputes the tabs, the arrows and the buy buttons from the world, which remembers the tab
    // and page.
    void Refresh();
    // The last page of the current tab, 0 for an empty one.
    int32_t LastPage() const;
    // The kind listed in a card slot of the current page, or -1.
    int32_t KindInSlot(int32_t slot) const;
    // A new tab's list; the hover flags and animations start again.
    void SetKinds(int32_t newTab);
    // Whether a buy button is enabled: the town, the science, the population, the cost and the
    // villager capacity all allow the kind.
    static bool CanBuy(CMap& map, int32_t kind);
    // The first requirement the kind fails, as a refused card tells it.
    static int32_t FindRefusal(CMap& map, int32_t kind);
    // The finished city halls and builder houses the world counts.
    static int32_t CountFinished(CMap& map, int32_t typeCode);
    // Red: the town lacks the city hall or the builder house this kind needs.
    static bool IsRed(CMap& map, const CBuildingDesc& desc);
    // Locked: a science not researched, or a population not reached.
    static bool IsLocked(CMap& map, const CBuildingDesc& desc);
    // Workers beyond the villager capacity.
    static bool LacksUnitCapacity(CMap& map, const CBuildingDesc& desc);

    // --- Drawing (build_menu_draw.cpp, build_menu_info_panel.cpp) ---
    int32_t Draw() override;
    // The top-left corner of a card slot's frame on the screen.
    static int32_t CardLeft(int32_t slot);
    static int32_t CardTop();

    int32_t texts[kSlotCount];
    int32_t pictures[kSlotCount];
    int32_t tab = 0;
    int32_t page = 0;
    int32_t menuFont = -1;
    int32_t shopFont = -1;
    TArray<int32_t> kinds;
    TArray<int32_t> cardHover;
    TArray<CardFade> cardFade;

private:
    void AddControls();
    void DrawStockPanel(float a);
    void DrawCard(int32_t slot, float a);
    void DrawCostGrid(int32_t slot, int32_t kind, bool locked, float a);
    void DrawTabIcons(float a);
    void DrawInfoPanel(int32_t slot, float a);
};

// The shop's button callbacks; each finds the shop with the scene and does nothing without one.
// 1.
int32_t OnBuildMenuClose(CControl* control);
int32_t ShopPrevPage(CControl* control);
int32_t ShopNextPage(CControl* control);
int32_t ShopSelectTab(CControl* control);
int32_t OnBuildMenuCardPressed(CControl* control);
int32_t OnBuildMenuCardRefused(CControl* control);
// The hint of a buy button: what stands in the way, or the cost panel.
int32_t DrawBuildMenuCardHint(CControl* control, float alpha);
