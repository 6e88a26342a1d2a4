// The HUD's lists: their lifetime, their step and the drawing of the controls in them.
#include "interaction/map_hud.h"

#include "game/controls/control.h"
#include "interaction/map_controls.h"

// Owns the controls held in its two lists, steps them and draws them. Clear deletes the controls
// before it empties the lists, so the destructor can rely on it alone, and a null slot is skipped
// wherever a control is called.
CMapHud::CMapHud(CMap& map) : map_(map) {
    HudControls.Reserve(10);
    HintButtons.Reserve(10);
}

CMapHud::~CMapHud() { Clear(); }

void CMapHud::Clear() {
    for (TArray<CControl*>* list : {&HudControls, &HintButtons}) {
        for (int32_t k = 0; k < list->count; ++k) delete (*list)[k];
        list->Clear();
    }
}

void CMapHud::Update(float dt) {
    for (const TArray<CControl*>* list : {&HudControls, &HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->Update(dt);
}

void CMapHud::DrawControls(float alpha) {
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->Draw(alpha);
    DrawResourceBar(alpha);
}

void CMapHud::DrawHints(float alpha) {
    for (int32_t k = 0; k < HudControls.count; ++k)
        if (HudControls[k]) HudControls[k]->DrawHint(alpha);
}

// The pointer leads into the map's own controls, so it must not be deleted by the caller.
CMapHud* FindMapHud(CMap& map) {
    CMapControls* controls = FindMapControls(map);
    return controls ? &controls->Hud() : nullptr;
}
