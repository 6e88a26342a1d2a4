/*
 * Keeps a value between 0 and 1 that the pointer or the arrow keys change, and draws it as a split
 * between fill and track with a knob on the border. The parts are child windows that lend their
 * position and sprites, while this class does the drawing itself. FillGeometry supplies the
 * rectangle used for both pointer and drawing, so a horizontal drag matches the picture. A held
 * arrow key leaves a signed time stamp in repeat, which Update turns into further steps.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/value_types.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_switch.h"

namespace {

// Positions of the parts among the children, so the layout must create them in this order.
constexpr int32_t kProgressTrack = 0, kProgressFill = 1, kProgressKnob = 2;
constexpr int32_t kProgressRepeatMs = 200;
constexpr float kProgressStep = 0.1f;

// Within 0 and 1; a value that is not a number counts as 0.
float ProgressClamp(float v) { return !(v >= 0.0f) ? 0.0f : v > 1.0f ? 1.0f : v; }

}  // namespace

void UIProgress::Load(const char* iniPath, const char* section) {
    UISwitchBase::Load(iniPath, section);
    vertical = iniGetInt(iniPath, section, "vertical", 0);
}

void UIProgress::SetValue(float v) { value = ProgressClamp(v); }
float UIProgress::GetValue() { return value; }

// Falls back from the fill to the track and then to the bar itself, so the outputs are set even
// without children.
void UIProgress::FillGeometry(int32_t* x0, int32_t* y0, int32_t* w0, int32_t* h0) const {
    const UIWnd* from = Child(kProgressFill);
    if (!from) from = Child(kProgressTrack);
    if (!from) from = this;
    *x0 = from->x;
    *y0 = from->y;
    *w0 = from->w;
    *h0 = from->h;
}

bool UIProgress::FollowPointer(int32_t px, int32_t py) {
    int32_t x0, y0, w0, h0;
    FillGeometry(&x0, &y0, &w0, &h0);
    if (vertical) {
        if (h == 0) return false;
        // The bar's top is 1 and its bottom 0: with y 100 and height 200, a pointer at 150 gives
        // 0.75.
        value = ProgressClamp(1.0f - static_cast<float>(py - y) / static_cast<float>(h));
    } else {
        if (w0 == 0) return false;
        // Measured along the fill: with its left at 50 and width 200, a pointer at 100 gives 0.25.
        // A pointer past either end is clamped.
        value = ProgressClamp(static_cast<float>(px - x0) / static_cast<float>(w0));
    }
    return true;
}

int32_t UIProgress::OnKeyDown(int32_t code, int32_t param) {
    if (IsHidden() || state == ui_state::kIgnore) return 0;
    if (InputBlocked()) return 1;
    if (code == ui_key::kLeftButton) {
        const int32_t px = UIPackedX(param), py = UIPackedY(param);
        // A click outside is reported as handled but changes neither value nor state.
        if (!HitTest(px, py)) return 1;
        // A bar without length to divide by ignores the click.
        if (!FollowPointer(px, py)) return 1;
    } else if (code == ui_key::kLeft) {
        value = ProgressClamp(value - kProgressStep);
        // The sign keeps the direction and the size keeps the time of the press; 0 means no key is
        // held.
        repeat = -time;
    } else if (code == ui_key::kRight) {
        value = ProgressClamp(value + kProgressStep);
        repeat = time;
    } else {
        return 0;
    }
    // The parent is told after the value has changed, so it can read the new one.
    if (parent) parent->OnCommand(this);
    SetState(ui_state::kPress);
    return 1;
}

int32_t UIProgress::OnMouseMove(int32_t buttons, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (buttons != 1) return 1;
    if (state == ui_state::kIgnore) return 0;
    // The pressed state, set on key down, is what lets a drag move the value.
    if (state == ui_state::kPress) FollowPointer(UIPackedX(param), UIPackedY(param));
    if (parent) parent->OnCommand(this);
    return 1;
}

int32_t UIProgress::Update(int32_t ms) {
    if (repeat != 0) {
        // Whole intervals since the stamp, signed: at time 1450 with repeat -1000 this is -2,
        // which lowers the value by 0.2.
        const int32_t steps = (time - std::abs(repeat)) / kProgressRepeatMs * (repeat < 0 ? -1 : 1);
        if (steps != 0) {
            value = ProgressClamp(value + static_cast<float>(steps) * kProgressStep);
            // Restarts the count from now, so the 50 left over in that example are dropped.
            repeat = repeat < 0 ? -time : time;
            OnCommand(this);
        }
    }
    return UISwitchBase::Update(ms);
}

int32_t UIProgress::OnKeyUp(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (IsUiEditMode()) return EditModeKey(code, param);
    // Releasing either arrow ends the repeat, even if the other is still down.
    if (code == ui_key::kLeft || code == ui_key::kRight) repeat = 0;
    return UISwitchBase::OnKeyUp(code, param);
}

int32_t UIProgress::Draw() {
    if (IsHidden()) return 0;
    const uint32_t word = UIStateWord(color);
    const int32_t s = state & 3;
    DrawTextureNatural(word, x, y, sprites[s], color, time);
    auto part = [&](int32_t index) -> TextureRecord* {
        const UIWnd* item = Child(index);
        // The sprite follows the bar's state, not the child's own; a missing or hidden child gives
        // null and is not drawn.
        return item && !item->IsHidden() ? item->sprites[s] : nullptr;
    };
    TextureRecord* track = part(kProgressTrack);
    TextureRecord* fill = part(kProgressFill);
    TextureRecord* knob = part(kProgressKnob);
    const UIWnd* knobWnd = Child(kProgressKnob);
    int32_t x0, y0, w0, h0;
    FillGeometry(&x0, &y0, &w0, &h0);
    if (vertical) {
        // The filled height, measured from the bottom: a value of 0.25 on 200 gives 50, leaving
        // 150 above for the track.
        const int32_t f = RoundToInt(value * static_cast<float>(h));
        if (track) {
            // At least one texture row is sampled, even when the value is 1.
            const int32_t rows = std::max(1, RoundToInt((1.0f - value) * static_cast<float>(track->height)));
            grDrawSprite(word, x, y, w, h - f, track, 0, 0, track->width, rows, color, time);
        }
        if (fill) {
            const int32_t rows = std::max(1, RoundToInt(value * static_cast<float>(fill->height)));
            // Samples the lowest rows of the fill, so the picture is uncovered from the bottom up.
            grDrawSprite(word, x, y + h - f, w, f, fill, 0, fill->height - rows, fill->width, rows, color, time);
        }
        if (knob) DrawTextureNatural(word, knobWnd->x, knobWnd->y + h - f, knob, color, time);
    } else {
        const int32_t f = RoundToInt(value * static_cast<float>(w0));
        // Source and target widths are equal, so the fill is cropped and not stretched: 0.3 of 200
        // shows its first 60 columns.
        if (fill && f > 0) grDrawSprite(word, x0, y0, f, fill->height, fill, 0, 0, f, fill->height, color, time);
        if (track && w0 - f > 0)
            grDrawSprite(word, x0 + f, y0, w0 - f, track->height, track, f, 0, w0 - f, track->height, color, time);
        // A non-null knob sprite implies that knobWnd exists. The knob moves by the filled width
        // plus the fill's offset from the bar.
        if (knob) DrawTextureNatural(word, knobWnd->x + f + x0 - x, knobWnd->y + y0 - y, knob, color, time);
    }
    // A bar without a size of its own is outlined at the size of the fill rectangle.
    DrawOutline(w > 0 ? w : w0, h > 0 ? h : h0);
    return 0;
}
