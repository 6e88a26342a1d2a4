// The window tree: routing of input to the focused child, focus and state, children, the clock,
// updating and drawing.
#include "engine/ui/ui_wnd.h"

#include <cstdarg>
#include <cstdio>

#include "engine/files/file_log.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_system.h"

UIWnd::UIWnd() = default;

UIWnd::~UIWnd() { Destroy(); }

// Leaves an empty window that can be destroyed again, as the destructor does after an explicit
// call: the pointers are nulled and the focus is -1.
void UIWnd::Destroy() {
    for (TextureRecord*& s : sprites) {
        grFreeTexture(s);
        s = nullptr;
    }
    while (children[0]) {
        UIWnd* c = children[0];
        // The child leaves the list before it is deleted, so its destructor cannot find itself
        // there. Reading i + 1 stays inside the array, which has one entry more than kMaxChildren
        // for the closing null.
        for (int32_t i = 0; i < kMaxChildren; ++i) children[i] = children[i + 1];
        delete c;
    }
    focus = -1;
    grFreeTexture(font);
    font = nullptr;
    delete effect;
    effect = nullptr;
}

int32_t UIWnd::ChildCount() const {
    int32_t n = 0;
    while (n < kMaxChildren && children[n]) ++n;
    return n;
}

void UIWnd::SetHidden(bool hidden) {
    if (hidden)
        flags = static_cast<uint8_t>(flags | ui_flag::kHidden);
    else
        flags = static_cast<uint8_t>(flags & ~ui_flag::kHidden);
}

int32_t UIWnd::OnKeyDown(int32_t code, int32_t param) {
    if (InputBlocked()) return 1;
    if (IsUiEditMode()) {
        // In layout editing the key goes to every child, focused or not, and their results are
        // ignored.
        for (int32_t i = 0; children[i]; ++i) children[i]->OnKeyDown(code, param);
        return 0;
    }
    UIWnd* f = FocusedChild();
    return f ? f->OnKeyDown(code, param) : 0;
}

int32_t UIWnd::OnKeyUp(int32_t code, int32_t param) {
    if (InputBlocked()) return 1;
    if (IsUiEditMode()) {
        // Releases stop at the first child that takes them, the newest being asked first, so one
        // edit key does not act on several siblings.
        for (int32_t i = ChildCount() - 1; i >= 0; --i)
            if (children[i]->OnKeyUp(code, param)) return 1;
        return 0;
    }
    UIWnd* f = FocusedChild();
    return f ? f->OnKeyUp(code, param) : 0;
}

int32_t UIWnd::OnChar(int32_t code, int32_t param) {
    if (InputBlocked()) return 1;
    UIWnd* f = FocusedChild();
    return f ? f->OnChar(code, param) : 0;
}

int32_t UIWnd::Move(int32_t dx, int32_t dy) {
    // Positions are absolute in the layout, not relative to the parent, so the whole subtree
    // shifts by the same distance.
    for (int32_t i = 0; children[i]; ++i) children[i]->Move(dx, dy);
    x = static_cast<int16_t>(x + dx);
    y = static_cast<int16_t>(y + dy);
    return 0;
}

int32_t UIWnd::OnMouseMove(int32_t buttons, int32_t param) {
    if (InputBlocked()) return 1;
    if (UIWnd* f = FocusedChild()) f->OnMouseMove(buttons, param);
    return 0;
}

int32_t UIWnd::OnMessage(int32_t a, int32_t b, int32_t c) {
    if (InputBlocked()) return 1;
    UIWnd* f = FocusedChild();
    return f ? f->OnMessage(a, b, c) : 0;
}

// The report climbs from parent to parent with the sender unchanged until a class overrides this;
// at the root it ends with 0.
int32_t UIWnd::OnCommand(UIWnd* sender) { return parent ? parent->OnCommand(sender) : 0; }

void UIWnd::Refresh() {
    for (int32_t i = 0; children[i]; ++i) children[i]->Refresh();
}

// Hiding a window freezes its clock and those of its children. A child that returns nonzero keeps
// the older ones from being updated in this step.
int32_t UIWnd::Update(int32_t ms) {
    if (IsHidden()) return 0;
    time += ms;
    for (int32_t i = ChildCount() - 1; i >= 0; --i)
        if (children[i]->Update(ms)) return 1;
    return 0;
}

