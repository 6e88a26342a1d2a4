// The science researched window: construction, the fade with the animation clock, the population
// gain, the rose leaves, the check box and the close button.
#include "menus/ingame/science_done_menu.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/anim_check_box.h"
#include "world/crowd_reactions.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_research.h"
#include "world/records/science.h"

namespace {
// Key of the player setting that picks the window's course. The constructor reads it once, and
// OnPress flips it for later windows through the same key, so both uses must keep naming this
// constant.
constexpr const char* kScienceDoneAnimKey = "IsScienceAnim";

// A negative id means the picture was never loaded, and without a scene there is nothing to unload
// it from. Both cases are passed over, so the destructor can hand in its ids unchecked.
void ScienceDoneUnload(int32_t texture) {
    if (g_pScene && texture >= 0) g_pScene->UnloadTexture(texture);
}
}  // namespace

int32_t CScienceDoneMenu::ReadScienceAnimSetting() { return ReadPlayerAnimSetting(kScienceDoneAnimKey); }

// The setting is read first because the opaque flag and the loading of the two animations depend
// on it. showAnimation then stays fixed for this window, while profileShowAnimation follows later
// clicks on the check box.
CScienceDoneMenu::CScienceDoneMenu(int32_t scienceId) {
    profileShowAnimation = ReadScienceAnimSetting();
    showAnimation = profileShowAnimation;
    musicKind = 2;
    modal = 1;
    type = MENU_TYPE_SCIENCE_DONE;
    dimmed = 1;
    opaque = showAnimation ? 1 : 0;
    SetBackground(MenuTexture("data\\menu_science_done\\window.png"));
    titleOffsetX = 0;
    titleOffsetY = 0;
    // No title id is set here: DrawPanel draws the heading itself from titleLines.
    titleText = -1;
    if (showAnimation && g_pScene) {
        firstAnimation = g_pScene->FindOrLoadAnimation("data\\research_win\\science01.anm");
        secondAnimation = g_pScene->FindOrLoadAnimation("data\\research_win\\science02.anm");
    }
    // Only the id is kept. The drawing code looks the science up again each frame and copes with a
    // null result.
    doneScienceId = scienceId;
    congratulationPicture = MenuTexture("data\\menu_science_done\\congratulation.png");
    farmPicture = MenuTexture("data\\menu_science_done\\farm.png");
    sciencePicture = MenuTexture("data\\menu_science_done\\science.png");
    separatorPicture = MenuTexture("data\\menu_science_done\\separator_line.png");
    platePicture = MenuTexture("data\\menu_science\\place_n.png");
    plateResearchedPicture = MenuTexture("data\\menu_science\\place_izuchen.png");
    // Without a scene the fonts and text ids keep their -1 defaults and titleLines stays empty.
    if (!g_pScene) return;
    menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
    dairyFont = g_pScene->FindFont("data\\font\\font_dairy.png");
    closeTitleText = MenuText("SCIENCE_DONE_MENU_CLOSE_TITLE");
    const int32_t title = MenuText("SCIENCE_DONE_MENU_TITLE");
    // The layout overwrites this scale while fitting the title into a box of 300 by 50. DrawPanel
    // centres the lines in a band of the same height, so the two sizes must change together.
    // DrawPanel also draws the science's name at this scale.
    titleScale = 1.0f;
    if (const char16_t* text = g_pScene->GetText(title))
        g_pScene->LayoutTextBox(text, &titleLines, &titleScale, dairyFont, static_cast<float>(ScaleXInt(300)),
                                static_cast<float>(ScaleYInt(50)), 1.0f);
}

CScienceDoneMenu::~CScienceDoneMenu() {
    for (int32_t texture : {background, congratulationPicture, farmPicture, sciencePicture, separatorPicture,
                            platePicture, plateResearchedPicture})
        ScienceDoneUnload(texture);
    // Goes over the icons of every science in the world, not just the one shown. The records keep
    // their IconId values.
    if (g_pMap)
        for (int32_t k = 0; k < WorldResearch().Sciences.count; ++k)
            if (WorldResearch().Sciences[k]) ScienceDoneUnload(WorldResearch().Sciences[k]->IconId);
    titleLines.Free();
    // The villagers cheer once the window has faded out and goes.
    if (g_pMap) AllUnitsJoy(*g_pMap);
}

void CScienceDoneMenu::AddCloseButton() {
    const int32_t d = MenuFitLabelWidth(closeTitleText, menuFont, ScaleXInt(350));
    // The button's width is taken as the label's width plus 97, and half of it is subtracted to
    // centre the button on 303, the axis DrawPanel uses. Unscaled, a label 200 wide gives 303 -
    // 297 / 2 = 155 as the left edge.
    controls.Add(NewMenuBigButton(closeTitleText, menuFont, d, x + ScaleXInt(303) - (d + ScaleXInt(97)) / 2,
                                  y + ScaleYInt(460), OnScienceDoneClose));
}

