// The warning texts that rise at the pointer when a request cannot be carried out.
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"

namespace {
void WarnPlayBad(int32_t x, int32_t y) {
    if (g_pScene) g_pScene->PlaySoundOnceAtX("effect_text_bad", x, y);
}

void WarnShowText(CMap& map, InterfaceEntry entry, int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    map.EffectLists.ScreenEffects.Add(
        new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), map.GetInterfaceSprite(entry)));
}
}  // namespace

void CMap::ShowNoManaMessage(int32_t x, int32_t y) { WarnShowText(*this, InterfaceEntry::NoManaMessage, x, y); }
void CMap::ShowCantPlaceMessage(int32_t x, int32_t y) { WarnShowText(*this, InterfaceEntry::CantPlaceMessage, x, y); }
void CMap::ShowNoBuilderMessage(int32_t x, int32_t y) { WarnShowText(*this, InterfaceEntry::NoBuilderMessage, x, y); }
void CMap::ShowNoCityHallMessage(int32_t x, int32_t y) { WarnShowText(*this, InterfaceEntry::NoCityHallMessage, x, y); }
void CMap::ShowLowUnitCapacityMessage(int32_t x, int32_t y) {
    WarnShowText(*this, InterfaceEntry::LowUnitCapacityMessage, x, y);
}
void CMap::ShowNoPathMessage(int32_t x, int32_t y) { WarnShowText(*this, InterfaceEntry::NoPathMessage, x, y); }

// The building under the pointer stays where it stands (the city hall, the temple, a wonder).
void CMap::ShowCantMoveMessage(int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    const int32_t text = g_pScene ? g_pScene->FindText("CANT_MOVE_MESSAGE_TEXT", "GlobalText", 1) : -1;
    EffectLists.ScreenEffects.Add(new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

// The destroy mode leaves the building standing: the last builders' house, or a kind (or ground)
// that keeps its building.
void CMap::ShowCantDestroyMessage(int32_t x, int32_t y, const CBuilding& building) {
    WarnPlayBad(x, y);
    const char* key =
        building.IsLastBuilderHouse() ? "CANT_DESTROY_LAST_HOUSE_MESSAGE_TEXT" : "CANT_DESTROY_MESSAGE_TEXT";
    const int32_t text = g_pScene ? g_pScene->FindText(key, "GlobalText", 1) : -1;
    EffectLists.ScreenEffects.Add(new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

void CMap::ShowNoResourceMessage(int32_t x, int32_t y, const TArray<CResource*>* missing, float factor) {
    if (!missing) {
        WarnShowText(*this, InterfaceEntry::NoResourceMessage, x, y);
        return;
    }
    WarnPlayBad(x, y);
    EffectLists.ScreenEffects.Add(
        new CResourceEffectText(0, static_cast<float>(x), static_cast<float>(y), missing, factor));
}
