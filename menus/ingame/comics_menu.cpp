/*
 * Plays one comics animation in a window that fades in, runs the pages, fades out and then marks
 * itself closed. The constructor picks the variant from the file name, and Update moves the clock
 * and the state. Draw also takes part in timing, because playing the animation returns the time
 * that the next Update continues from, and OnPress moves that time past a stop. The victory
 * variant does not fade out at its end: a page grows over the comics and offers a button, whose
 * handler finds the window through the scene.
 */
#include "menus/ingame/comics_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/files/file_log.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "interaction/hint_boxes.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_fonts.h"
#include "world/map_records.h"

namespace {

// Alpha gained per second, so the victory page takes half a second to become opaque.
constexpr float kComicsWinPageFade = 2.0f;
// The button delay of 2.0 plus the 0.5 seconds in which Draw brings the button to full alpha;
// counting further would change nothing.
constexpr float kComicsWinTimerMax = 2.5f;
constexpr float kComicsButtonDelay = 2.0f;  // the button fades in from here and Esc presses it
constexpr float kComicsLeavesEmitTime = 4.0f;
constexpr int32_t kComicsChildBuildingKind = 119;
// Holds no alpha; DrawVictoryPage puts the fade into the top byte.
constexpr uint32_t kComicsTextColour = 0x332414;

// Whether the file name holds the part (lower case), whatever the name's letter case.
bool ComicsNameHas(const char* name, const char* part) {
    // Works on a copy, lowering only the letters A to Z. The part may stand anywhere in the name,
    // so a folder in front of it does not matter.
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find(part) != std::string::npos;
}

TextureRecord* ComicsPicture(int32_t index) {
    return g_pScene && index >= 0 ? g_pScene->GetTextureImage(index) : nullptr;
}

// Sets a profile flag of the current player.
void ComicsSetPlayerFlag(const char* key, int32_t value) {
    // The player is read from the settings at the moment of the call, so the flag goes to whoever
    // is current then, not to whoever was when the window opened.
    char player[256] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    CheckPlayerName(player, "cur_player");
    if (!profSetPlayer(player)) return;
    profSetInt(player, key, value);
}

}  // namespace

// The name tests form one chain and the first match wins. A name that matches none stays an
// ordinary comics with music kind 3.
CComicsMenu::CComicsMenu(const char* fileName) {
    const char* name = fileName ? fileName : "";
    animation = g_pScene && *name ? g_pScene->FindOrLoadAnimation(name) : -1;
    time = 0.0f;
    modal = 1;
    type = MENU_TYPE_COMICS;
    musicKind = 3;
    dimmed = 1;
    background = -1;
    titleText = -1;
    x = 0;
    y = 0;
    opaque = 1;
    if (ComicsNameHas(name, "1.anm")) {
        isStart = 1;
        // The opening comics skips the fade-in and covers the screen from its first frame.
        state = MENU_STATE_OPEN;
        fade = 1.0f;
        drawAlpha = 1.0f;
    } else if (ComicsNameHas(name, "2.anm")) {
        musicKind = 4;
    } else if (ComicsNameHas(name, "4.anm")) {
        isWin = 1;
        musicKind = 5;
        if (g_pScene) {
            winText = g_pScene->FindText("WIN_MENU_TEXT", "Menu", 1);
            winBackground = g_pScene->FindOrAddTexture("data\\menu_win\\List_pobedi.jpg", 1);
            winPicture = g_pScene->FindOrAddTexture("data\\menu_win\\menu_win.png", 1);
        }
    } else if (ComicsNameHas(name, "child.anm")) {
        isChild = 1;
        musicKind = 5;
    }
    C_Animation* comics = Animation();
    if (comics) {
        comics->CollectSoundKeys();
        comics->CollectStopKeys();
        comics->waitingIndicator = DrawComicsHint;
    } else {
        filesLog("comics %s: no pages; the window closes", name);
        // With fade already at 0, the next Update closes the window even for a dt of 0. The
        // closing steps still run, so an opening comics without pages clears its flag as usual.
        state = MENU_STATE_FADE_OUT;
        fade = 0.0f;
        drawAlpha = 0.0f;
    }
}