void CScienceDoneMenu::CreateControls() {
    AddCloseButton();
    // Index 0 is the close button, so it has to stay the first control added.
    defaultButton = 0;
}

void CScienceDoneMenu::AddLeaves() {
    // Update calls this on each open frame. The count check keeps a second emitter from being
    // added while one is still in the list.
    if (effects.count != 0 || !g_pScene) return;
    const int32_t leaves = g_pScene->FindParticleDesc("data\\effect\\RoseLeaves.pyro");
    if (leaves < 0) return;
    effects.Add(
        new CParticleEffect(0, static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f, 0.0f, kLeavesEmitTime, leaves));
}

// Moves the window through fade-in, open and fade-out, working on a copy of fade that is stored
// back at the end. With animations, the clock must reach its end before the panel starts to
// appear; without them, the fade starts at once.
int32_t CScienceDoneMenu::Update(float dt) {
    float f = fade;
    bool opened = false;
    if (state == MENU_STATE_FADE_IN) {
        if (showAnimation) {
            const float before = animationTime;
            // At speed 0.7 the clock needs 3.5 / 0.7 = 5 units of dt to reach kAnimationEnd.
            animationTime += kAnimationSpeed * dt;
            // Testing for the step across zero plays the sound on a single frame, the one where
            // the clock starts to move.
            if (before <= 0.0f && animationTime > 0.0f && g_pMusicManager)
                g_pMusicManager->PlaySoundByName("science_success_slot");
            if (animationTime >= kAnimationEnd) {
                animationTime = kAnimationEnd;
                f += kFadeSpeed * dt;
                opened = f >= 1.0f;
            }
        } else {
            const float before = f;
            f += kFadeSpeed * dt;
            if (before <= 0.0f && f > 0.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName("science_success_slot");
            opened = f >= 1.0f;
        }
        if (opened) {
            // The state changes two lines below, in the same frame, so the bonus is added once per
            // window.
            if (g_pMap) WorldEconomy().AddPopulation(kPopulationBonus, 0, -1);
            f = 1.0f;
            state = MENU_STATE_OPEN;
        }
        drawAlpha = f;
    } else if (state == MENU_STATE_OPEN) {
        AddLeaves();
        if (showAnimation) animationTime = kAnimationEnd;
        f = 1.0f;
        drawAlpha = 1.0f;
    } else if (state == MENU_STATE_FADE_OUT) {
        // Here the clock runs on plain dt without kAnimationSpeed, so going from 3.5 to the cap of
        // 4.0 takes half a unit.
        if (showAnimation) animationTime = std::min(animationTime + dt, kAnimationClosed);
        f -= kFadeSpeed * dt;
        if (f <= 0.0f) {
            // Set only when the fade has reached zero, so the panel is fully transparent before
            // the window is marked as closed.
            closed = 1;
            f = 0.0f;
        }
        drawAlpha = f;
    }
    fade = f;
    previousState = state;
    UpdateControlsAndEffects(dt);
    return 1;
}

bool CScienceDoneMenu::PointOnCheckBox(int32_t px, int32_t py) const { return PointOnAnimCheckBox(px, py); }

int32_t CScienceDoneMenu::OnPress(int32_t code, int32_t position) {
    // A press during the animations only jumps the clock to its end and is used up, so it can't
    // reach a close button that has not appeared yet. The next Update then begins the panel's
    // fade.
    if (showAnimation && animationTime < kAnimationEnd) {
        animationTime = kAnimationEnd;
        return 1;
    }
    // The check box is tested at the scene's pointer position, not at the position argument, and
    // before the base class passes the press to the controls.
    const int32_t px = g_pScene ? g_pScene->mouseX : 0, py = g_pScene ? g_pScene->mouseY : 0;
    if (PointOnCheckBox(px, py)) {
        // The choice applies from the next researched science on; this window keeps its own.
        profileShowAnimation = FlipPlayerAnimSetting(kScienceDoneAnimKey);
        return 1;
    }
    return CMenu::OnPress(code, position);
}

int32_t CScienceDoneMenu::OnMouseMove(int32_t, int32_t) { return 1; }

int32_t OnScienceDoneClose(CControl*) {
    CMenu* window = g_pScene ? g_pScene->FindMenu(MENU_TYPE_SCIENCE_DONE) : nullptr;
    // Only starts the fade-out. Update counts it down and sets closed, and the destructor does the
    // rest.
    if (window) window->state = MENU_STATE_FADE_OUT;
    return 1;
}
