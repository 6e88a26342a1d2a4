/*
 * Edits one line of UTF-16 text in place and draws it with a blinking caret and a whole-text
 * selection. Keys move the caret or shift the text buffer, while characters go through a trial
 * insertion that is undone when the text grows too wide. Text can change without the caret being
 * told, so code that indexes by the caret first pulls it back with ClampedCursor. The selection is
 * a flag over the whole text, and the key handlers drop it when the caret moves.
 */
#include "engine/ui/ui_edit.h"

#include <string>

#include "engine/core/value_types.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/platform/window.h"

namespace {
// A missing key gives 255; values outside a byte are clamped instead of wrapping, so 300 becomes
// 255.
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
    // Zero, negative and oversized values fall back to 1024, which matches the 1023 units
    // TextLength counts plus a terminator.
    strsize = static_cast<int16_t>(size <= 0 || size > 1024 ? 1024 : size);
}

// Stops at 1023 even when no terminator is found.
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

void UIEditIE::SelectAll() {
    cursor = static_cast<int16_t>(TextLength());
    // An empty text is not marked, so characters typed later do not become selected.
    selectedAll = cursor > 0;
}

bool UIEditIE::ClearSelectedText() {
    if (!HasSelection()) {
        selectedAll = false;
        return false;
    }
    // The text ends at its first zero unit, so one write empties it.
    text[0] = 0;
    cursor = 0;
    selectedAll = false;
    return true;
}

// A field at 100 that is 200 wide with a text of 60 starts the text at 170.
int32_t UIEditIE::TextLeft() const { return xalign == 0 ? x + (w - fontTextWidth(font, text, -1)) / 2 : x; }

int32_t UIEditIE::CaretAtX(int32_t px) const {
    const int32_t left = TextLeft(), length = TextLength();
    int32_t best = 0, bestDistance = -1;
    for (int32_t n = 0; n <= length; ++n) {
        const int32_t gap = left + fontTextWidth(font, text, n);
        const int32_t distance = gap > px ? gap - px : px - gap;
        // The strict comparison gives a tie to the left gap: with gaps at 100, 110 and 120, a
        // click at 115 picks gap 1. A distance of -1 means none measured yet.
        if (bestDistance < 0 || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    return best;
}

int32_t UIEditIE::OnKeyDown(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    // Blocked input is reported as handled, without changing the text.
    if (InputBlocked()) return 1;
    if (code == ui_key::kLeftButton) {
        const int32_t px = UIPackedX(param), py = UIPackedY(param);
        if (!HitTest(px, py)) return 0;
        cursor = static_cast<int16_t>(CaretAtX(px));
        selectedAll = false;
        return 1;
    }
    // With a selection either key clears everything and ends here; without one the key goes on to
    // remove a single unit below.
    if ((code == ui_key::kBackspace || code == ui_key::kDelete) && ClearSelectedText()) return 1;
    const int32_t length = TextLength();
    const int32_t at = ClampedCursor();
    if (code == ui_key::kLeft || code == ui_key::kRight || code == ui_key::kHome || code == ui_key::kEnd)
        selectedAll = false;
    switch (code) {
        case ui_key::kLeft:
            cursor = static_cast<int16_t>(at > 0 ? at - 1 : 0);
            return 1;
        case ui_key::kRight:
            cursor = static_cast<int16_t>(at < length ? at + 1 : length);
            return 1;
        case ui_key::kHome:
            cursor = 0;
            return 1;
        case ui_key::kEnd:
            cursor = static_cast<int16_t>(length);
            return 1;
        case ui_key::kBackspace:
            if (at == 0) return 0;
            // The last pass copies the terminator too: "abc" with the caret at 2 becomes "ac" with
            // the caret at 1.
            for (int32_t i = at - 1; i < length; ++i) text[i] = text[i + 1];
            cursor = static_cast<int16_t>(at - 1);
            return 1;
        case ui_key::kDelete:
            if (at >= length) return 0;
            for (int32_t i = at; i < length; ++i) text[i] = text[i + 1];
            return 1;
        default:
            return 0;
    }
}

int32_t UIEditIE::OnChar(int32_t code, int32_t) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    // Refused characters return before the selection is touched. A code without a glyph of
    // positive width in the font is refused too.
    if (code < 32 || code > 255 || fontGetGlyphWidth(font, code) <= 0) return 0;
    // A selected text gives way to the character; should the character not fit, the text stays.
    std::u16string replaced;
    if (HasSelection()) {
        // A copy is needed because the insertion below writes into the same buffer.
        replaced = text;
        text[0] = 0;
        cursor = 0;
    }
    selectedAll = false;
    const int32_t taken = InsertChar(static_cast<char16_t>(code));
    // Reached with a saved text when even the lone character does not fit; the old text returns,
    // selected as before.
    if (!taken && !replaced.empty()) {
        SetText(replaced.c_str());
        SelectAll();
    }
    return taken;
}

int32_t UIEditIE::InsertChar(char16_t code) {
    const int32_t length = TextLength();
    // One unit stays reserved for the terminator: a strsize of 10 holds at most 9 characters.
    if (length >= strsize - 1) return 0;
    const int32_t at = ClampedCursor();
    // Runs from the end so that no unit is overwritten before it is moved; the first step moves
    // the terminator.
    for (int32_t i = length + 1; i > at; --i) text[i] = text[i - 1];
    text[at] = code;
    // The width is measured with the character in place, and a text exactly as wide as the field
    // is refused.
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
    // Enter acts on release, through the field's own OnCommand; other keys are left unhandled.
    return code == ui_key::kEnter ? OnCommand(this) : 0;
}

int32_t UIEditIE::Draw() {
    if (IsHidden()) return 0;
    DrawButton();
    const bool focused = state == ui_state::kActive || state == ui_state::kPress || keyTarget;
    if (!focused) return 0;
    const int32_t lineHeight = fontHeight(font);
    // Centres the line: a height of 30 with a line of 20 gives y + 5 to y + 25.
    const int32_t top = y + (h - lineHeight) / 2, bottom = y + (lineHeight + h) / 2;
    const uint32_t rgb =
        static_cast<uint32_t>(cursorColor[2]) << 16 | static_cast<uint32_t>(cursorColor[1]) << 8 | cursorColor[0];
    if (HasSelection()) {
        // The selected text under a veil of the caret's colour at a third of its alpha.
        const int32_t left = TextLeft();
        grDrawRect(left, top, left + fontTextWidth(font, text, -1), bottom,
                   static_cast<uint32_t>(cursorColor[3] / 3) << 24 | rgb);
    }
    // Bit 9 of the window clock makes the caret blink, 512 ticks shown and 512 hidden.
    if (time & 512) {
        const int32_t cx = TextLeft() + fontTextWidth(font, text, ClampedCursor());
        grDrawRect(cx, top, cx + 3, bottom, static_cast<uint32_t>(cursorColor[3]) << 24 | rgb);
    }
    return 0;
}

void UIEditIE::SetValue(float value) {
    const int32_t v = RoundToIntClamped(value);
    // Clamped before narrowing: 40000 cast straight to 16 bits would turn negative and put the
    // caret at the start, not the end.
    cursor = static_cast<int16_t>(v > 1024 ? 1024 : v < 0 ? 0 : v);
    selectedAll = false;
    ClampedCursor();
}
