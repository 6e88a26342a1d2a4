/*
 * Draws buttons from sprites chosen by the low two bits of the state, and keeps an optional prompt
 * window in step with that state. Loading runs down the class chain, and the prompt is itself a
 * full button, so its section may name a further prompt. The prompt is created in Load, shown or
 * hidden in Refresh and drawn by its owner's Draw.
 */
#include "engine/ui/ui_button.h"

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_text_limits.h"

UIWndButtonPrompt::~UIWndButtonPrompt() { delete prompt; }

void UIWndButtonPrompt::Load(const char* iniPath, const char* section) {
    // Deleted and nulled first, so loading again neither leaks the old prompt nor keeps it when
    // the new section names none.
    delete prompt;
    prompt = nullptr;
    UIWndSprite::Load(iniPath, section);
    const std::string promptSection = UIReadName(iniPath, section, "prompt", 255);
    if (promptSection.empty()) return;
    prompt = new UIWndButtonIE();
    prompt->Load(iniPath, promptSection.c_str());
    prompt->state = ui_state::kIgnore;
    // The prompt gives up the font it loaded and takes its own reference to this button's font, so
    // each can release it separately.
    grFreeTexture(prompt->font);
    prompt->font = static_cast<FontRecord*>(grAddRef(font));
}

void UIWndButtonPrompt::Refresh() {
    if (prompt) prompt->SetHidden(state != ui_state::kActive && state != ui_state::kPress);
}

int32_t UIWndButtonPrompt::Draw() {
    if (IsHidden()) return 0;
    if (prompt) prompt->Draw();
    return UIWndSprite::Draw();
}

void UIWndButtonIE::Load(const char* iniPath, const char* section) {
    static const char* const kEndKeys[8] = {"leftignore",  "leftnormal",  "leftactive",  "leftpress",
                                            "rightignore", "rightnormal", "rightactive", "rightpress"};
    UIWndButtonPrompt::Load(iniPath, section);
    for (int32_t i = 0; i < 8; ++i) {
        // Key i fills sprite 4 + i: "rightnormal" is key 5 and lands in sprite 9, the right end
        // for state 1. A missing key keeps the present sprite.
        const std::string picture = UIReadName(iniPath, section, kEndKeys[i], 255);
        if (picture.empty()) continue;
        TextureRecord* old = sprites[4 + i];
        sprites[4 + i] = grLoadTexture(picture.c_str(), nullptr);
        grFreeTexture(old);
    }
}

void UIWndButtonIE::DrawButton() {
    DrawButtonBody();
    DrawText();
    DrawOutline(w, h);
    if (prompt) prompt->Draw();
}

void UIWndButtonIE::DrawButtonBody() {
    const int32_t s = state & 3;
    TextureRecord* body = sprites[s];
    TextureRecord* left = sprites[4 + s];
    TextureRecord* right = sprites[8 + s];
    const int32_t lw = left ? left->width : 0, rw = right ? right->width : 0;
    const int32_t aw = std::abs(static_cast<int32_t>(w));
    const uint32_t word = UIStateWord(color);
    if (body) {
        const int32_t bw = body->width, bh = body->height;
        if (left && right && bw > 0) {
            // With a width of 100, ends of 10 and a body of 32, the pieces are 32, 32 and 16; the
            // last is cropped, not squeezed. The test for bw > 0 keeps this loop from running
            // forever.
            for (int32_t done = 0; done < aw - lw - rw; done += bw) {
                const int32_t piece = std::min(bw, aw - lw - rw - done);
                grDrawSprite(word, x + lw + done, y, piece, bh, body, 0, 0, piece, bh, color, time);
            }
        } else {
            int32_t width = w, height = bh;
            // Bits 0-3 flip the width and bits 4-7 the height, one per state: state 2 tests 4 and
            // 64.
            if (flip & (1 << s)) width = -width;
            if (flip & (1 << (s + 4))) height = -height;
            grDrawSprite(word, x + lw, y, width, height, body, 0, 0, bw, bh, color, time);
        }
    }
    if (left) grDrawSprite(word, x, y, lw, left->height, left, 0, 0, lw, left->height, color, time);
    if (right) grDrawSprite(word, x + aw - rw, y, rw, right->height, right, 0, 0, rw, right->height, color, time);
}

int32_t UIWndButtonIE::Draw() {
    if (IsHidden()) return 0;
    DrawButton();
    return 0;
}
