// A window's text in its font: lines split at "<>", placed about the alignment point, or scaled
// down to fit a box.
#include <vector>

#include "engine/graphics/font.h"
#include "engine/ui/ui_wnd.h"

namespace {

// The text cut at every "<>" (the marks dropped).
std::vector<std::u16string> SplitWindowLines(const char16_t* text) {
    // Starting with one empty line means text without marks still gives one line. "a<>b" gives "a"
    // and "b", and "a<>" gives "a" and an empty line.
    std::vector<std::u16string> lines(1);
    for (const char16_t* p = text; *p; ++p) {
        // Reading p[1] stays inside the string, since p[0] is not the terminator and p[1] is at
        // worst that.
        if (p[0] == u'<' && p[1] == u'>') {
            lines.emplace_back();
            ++p;
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

// With origin 100 and size 50, a negative align gives 100, zero gives 125 and a positive one 150.
// A size of -50 gives the same points.
int32_t AlignedReference(int32_t origin, int32_t size, int32_t align) {
    const int32_t extent = size < 0 ? -size : size;
    return align > 0 ? origin + extent : align == 0 ? origin + extent / 2 : origin;
}

void DrawWindowLines(UIWnd* wnd, int32_t dx, int32_t dy, float scale) {
    const int32_t refX = AlignedReference(wnd->x, wnd->w, wnd->xalign) + dx;
    const int32_t refY = AlignedReference(wnd->y, wnd->h, wnd->yalign) + dy;
    // The sum wraps within the four styles: state 3 with offset 2 gives style 1.
    const int32_t style = (wnd->state + wnd->StyleOffset()) % 4;
    // Lines lie two font heights apart, and the step is not multiplied by scale.
    const int32_t step = 2 * fontHeight(wnd->font);
    int32_t lineY = refY;
    for (const std::u16string& line : SplitWindowLines(wnd->text)) {
        fontDrawTextW(UIStateWord(wnd->color), wnd->font, refX, lineY, scale, scale, line.c_str(), wnd->color, style,
                      wnd->xalign, wnd->yalign);
        lineY += step;
    }
}

}  // namespace

void UIWnd::DrawText() {
    if (!text[0] || !font) return;
    DrawWindowLines(this, 0, 0, 1.0f);
}

// The window and its font must not be null; DrawFittedText checks both before calling.
float FittedTextScale(const UIWnd* window, int32_t boxW, int32_t boxH) {
    const int32_t lineHeight = fontHeight(window->font);
    float s = 1.0f;
    // A box 12 high with a font 16 high starts the scale at 0.75.
    if (boxH < lineHeight) s = static_cast<float>(boxH) / static_cast<float>(lineHeight);
    for (const std::u16string& line : SplitWindowLines(window->text)) {
        const int32_t width = fontTextWidth(window->font, line.c_str(), -1);
        if (width > boxW) s = s * static_cast<float>(boxW) / static_cast<float>(width);
    }
    return s > 1.0f ? 1.0f : s;
}

void DrawFittedText(UIWnd* window, int32_t dx, int32_t dy, int32_t boxW, int32_t boxH) {
    if (!window || !window->text[0] || !window->font) return;
    // A box side below 1 stands for 80% of the window's side, so a window 200 wide gets a box 160
    // wide.
    if (boxW < 1) boxW = static_cast<int32_t>(0.8f * static_cast<float>(window->w));
    if (boxH < 1) boxH = static_cast<int32_t>(0.8f * static_cast<float>(window->h));
    DrawWindowLines(window, dx, dy, FittedTextScale(window, boxW, boxH));
}
