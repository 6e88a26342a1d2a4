#include "game/tips/tip_desc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/screen_scale.h"
#include "engine/files/ini_cache.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tip_world.h"
#include "game/tips/tips.h"

namespace {

constexpr const char* kTipsIni = "data/tips.ini";
constexpr uint32_t kTipStateWord = 0x65010404;
constexpr int32_t kTipRightButton = 2;
constexpr int32_t kTipEscape = 27;
// The frame drawn around a tip's text box reaches this far past the box (in 1024 x 768 pixels).
constexpr int32_t kTipFrameMargin = 20;
// A tip with a figure raises its frame's top by this much for it (in 1024 x 768 pixels).
constexpr int32_t kTipFigureStep = 18;

int32_t TipIniInt(const char* section, const char* key, int32_t def) { return iniGetInt(kTipsIni, section, key, def); }

int32_t TipPackedX(int32_t position) { return static_cast<int16_t>(position & 0xFFFF); }
int32_t TipPackedY(int32_t position) { return static_cast<int16_t>(static_cast<uint32_t>(position) >> 16); }

int32_t TipScreenWidth() { return g_pScene ? g_pScene->GetScreenWidth() : 1024; }
int32_t TipScreenHeight() { return g_pScene ? g_pScene->GetScreenHeight() : 768; }

int32_t TipInterfaceFont() { return TipHooks().font ? TipHooks().font() : -1; }

bool TipWindowOpen() { return g_pScene && g_pScene->MenuCount() > 0; }

int32_t TipStepDone(const CTipDesc& tip) {
    return TipHooks().isStepDone ? TipHooks().isStepDone(tip.name.c_str(), tip.Target()) : 1;
}

}  // namespace

TipWorldHooks& TipHooks() {
    static TipWorldHooks hooks;
    return hooks;
}

CTipDesc::CTipDesc(const char* tipName) { Load(tipName); }

CTipDesc::~CTipDesc() { FreeLines(); }

void CTipDesc::FreeLines() { lines.SetSize(0); }

void CTipDesc::ResetFields() {
    FreeLines();
    textScale = 1.0f;
    zoneX = zoneY = zoneW = zoneH = 0;
    hitX = hitY = hitW = hitH = 0;
    cameraX = cameraY = 1.0f;
    cameraFlag = 0;
    textX = textY = textW = textH = 0;
    trackMouse = 0;
    lifeTime = 0.0f;
    avatar = -1;
    rectangle = specialCheck = forwardClick = waitForWindows = 0;
    horizontalArrows = verticalArrows = 0;
    arrowPhase = alpha = delay = 0.0f;
    stopWorld = actOnRelease = clearSelection = active = 0;
    name.clear();
    targetId = -1;
    nextTipName.clear();
    textName.clear();
    textIndex = -1;
    finished = 1;
}

void CTipDesc::Load(const char* tipName) {
    ResetFields();
    if (!tipName || !*tipName) return;
    name = tipName;
    finished = 0;
    const char* s = name.c_str();
    nextTipName = iniGetString(kTipsIni, s, "NextTipName", "");
    cameraX = ScaleX(static_cast<float>(TipIniInt(s, "NeededMapPosX", 1)));
    cameraY = ScaleY(static_cast<float>(TipIniInt(s, "NeededMapPosY", 1)));
    cameraFlag = TipIniInt(s, "IsNeededMapPos", 1);
    delay = static_cast<float>(TipIniInt(s, "Delay", 0)) / 1000.0f;
    textX = ScaleXInt(TipIniInt(s, "TextX", 0));
    textY = ScaleYInt(TipIniInt(s, "TextY", 0));
    textW = ScaleXInt(TipIniInt(s, "TextW", 0));
    textH = ScaleYInt(TipIniInt(s, "TextH", 0));
    textName = iniGetString(kTipsIni, s, "TextName", "");
    zoneX = ScaleXInt(TipIniInt(s, "ZoneX", 0));
    zoneY = ScaleYInt(TipIniInt(s, "ZoneY", 0));
    zoneW = ScaleXInt(TipIniInt(s, "ZoneW", 0));
    zoneH = ScaleYInt(TipIniInt(s, "ZoneH", 0));
    hitX = ScaleXInt(TipIniInt(s, "HitTestX", 0));
    hitY = ScaleYInt(TipIniInt(s, "HitTestY", 0));
    hitW = ScaleXInt(TipIniInt(s, "HitTestW", 0));
    hitH = ScaleYInt(TipIniInt(s, "HitTestH", 0));
    trackMouse = TipIniInt(s, "TrackMouse", 0);
    lifeTime = static_cast<float>(TipIniInt(s, "LifeTime", 0)) / 1000.0f;
    avatar = TipIniInt(s, "Avatar", -1);
    rectangle = TipIniInt(s, "IsRectangle", 0);
    forwardClick = TipIniInt(s, "UseFakeKeyHandler", 0);
    specialCheck = TipIniInt(s, "UseSpecialFunc", 0);
    horizontalArrows = TipIniInt(s, "IsHorArrow", 1);
    verticalArrows = TipIniInt(s, "IsVertArrow", 1);
    waitForWindows = TipIniInt(s, "CheckForMenu", 0);
    actOnRelease = TipIniInt(s, "ActionOnMouseUp", 0);
    clearSelection = TipIniInt(s, "ClearSelection", 0);
    stopWorld = TipIniInt(s, "StopTime", 0);
    active = 1;
    RunSpecialSetUp();
    PrepareText();
    KeepTextOffHud();
    if (clearSelection && TipHooks().clearSelection) TipHooks().clearSelection();
}

