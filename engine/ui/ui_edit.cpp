#include "engine/ui/ui_edit.h"

#include "engine/core/value_types.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/platform/window.h"

namespace {
uint8_t EditColourByte(const char* iniPath, const char* section, const char* key) {
    const int32_t v = iniGetInt(iniPath, section, key, 255);
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
}  // namespace

void UIEditIE::Load(const char* iniPath, const char* section) {
    UIWndButtonIE::Load(iniPath, section);
    cursorColor[2] = EditColourByte(iniPath, section, "CursorR");
    cursorColor[1] = EditColourByte(iniPath, section, "CursorG");
    cursorColor[0] = EditColourByte(iniPath, section, "CursorB");
    cursorColor[3] = EditColourByte(iniPath, section, "CursorA");
    const int32_t size = iniGetInt(iniPath, section, "strsize", 0);
    strsize = static_cast<int16_t>(size <= 0 || size > 1024 ? 1024 : size);
}

int32_t UIEditIE::TextLength() const {
    int32_t n = 0;
    while (n < 1023 && text[n]) ++n;
    return n;
}

int32_t UIEditIE::ClampedCursor() {
    const int32_t length = TextLength();
    if (cursor < 0) cursor = 0;
    if (cursor > length) cursor = static_cast<int16_t>(length);
    return cursor;
}

int32_t UIEditIE::OnKeyDown(int32_t code, int32_t) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    const int32_t length = TextLength();
    const int32_t at = ClampedCursor();
    switch (code) {
    case ui_key::kLeft: cursor = static_cast<int16_t>(at > 0 ? at - 1 : 0); return 1;
    case ui_key::kRight: cursor = static_cast<int16_t>(at < length ? at + 1 : length); return 1;
    case ui_key::kHome: cursor = 0; return 1;
    case ui_key::kEnd: cursor = static_cast<int16_t>(length); return 1;
    case ui_key::kBackspace:
        if (at == 0) return 0;
        for (int32_t i = at - 1; i < length; ++i) text[i] = text[i + 1];
        cursor = static_cast<int16_t>(at - 1);
        return 1;
    case ui_key::kDelete:
        if (at >= length) return 0;
        for (int32_t i = at; i < length; ++i) text[i] = text[i + 1];
        return 1;
    default: return 0;
    }
}

int32_t UIEditIE::OnChar(int32_t code, int32_t) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (code < 32 || code > 255 || fontGetGlyphWidth(font, code) <= 0) return 0;
    const int32_t length = TextLength();
    if (length >= strsize - 1) return 0;
    const int32_t at = ClampedCursor();
    for (int32_t i = length + 1; i > at; --i) text[i] = text[i - 1];
    text[at] = static_cast<char16_t>(code);
    if (fontTextWidth(font, text, -1) < w) {
        cursor = static_cast<int16_t>(at + 1);
        return 1;
    }
    // The character would reach the field's edge: it is taken out again.
    for (int32_t i = at; i <= length; ++i) text[i] = text[i + 1];
    return 0;
}

int32_t UIEditIE::OnKeyUp(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (IsUiEditMode()) return EditModeKey(code, param);
    return code == ui_key::kEnter ? OnCommand(this) : 0;
}

int32_t UIEditIE::Draw() {
    if (IsHidden()) return 0;
    DrawButton();
    if ((state == ui_state::kActive || state == ui_state::kPress) && (time & 512)) {
        const int32_t lineHeight = fontHeight(font);
        int32_t cx = x + fontTextWidth(font, text, ClampedCursor());
        if (xalign == 0) cx += (w - fontTextWidth(font, text, -1)) / 2;
        const uint32_t colour = static_cast<uint32_t>(cursorColor[3]) << 24 | static_cast<uint32_t>(cursorColor[2]) << 16 |
                                static_cast<uint32_t>(cursorColor[1]) << 8 | cursorColor[0];
        grDrawRect(cx, y + (h - lineHeight) / 2, cx + 3, y + (lineHeight + h) / 2, colour);
    }
    return 0;
}

void UIEditIE::SetValue(float value) {
    const int32_t v = RoundToIntClamped(value);
    cursor = static_cast<int16_t>(v > 1024 ? 1024 : v < 0 ? 0 : v);
    ClampedCursor();
}
