#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CControl;
class CEffect;

// The window types the factory knows.
enum MenuType : int32_t {
    MENU_TYPE_BUILD = 1,
    MENU_TYPE_MARKET = 2,
    MENU_TYPE_SCIENCE = 3,
    MENU_TYPE_SCIENCE_DONE = 4,
    MENU_TYPE_QUEST_ANNOUNCE = 5,
    MENU_TYPE_QUEST_END_TIME = 6,
    MENU_TYPE_QUEST_DONE = 7,
    MENU_TYPE_QUEST_STATUS = 8,
    MENU_TYPE_COMICS = 9,
    MENU_TYPE_TRADE_DONE = 10,
    MENU_TYPE_GAME_ADVERT = 11,
};

// 1 fading in, 2 open, 3 fading out.
enum MenuState : int32_t { MENU_STATE_FADE_IN = 1, MENU_STATE_OPEN = 2, MENU_STATE_FADE_OUT = 3 };

// The base of every modal window over the running game: a background placed on the screen, an
// optional title bar, a list of buttons and two lists of effects. It fades in at 2.0 per second,
// stays open, fades out and then reports itself closed; the scene's window stack updates, draws
// and deletes it and hands it the game's input while it lies on top. Only the factory makes them.
class CMenu {
public:
    // The fade speed of every window, per second each way.
    static constexpr float kFadeSpeed = 2.0f;
    // The one render-state word of every picture and text of a window.
    static constexpr uint32_t kDrawWord = 0x65010404;

    CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Sets the background and centres the window on it; the new x.
    virtual int32_t SetBackground(int32_t texture);
    // The window's music and ambient request; the scene calls it for every window bottom up, so
    // the upper window's request wins. 1.
    virtual int32_t UpdateMusic(float dt);
    // One step of the fade, the controls and the effects; dt in seconds. 1.
    virtual int32_t Update(float dt);
    // The title bar and the title text, shrunk to fit, never wrapped. 1.
    virtual int32_t DrawTitle();
    virtual int32_t Draw();
    // Input while the window is on top (position packed y << 16 | x); 1 when a control took it.
    virtual int32_t OnRelease(int32_t code, int32_t position);
    virtual int32_t OnPress(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    // Called once by the factory right after construction; the result of Update(0).
    virtual int32_t Init();
    virtual ~CMenu();

    // Appends a non-null effect to the top effects; its index, -1 for null.
    int32_t AddEffect(CEffect* effect);
    // Puts an effect into the top effects: a negative index counts as 0, one past the end
    // appends; the index used, -1 for null.
    int32_t InsertEffect(CEffect* effect, int32_t index);
    // The scene's pointer position packed as a mouse move.
    static int32_t PointerPosition();

protected:
    // Init's hook between clearing the controls and the first update: a window with controls of
    // its own adds them here and brings them up to date.
    virtual void CreateControls() {}

public:
    int32_t modal = 1;  // while set anywhere on the stack, the world stands still
    int32_t x = 0, y = 0;
    int32_t titleLeft = -1, titleMiddle = -1, titleRight = -1;
    int32_t titleText = -1;
    int32_t titleFont = -1;
    int32_t titleOffsetX = 0;
    int32_t titleOffsetY = 16;
    int32_t background = -1;
    int32_t dimmed = 1;
    int32_t dimPicture = -1;
    int32_t closed = 0;                  // the fade-out has ended; the scene runs the follow-up and deletes it
    int32_t opaque = 0;                  // once open, hides the map and every window beneath it
    int32_t followUp = 0;                // 0 none, 2 open the advert
    int32_t musicKind = 2;               // 0 leaves the music alone
    const char* ambientSound = nullptr;  // not owned
    int32_t silenceAmbient = 0;
    int32_t type = 0;  // MenuType
    float drawAlpha = 0.0f;
    int32_t previousState = MENU_STATE_FADE_IN;
    int32_t state = MENU_STATE_FADE_IN;
    float fade = 0.0f;           // 0 hidden .. 1 fully shown
    int32_t defaultButton = -1;  // the control Esc presses
    TArray<CControl*> controls;
    TArray<CEffect*> topEffects;
    TArray<CEffect*> effects;

protected:
    // Every control's Update, then the effects of `effects` and of `topEffects`: stopped while the
    // window is not open, updated, and deleted once finished.
    void UpdateControlsAndEffects(float dt);
    // Every control's Draw, then every hint above them all, then the effects, at alpha a.
    void DrawControlsAndEffects(float a);
    void DrawControls(float a);
    void DrawHints(float a);
    void DrawEffects(float a);
    // White with trunc(v) as its alpha, v kept within 0 .. 255.
    static uint32_t FadeWhite(float v);
    // The picture at its own size at a screen position, white with the alpha.
    static void DrawPicture(int32_t texture, int32_t left, int32_t top, float alpha);
    // Every control forgets its hover.
    void ClearHover();
};