void CTipDesc::PrepareText() {
    FreeLines();
    textIndex = g_pScene ? g_pScene->FindText(textName.c_str(), "TipText", 1) : -1;
    if (textW <= 0 || textH <= 0 || !g_pScene) return;
    textScale = 1.0f;
    g_pScene->LayoutTextBox(g_pScene->GetText(textIndex), &lines, &textScale, TipInterfaceFont(),
                            static_cast<float>(textW), static_cast<float>(textH), 1.0f);
}

CBuilding* CTipDesc::Target() const {
    return targetId >= 0 && TipHooks().findBuilding ? TipHooks().findBuilding(targetId) : nullptr;
}

bool CTipDesc::TargetLost() const { return targetId >= 0 && !Target(); }

void CTipDesc::Complete() {
    lifeTime = 0.0f;
    active = 0;
    DoAction();
}

int32_t CTipDesc::HitTest(int32_t px, int32_t py) const {
    if (hitW <= 0 || hitH <= 0) return 0;
    if (px < hitX || py < hitY || px >= hitX + hitW || py >= hitY + hitH) return 1;
    if (rectangle) return 0;
    const float rx = static_cast<float>(hitW) / 2.0f, ry = static_cast<float>(hitH) / 2.0f;
    const float dx = (static_cast<float>(px) - (static_cast<float>(hitX) + rx)) / rx;
    const float dy = (static_cast<float>(py) - (static_cast<float>(hitY) + ry)) / ry;
    return dx * dx + dy * dy <= 1.0f ? 0 : 1;
}

void CTipDesc::SetZone(int32_t zx, int32_t zy, int32_t zw, int32_t zh) {
    const double oldDiagonal =
        std::max(std::sqrt(static_cast<double>(zoneW) * zoneW + static_cast<double>(zoneH) * zoneH), 0.00001);
    const double oldCentreX = zoneX + zoneW / 2.0, oldCentreY = zoneY + zoneH / 2.0;
    zoneX += zx - hitX;
    zoneY += zy - hitY;
    zoneW += zw - hitW;
    zoneH += zh - hitH;
    hitX = zx;
    hitY = zy;
    hitW = zw;
    hitH = zh;
    const double newDiagonal = std::sqrt(static_cast<double>(zoneW) * zoneW + static_cast<double>(zoneH) * zoneH);
    const double factor = std::floor(newDiagonal / oldDiagonal);
    const double offsetX = (textX + textW / 2.0 - oldCentreX) * factor;
    const double offsetY = (textY + textH / 2.0 - oldCentreY) * factor;
    textX = static_cast<int32_t>(zoneX + zoneW / 2.0 + offsetX - textW / 2.0);
    textY = static_cast<int32_t>(zoneY + zoneH / 2.0 + offsetY - textH / 2.0);

    // The box is kept on the screen with the frame drawn around it: the frame's margin stays
    // inside the window too. A box that does not fit beside the zone is still pulled inside.
    const int32_t sw = TipScreenWidth(), sh = TipScreenHeight();
    const int32_t mx = ScaleXInt(kTipFrameMargin), my = ScaleYInt(kTipFrameMargin);
    const int32_t boxW = textW + 2 * mx, boxH = textH + 2 * my;
    if (textX < mx) {
        if (boxW <= zoneX)
            textX = mx;
        else if (boxW <= sw - zoneW - zoneX)
            textX = zoneX + zoneW + mx;
    }
    if (textY < my) {
        if (boxH <= zoneY)
            textY = my;
        else if (boxH <= sh - zoneH - zoneY)
            textY = zoneY + zoneH + my;
    }
    if (textX + textW > sw - mx) {
        if (zoneX + zoneW <= sw - boxW)
            textX = sw - mx - textW;
        else if (boxW <= zoneX)
            textX = zoneX - mx - textW;
    }
    if (textY + textH > sh - my) {
        if (zoneY + zoneH <= sh - boxH)
            textY = sh - my - textH;
        else if (boxH <= zoneY)
            textY = zoneY - my - textH;
    }
    textX = std::max(mx, std::min(textX, sw - mx - textW));
    textY = std::max(my, std::min(textY, sh - my - textH));
    KeepTextOffHud();
}

