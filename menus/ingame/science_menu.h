#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/windows/menu.h"

class CControl;
class CMap;
class CScience;
struct MapResearch;

// The science tree (type 3): every science of the world, eight to a page, researched ones first,
// then those that can be researched now, then the rest, each group by science-point cost. A
// science whose requirements are met and whose costs the free stocks cover is invented at once:
// the costs are paid, the first research slot starts counting and the window closes. While a
// research slot counts down, the window closes itself.
class CScienceMenu : public CMenu {
public:
    static constexpr int32_t kPerPage = 8;
    // Science ids the hover arrays cover.
    static constexpr int32_t kIdCount = 46;
    // The hover panel's entries under each heading: each line as high as the headings' and, on
    // the panel's parchment, a dark green for what is there already, a red for what is missing
    // and a dark brown for the rest (0xRRGGBB).
    static constexpr int32_t kPanelEntryLine = 19;
    static constexpr uint32_t kPanelEntryDone = 0x1E6E14, kPanelEntryMissing = 0xB42414, kPanelEntryPlain = 0x332414;
    // Control indexes.
    static constexpr int32_t kCornerClose = 0, kBigClose = 1, kPrevPage = 2, kNextPage = 3, kFirstInvent = 4;

    // The delay and fade of a science's hover panel.
    struct PlateHint {
        float delay = 0.0f;
        float alpha = 0.0f;
    };

    CScienceMenu();
    ~CScienceMenu() override;

    // --- Window (science_menu.cpp) ---
    void CreateControls() override;
    int32_t Update(float dt) override;
    int32_t OnRelease(int32_t code, int32_t position) override;
    int32_t OnPress(int32_t code, int32_t position) override;
    int32_t OnMouseMove(int32_t code, int32_t position) override;
    // The invent buttons and page arrows from the world; with resend, the pointer is tested again
    // unless the science researched window is open.
    void Refresh(int32_t resend);
    // The science at a list position, or null.
    CScience* ScienceAt(int32_t position) const;
    // The science of a slot of the current page, or null.
    CScience* ScienceInSlot(int32_t slot) const { return ScienceAt(kPerPage * currentPage + slot); }
    // The science ids in display order: by science-point cost, equal costs in the world's order.
    // What is researched or researchable does not move a card, so the tree keeps its places from
    // one research to the next. Id 26 is never listed.
    static void BuildOrder(MapResearch& research, TArray<int32_t>* order);
    // The page of the first science that can be researched now, 0 without one.
    static int32_t OpeningPage(MapResearch& research, const TArray<int32_t>& order);
    // Whether the free stocks pay the science now.
    static bool CanInvent(CMap& map, const CScience& science);
    // The centre of a slot on the screen.
    float SlotCentreX(int32_t slot) const;
    float SlotCentreY(int32_t slot) const;

    // --- Drawing (science_menu_draw.cpp, science_menu_panel.cpp) ---
    int32_t Draw() override;
    // The lowest science id under the pointer, -1 for none.
    int32_t HoveredId() const;
    // The screen area a hover panel stays in: the window's picture inside its frame.
    struct PanelArea {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    PanelArea HoverPanelArea() const;
    // Where a hover panel of a size goes for a slot centred at (cx, cy): above the plate when it
    // fits, else below, else beside it (left when there is room), kept inside the area (its left
    // and top edges first when it is larger).
    static void PlacePanel(float cx, float cy, int32_t width, int32_t height, const PanelArea& area, int32_t* left,
                           int32_t* top);

    int32_t currentPage = 0;
    TArray<int32_t> scienceOrder;
    TArray<int32_t> plateHover;
    TArray<PlateHint> plateHint;
    int32_t menuFont = -1, shopFont = -1, tipsBigFont = -1, dairyFont = -1;

    // Picture slots.
    enum Picture : int32_t {
        kPlate,
        kPlateResearched,
        kPlateDisabled,
        kPlateClosed,
        kPlateGreen,
        kPlateGreenAdd,
        kPlateRed,
        kPlateRedAdd,
        kStrokeBlue,
        kStrokeGreen,
        kStrokeRed,
        kInventButton,
        kInventButtonDisabled,
        kPrevArrow,
        kNextArrow,
        kPictureCount
    };
    // Text slots.
    enum Text : int32_t {
        kCloseHint,
        kCloseTitle,
        kInventLabel,
        kPrevHint,
        kNextHint,
        kHeader1,
        kHeader2,
        kCostText,
        kPopulation1,
        kPopulation2,
        kParentText,
        kNeededBuildingText,
        kChildText,
        kBuildingText,
        kUpgradeText,
        kUpgrade2Text,
        kDecorText,
        kTextCount
    };
    int32_t pictures[kPictureCount];
    int32_t texts[kTextCount];

private:
    void AddControls();
    // Sets the hover flag of the science whose plate lies under the pointer.
    void TestPlates();
    void DrawRelationFrames(int32_t hovered);
    void DrawPlate(int32_t slot, const CScience& science, int32_t hovered, float a);
    void DrawCosts(int32_t slot, const CScience& science, float a);
    void DrawHoverPanel(int32_t slot, const CScience& science, float intensity);
};

// The buttons' actions; each finds the open science tree and does nothing without one. 1.
int32_t OnScienceMenuClose(CControl* control);
int32_t ScienceMenuPrevPage(CControl* control);
int32_t ScienceMenuNextPage(CControl* control);
// Pays and starts the research of the science of the button's slot.
int32_t ScienceMenuInvent(CControl* control);
// A disabled invent button: the science points and gold still missing rise from the pointer.
int32_t ScienceMenuShowMissing(CControl* control);
// The hint of an invent button: the world's science hint for the slot's science.
int32_t DrawSciencePageHint(CControl* control, float alpha);
