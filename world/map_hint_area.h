#pragma once
#include <cstdint>

// The part of the screen hint boxes keep to, clear of the HUD, and what the player reads over the
// map that the marks, pointers, hints and notices keep off: the panels open over the map, the
// labels over it and the column of the running quests' icons at the screen's left edge.
struct MapHintArea {
    // A screen rectangle, right and bottom outside it.
    struct Rect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        bool Overlaps(const Rect& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    static constexpr int32_t kPanelNotes = 4;

    int32_t HintAreaLeft = 0;
    int32_t HintAreaTop = 0;
    int32_t HintAreaRight = 1024;
    int32_t HintAreaBottom = 768;

    // The hint area from the screen size.
    void SetHintArea(int32_t screenWidth, int32_t screenHeight) {
        const int32_t s = screenHeight / 768, t = screenWidth / 1024;
        HintAreaTop = 55 * s;
        HintAreaLeft = 90 * t;
        HintAreaBottom = screenHeight - 140 * s;
        HintAreaRight = screenWidth;
    }

    // The panels drawn over the map in this frame: the selected building's or villager's panel and
    // the cost panel of its buttons. The map view forgets them as it starts a frame; past the
    // room for them a panel is not kept.
    Rect Panels[kPanelNotes] = {};
    int32_t PanelCount = 0;
    void ForgetPanels() { PanelCount = 0; }
    void NotePanel(int32_t x, int32_t y, int32_t width, int32_t height) {
        if (width <= 0 || height <= 0 || PanelCount >= kPanelNotes) return;
        Panels[PanelCount++] = Rect{x, y, x + width, y + height};
    }
    // Whether the rectangle lies over one of this frame's panels.
    bool CoversPanel(const Rect& r) const {
        for (int32_t k = 0; k < PanelCount; ++k)
            if (r.Overlaps(Panels[k])) return true;
        return false;
    }
    // The smallest rectangle around this frame's panels; empty without any.
    Rect PanelBounds() const {
        Rect u;
        for (int32_t k = 0; k < PanelCount; ++k) {
            const Rect& p = Panels[k];
            if (k == 0) {
                u = p;
                continue;
            }
            u.left = p.left < u.left ? p.left : u.left;
            u.top = p.top < u.top ? p.top : u.top;
            u.right = p.right > u.right ? p.right : u.right;
            u.bottom = p.bottom > u.bottom ? p.bottom : u.bottom;
        }
        return u;
    }
    // The labels read over the map: a hovered building's or villager's panel, an object's name, a
    // site's progress. Noted as they are drawn, past the room for them not kept; the map view
    // starts a frame by keeping the last frame's as the earlier ones, so that what is drawn before
    // a label in the frame (a villager's words) keeps off it too.
    static constexpr int32_t kLabelNotes = 32;
    Rect Labels[kLabelNotes] = {};
    int32_t LabelCount = 0;
    Rect EarlierLabels[kLabelNotes] = {};
    int32_t EarlierLabelCount = 0;
    void StartLabels() {
        for (int32_t k = 0; k < LabelCount; ++k) EarlierLabels[k] = Labels[k];
        EarlierLabelCount = LabelCount;
        LabelCount = 0;
    }
    void NoteLabel(int32_t x, int32_t y, int32_t width, int32_t height) {
        if (width <= 0 || height <= 0 || LabelCount >= kLabelNotes) return;
        Labels[LabelCount++] = Rect{x, y, x + width, y + height};
    }
    // The label of this frame or the last that the rectangle lies over; null for none.
    const Rect* LabelUnder(const Rect& r) const {
        for (int32_t k = 0; k < LabelCount; ++k)
            if (r.Overlaps(Labels[k])) return &Labels[k];
        for (int32_t k = 0; k < EarlierLabelCount; ++k)
            if (r.Overlaps(EarlierLabels[k])) return &EarlierLabels[k];
        return nullptr;
    }
    bool CoversLabel(const Rect& r) const { return LabelUnder(r) != nullptr; }

    // The box of the pointer's hint drawn in this frame; empty when none was.
    Rect PointerHint;

    // The box around the running quests' icons at the screen's left edge (portraits, clock and
    // count tiles, hand-in arrows), noted by the map view as it starts a frame; empty with none.
    Rect QuestColumn;
    bool CoversQuestColumn(const Rect& r) const {
        return QuestColumn.right > QuestColumn.left && r.Overlaps(QuestColumn);
    }
    // Moves a panel of that size at (x, y) that shows in the screen's rectangle whole inside it,
    // and right of the quest column where it would lie over it; a panel wholly off the screen
    // stays where it is. The screen's size is its right and bottom.
    void KeepPanelInView(int32_t screenW, int32_t screenH, int32_t width, int32_t height, int32_t* x,
                         int32_t* y) const {
        if (*x >= screenW || *x + width <= 0 || *y >= screenH || *y + height <= 0) return;
        *x = *x + width > screenW ? screenW - width : *x;
        *y = *y + height > screenH ? screenH - height : *y;
        *x = *x < 0 ? 0 : *x;
        *y = *y < 0 ? 0 : *y;
        if (CoversQuestColumn(Rect{*x, *y, *x + width, *y + height}) && QuestColumn.right + width <= screenW)
            *x = QuestColumn.right;
    }
};