// The effect is applied about the window's centre. A caller that gets true must call
// grRestoreWorldTransform after drawing, or later windows would be drawn transformed too.
bool UIWnd::BeginEffect() const {
    if (!effect || !effect->Transforms(time)) return false;
    effect->ApplyEffect(time, static_cast<int16_t>(x + w / 2), static_cast<int16_t>(y + h / 2));
    return true;
}

void UIWnd::DrawOutline(int32_t width, int32_t height) const {
    if (!IsUiBoundsShown()) return;
    grDrawFrame(x, y, x + width, y + height, (flags & ui_flag::kSelected) ? 0xFFFFFFFFu : 0xFFFF00FFu);
}

int32_t UIWnd::Draw() {
    if (IsHidden()) return 0;
    const bool transformed = BeginEffect();
    DrawOutline(w, h);
    int32_t result = 0;
    for (int32_t i = ChildCount() - 1; i >= 0; --i) {
        if (children[i]->Draw()) {
            result = 1;
            // The loop is left with break rather than return so that the transform below is still
            // restored.
            break;
        }
    }
    if (transformed) grRestoreWorldTransform();
    return result;
}

// The window owns the child only when this succeeds; after null the caller still has to delete it.
UIWnd* UIWnd::AddChild(UIWnd* child) {
    if (!child) return nullptr;
    const int32_t n = ChildCount();
    if (n >= kMaxChildren) {
        filesLog("window %s: a child beyond %d refused", name, kMaxChildren);
        return nullptr;
    }
    focus = static_cast<int8_t>(n);
    child->parent = this;
    grFreeTexture(child->font);
    // The child takes a reference of its own, because each window frees its font in Destroy.
    child->font = static_cast<FontRecord*>(grAddRef(font));
    children[n] = child;
    // With n at most 126 this writes at most to entry 127, the spare one that keeps the list
    // terminated.
    children[n + 1] = nullptr;
    return child;
}

void UIWnd::RemoveChild(UIWnd* child) {
    const int32_t n = ChildCount();
    int32_t at = -1;
    for (int32_t i = 0; i < n; ++i)
        if (children[i] == child) at = i;
    UIWnd* remembered = FocusedChild();
    if (at >= 0) {
        for (int32_t i = at; i < n; ++i) children[i] = children[i + 1];
    } else if (child) {
        // Destroying a window that belongs to someone else would free it twice.
        filesLog("window %s: %s is not a child, left alone", name, child->name);
    }
    const int32_t count = ChildCount();
    // With children A, B, C and focus 2, removing C moves the focus to B and calls Refresh.
    // Removing A also lowers the focus to 1, but that is still C, so nothing is refreshed.
    // Removing the last child leaves -1.
    if (focus >= count) {
        focus = static_cast<int8_t>(count - 1);
        if (focus >= 0 && children[focus] != remembered) Refresh();
    }
    // Deletion waits until the list and focus no longer refer to the child.
    if (at >= 0) delete child;
}

int32_t UIWnd::OnAction() {
    UIWnd* f = FocusedChild();
    return f ? f->OnAction() : 0;
}

int32_t UIWnd::HitTest(int32_t px, int32_t py) {
    if (IsHidden()) return 0;
    // A mirrored window is hit over the same area as a plain one. The far edges are excluded: x =
    // 10 with w = 20 or -20 covers 10 to 29.
    const int32_t aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
    return (x <= px && px < x + aw && y <= py && py < y + ah) ? 1 : 0;
}

void UIWnd::SetValue(float) {}
float UIWnd::GetValue() { return 0.0f; }

void UIWnd::SetState(int32_t newState) {
    // An ignored window cannot hold the focus, so the parent drops it when the focused child goes
    // to state 0.
    if (parent && newState == 0 && parent->FocusedChild() == this) parent->focus = -1;
    PlayStateSound(state, newState);
    state = static_cast<uint8_t>(newState);
}

void UIWnd::Reserved(int32_t) {}

void UIWnd::SetColor(uint32_t argb) {
    color = argb;
    for (int32_t i = 0; children[i]; ++i) children[i]->SetColor(argb);
}

