// The trade arrival window: construction, the fade with the animation clock, the rose leaves,
// the dust and the fireworks that follow the animation, the check box and the close button.
#include "menus/ingame/trade_done_menu.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/format_args.h"
#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/anim_check_box.h"
#include "world/crowd_reactions.h"
#include "world/effects/resource_effects.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_effect_lists.h"
#include "world/records/resource.h"

namespace {
// The same kind is used for the flying effect and for the payment, so what is shown and what is
// credited agree.
constexpr int32_t kTradeGoldKind = 13;
constexpr int32_t kTradeTextSize = 1000;
constexpr float kTradeLeavesEmit = 4.0f;

CTradeDoneMenu* TradeDoneWindow() {
    return dynamic_cast<CTradeDoneMenu*>(g_pScene ? g_pScene->FindMenu(MENU_TYPE_TRADE_DONE) : nullptr);
}

// Where an animation object stands at a time on the screen, the animation playing at its centre.
bool TradeObjectPoint(C_Animation* anm, const char* name, float t, float* px, float* py) {
    // When the animation or the named object is missing, the result is false and the two outputs
    // stay untouched, so callers must not use them then.
    C_AnimationObject* object = anm ? anm->FindObject(name) : nullptr;
    if (!object || !g_pScene) return false;
    // The origin has to be set before the position is asked for. It is set on each call, so a
    // changed screen size is followed.
    object->originX = static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f;
    object->originY = static_cast<float>(g_pScene->GetScreenHeight()) * 0.5f;
    object->ResetTime();
    const Vector2f p = object->GetPositionAt(t);
    *px = p.x;
    *py = p.y;
    return true;
}
}  // namespace

CTradeDoneMenu::CTradeDoneMenu(int32_t portFlag, int32_t goldAmount) {
    gold = goldAmount;
    // Any value other than zero becomes 1, and port then picks the animation, the title and the
    // kind of particles.
    port = portFlag ? 1 : 0;
    musicKind = 2;
    particles.Reserve(10);
    animFlag = ReadPlayerAnimSetting(SettingKey());
    // Only the animated variant loads an animation. Without it the window follows its fade alone
    // and Update leaves out the dust and fireworks.
    if (animFlag == 1) {
        opaque = 1;
        if (g_pScene)
            animation =
                g_pScene->FindOrLoadAnimation(port ? "data\\port_win\\port.anm" : "data\\trade_win\\trade01.anm");
    }
    time = 0.0f;
    modal = 1;
    type = MENU_TYPE_TRADE_DONE;
    dimmed = 1;
    const int32_t back = MenuTexture("data\\trade_win\\miniwindow.png");
    background = back;
    if (g_pScene) {
        // If the picture is missing the size stays 0, and the window's corner falls on the middle
        // of the screen.
        int32_t w = 0, h = 0;
        if (TextureRecord* picture = back >= 0 ? g_pScene->GetTextureImage(back) : nullptr) {
            w = picture->width;
            h = picture->height;
        }
        x = (g_pScene->GetScreenWidth() - w) / 2;
        y = (g_pScene->GetScreenHeight() - h) / 2;
    }
    titleText = -1;
    closeText = MenuText("TRADE_DONE_MENU_CLOSE_TITLE");
    const int32_t title = MenuText(port ? "TRADE_DONE_MENU_TITLE_2" : "TRADE_DONE_MENU_TITLE_1");
    goldText = MenuText("TRADE_DONE_MENU_TITLE_3");
    pictures[0] = MenuTexture("data\\menu_science_done\\congratulation.png");
    pictures[1] = MenuTexture("data\\quest\\interface\\ribbon.png");
    pictures[3] = MenuTexture("data\\menu_science_done\\separator_line.png");
    // Fonts and texts come from the scene, so without one the window is left with no laid out
    // lines.
    if (!g_pScene) return;
    menuFont = g_pScene->FindFont("data\\font\\font_menu.png");
    textFont = g_pScene->FindFont("data\\font\\font_dairy.png");
    // Both texts are fitted into boxes of the same size, which makes their scales comparable
    // below.
    const float boxW = static_cast<float>(ScaleXInt(380)), boxH = static_cast<float>(ScaleYInt(50));
    if (const char16_t* text = g_pScene->GetText(title))
        g_pScene->LayoutTextBox(text, &titleLines, &titleScale, textFont, boxW, boxH, 1.0f);
    if (const char16_t* format = g_pScene->GetText(goldText)) {
        char16_t line[kTradeTextSize];
        const TextFormatArg arg = TextFormatArg::Number(gold);
        FormatTextArgs(line, kTradeTextSize, format, &arg, 1);
        g_pScene->LayoutTextBox(line, &goldLines, &goldScale, textFont, boxW, boxH, 1.0f);
    }
    // The smaller scale is used for both, so the two texts match: 1.0 and 0.8 both become 0.8.
    // Each still fits its box.
    titleScale = goldScale = std::min(titleScale, goldScale);
}

