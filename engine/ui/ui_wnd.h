#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Base of every window, screen and control. Only what the shell needs for now: a window owns its
// children, and input, updates and drawing go to the most recently added child first.
class UIWnd {
public:
    UIWnd() = default;
    virtual ~UIWnd();
    UIWnd(const UIWnd&) = delete;
    UIWnd& operator=(const UIWnd&) = delete;

    virtual int32_t OnKeyDown(int32_t code, int32_t param);
    virtual int32_t OnKeyUp(int32_t code, int32_t param);
    virtual int32_t OnChar(int32_t code, int32_t param);
    virtual int32_t OnMouseMove(int32_t code, int32_t param);
    virtual int32_t Update(int32_t ms);
    virtual int32_t Draw();
    virtual void AddChild(UIWnd* child);
    virtual void RemoveChild(UIWnd* child);
    virtual int32_t OnAction();

    int32_t ChildCount() const { return static_cast<int32_t>(children_.size()); }
    UIWnd* Child(int32_t i) const { return children_[static_cast<size_t>(i)]; }

protected:
    UIWnd* parent_ = nullptr;
    std::vector<UIWnd*> children_;
};