// A null pointer gives an empty text. The rest of the field is zeroed, so nothing of a longer
// earlier text remains.
void UIWnd::SetText(const char16_t* s) {
    int32_t n = 0;
    for (; s && s[n] && n < 1023; ++n) text[n] = s[n];
    for (; n < 1024; ++n) text[n] = 0;
}

void UIWnd::SetTextA(const char* s) {
    int32_t n = 0;
    // The cast keeps bytes above 127 positive: 0xE9 becomes 0x00E9, where a signed char would be
    // widened to 0xFFE9.
    for (; s && s[n] && n < 1023; ++n) text[n] = static_cast<uint8_t>(s[n]);
    for (; n < 1024; ++n) text[n] = 0;
}

void UIWnd::SetTextF(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    // Output longer than 255 characters is cut here, well before the limit of the text field.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    SetTextA(buffer);
}

int32_t UIWnd::GetTextA(char* buffer, int32_t size) const {
    if (!buffer || size <= 0) return 0;
    int32_t n = 0;
    // Only the low byte survives, so the unit 0x0141 comes out as 0x41.
    for (; text[n] && n < size - 1; ++n) buffer[n] = static_cast<char>(text[n] & 0xFF);
    buffer[n] = 0;
    return n;
}

// Moves the focus to the child at index or, if that one is not in the normal state, to the next
// one that is, going in direction. The old child returns to normal first, so the search may come
// back to it. If no candidate is found, the focus becomes -1.
void UIWnd::SetFocus(int32_t index, int32_t direction) {
    const int32_t n = ChildCount();
    if (n == 0) {
        focus = -1;
        return;
    }
    if (UIWnd* f = FocusedChild()) {
        if (focus == index) {
            // Choosing the focused child again only wakes it from normal; a pressed one stays
            // pressed.
            if (f->state == ui_state::kNormal) f->SetState(ui_state::kActive);
            return;
        }
        if (f->state == ui_state::kActive || f->state == ui_state::kPress) f->SetState(ui_state::kNormal);
    }
    if (direction == 0) direction = index > focus ? 1 : index < focus ? -1 : 0;
    for (int32_t tries = 0; tries < n; ++tries) {
        // The double remainder wraps both ends: with n = 4, index 4 becomes 0 and -1 becomes 3.
        const int32_t j = ((index % n) + n) % n;
        if (children[j]->state == ui_state::kNormal) {
            focus = static_cast<int8_t>(j);
            children[j]->SetState(ui_state::kActive);
            Refresh();
            return;
        }
        index = j + direction;
    }
    focus = -1;
}

void UIWnd::FocusChildUnderMouse(int32_t, int32_t param) {
    const int32_t px = UIPackedX(param), py = UIPackedY(param);
    for (int32_t i = 0; children[i]; ++i) {
        // Where children overlap, the oldest one wins. If none is hit, the focus stays where it
        // was.
        if (children[i]->state != ui_state::kIgnore && children[i]->HitTest(px, py)) {
            SetFocus(i, 1);
            break;
        }
    }
    UIWnd* f = FocusedChild();
    // Leaving a pressed child cancels the press, so a later release finds a sprite window active
    // and sends no command.
    if (f && !f->HitTest(px, py) && f->state == ui_state::kPress) f->state = ui_state::kActive;
}

// Two changes make a sound, normal to active and active to pressed; the way back is silent, and so
// is an empty sound name.
void UIWnd::PlayStateSound(int32_t oldState, int32_t newState) {
    if (oldState == newState) return;
    const char* sound = nullptr;
    if (oldState == ui_state::kNormal && newState == ui_state::kActive) sound = sndNormalActive;
    if (oldState == ui_state::kActive && newState == ui_state::kPress) sound = sndActivePress;
    if (sound && *sound) sndPlayName(sound, 0);
}

uint32_t UIStateWord(uint32_t c) { return c == 0xFFFFFFFFu ? 0x65010202u : 0x65010404u; }
// The cast restores the sign, which matters for positions left of or above the origin: 0x0010FFFB
// gives x = -5 and y = 16.
int32_t UIPackedX(int32_t param) { return static_cast<int16_t>(param & 0xFFFF); }
int32_t UIPackedY(int32_t param) { return static_cast<int16_t>((static_cast<uint32_t>(param) >> 16) & 0xFFFF); }