CTradeDoneMenu::~CTradeDoneMenu() {
    if (g_pScene) {
        // A negative id means that no texture was loaded, so there is nothing to give back.
        if (background >= 0) g_pScene->UnloadTexture(background);
        for (int32_t picture : pictures)
            if (picture >= 0) g_pScene->UnloadTexture(picture);
    }
    // The window owns its particles through bare pointers, so they are deleted before the list is
    // freed.
    for (int32_t k = 0; k < particles.count; ++k) delete particles[k];
    particles.Free();
    titleLines.Free();
    goldLines.Free();
    // The villagers cheer the gold once the window has gone.
    if (g_pMap) AllUnitsJoy(*g_pMap);
}

void CTradeDoneMenu::CreateControls() {
    // The button is its label width plus 97, centred 253 from the window's left edge. A label of
    // 203 makes a button 300 wide that starts at 253 - 150 = 103, before scaling.
    const int32_t e = MenuFitLabelWidth(closeText, menuFont, ScaleXInt(350));
    controls.Add(NewMenuBigButton(closeText, menuFont, e, x + ScaleXInt(253) - (e + ScaleXInt(97)) / 2,
                                  y + ScaleYInt(232), OnTradeDoneTakeGold));
    // The index of the button just added, which is the first control.
    defaultButton = 0;
}

void CTradeDoneMenu::UpdateLeaves(float dt) {
    if (!g_pScene) return;
    const int32_t leaves = g_pScene->FindParticleDesc("data\\effect\\RoseLeaves.pyro");
    // One emitter is enough, so it is added only while the list is empty and the effect's
    // description was found.
    if (effects.count == 0 && leaves >= 0)
        effects.Add(new CParticleEffect(0, static_cast<float>(g_pScene->GetScreenWidth()) * 0.5f, 0.0f,
                                        kTradeLeavesEmit, leaves));
    // The end of emission is pushed three steps ahead on each update: at a dt of 0.02 it lies 0.06
    // after the elapsed time. This runs only while the window is open, so once it starts to close
    // the leaves run out by themselves.
    for (int32_t k = 0; k < effects.count; ++k)
        if (auto* leaf = dynamic_cast<CParticleEffect*>(effects[k]))
            if (leaf->descIndex == leaves) leaf->emitDuration = leaf->elapsed + 3.0f * dt;
}

