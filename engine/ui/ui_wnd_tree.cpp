// Building and searching window trees from ini layouts, and the layout-edit keys.
#include <string>

#include "engine/core/text_utils.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/key_state.h"
#include "engine/ui/ui_wnd.h"

UIWnd* UIWnd::FindChild(const char* childName) const {
    const int32_t i = FindChildIndex(childName);
    return i >= 0 ? children[i] : nullptr;
}

// The children array ends with a null entry, which stops the loop. Letter case is ignored and the
// first match wins.
int32_t UIWnd::FindChildIndex(const char* childName) const {
    for (int32_t i = 0; children[i]; ++i)
        if (CompareNoCase(children[i]->name, childName) == 0) return i;
    return -1;
}

void UIWnd::SetName(const char* newName) {
    if (newName && std::char_traits<char>::length(newName) >= sizeof name)
        filesLog("window name %s cut to %zu characters", newName, sizeof name - 1);
    CopyText(name, newName ? newName : "", static_cast<int32_t>(sizeof name));
}

// On failure the child is not deleted and stays with the caller, as CreateChildFromIni shows by
// deleting it.
UIWnd* UIWnd::AddChildFromIni(UIWnd* child, const char* iniFile, const char* section, int32_t newState,
                              int32_t styleOffset) {
    if (!AddChild(child)) return nullptr;
    // The child takes its own reference to the parent's font. This has to come before Load, which
    // frees the current font when the section names another.
    if (!child->font) child->font = static_cast<FontRecord*>(grAddRef(font));
    if (iniFile)
        child->Load(iniFile, section);
    else
        child->SetName(section);
    child->state = static_cast<uint8_t>(newState);
    // A negative styleOffset keeps the style that Load took from "select"; otherwise the low two
    // bits replace it.
    if (styleOffset >= 0)
        child->flags =
            static_cast<uint8_t>((child->flags & ~ui_flag::kStyleMask) | ((styleOffset & 3) << ui_flag::kStyleShift));
    return child;
}

void UIWnd::CreateChildFromIni(const char* iniFile, const char* section, int32_t newState, int32_t styleOffset) {
    const std::string type = iniGetString(iniFile, section, "type", "");
    UIWnd* child = UICreateByType(type.c_str());
    if (!child) return;
    if (!AddChildFromIni(child, iniFile, section, newState, styleOffset)) delete child;
}

// Writes the same four keys that Load reads, into the section named by the window's own name.
void UIWnd::SaveLayout() {
    iniSetInt(iniPath, name, "x", x);
    iniSetInt(iniPath, name, "y", y);
    iniSetInt(iniPath, name, "xs", w);
    iniSetInt(iniPath, name, "ys", h);
}

// A left click inside the window toggles its selection. An unselected window answers 0 to other
// codes, while a selected one answers 1 even to keys it has no use for.
int32_t UIWnd::EditModeKey(int32_t code, int32_t param) {
    if (code == ui_key::kLeftButton && HitTest(UIPackedX(param), UIPackedY(param))) {
        flags = static_cast<uint8_t>(flags ^ ui_flag::kSelected);
        return 1;
    }
    if (!(flags & ui_flag::kSelected)) return 0;
    // F2 both saves the layout and ends the selection.
    if (code == ui_key::kF2) {
        SaveLayout();
        flags = static_cast<uint8_t>(flags & ~ui_flag::kSelected);
        return 1;
    }
    const int32_t step = IsShiftHeld() ? 10 : 1;
    // Bit 29 is the Alt flag in the lParam of Windows key messages.
    const bool alt = (param & (1 << 29)) != 0;
    // Arrows move the window, or resize it with Alt: Alt+Shift+Left turns a width of 120 into 110.
    // For other keys the field stays null and nothing changes.
    int16_t* field = nullptr;
    int32_t sign = 1;
    switch (code) {
        case ui_key::kLeft:
            field = alt ? &w : &x;
            sign = -1;
            break;
        case ui_key::kRight:
            field = alt ? &w : &x;
            break;
        case ui_key::kUp:
            field = alt ? &h : &y;
            sign = -1;
            break;
        case ui_key::kDown:
            field = alt ? &h : &y;
            break;
        default:
            break;
    }
    if (field) *field = static_cast<int16_t>(*field + sign * step);
    return 1;
}

// The start is taken from the window's own time. A period of zero or less keeps the effect's
// current one, and a window without an effect ignores the call.
void UIWnd::StartEffect(uint8_t effectType, int32_t effectPeriod) {
    if (!effect) return;
    effect->type = effectType;
    effect->start = time;
    if (effectPeriod > 0) effect->period = effectPeriod;
}

void DrawTextureNatural(uint32_t word, int32_t x, int32_t y, TextureRecord* record, uint32_t colour, int32_t timeMs) {
    if (!record) return;
    grDrawSpritePart(word, x, y, record->width, record->height, record, 0, 0, colour, timeMs);
}