CComicsMenu::~CComicsMenu() {
    // Goes by the index and not through Animation(), which returns null for an animation without
    // objects; that one has to be removed as well.
    if (g_pScene && animation >= 0) g_pScene->RemoveAnimation(animation);
}

// Looks the animation up on each call instead of keeping a pointer, so callers must test the
// result for null.
C_Animation* CComicsMenu::Animation() const {
    C_Animation* comics = g_pScene && animation >= 0 ? g_pScene->GetAnimation(animation) : nullptr;
    // A missing or damaged file leaves an animation without objects: no pages to show.
    return comics && comics->GetObjectCount() > 0 ? comics : nullptr;
}

int32_t CComicsMenu::Init() {
    controls.Clear();
    // Stays -1 until GrowVictoryPage sets it to 0, the index of the button added below. The button
    // exists in all variants, but its alpha stays 0 until the victory timer has passed the delay.
    defaultButton = -1;
    const int32_t font = g_pMap ? WorldFonts().MenuFont : -1;
    const int32_t text = g_pScene ? g_pScene->FindText("#MENU_GAME_ABORT", nullptr, 1) : -1;
    const char16_t* label = g_pScene ? g_pScene->GetText(text) : nullptr;
    float s = 1.0f, width = 0.0f;
    if (label) {
        width = g_pScene->GetTextWidth(font, label);
        const float height = g_pScene->GetFontHeight(font);
        if (height > static_cast<float>(ScaleYInt(48))) s = static_cast<float>(ScaleYInt(48)) / height;
        // The second limit can only shrink the label further: a width of 1200 at scale 1 exceeds
        // 500, so the scale becomes 500 / 1200, about 0.42.
        if (width * s > static_cast<float>(ScaleXInt(500))) s = static_cast<float>(ScaleXInt(500)) / width;
    }
    const auto e = static_cast<int32_t>(width * s);
    auto* button = new CControl();
    button->threePart = 1;
    const char* pieces[3] = {"data\\menu_all\\button_big_left_n.png", "data\\menu_all\\button_big_middle_n.png",
                             "data\\menu_all\\button_big_right_n.png"};
    for (int32_t piece = 0; piece < 3; ++piece)
        button->Sprite(CControl::kNormal, piece) = g_pScene ? g_pScene->FindOrAddTexture(pieces[piece], 1) : -1;
    button->width = e + ScaleXInt(97);
    button->height = ScaleYInt(77);
    button->labelMaxWidth = e;
    button->labelMaxHeight = ScaleYInt(48);
    button->labelOffsetY = -ScaleYInt(3);
    const int32_t screenWidth = g_pScene ? g_pScene->GetScreenWidth() : 0;
    button->x = (screenWidth - e - ScaleXInt(97)) / 2;
    button->y = ScaleYInt(648);
    button->labelText = text;
    button->labelFont = font;
    button->SetPressSound("close_btn_pressed");
    button->onPress = OnWinComicsClose;
    controls.Add(button);
    OnMouseMove(0, PointerPosition());
    // A step of 0 seconds sets drawAlpha from the current state without moving the comics on.
    return Update(0.0f);
}