int32_t CTradeDoneMenu::Update(float dt) {
    // Stays at zero while the arrival animation plays, so the window itself is unseen until the
    // clock reaches the arrival limit.
    drawAlpha = 0.0f;
    if (state == MENU_STATE_FADE_IN) {
        // With an animation the clock tells when the window starts, without one the fade does. The
        // sound below plays on the step where that value leaves zero, so it is heard once.
        const float before = animFlag ? time : fade;
        if (animFlag) time += dt;
        const bool waiting = animFlag && time < ArrivalLimit();
        if (!waiting) {
            // The clock is held at the arrival limit while the window fades in, and the open state
            // keeps it there.
            if (animFlag) time = ArrivalLimit();
            fade += kFadeSpeed * dt;
        }
        const float now = animFlag ? time : fade;
        if (before <= 0.0f && now > 0.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName("science_success_slot");
        if (!waiting) {
            if (fade >= 1.0f) {
                fade = 1.0f;
                state = MENU_STATE_OPEN;
            }
            drawAlpha = fade;
        }
    } else if (state == MENU_STATE_OPEN) {
        UpdateLeaves(dt);
        if (animFlag) time = ArrivalLimit();
        fade = 1.0f;
        drawAlpha = 1.0f;
    } else if (state == MENU_STATE_FADE_OUT) {
        // Closing lets the clock run on from the arrival limit to the departure limit while the
        // window fades.
        if (animFlag) time = std::min(time + dt, DepartureLimit());
        fade = std::max(fade - kFadeSpeed * dt, 0.0f);
        // Both have to be finished: the fade and, with an animation, the departure. Whichever
        // takes longer decides when the window goes.
        if (fade <= 0.0f && (!animFlag || time >= DepartureLimit())) closed = 1;
        drawAlpha = fade;
    }
    previousState = state;
    UpdateControlsAndEffects(dt);
    if (animFlag) {
        if (port)
            UpdateFireworks(dt);
        else
            UpdateDust(dt);
        // Stored after the particles are updated, so UpdateFireworks can compare the last clock
        // with the present one. Stored earlier, the two would be equal and the moment would never
        // be seen to pass.
        particleTime = time;
    }
    return 1;
}

void CTradeDoneMenu::UpdateDust(float dt) {
    C_Animation* anm = g_pScene ? g_pScene->GetAnimation(animation) : nullptr;
    // Until the end time the list is filled up again on each update, which replaces clouds dropped
    // at the end of the last one.
    if (time < kDustEnd)
        while (particles.count < kDustClouds)
            particles.Add(new CParticleEffect(0, 0.0f, 0.0f, 1.0f, "data\\effect\\CaravanDust.pyro"));
    if (anm) anm->Reset();
    for (int32_t i = 0; i < particles.count; ++i) {
        CParticleEffect* dust = particles[i];
        // The end of emission is kept ahead of the elapsed time, by 0.1 when no time has passed.
        // After the dust's end time it is set to the present, so no new dust comes out and what is
        // in the air can finish.
        dust->emitDuration = time < kDustEnd ? dust->elapsed + (dt > 0.0f ? 2.0f * dt : 0.1f) : dust->elapsed;
        char name[16];
        // The names count from 01 while the list counts from 0, so particle 0 follows the object
        // Dust01.
        std::snprintf(name, sizeof name, "Dust%02i", static_cast<int>(i + 1));
        float px = 0.0f, py = 0.0f;
        if (!TradeObjectPoint(anm, name, time, &px, &py)) {
            // Without an object to follow, the cloud is only marked, and it is deleted after the
            // loop.
            dust->finished = 1;
            continue;
        }
        dust->x = px;
        dust->y = py;
        dust->Update(dt);
    }
    DropFinishedParticles();
}

void CTradeDoneMenu::UpdateFireworks(float dt) {
    // Once, on the update the clock passes the moment, also when a press skipped the arrival past it.
    if (particleTime < kFireworksTime && time >= kFireworksTime) {
        C_Animation* anm = g_pScene ? g_pScene->GetAnimation(animation) : nullptr;
        if (anm) anm->Reset();
        for (int32_t i = 1; i <= kFireworks; ++i) {
            auto* firework =
                new CParticleEffect(0, 0.0f, 0.0f, RandomFloat(1.0f) + 2.0f, "data\\effect\\Fireworks.pyro");
            char name[16];
            // These names count from 1 without a leading zero, unlike those of the dust.
            std::snprintf(name, sizeof name, "particle%i", static_cast<int>(i));
            float px = 0.0f, py = 0.0f;
            if (TradeObjectPoint(anm, name, time, &px, &py)) {
                firework->x = px;
                firework->y = py;
            } else {
                // A firework without a place is still added to the list, already finished, so the
                // common clean-up below deletes it.
                firework->finished = 1;
            }
            particles.Add(firework);
        }
    }
    for (int32_t i = 0; i < particles.count; ++i)
        if (!particles[i]->finished) particles[i]->Update(dt);
    DropFinishedParticles();
}

void CTradeDoneMenu::DropFinishedParticles() {
    // Walking from the end keeps the index right, since a removal moves only entries that were
    // already visited.
    for (int32_t i = particles.count - 1; i >= 0; --i)
        if (particles[i]->finished) {
            delete particles[i];
            particles.RemoveAt(i);
        }
}

int32_t CTradeDoneMenu::OnPress(int32_t code, int32_t position) {
    // While the arrival plays, any press only skips it and goes no further, so it cannot also hit
    // the check box or a button that is not yet visible.
    if (animFlag && time < ArrivalLimit()) {
        time = ArrivalLimit();  // the arrival is skipped; the window fades in
        return 1;
    }
    // Tested before the press reaches the base window, so a press on the box is not handled there
    // as well.
    if (g_pScene && PointOnAnimCheckBox(g_pScene->mouseX, g_pScene->mouseY)) {
        // The next arrival of this kind follows the new choice; this window keeps its own.
        FlipPlayerAnimSetting(SettingKey());
        return 1;
    }
    return CMenu::OnPress(code, position);
}

int32_t CTradeDoneMenu::OnMouseMove(int32_t, int32_t) { return 1; }

int32_t OnTradeDoneTakeGold(CControl*) {
    CTradeDoneMenu* window = TradeDoneWindow();
    if (!window) return 1;
    // The fade starts before the gold is looked at, so the window closes even when there is
    // nothing to pay.
    window->state = MENU_STATE_FADE_OUT;
    if (window->gold <= 0 || !g_pMap) return 1;
    // The list and its resource stay with this function, and are freed once the effect has been
    // built from them.
    TArray<CResource*> paid;
    paid.Add(new CResource(kTradeGoldKind, window->gold));
    WorldEffectLists().MapEffects.Add(new CResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                                          static_cast<float>(ScreenScaleHeight()) / 2.0f, &paid,
                                                          nullptr, 1.0f));
    delete paid[0];
    paid.Free();
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_resource");
    // The gold is credited at the press, without waiting for the effect on the map to finish.
    WorldEconomy().AddResource(kTradeGoldKind, window->gold);
    return 1;
}