void CTipDesc::KeepTextOffHud() {
    if (textW <= 0 || textH <= 0 || !TipHooks().keepClearOfHud) return;
    // The frame reaches past the box, and a tip with a figure raises its frame's top for it.
    const int32_t mx = ScaleXInt(kTipFrameMargin), my = ScaleYInt(kTipFrameMargin);
    const int32_t raise = avatar >= 0 ? ScaleYInt(kTipFigureStep) : 0;
    int32_t x = textX - mx, y = textY - my - raise;
    TipHooks().keepClearOfHud(textW + 2 * mx, textH + 2 * my + raise, &x, &y);
    textX = x + mx;
    textY = std::max(my + raise, y + my + raise);
}

bool CTipDesc::FrameBox(int32_t box[4]) const {
    if (textW <= 0 || textH <= 0 || finished || alpha <= 0.0f) return false;
    const int32_t mx = ScaleXInt(kTipFrameMargin), my = ScaleYInt(kTipFrameMargin);
    const int32_t raise = avatar >= 0 ? ScaleYInt(kTipFigureStep) : 0;
    box[0] = textX - mx;
    box[1] = textY - my - raise;
    box[2] = textW + 2 * mx;
    box[3] = textH + 2 * my + raise;
    return true;
}

void CTipDesc::Update(float dt) {
    if (finished) return;
    if (delay > 0.0f) {
        if (waitForWindows && TipWindowOpen()) return;
        delay -= dt;
        if (delay <= 0.0f) {
            delay = 0.0f;
            active = 1;
            if (name == "MAX_MANA_CAPACITY" || name == "MAX_SCIENCE_CAPACITY" || name == "MAX_RESOURCE_CAPACITY")
                if (g_pMusicManager) g_pMusicManager->PlaySoundByName("max_resource_reached");
        }
        return;
    }
    // The world update does not run while the tip stops it, so the camera is moved here then.
    if (cameraFlag && TipHooks().aimCamera) TipHooks().aimCamera(cameraX, cameraY, stopWorld != 0, dt);
    if (trackMouse && g_pScene) SetZone(g_pScene->mouseX - hitW / 2, g_pScene->mouseY - hitH / 2, hitW, hitH);
    // The HUD's buttons may have moved or shown since the last step.
    KeepTextOffHud();
    arrowPhase += 1.5f * dt;
    if (arrowPhase >= 1.0f) arrowPhase -= std::floor(arrowPhase);
    if (!active) {
        alpha -= 4.0f * dt;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            finished = 1;
        }
        return;
    }
    if (TargetLost() || (TipHooks().followTarget && TipHooks().followTarget(*this))) {
        Complete();
        return;
    }
    if ((name == "HAND_OF_GOD_4" || name == "HAND_OF_GOD_5") && TipHooks().takeHandOfGod) TipHooks().takeHandOfGod();
    if (name == "BUILD_MENU_5" && TipHooks().startPlacement) TipHooks().startPlacement();
    alpha = std::min(alpha + 2.0f * dt, 1.0f);
    if (lifeTime > 0.0f) {
        lifeTime -= dt;
        if (lifeTime <= 0.0f) {
            lifeTime = 0.01f;
            if (!specialCheck || TipStepDone(*this)) Complete();
        }
    }
}

