#pragma once
#include <cstdint>

#include "game/scene/scene.h"
#include "game/ui_base_menu.h"

class CAchivmentDesc;

// The achievements screen ("MENU_ACHIV"): the world's achievements five rows at a time, each with
// its plaque, a point that fills once it is done, its name, description and, while it can be
// earned, its progress. `up`, `down` and a drag with the left button anywhere scroll the rows;
// `exit` fades the screen out. The number of achievements is read when the screen is made.
class UIMenuAchive : public UIBaseMenu {
public:
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kSliderTop = 192;
    static constexpr int32_t kSliderTrack = 323;    // from the top row's place to the last row's
    static constexpr int32_t kSliderDragLow = 500;  // the lowest place a drag puts the slider
    // A row's texts on its plaque (kPlaqueHeight high), each centred down on its line: the name,
    // up to two lines of the description at the text font's own size, then the progress.
    static constexpr int32_t kPlaqueHeight = 126;
    static constexpr int32_t kNameY = 36, kDescriptionY = 64, kStatusY = 108;
    static constexpr float kDescriptionScale = 1.0f;
    // Centred on the screen, the lines stay clear of the point picture at the plaque's right.
    static constexpr float kDescriptionWidth = 580.0f;
    // Dark brown descriptions on the light plaque, the progress in crimson.
    static constexpr uint32_t kDescriptionColour = 0x342311, kStatusColour = 0x880019;
    // The name's font is drawn light; tinted this deep brown it reads on the light plaque.
    static constexpr uint32_t kNameColour = 0x4A2A10;

    UIMenuAchive();
    ~UIMenuAchive() override = default;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // The slider's place for the first row shown; the top of the track while every row fits.
    int32_t SliderYForTop() const;
    // A description laid out into at most two lines of the plaque; returns their scale, and the
    // height of one line through *lineHeight.
    static float LayoutDescription(const char16_t* text, TextLines* lines, int32_t font, float* lineHeight);

    int32_t place = -1, placeGrey = -1, pointEmpty = -1, pointFull = -1, slider = -1;
    int32_t count = 0;  // the world's achievements when the screen was made
    int32_t top = 0;    // the first row shown
    int32_t state = 0;  // 0 fading in, 1 shown, 2 fading out
    float fade = 0.0f;
    float fadeInTime = 0.4f;
    float fadeOutTime = 0.6f;
    float timer = 0.0f;

private:
    void DrawRow(const CAchivmentDesc& achievement, int32_t y0, int32_t nameFont, int32_t textFont);
};

// How a row shows an achievement: done ones a full point and a gold name, ones that can be
// earned an empty point, a gold name and their progress, the others a grey plaque and a plain name.
struct AchiveRowLook {
    bool fullPoint;
    bool greyPlaque;
    bool showsStatus;
    int32_t nameStyle;
};
AchiveRowLook AchiveRowLookOf(const CAchivmentDesc& achievement);
