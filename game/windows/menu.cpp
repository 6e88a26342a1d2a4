// The in-game window base: construction, the fade, input routing, the effect lists and the music
// request. The drawing is in menu_draw.cpp.
#include "game/windows/menu.h"

#include <string>
#include <vector>

#include "engine/files/file_log.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"

namespace {
// A default picture only found, never registered: a missing one is reported once by name.
int32_t MenuFindDefaultPicture(const char* name) {
    // A result of -1 means there is no scene yet; MenuPictureWidth then measures 0 for it and
    // nothing is drawn.
    if (!g_pScene) return -1;
    const int32_t index = g_pScene->FindOrAddTexture(name, 0);
    if (index < 0) {
        // The list is static, so it outlives the single window: opening the same window again does
        // not log the same name a second time.
        static std::vector<std::string> reported;
        for (const std::string& r : reported)
            if (r == name) return index;
        reported.emplace_back(name);
        filesLog("in-game window: the picture %s is not in the texture list", name);
    }
    return index;
}

// Returns the height when the flag is true. A missing picture measures 0 by 0, so SetBackground
// then puts the window's origin at the middle of the screen.
int32_t MenuPictureWidth(int32_t texture, bool height) {
    TextureRecord* picture = g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
    if (!picture) return 0;
    return height ? picture->height : picture->width;
}
}  // namespace

// The title pictures are requested with 1 and handed back in the destructor; the two default
// pictures are only looked up and are not unloaded there. SetBackground is virtual, but during
// construction the version of CMenu runs, even for a derived window.
CMenu::CMenu() {
    controls.Reserve(5);
    topEffects.Reserve(100);
    effects.Reserve(100);
    if (g_pScene) {
        titleLeft = g_pScene->FindOrAddTexture("data\\menu_all\\title_left.png", 1);
        titleMiddle = g_pScene->FindOrAddTexture("data\\menu_all\\title_middle.png", 1);
        titleRight = g_pScene->FindOrAddTexture("data\\menu_all\\title_right.png", 1);
        titleFont = g_pScene->FindFont("data\\font\\font_menu.png");
    }
    dimPicture = MenuFindDefaultPicture("data\\black01.jpg");
    SetBackground(MenuFindDefaultPicture("data\\text_bubble01.jpg"));
}

CMenu::~CMenu() {
    // Only the three pictures the constructor registered are given back. The scene may already be
    // gone by now, hence the check.
    if (g_pScene) {
        g_pScene->UnloadTexture(titleLeft);
        g_pScene->UnloadTexture(titleMiddle);
        g_pScene->UnloadTexture(titleRight);
    }
    // The window owns its controls and effects, so the objects are deleted first and the arrays
    // that hold their pointers are freed afterwards.
    for (int32_t i = 0; i < controls.count; ++i) delete controls[i];
    for (int32_t i = 0; i < effects.count; ++i) delete effects[i];
    for (int32_t i = 0; i < topEffects.count; ++i) delete topEffects[i];
    controls.Free();
    effects.Free();
    topEffects.Free();
}

int32_t CMenu::SetBackground(int32_t texture) {
    background = texture;
    const int32_t w = g_pScene ? g_pScene->GetScreenWidth() : 0;
    const int32_t h = g_pScene ? g_pScene->GetScreenHeight() : 0;
    // On a 1024 wide screen an 800 wide picture gives x = 112. A picture larger than the screen
    // gives a negative origin, so it overhangs both sides equally.
    x = (w - MenuPictureWidth(texture, false)) / 2;
    y = (h - MenuPictureWidth(texture, true)) / 2;
    return x;
}

int32_t CMenu::UpdateMusic(float) {
    if (!g_pMusicManager) return 1;
    // Silence takes precedence over the window's own sound. An opaque window passes its sound on
    // even when it is null, which replaces the request of a window beneath; a window that is not
    // opaque and has no sound leaves that request alone.
    if (silenceAmbient)
        g_pMusicManager->SetAmbientSound(nullptr);
    else if (opaque || ambientSound)
        g_pMusicManager->SetAmbientSound(ambientSound);
    if (musicKind != 0) g_pMusicManager->SetMusicKind(musicKind);
    return 1;
}

