// The control classes made from the `type` key of a layout section.
#include "engine/core/text_utils.h"
#include "engine/ui/ui_edit.h"
#include "engine/ui/ui_switch.h"

namespace {
// Null until set; unknown names then create nothing.
UICreateCallback g_createCallback = nullptr;
}

void UISetCreateCallback(UICreateCallback callback) { g_createCallback = callback; }

// Built-in names are compared first and without regard to case, so the callback cannot replace
// them. The caller receives a new control, not yet loaded, or null for an empty or unknown name.
UIWnd* UICreateByType(const char* typeName) {
    if (!typeName || !*typeName) return nullptr;
    if (CompareNoCase(typeName, "sprite") == 0) return new UIWndSprite();
    if (CompareNoCase(typeName, "ieButton") == 0) return new UIWndButtonIE();
    if (CompareNoCase(typeName, "text") == 0) return new UITextStatic();
    if (CompareNoCase(typeName, "switch") == 0) return new UISwitchBase();
    if (CompareNoCase(typeName, "progress") == 0) return new UIProgress();
    if (CompareNoCase(typeName, "switchselect") == 0) return new UISwitchSelect();
    if (CompareNoCase(typeName, "ieEdit") == 0) return new UIEditIE();
    return g_createCallback ? g_createCallback(typeName) : nullptr;
}
