/*
 * Passes input, updates and drawing down a tree of windows in which each parent deletes its
 * children. Keys, characters and mouse moves go to the most recently added child alone, while
 * Update and Draw walk from the newest child to the oldest and stop at the first non-zero answer.
 */
#include "engine/ui/ui_wnd.h"

#include <algorithm>

UIWnd::~UIWnd() {
    for (UIWnd* c : children_) delete c;
}

int32_t UIWnd::OnKeyDown(int32_t code, int32_t param) {
    return children_.empty() ? 0 : children_.back()->OnKeyDown(code, param);
}
int32_t UIWnd::OnKeyUp(int32_t code, int32_t param) {
    return children_.empty() ? 0 : children_.back()->OnKeyUp(code, param);
}
int32_t UIWnd::OnChar(int32_t code, int32_t param) {
    return children_.empty() ? 0 : children_.back()->OnChar(code, param);
}
int32_t UIWnd::OnMouseMove(int32_t code, int32_t param) {
    return children_.empty() ? 0 : children_.back()->OnMouseMove(code, param);
}
int32_t UIWnd::Update(int32_t ms) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->Update(ms)) return 1;
    return 0;
}
int32_t UIWnd::Draw() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->Draw()) return 1;
    return 0;
}
void UIWnd::AddChild(UIWnd* child) {
    if (!child) return;
    child->parent_ = this;
    children_.push_back(child);
}
// A pointer that is not among the children is ignored and not deleted; a found one is destroyed
// here.
void UIWnd::RemoveChild(UIWnd* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    delete child;
}
int32_t UIWnd::OnAction() { return 0; }
