#pragma once
#include <cstdint>

struct TextureRecord;

// The picture sets of the hint panels, hint buttons, tip frames, separators and the tip
// spotlight: scene texture indexes in fixed slots, -1 while not registered (its piece is then
// skipped). The nine pieces of a frame run left to right, top to bottom.
struct HintPictureSlots {
    static constexpr int32_t kButtonStyles = 2;
    static constexpr int32_t kTipFigures = 4;
    int32_t panel[9];
    int32_t button[kButtonStyles][9];
    int32_t tipFrame[9];
    int32_t separator[3];  // left end, stretched middle, right end
    int32_t dark;          // the darkening around a spotlight
    int32_t darkRound;     // the rounded edge of its opening
    int32_t darkTile;      // the straight edge between two rounded ones
    int32_t arrow;         // the animated pointing arrow
    int32_t tipFigures[kTipFigures];

    HintPictureSlots();
    // Registers the picture sets in their slots (a scene is needed; nothing without one).
    void Register();
    void DrawPanel(int32_t x, int32_t y, int32_t width, int32_t height, float alpha) const;
    // Style 0 brown, 1 grey; other styles draw nothing.
    void DrawButtonFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t style) const;
    // The fourth value is not read.
    void DrawSeparator(int32_t x, int32_t y, int32_t width, int32_t unused, float alpha) const;
};

// The picture revealed clockwise from twelve o'clock through the fraction progress of a turn.
void DrawSpriteClockWipe(uint32_t word, float x, float y, float width, float height, TextureRecord* picture,
                         uint32_t colour, int32_t timeMs, float progress);

// Tip boxes: the tip frame, grown upward for a figure drawn above it (figure -1: none).
void DrawTipFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t figure);
// Where the spotlight's arrows stand for a rectangle: each arrow's box on the screen and the way
// it points (dx, dy: one of them -1 or 1, the other 0), for an arrow picture of arrowW x arrowH
// pointing left. Fills `out` and returns how many arrows there are (0, 2 or 4): with the
// horizontal flag one right of the rectangle pointing left and one left of it pointing right, with
// the vertical flag one above pointing down and one below pointing up.
struct TipArrowPlace {
    int32_t x, y, width, height;
    int32_t dx, dy;
};
int32_t TipArrowPlaces(int32_t x, int32_t y, int32_t width, int32_t height, int32_t horizontalArrows,
                       int32_t verticalArrows, int32_t arrowW, int32_t arrowH, TipArrowPlace out[4]);
// Darkens the screen around the rectangle, edges its opening and points at it with arrows.
void DrawTipSpotlight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rectangle, int32_t horizontalArrows,
                      int32_t verticalArrows, float arrowTime, float alpha);
// Only the arrows that point at the rectangle.
void DrawTipArrows(int32_t x, int32_t y, int32_t width, int32_t height, int32_t horizontalArrows,
                   int32_t verticalArrows, float arrowTime, float alpha);