int32_t CMenu::Update(float dt) {
    // Reset first, so a state outside the three known ones leaves the window invisible.
    drawAlpha = 0.0f;
    switch (state) {
        case MENU_STATE_FADE_IN:
            // At 2.0 per second a step of 0.1 s adds 0.2, so the whole fade takes about half a
            // second. The sum is cut at 1 so that a long step cannot overshoot.
            fade += kFadeSpeed * dt;
            if (fade >= 1.0f) {
                fade = 1.0f;
                state = MENU_STATE_OPEN;
                drawAlpha = 1.0f;
            } else {
                drawAlpha = fade;
            }
            break;
        case MENU_STATE_OPEN:
            fade = 1.0f;
            drawAlpha = 1.0f;
            break;
        case MENU_STATE_FADE_OUT:
            fade -= kFadeSpeed * dt;
            if (fade <= 0.0f) {
                // The state stays at fading out; only this flag tells the scene that the window
                // can go. Later updates would set it again without harm.
                closed = 1;
                fade = 0.0f;
                drawAlpha = 0.0f;
            } else {
                drawAlpha = fade;
            }
            break;
        default:
            break;
    }
    // Taken after the fade step, so a state changed by input between two updates differs from
    // previousState until the next Update.
    previousState = state;
    UpdateControlsAndEffects(dt);
    return 1;
}

void CMenu::UpdateControlsAndEffects(float dt) {
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->Update(dt);
    // Particle effects emit nothing while the window fades.
    for (TArray<CEffect*>* list : {&effects, &topEffects}) {
        for (int32_t i = 0; i < list->count;) {
            // The index moves on only when the effect stays. After a removal the same slot is
            // looked at again, because it may now hold the next effect.
            CEffect* effect = (*list)[i];
            if (!effect) {
                ++i;
                continue;
            }
            // The state tested is the one the fade step of this same update left, so effects
            // already run in the step that reaches the open state.
            if (state != MENU_STATE_OPEN) effect->Stop();
            effect->Update(dt);
            if (effect->finished) {
                delete effect;
                list->RemoveAt(i);
                continue;
            }
            ++i;
        }
    }
}

void CMenu::ClearHover() {
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->hovered = 0;
}

int32_t CMenu::OnPress(int32_t code, int32_t position) {
    if (state != MENU_STATE_OPEN) return 0;
    // Esc calls the default button's callback directly, past the control's own OnPress. Without
    // such a button it starts the fade-out; a button with no callback makes it do nothing. The
    // result is 0 in each case.
    if (code == 27) {
        CControl* button = defaultButton >= 0 && defaultButton < controls.count ? controls[defaultButton] : nullptr;
        if (!button)
            state = MENU_STATE_FADE_OUT;
        else if (button->onPress)
            button->onPress(button);
        return 0;
    }
    ClearHover();
    // Controls are drawn from first to last, so going backwards offers the press to the one lying
    // on top first, and the first to take it ends the search.
    for (int32_t i = controls.count - 1; i >= 0; --i)
        if (controls[i] && controls[i]->OnPress(code, position)) return 1;
    return 0;
}

int32_t CMenu::OnMouseMove(int32_t code, int32_t position) {
    if (state != MENU_STATE_OPEN) return 0;
    ClearHover();
    for (int32_t i = controls.count - 1; i >= 0; --i)
        if (controls[i] && controls[i]->OnMouseMove(code, position)) return 1;
    return 0;
}

// A release triggers no action here: the controls are only hit-tested, and 1 tells the caller that
// the pointer was over one of them.
int32_t CMenu::OnRelease(int32_t code, int32_t position) {
    if (state != MENU_STATE_OPEN) return 0;
    ClearHover();
    for (int32_t i = controls.count - 1; i >= 0; --i)
        if (controls[i] && controls[i]->HitTest(code, position)) return 1;
    return 0;
}

// The order matters: the controls must exist before the pointer position is offered to them and
// before the first update reaches them. A step of 0 leaves the fade where it is.
int32_t CMenu::Init() {
    controls.Clear();
    defaultButton = -1;
    CreateControls();
    OnMouseMove(0, PointerPosition());
    return Update(0.0f);
}

// The window takes ownership: it deletes the effect once finished or in its destructor. The
// returned index holds only until the list changes.
int32_t CMenu::AddEffect(CEffect* effect) {
    if (!effect) return -1;
    topEffects.Add(effect);
    return topEffects.count - 1;
}

int32_t CMenu::InsertEffect(CEffect* effect, int32_t index) {
    if (!effect) return -1;
    // With three effects present, index -2 inserts at the front, while index 7 appends and returns
    // 3.
    if (index < 0) index = 0;
    if (index < topEffects.count) return topEffects.InsertAt(index, effect);
    topEffects.Add(effect);
    return topEffects.count - 1;
}

int32_t CMenu::PointerPosition() {
    if (!g_pScene) return 0;
    // Pointer (400, 300) packs to 300 * 65536 + 400 = 19661200. The mask keeps the sign bits of a
    // negative x out of the y half, and the unsigned casts keep the shift of a negative y well
    // defined.
    return static_cast<int32_t>(static_cast<uint32_t>(g_pScene->mouseY) << 16 |
                                (static_cast<uint32_t>(g_pScene->mouseX) & 0xFFFF));
}
