/*
 * Draws a window's state picture and text, and turns Enter or a left click into a command on
 * release. The state number picks the sprite and its mirror bits; a press moves the state from
 * active to pressed, and the release moves it back and calls OnCommand. The text window replaces
 * the drawing with its own: Draw asks LayoutLines for ranges of the text, then copies and draws
 * them line by line.
 */
#include "engine/ui/ui_sprite.h"

#include <cmath>

#include "engine/core/value_types.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/platform/window.h"

namespace {

// In a room of 100, a size of 40 gives 0, 30 or 60 for align below, at or above 0. A size larger
// than the room gives a negative offset unless align is below 0, so the sprite sticks out.
int32_t SpriteOffset(int32_t align, int32_t room, int32_t size) {
    if (align < 0) return 0;
    return align > 0 ? room - size : (room - size) / 2;
}

}  // namespace

void UIWndSprite::Load(const char* iniPath, const char* section) {
    UIWnd::Load(iniPath, section);
    xsSpr = static_cast<int16_t>(iniGetInt(iniPath, section, "xsSpr", 0));
    ysSpr = static_cast<int16_t>(iniGetInt(iniPath, section, "ysSpr", 0));
    xalignSpr = static_cast<int8_t>(iniGetInt(iniPath, section, "xalignSpr", -1));
    yalignSpr = static_cast<int8_t>(iniGetInt(iniPath, section, "yalignSpr", -1));
}

void UIWndSprite::DrawStateSprite() {
    if (TextureRecord* s = sprites[state & 3]) {
        int32_t width = xsSpr ? xsSpr : s->width;
        int32_t height = ysSpr ? ysSpr : s->height;
        // State 2 is mirrored horizontally by bit 2 and vertically by bit 6. The negative size is
        // meant for the draw call alone: the offsets below use its absolute value, so mirroring
        // does not disturb the alignment.
        if (flip & (1 << (state & 3))) width = -width;
        if (flip & (1 << ((state & 3) + 4))) height = -height;
        const int32_t px = x + SpriteOffset(xalignSpr, w, std::abs(width));
        const int32_t py = y + SpriteOffset(yalignSpr, h, std::abs(height));
        grDrawSprite(UIStateWord(color), px, py, width, height, s, 0, 0, s->width, s->height, color, time);
    }
    DrawText();
}

int32_t UIWndSprite::Draw() {
    if (IsHidden()) return 0;
    const bool transformed = BeginEffect();
    DrawStateSprite();
    DrawOutline(w, h);
    // The children are drawn before the transform is restored, so the effect carries them along.
    // Their results are ignored, whereas UIWnd::Draw stops at the first nonzero one.
    for (int32_t i = 0; children[i]; ++i) children[i]->Draw();
    if (transformed) grRestoreWorldTransform();
    return 0;
}

int32_t UIWndSprite::OnKeyDown(int32_t code, int32_t param) {
    if (IsUiEditMode() || IsHidden()) return 0;
    // A blocked window reports the key as taken, so a parent that offers keys to its focused child
    // first does not act on it instead.
    if (InputBlocked()) return 1;
    if (state == ui_state::kIgnore) return 0;
    if (UIWnd::OnKeyDown(code, param)) return 1;
    const bool click = code == ui_key::kLeftButton && HitTest(UIPackedX(param), UIPackedY(param));
    if (state == ui_state::kActive && (code == ui_key::kEnter || click)) {
        SetState(ui_state::kPress);
        return 1;
    }
    return 0;
}

int32_t UIWndSprite::OnKeyUp(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (IsUiEditMode()) {
        if (UIWnd::OnKeyUp(code, param)) return 1;
        return EditModeKey(code, param);
    }
    if (state == ui_state::kIgnore) return 0;
    if (UIWnd::OnKeyUp(code, param)) return 1;
    if (state != ui_state::kPress) return 0;
    // The state goes back before OnCommand runs, so a state set by the handler is not overwritten.
    // Another key, or a button released outside the window, ends the press without a command.
    state = ui_state::kActive;
    const bool click = code == ui_key::kLeftButton && HitTest(UIPackedX(param), UIPackedY(param));
    return (code == ui_key::kEnter || click) ? OnCommand(this) : 0;
}

