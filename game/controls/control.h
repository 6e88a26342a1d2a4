#pragma once
#include <cstdint>
#include <string>

// The one button and indicator class of the running game: the HUD and every in-game window are
// made of these. A control knows its rectangle in screen pixels, its pictures for four states (one
// picture, or a left, middle and right piece), its press and refusal sounds, a hint that fades in
// after a rest of the pointer, an optional fitted label and three callbacks its owner fills in.
// It acts when a button goes down over a solid pixel of its normal picture; the release is only
// tested, so that the owner can swallow it.
class CControl {
public:
    using PressCallback = int32_t (*)(CControl* control);
    using HintCallback = int32_t (*)(CControl* control, float alpha);
    // Kept for the callers that name the press callback's type.
    using Callback = PressCallback;

    // What a control takes from the world it is shown over: the font of its hints (read when a
    // control is made) and the frame drawn behind a hint. The world fills them in when it is made;
    // while it leaves them empty, hints have no font and no frame.
    struct WorldHooks {
        int32_t (*hintFont)() = nullptr;
        void (*drawHintFrame)(int32_t x, int32_t y, int32_t width, int32_t height, float alpha) = nullptr;
    };
    static WorldHooks& Hooks();

    // Sprite slots: state * 3 + piece.
    enum State : int32_t { kNormal = 0, kDisabled = 1, kHover = 2, kHighlighted = 3 };
    enum Piece : int32_t { kLeft = 0, kMiddle = 1, kRight = 2 };

    // The fonts of the world must be loaded first: the hint font and gap are taken here.
    CControl();

    // The release test at the scene's pointer: 1 on a solid pixel of an enabled control.
    virtual int32_t HitTest(int32_t code, int32_t position);
    // A button (1 left, 2 right, 4 middle) or a key offered by a window.
    virtual int32_t OnPress(int32_t code, int32_t position);
    // 1 while the pointer is on a solid pixel, enabled or not.
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    virtual ~CControl();
    virtual int32_t Draw(float a);
    virtual int32_t DrawHint(float a);
    // The hover timer and the hint fade, dt in seconds.
    virtual int32_t Update(float dt);

    // Loads every picture the control names (and its mask) ahead of its first draw.
    void PreloadSprites();
    int32_t InvokePress();
    int32_t SetTileMiddle(int32_t flag);
    // Copies of the names, an empty or null name for none.
    void SetPressSound(const char* name) { pressSound = name ? name : ""; }
    void SetRefusalSound(const char* name) { refusalSound = name ? name : ""; }
    int32_t& Sprite(int32_t state, int32_t piece) { return sprites[state * 3 + piece]; }

    std::string pressSound;
    std::string refusalSound;
    float glowFactor = 0.4f;
    int32_t tag = 0;
    int32_t hintSide = 1;  // 0 or more: the hint box opens below the control; negative: above it
    int32_t tileMiddle = 0;
    int32_t labelOffsetX = 0, labelOffsetY = 0;
    int32_t labelText = -1;
    int32_t labelAlignX = 0;  // 0 centre, positive right edge, negative left edge
    int32_t labelAlignY = 0;  // 0 middle, positive bottom edge, negative top edge
    int32_t labelFont = -1;
    int32_t x = 0, y = 0;
    int32_t width = 0;
    int32_t labelMaxWidth = 0;
    int32_t height = 0;
    int32_t labelMaxHeight = 0;
    float alpha = 1.0f;
    int32_t visible = 1;
    int32_t enabled = 1;
    int32_t threePart = 0;
    int32_t sprites[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t highlightAllowed = 0;
    uint8_t labelRed = 255, labelGreen = 255, labelBlue = 255;
    int32_t highlighted = 0;
    int32_t hovered = 0;
    int32_t hintGap = 0;
    int32_t hintText = -1;
    int32_t hintFont = -1;
    float hoverTime = 0.0f;
    float hintDelay = 0.3f;
    float hintAlpha = 0.0f;
    PressCallback onPress = nullptr;
    PressCallback onPressDisabled = nullptr;
    HintCallback onDrawHint = nullptr;

private:
    // The pixel test at the scene's pointer against the normal pictures; sets hovered.
    void TestPointer();
    // The centre the press sounds are panned by.
    void PlayAtCentre(const std::string& sound) const;
    // The sprite set drawn now: the first slot of its state.
    int32_t DrawnState() const;
    void DrawPictures(int32_t state, uint32_t word, uint32_t colour);
    void DrawLabel(float a);
};
