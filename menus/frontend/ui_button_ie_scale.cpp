/*
 * Draws a button in layers, with the fitted text over the body, then the outline and last the
 * prompt, if there is one.
 */
#include "menus/frontend/ui_button_ie_scale.h"

#include "engine/files/ini_cache.h"

void UIWndButtonIEScale::Load(const char* iniPath, const char* section) {
    UIWndButtonIE::Load(iniPath, section);
    // A missing size key reads as 0, which selects the default box side.
    textW = iniGetInt(iniPath, section, "textW", 0);
    textH = iniGetInt(iniPath, section, "textH", 0);
    textDX = iniGetInt(iniPath, section, "textDX", 0);
    textDY = iniGetInt(iniPath, section, "textDY", 0);
}

int32_t UIWndButtonIEScale::Draw() {
    if (IsHidden()) return 0;
    DrawButtonBody();
    DrawFittedText(this, textDX, textDY, textW, textH);
    DrawOutline(w, h);
    if (prompt) prompt->Draw();
    return 0;
}