// Called from each Update once the victory comics has run out. It returns early until the page is
// opaque, so the button's timer starts only then.
void CComicsMenu::GrowVictoryPage(float dt) {
    const float before = winAlpha;
    winAlpha += kComicsWinPageFade * dt;
    if (winAlpha < 1.0f) return;
    winTimer = std::min(winTimer + dt, kComicsWinTimerMax);
    if (winTimer >= kComicsButtonDelay) defaultButton = 0;
    winAlpha = 1.0f;
    // True only in the call that crosses 1, since winAlpha is held at 1 afterwards; the sound
    // therefore plays once.
    if (before < 1.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName("science_success_slot");
    // Called every frame, so the check on the list keeps the emitters from piling up.
    if (effects.count == 0 && g_pScene) {
        const int32_t leaves = g_pScene->FindParticleDesc("data\\effect\\RoseLeaves.pyro");
        if (leaves >= 0)
            effects.Add(new CParticleEffect(0, static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f, 0.0f,
                                            kComicsLeavesEmitTime, leaves));
    }
}

int32_t CComicsMenu::Update(float dt) {
    drawAlpha = 0.0f;
    if (state == MENU_STATE_FADE_IN) {
        fade += kFadeSpeed * dt;
        if (fade < 1.0f) {
            drawAlpha = fade;
        } else {
            fade = 1.0f;
            state = MENU_STATE_OPEN;
            drawAlpha = 1.0f;
        }
    } else if (state == MENU_STATE_OPEN) {
        C_Animation* comics = Animation();
        if (!comics) {
            state = MENU_STATE_FADE_OUT;
        } else {
            time += dt;
            const float length = comics->GetLength();
            if (time >= length) {
                // The victory comics stays open past its end and spends each further step on its
                // page; the others begin to fade out.
                if (!isWin) {
                    time = length;
                    state = MENU_STATE_FADE_OUT;
                } else {
                    GrowVictoryPage(dt);
                }
            }
        }
        // Applies also when the state has just turned to fading out, so the fade starts from a
        // full 1 on the next step.
        fade = 1.0f;
        drawAlpha = 1.0f;
        if (isChild && g_pMap) {
            for (int32_t i = 0; i < WorldBuildingReg().Buildings.count; ++i) {
                CBuilding* building = WorldBuildingReg().Buildings[i];
                if (building && building->DescIndex == kComicsChildBuildingKind) {
                    // Only marks the building, and the break limits this to the first one found in
                    // each update.
                    building->PendingRemoval = 1;
                    break;
                }
            }
        }
    } else if (state == MENU_STATE_FADE_OUT) {
        fade -= kFadeSpeed * dt;
        if (fade <= 0.0f) {
            // Skipped once the button has been pressed, because OnWinComicsClose does the same
            // work and clears isWin.
            if (isWin) {
                if (g_pScene) g_pScene->SaveCurrentGame();
                ComicsSetPlayerFlag("IsWinComics", 1);
            }
            if (isStart) ComicsSetPlayerFlag("IsStartComics", 0);
            closed = 1;
            fade = 0.0f;
        }
        drawAlpha = fade;
    }
    previousState = state;
    UpdateControlsAndEffects(dt);
    return 1;
}

int32_t CComicsMenu::Draw() {
    // Squared, so the comics comes in more slowly than the dimming behind it, which uses drawAlpha
    // as it is: at 0.5 the comics has 0.25.
    const float a = drawAlpha * drawAlpha;
    const int32_t screenWidth = g_pScene ? g_pScene->GetScreenWidth() : 0;
    const int32_t screenHeight = g_pScene ? g_pScene->GetScreenHeight() : 0;
    if (TextureRecord* dim = ComicsPicture(dimPicture))
        grDrawSprite(kDrawWord, 0, 0, screenWidth, screenHeight, dim, 0, 0, dim->width, dim->height,
                     FadeWhite(drawAlpha * 255.0f), 0);
    // Fades the button in over half a second: a timer of 2.0 gives 0, 2.25 gives 0.5 and 2.5 gives
    // 1.
    const float w = std::clamp((winTimer - kComicsButtonDelay) * 2.0f, 0.0f, 1.0f);
    if (state == MENU_STATE_OPEN) {
        C_Animation* comics = Animation();
        // Once the victory page is opaque it hides the comics, so playing stops. Until then the
        // returned time replaces the member, which is how a stop can hold the clock that Update
        // pushes on.
        if (winAlpha < 1.0f && comics)
            time = comics->Play(time, a, static_cast<float>(screenWidth) * 0.5f,
                                static_cast<float>(screenHeight) * 0.5f, 1);
        if (winAlpha > 0.0f) DrawVictoryPage(a, w);
    }
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->Draw(w * a);
    // A second pass, so that hints lie above all the controls.
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->DrawHint(w * a);
    for (int32_t i = 0; i < effects.count; ++i)
        if (effects[i]) effects[i]->Draw(a);
    for (int32_t i = 0; i < topEffects.count; ++i)
        if (topEffects[i]) topEffects[i]->Draw(a);
    return 1;
}

void CComicsMenu::DrawVictoryPage(float a, float w) {
    if (!g_pScene) return;
    if (TextureRecord* page = ComicsPicture(winBackground))
        grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), page, 0, 0, page->width,
                     page->height, FadeWhite(winAlpha * 255.0f * a), 0);
    // The picture and the text below share the button's fade w and appear with it, after the page
    // itself.
    if (w > 0.0f) DrawPicture(winPicture, ScaleXInt(122), ScaleYInt(537), winAlpha * w * a);
    const char16_t* text = winText >= 0 ? g_pScene->GetText(winText) : nullptr;
    if (!text) return;
    const int32_t font = g_pScene->FindFont("data\\font\\font_dairy.png");
    const float boxWidth = static_cast<float>(ScaleXInt(587)), boxHeight = static_cast<float>(ScaleYInt(70));
    TextLines lines;
    float scale = 1.0f;
    g_pScene->LayoutTextBox(text, &lines, &scale, font, boxWidth, boxHeight, 1.0f);
    const float lineHeight = g_pScene->GetFontHeight(font) * scale;
    // Keeps only the alpha byte of the white and puts the text's own colour in the lower three.
    const uint32_t colour = (FadeWhite(winAlpha * 255.0f * w * a) & 0xFF000000u) | kComicsTextColour;
    const float centreX = static_cast<float>(ScaleXInt(228)) + boxWidth / 2.0f;
    float top =
        static_cast<float>(ScaleXInt(574)) + boxHeight / 2.0f - static_cast<float>(lines.Count()) * lineHeight / 2.0f;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        g_pScene->DrawText(font, lines[i].c_str(), centreX, top, scale, kDrawWord, colour, 0, 0, -1);
        top += lineHeight;
    }
}

