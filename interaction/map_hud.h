#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CControl;
class CMap;
class CQuest;

// The in-game HUD over one world: 39 controls at fixed positions of the HUD list and the 8
// buttons of the hint panels, the frame pictures and numbers drawn around them, and the hit
// tests of its own pictures. Owned by the world's controls (interaction/map_controls.h).
class CMapHud {
public:
    explicit CMapHud(CMap& map);
    ~CMapHud();
    CMapHud(const CMapHud&) = delete;
    CMapHud& operator=(const CMapHud&) = delete;

    // Deletes any earlier set, then builds the HUD controls and the hint buttons at their fixed
    // positions (hud_layout.cpp).
    void CreateInterface();
    // Deletes the HUD controls and the hint buttons.
    void Clear();
    // Every control of both lists takes its step.
    void Update(float dt);
    // The frame pictures, the mana bar and the numbers of the bottom pages; under the controls
    // (hud_draw.cpp).
    void DrawInterface(float alpha);
    // The HUD controls, then the resource bar over them; and the controls' hints.
    void DrawControls(float alpha);
    void DrawHints(float alpha);
    // The blinking of short resources, the new-building badge, the day bar fill and the villager
    // count; over the controls (hud_resource_bar.cpp).
    void DrawResourceBar(float alpha);
    // 1 when the point is on a solid pixel of the bottom or the top frame picture
    // (hud_hit_tests.cpp).
    int32_t HitTestInterface(int32_t x, int32_t y);
    // Moves a panel of the map (screen position, size) off the HUD's pieces that would hide it:
    // below every piece of the top it overlaps, above every piece of the bottom, the top last so
    // that a panel taller than the free area keeps its title in view (hud_cover.cpp).
    void KeepClearOf(int32_t width, int32_t height, int32_t* x, int32_t* y);
    // The first journal quest whose icon is under the point, or null.
    CQuest* FindQuestAt(int32_t x, int32_t y);
    // Loads every picture of the HUD and the interface before play.
    void PreloadInterface();

    // The HUD list's control at an index, or null; the same for the hint buttons.
    CControl* GetControl(int32_t index) const {
        return index >= 0 && index < HudControls.count ? HudControls[index] : nullptr;
    }
    CControl* GetHintButton(int32_t index) const {
        return index >= 0 && index < HintButtons.count ? HintButtons[index] : nullptr;
    }

    TArray<CControl*> HudControls;
    TArray<CControl*> HintButtons;

private:
    CMap& map_;
};

// The HUD of the world's controls; null while the world has none.
CMapHud* FindMapHud(CMap& map);

// The hint drawers of the day bar and of the population indicator (hud_resource_bar.cpp).
int32_t DrawDayBarHint(CControl* control, float alpha);
int32_t DrawPopulationBarHint(CControl* control, float alpha);