void UITextStatic::Load(const char* iniPath, const char* section) {
    UIWndSprite::Load(iniPath, section);
    xFont = iniGetFloat(iniPath, section, "xFont", 1.0f);
    yFont = iniGetFloat(iniPath, section, "yFont", 1.0f);
    spacing = iniGetFloat(iniPath, section, "spacing", 1.0f);
    if (xFont <= 0.0f) xFont = 1.0f;
    if (yFont <= 0.0f) yFont = 1.0f;
    if (spacing <= 0.0f) spacing = 1.0f;
}

// Widths are measured only at spaces and at the end. If five characters fit, "aa bb cc" passes at
// 2 and 5, is too wide at 8, and gives [0, 5) and [6, 8). Text beyond the last free line is
// dropped.
int32_t UITextStatic::LayoutLines(Line out[kMaxLines]) const {
    int32_t count = 0;
    int32_t start = 0, lastSpace = -1;
    auto emit = [&](int32_t from, int32_t to) {
        if (count < kMaxLines) out[count++] = Line{from, to};
    };
    for (int32_t i = 0; count < kMaxLines;) {
        const char16_t c = text[i];
        // A forced break may leave an empty line: "a<><>b" gives [0, 1), [3, 3) and [5, 6).
        if (c == u'<' && text[i + 1] == u'>') {
            emit(start, i);
            start = i + 2;
            lastSpace = -1;
            i = start;
            continue;
        }
        if (c == u' ' || c == 0) {
            const float measured = static_cast<float>(fontTextWidth(font, text + start, i - start));
            const int32_t width = RoundToIntClamped(measured * xFont);
            if (width > w) {
                // A space right at the start is no place to cut, since it would emit an empty
                // line. After a cut i stays put, so the same end is measured from the new start.
                if (lastSpace > start) {
                    // Cut at the last space and measure what follows it again.
                    emit(start, lastSpace);
                    start = lastSpace + 1;
                    lastSpace = -1;
                    continue;
                }
                // One word wider than the window stays on its line; the space after it goes.
                emit(start, i);
                if (c == 0) break;
                start = i + 1;
                lastSpace = -1;
                i = start;
                continue;
            }
            if (c == 0) {
                emit(start, i);
                break;
            }
            lastSpace = i;
        }
        ++i;
    }
    return count;
}

int32_t UITextStatic::Draw() {
    if (IsHidden()) return 0;
    if (TextureRecord* s = sprites[state & 3]) {
        int32_t width = w < 0 ? w : s->width;
        int32_t height = h < 0 ? h : s->height;
        if (flip & (1 << (state & 3))) width = -width;
        if (flip & (1 << ((state & 3) + 4))) height = -height;
        grDrawSprite(UIStateWord(color), x, y, width, height, s, 0, 0, s->width, s->height, color, time);
    }
    DrawOutline(w, h);
    if (font && text[0]) {
        Line lines[kMaxLines];
        const int32_t count = LayoutLines(lines);
        const int32_t lineHeight = fontHeight(font);
        const int32_t ah = std::abs(h), aw = std::abs(w);
        // The block of lines is placed as a whole: with h = 100 and 3 lines of 20 it starts at y +
        // 40 for the bottom and y + 20 for the centre.
        int32_t lineY = yalign > 0 ? y + ah - count * lineHeight : yalign == 0 ? y + (ah - count * lineHeight) / 2 : y;
        const int32_t refX = xalign > 0 ? x + aw : xalign == 0 ? x + aw / 2 : x;
        const int32_t style = (state + StyleOffset()) % 4;
        const int32_t step = RoundToIntClamped(static_cast<float>(lineHeight) * spacing);
        // The text field holds 1024 units with its terminator, so its longest line still fits
        // here.
        char16_t buffer[1024];
        for (int32_t i = 0; i < count; ++i) {
            int32_t n = 0;
            for (int32_t k = lines[i].start; k < lines[i].end; ++k) buffer[n++] = text[k];
            buffer[n] = 0;
            fontDrawTextW(UIStateWord(color), font, refX, lineY, xFont, yFont, buffer, color, style, xalign, -1);
            lineY += step;
        }
    }
    for (int32_t i = 0; children[i]; ++i) children[i]->Draw();
    return 0;
}
