#pragma once
#include <cstdint>

#include "engine/ui/ui_effect.h"

struct TextureRecord;
struct FontRecord;

// Window states: ignored (takes no input, cannot be focused), normal, active (focused), pressed.
namespace ui_state {
constexpr uint8_t kIgnore = 0, kNormal = 1, kActive = 2, kPress = 3;
}
// Window flag bits: hidden, the font style offset (two bits), selected in layout-edit mode.
namespace ui_flag {
constexpr uint8_t kHidden = 1, kStyleShift = 1, kStyleMask = 6, kSelected = 8;
}
// Key codes the windows act on (mouse buttons 1, 2 and 4 come as codes too).
namespace ui_key {
constexpr int32_t kLeftButton = 1, kBackspace = 8, kEnter = 13, kEscape = 27, kEnd = 35, kHome = 36, kLeft = 37,
                  kUp = 38, kRight = 39, kDown = 40, kDelete = 46, kF2 = 113;
constexpr int32_t kRightButton = 2, kMiddleButton = 4;
// A mouse button's code; its key message carries the packed position.
constexpr bool IsMouseButton(int32_t code) {
    return code == kLeftButton || code == kRightButton || code == kMiddleButton;
}
}  // namespace ui_key

// The base of every window, screen and control. Windows form a tree: a window owns its children
// (at most 127, in order of addition) and deletes them with itself. Input goes down the chain of
// focused children; a plain window updates and draws its children from the newest and stops at
// the first that reports it took the step. Positions are in the 1024 x 768 layout; a packed
// position is y << 16 | x with each half a signed 16-bit value.
class UIWnd {
public:
    static constexpr int32_t kMaxChildren = 127;

    UIWnd();
    virtual ~UIWnd();
    UIWnd(const UIWnd&) = delete;
    UIWnd& operator=(const UIWnd&) = delete;

    // Virtual operations, in the order every window class lays them out.
    virtual void Load(const char* iniPath, const char* section);
    virtual int32_t OnKeyDown(int32_t code, int32_t param);
    virtual int32_t OnKeyUp(int32_t code, int32_t param);
    virtual int32_t OnChar(int32_t code, int32_t param);
    virtual int32_t Move(int32_t dx, int32_t dy);
    virtual int32_t OnMouseMove(int32_t buttons, int32_t param);
    virtual int32_t OnMessage(int32_t a, int32_t b, int32_t c);
    // A child that was activated reports itself here; the base passes the report to the parent.
    virtual int32_t OnCommand(UIWnd* sender);
    virtual void Refresh();
    virtual int32_t Update(int32_t ms);
    virtual int32_t Draw();
    // Appends the child, focuses it and gives it this window's font; null (with a log line) when
    // the window already holds 127 children.
    virtual UIWnd* AddChild(UIWnd* child);
    // Removes and destroys a child; a window that is not a child is left alone.
    virtual void RemoveChild(UIWnd* child);
    virtual int32_t OnAction();
    virtual int32_t HitTest(int32_t px, int32_t py);
    virtual void SetValue(float value);
    virtual float GetValue();
    virtual void SetState(int32_t newState);
    virtual void Reserved(int32_t value);

    void Destroy();
    void SetColor(uint32_t argb);
    // The text is cut at 1023 units.
    void SetText(const char16_t* s);
    void SetTextA(const char* s);
    void SetTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The low bytes of the text, at most size - 1 and a terminator; the number of characters.
    int32_t GetTextA(char* buffer, int32_t size) const;
    void SetFocus(int32_t index, int32_t direction);
    void FocusChildUnderMouse(int32_t buttons, int32_t param);
    void PlayStateSound(int32_t oldState, int32_t newState);
    // The layout-edit keys of a window (the controls' key releases call it in edit mode).
    int32_t EditModeKey(int32_t code, int32_t param);

    // Building and searching the tree.
    UIWnd* FindChild(const char* childName) const;
    int32_t FindChildIndex(const char* childName) const;
    void SetName(const char* newName);
    UIWnd* AddChildFromIni(UIWnd* child, const char* iniFile, const char* section, int32_t newState,
                           int32_t styleOffset);
    void CreateChildFromIni(const char* iniFile, const char* section, int32_t newState, int32_t styleOffset);
    // Writes x, y, xs and ys back into the section the window was loaded from.
    void SaveLayout();

    // Restarts the effect at the current clock (a period <= 0 keeps the loaded one).
    void StartEffect(uint8_t effectType, int32_t effectPeriod);
    // The text in the window's font about the alignment point, lines split at "<>".
    void DrawText();

    int32_t ChildCount() const;
    UIWnd* Child(int32_t i) const { return (i >= 0 && i < kMaxChildren) ? children[i] : nullptr; }
    UIWnd* FocusedChild() const { return Child(focus); }
    bool IsHidden() const { return (flags & ui_flag::kHidden) != 0; }
    void SetHidden(bool hidden);
    int32_t StyleOffset() const { return (flags & ui_flag::kStyleMask) >> ui_flag::kStyleShift; }
    // The effect holds the window's input back: a still effect, or a finished shrinking one.
    bool InputBlocked() const { return effect && !effect->AcceptsInput(time); }
    // Applies the effect's transformation when it is due; true when one must be restored.
    bool BeginEffect() const;
    // The outline of the bounds switch (magenta, white when selected for editing).
    void DrawOutline(int32_t width, int32_t height) const;

    UIWnd* parent = nullptr;
    UIWnd* children[kMaxChildren + 1] = {};
    char16_t text[1024] = {};
    char name[24] = {};
    int8_t focus = -1;
    int16_t x = 0, y = 0;
    int16_t w = 0, h = 0;  // negative sizes mirror the drawings that use them
    uint8_t state = ui_state::kNormal;
    int8_t xalign = 0, yalign = 0;
    uint8_t flip = 0;                 // bit s mirrors state s's sprite horizontally, bit s + 4 vertically
    TextureRecord* sprites[12] = {};  // states 0-3, then left and right ends of each state
    FontRecord* font = nullptr;
    int32_t time = 0;
    char iniPath[256] = {};
    char sndNormalActive[16] = {};
    char sndActivePress[16] = {};
    uint8_t flags = 0;
    uint32_t color = 0xFFFFFFFF;
    UIEffect* effect = nullptr;
};

// The word controls draw sprites and texts with: the plain texture for white, tinted otherwise.
uint32_t UIStateWord(uint32_t color);
int32_t UIPackedX(int32_t param);
int32_t UIPackedY(int32_t param);

// The control classes by type name, compared without regard to case; names the engine has no
// class for go to the game's factory when one is set.
using UICreateCallback = UIWnd* (*)(const char* typeName);
UIWnd* UICreateByType(const char* typeName);
void UISetCreateCallback(UICreateCallback callback);

// Draws a picture at its own frame size.
void DrawTextureNatural(uint32_t word, int32_t x, int32_t y, TextureRecord* record, uint32_t colour, int32_t timeMs);
// Draws the window's text scaled down to fit a box (a side below 1 is 0.8 of the window's).
void DrawFittedText(UIWnd* window, int32_t dx, int32_t dy, int32_t boxW, int32_t boxH);
// The scale DrawFittedText uses for a box.
float FittedTextScale(const UIWnd* window, int32_t boxW, int32_t boxH);
