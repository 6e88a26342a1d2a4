#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "settlement/units/hint_panel_style.h"

class CBuilding;
class CControl;
class CResource;
struct TextureRecord;

// The state of one drawing of a building's information panel: the fonts, the alphas, the
// content size and the place of the row being drawn.
struct BuildingHintPass {
    HintPanelFonts f;
    float sx = 1.0f, sy = 1.0f;
    int32_t costFont = -1;
    float costScale = 1.0f;
    float p = 0.0f, a = 0.0f;
    uint32_t textColour = 0;
    int32_t builderIcon = -1;  // the builders' small icon, -1 for none
    float builderIconW = 0.0f;
    int32_t wc = 0, hc = 0;                       // content measured
    int32_t x = 0, y = 0, width = 0, height = 0;  // the box
    float xc = 0.0f, row = 0.0f;                  // centre line and the next row's top
};

// The action button offered to a selected built building, with its cost.
struct BuildingHintOffer {
    int32_t index = -1;  // hint button of the action; -1 none
    bool fire = false;   // the fire alarm instead
    // Tearing down, asked for by a running quest, when no other action is offered: its price in
    // mana stands in the cost row.
    bool tearDown = false;
    int32_t tearDownMana = 0;
    bool enabled = false;
    bool neverRed = false;
    int32_t builders = 0;
    TArray<CResource*> cost;  // owned
    float costWidth = 0.0f;
    ~BuildingHintOffer();
};

// A data text with its first whole-number directive filled with n; the rest stays as written.
std::u16string BuildingHintFormat(const char16_t* format, int32_t n);
// The text of an entry of the world's id table; null for none.
const char16_t* BuildingHintEntryText(int32_t entry);
CControl* BuildingHintButton(int32_t index);
// Chooses and measures the button and cost row of a selected built building.
void BuildingHintChooseOffer(const CBuilding& building, BuildingHintPass& pass, BuildingHintOffer* offer);
// Draws the chosen button with its cost row, or the fire button; hides what is not offered.
void BuildingHintDrawOffer(const CBuilding& building, BuildingHintPass& pass, BuildingHintOffer& offer);
// What every action row of the panel shares: a number as the panel writes it, green or red (red
// when too little is at hand) at the panel's alpha; the separator with the action's button under it
// at xb (the row then below the button); one resource of the cost row, its icon on the row and its
// amount after it, giving the x after the amount. The icon's column with its gap, before the amount.
std::u16string BuildingHintNumber(int32_t n);
uint32_t BuildingHintNumberColour(bool red, float p);
void BuildingHintPlaceButton(BuildingHintPass& pass, CControl& button, int32_t xb, bool enabled);
float BuildingHintDrawAmount(const BuildingHintPass& pass, TextureRecord* icon, float x, int32_t amount, bool red);
float BuildingHintIconStep(const BuildingHintPass& pass);
// The tear-down offer's cost row measured, and its button and row drawn; the button is hidden
// when it is not offered.
void BuildingHintMeasureTearDown(BuildingHintPass& pass, BuildingHintOffer* offer);
void BuildingHintDrawTearDown(BuildingHintPass& pass, const BuildingHintOffer& offer, int32_t xb);
