/*
 * Handles the pointer, presses and hint timing of a control. TestPointer is the shared step: it
 * compares the scene's pointer with the normal pictures and leaves the answer in hovered, which
 * HitTest, OnMouseMove and OnPress refresh before they use it. Update only reads hovered, so the
 * hint follows the last of those tests.
 */
#include "game/controls/control.h"

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/texture_record.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"

namespace {
constexpr int32_t kControlLeftButton = 1;
constexpr float kControlHintFadeIn = 2.0f;
constexpr float kControlHintFadeOut = 3.0f;

int32_t ControlPictureWidth(int32_t index) {
    const TextureRecord* record = g_pScene ? g_pScene->GetTextureImage(index) : nullptr;
    return record ? record->width : 0;
}

int32_t ControlMaskSolid(int32_t index, int32_t px, int32_t py) {
    return g_pScene && index >= 0 ? g_pScene->HitTestTexture(index, px, py, 0) : 0;
}
}  // namespace

CControl::WorldHooks& CControl::Hooks() {
    // A static inside the function exists from the first call on, so controls made during static
    // initialisation can use it too.
    static WorldHooks hooks;
    return hooks;
}

CControl::CControl() : hintGap(ScaleYInt(3)), hintFont(Hooks().hintFont ? Hooks().hintFont() : -1) {}

CControl::~CControl() {
    onPress = nullptr;
    onPressDisabled = nullptr;
    onDrawHint = nullptr;
}

void CControl::TestPointer() {
    if (!visible) return;
    // Cleared before the further checks, so that each early return below means no hit.
    hovered = 0;
    if (!g_pScene) return;
    const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY;
    if (px < x || px >= x + width || py < y || py >= y + height) return;
    const int32_t dx = px - x, dy = py - y;
    if (!threePart) {
        hovered = ControlMaskSolid(Sprite(kNormal, kLeft), dx, dy);
        return;
    }
    const int32_t left = Sprite(kNormal, kLeft), middle = Sprite(kNormal, kMiddle), right = Sprite(kNormal, kRight);
    if (!g_pScene->GetTextureImage(left) || !g_pScene->GetTextureImage(middle) || !g_pScene->GetTextureImage(right))
        return;
    const int32_t lw = ControlPictureWidth(left), rw = ControlPictureWidth(right);
    // The middle piece is tested at column 0 for its whole span, so only the row counts there.
    // With width 100, a left piece of 10 and a right one of 20, dx 50 tests column 0 of the middle
    // and dx 85 tests column 5 of the right.
    if (dx < lw)
        hovered = ControlMaskSolid(left, dx, dy);
    else if (dx < width - rw)
        hovered = ControlMaskSolid(middle, 0, dy);
    else
        hovered = ControlMaskSolid(right, dx - (width - rw), dy);
}

int32_t CControl::HitTest(int32_t, int32_t) {
    if (!visible) return 0;
    TestPointer();
    return hovered && enabled ? 1 : 0;
}

int32_t CControl::OnMouseMove(int32_t, int32_t) {
    if (!visible) return 0;
    TestPointer();
    return hovered;
}

void CControl::PlayAtCentre(const std::string& sound) const {
    if (sound.empty() || !g_pMusicManager) return;
    const int32_t cx = x + RoundToInt(static_cast<float>(width) / 2.0f);
    const int32_t cy = y + RoundToInt(static_cast<float>(height) / 2.0f);
    g_pMusicManager->PlaySoundAtX(sound.c_str(), cx, cy);
}

int32_t CControl::OnPress(int32_t code, int32_t) {
    if (!visible) return 0;
    TestPointer();
    if (enabled) {
        if (code == kControlLeftButton && hovered) {
            PlayAtCentre(pressSound);
            if (onPress) onPress(this);
        }
        // A hit is reported for other buttons as well, though only the left one acts. This reads
        // the control after onPress, so the callback must not delete it.
        return hovered;
    }
    // A disabled control answers a press of any code with its refusal, yet returns 0, so the
    // caller sees the press as not taken.
    if (hovered) {
        PlayAtCentre(refusalSound);
        if (onPressDisabled) onPressDisabled(this);
    }
    return 0;
}

int32_t CControl::Update(float dt) {
    if (!visible) {
        hintAlpha = 0.0f;
        hoverTime = 0.0f;
        return 1;
    }
    if (hovered) {
        hoverTime += dt;
        if (hoverTime >= hintDelay) {
            // Holding the timer at the delay keeps the hint rising on later frames; at 2 per
            // second it is full after half a second.
            hoverTime = hintDelay;
            hintAlpha += kControlHintFadeIn * dt;
            if (hintAlpha > 1.0f) hintAlpha = 1.0f;
        } else {
            hintAlpha -= kControlHintFadeOut * dt;
            if (hintAlpha < 0.0f) hintAlpha = 0.0f;
        }
        return 1;
    }
    hintAlpha -= kControlHintFadeOut * dt;
    // The timer is cleared only once the hint is gone, so a pointer that returns during the fade
    // brings it back without a new delay.
    if (hintAlpha <= 0.0f) {
        hintAlpha = 0.0f;
        hoverTime = 0.0f;
    }
    return 1;
}

void CControl::PreloadSprites() {
    if (!g_pScene) return;
    for (int32_t index : sprites)
        if (index >= 0) g_pScene->GetTextureImage(index);
}

int32_t CControl::InvokePress() { return onPress ? onPress(this) : 0; }

int32_t CControl::SetTileMiddle(int32_t flag) {
    tileMiddle = flag;
    return flag;
}