void CTipDesc::Draw(float drawAlpha) {
    const float a = drawAlpha * alpha;
    if (a <= 0.0f) return;
    const float arrowTime = arrowPhase < 1.0f ? 2.0f * arrowPhase : 2.0f * arrowPhase - 1.0f;
    // The world has moved its view since the update: a tip that follows its building lights it where
    // it is drawn now (the step's end waits for the next update).
    if (active && TipHooks().followTarget) TipHooks().followTarget(*this);
    // The arrows come last, over the text box and its frame.
    const bool arrowsLast = TipHooks().drawArrows != nullptr;
    if (TipHooks().drawSpotlight)
        TipHooks().drawSpotlight(zoneX, zoneY, zoneW, zoneH, rectangle, arrowsLast ? 0 : horizontalArrows,
                                 arrowsLast ? 0 : verticalArrows, arrowTime, a);
    const auto drawArrows = [&] {
        if (arrowsLast)
            TipHooks().drawArrows(zoneX, zoneY, zoneW, zoneH, horizontalArrows, verticalArrows, arrowTime, a);
    };
    if (textW > 0 && textH > 0 && TipHooks().drawFrame)
        TipHooks().drawFrame(textX - ScaleXInt(kTipFrameMargin), textY - ScaleYInt(kTipFrameMargin),
                             textW + 2 * ScaleXInt(kTipFrameMargin), textH + 2 * ScaleYInt(kTipFrameMargin), a, avatar);
    if (lines.count == 0 || !g_pScene) {
        drawArrows();
        return;
    }
    const int32_t font = TipInterfaceFont();
    const float lineHeight = g_pScene->GetFontHeight(font) * textScale;
    float top = static_cast<float>(textY) + static_cast<float>(textH) / 2.0f -
                static_cast<float>(lines.count) * lineHeight / 2.0f;
    const uint32_t colour = static_cast<uint32_t>(static_cast<int32_t>(a * 255.0f)) << 24 | 0xFFFFFF;
    for (int32_t i = 0; i < lines.count; ++i) {
        g_pScene->DrawText(font, lines.items[i].c_str(), static_cast<float>(textX) + static_cast<float>(textW) / 2.0f,
                           top, textScale, kTipStateWord, colour, 0, 0, -1);
        top += lineHeight;
    }
    drawArrows();
}

int32_t CTipDesc::FilterClick(int32_t code, int32_t position, int32_t release) {
    // Esc closes a notice that any click closes, as a click on its text does; the key goes no further.
    if (code == kTipEscape && !release && alpha >= 1.0f && !(hitW > 0 && hitH > 0) && !specialCheck && !forwardClick) {
        Complete();
        return 1;
    }
    // Every other step waits beneath the pause menu that Esc or the HUD's Menu button opens.
    if (!release && TipHooks().openPauseMenu && TipHooks().openPauseMenu(code, position)) return 1;
    // A tip whose spot follows the pointer lets every click reach the world, and so the right
    // button that cancels what the pointer carries as well.
    if (trackMouse && code == kTipRightButton) return 0;
    if (code != 1 || actOnRelease != release || alpha < 1.0f) return 1;
    // The spot that follows the pointer is where the click is, even when the pointer jumped there
    // since the last frame.
    if (trackMouse) SetZone(TipPackedX(position) - hitW / 2, TipPackedY(position) - hitH / 2, hitW, hitH);
    if (HitTest(TipPackedX(position), TipPackedY(position))) return 1;
    if (TargetLost()) {
        Complete();
        return 1;
    }
    CBuilding* target = Target();
    int32_t counts = 1;
    if (forwardClick)
        counts =
            TipHooks().isTutorialClick ? TipHooks().isTutorialClick(name.c_str(), release, code, position, target) : 0;
    if (specialCheck) {
        if (TipStepDone(*this)) {
            active = 0;
            DoAction();
        }
    } else if (counts) {
        Complete();
    }
    if (hitW > 0 && hitH > 0) return forwardClick;
    // A tip that any click closes takes only a click on its text, or one over a window the tip
    // speaks of; a click on the map beside it closes it and still does what it was meant for. The
    // release of a press the tip took stays with the tip.
    if (release) return 1;
    const int32_t px = TipPackedX(position), py = TipPackedY(position);
    const int32_t mx = ScaleXInt(20), my = ScaleYInt(20);
    const bool onText = textW > 0 && textH > 0 && px >= textX - mx && px < textX + textW + mx && py >= textY - my &&
                        py < textY + textH + my;
    return active || onText || TipWindowOpen() ? 1 : 0;
}

int32_t CTipDesc::FilterKeyDown(int32_t code, int32_t position) { return FilterClick(code, position, 0); }
int32_t CTipDesc::FilterKeyUp(int32_t code, int32_t position) { return FilterClick(code, position, 1); }

void CTipDesc::RunSpecialSetUp() {
    if (TipHooks().setUpNamed) TipHooks().setUpNamed(*this);
}

void CTipDesc::DoAction() {
    if (finished) return;
    if (TipHooks().actNamed) TipHooks().actNamed(*this);
}

void CTipDesc::StartNextTip() {
    if (!nextTipName.empty() && g_pTips) g_pTips->AddTip(nextTipName.c_str());
}
