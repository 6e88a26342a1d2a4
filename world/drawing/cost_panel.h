#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
class CResource;

// The top of the build, placement and upgrade panels: a title (a key text, a blank and a name)
// over a row of the builders needed and the cost items with their icons. Lengths are in screen
// pixels.
struct CostPanel {
    const char16_t* key = nullptr;
    const char16_t* name = nullptr;
    float titleScale = 1.0f;   // the tips font held to the title line
    float amountScale = 1.0f;  // the shop font held to the amount font limit
    float keyEnd = 0.0f;       // where the blank starts, and where the name starts
    float blankEnd = 0.0f;
    int32_t titleWidth = 0;
    int32_t builders = 0;
    int32_t builderIcon = -1;   // the icon of the builder kind picked; -1 none
    bool builderShown = false;  // builders needed and a builder kind to show them with
    float iconScale = 1.0f;
    float iconWidth = 0.0f;  // scaled
    const TArray<CResource*>* cost = nullptr;
    float rowWidth = 0.0f;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
};

// Lays the panel out; a builder kind is picked with the world's generator when builders are
// needed (one draw per panel).
void MeasureCostPanel(CMap& map, CostPanel* panel, const char16_t* key, const char16_t* name, int32_t builders,
                      const TArray<CResource*>* cost);
// The frame over the box, the title and the row. Amounts are green where the stock covers them
// (builders: where enough villagers are idle), red where not, or all green when asked.
void DrawCostPanel(CMap& map, const CostPanel& panel, int32_t left, int32_t top, int32_t width, int32_t height,
                   float alpha, bool allGreen);
// White with alpha trunc(255 x alpha^2), the colour of the panels' texts.
uint32_t CostPanelTextColour(float alpha);
// The decimal digits of a number.
const char16_t* CostPanelDigits(int32_t n, char16_t (&buffer)[16]);
