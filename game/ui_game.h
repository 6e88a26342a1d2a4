#pragma once
#include "engine/ui/ui_wnd.h"

// The screen of the running game: it holds no controls of its own and hands input, the update
// steps and drawing to the shell's overlay container and the scene.
class UIGame : public UIWnd {
public:
    UIGame() = default;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnChar(int32_t code, int32_t param) override;
    int32_t OnMouseMove(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
};
