// The warning texts that rise at the pointer when a request cannot be carried out.
#include "world/map_warnings.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "world/effects/resource_effects.h"
#include "world/map_effect_lists.h"
#include "world/map_records.h"

namespace {
void WarnPlayBad(int32_t x, int32_t y) {
    if (g_pScene) g_pScene->PlaySoundOnceAtX("effect_text_bad", x, y);
}
}  // namespace

void ShowWarningText(MapEffectLists& effects, MapRecords& records, InterfaceEntry entry, int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    effects.ScreenEffects.Add(
        new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), records.GetInterfaceSprite(entry)));
}

// The building under the pointer stays where it stands (the city hall, the temple, a wonder).
void ShowCantMoveMessage(MapEffectLists& effects, int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    const int32_t text = g_pScene ? g_pScene->FindText("CANT_MOVE_MESSAGE_TEXT", "GlobalText", 1) : -1;
    effects.ScreenEffects.Add(new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

// The destroy mode leaves the building standing: the last builders' house, or a kind (or ground)
// that keeps its building.
void ShowCantDestroyMessage(MapEffectLists& effects, int32_t x, int32_t y, const CBuilding& building) {
    WarnPlayBad(x, y);
    const char* key =
        building.IsLastBuilderHouse() ? "CANT_DESTROY_LAST_HOUSE_MESSAGE_TEXT" : "CANT_DESTROY_MESSAGE_TEXT";
    const int32_t text = g_pScene ? g_pScene->FindText(key, "GlobalText", 1) : -1;
    effects.ScreenEffects.Add(new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

void ShowNoResourceMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y,
                           const TArray<CResource*>* missing, float factor) {
    if (!missing) {
        ShowWarningText(effects, records, InterfaceEntry::NoResourceMessage, x, y);
        return;
    }
    WarnPlayBad(x, y);
    effects.ScreenEffects.Add(
        new CResourceEffectText(0, static_cast<float>(x), static_cast<float>(y), missing, factor));
}