int32_t CComicsMenu::OnPress(int32_t code, int32_t position) {
    // While the comics is visible each press is consumed here and does not reach the controls; in
    // the other states, and once the page is opaque, CMenu handles it.
    if (state == MENU_STATE_OPEN && winAlpha < 1.0f) {
        // Mid-page the comics jumps to the page's end; at a stop the next page plays.
        if (C_Animation* comics = Animation()) time = comics->ReleaseStop(time);
        return 1;
    }
    return CMenu::OnPress(code, position);
}

int32_t CComicsMenu::OnMouseMove(int32_t, int32_t) { return 1; }

void DrawComicsHint(float, float alpha, const float* position) {
    if (!(alpha > 0.0f) || !g_pMap || !g_pScene || !position) return;
    const char16_t* text = g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::ComicsPressAnyKey));
    DrawHintSmall(WorldFonts(), WorldHintPictures(), alpha, static_cast<int32_t>(std::lround(position[0])),
                  static_cast<int32_t>(std::lround(position[1] + ScaleY(335.0f))), 1, text);
}

// Clearing isWin also makes a second press do nothing. Any later Update then treats the window as
// an ordinary comics past its end and fades it out without saving again.
int32_t OnWinComicsClose(CControl*) {
    auto* comics = dynamic_cast<CComicsMenu*>(g_pScene ? g_pScene->FindMenu(MENU_TYPE_COMICS) : nullptr);
    if (!comics || !comics->isWin) return 1;
    g_pScene->SaveCurrentGame();
    ComicsSetPlayerFlag("IsWinComics", 1);
    // Acted once: the closing that the title screen forces saves nothing and marks no player,
    // whoever is current by then.
    comics->isWin = 0;
    if (UIAppRoot* root = GetAppRoot()) root->AddScreen(new UIMenuMain());
    return 1;
}
