#include "world/game_hooks.h"

#include "game/effects/effect_hooks.h"
#include "game/scene/scene.h"
#include "world/map.h"

namespace {

void ConnectEffects() {
    EffectWorldHooks& effects = EffectHooks();
    effects.scrollX = [] { return g_pMap ? g_pMap->CameraX : 0.0f; };
    effects.scrollY = [] { return g_pMap ? g_pMap->CameraY : 0.0f; };
    effects.interfaceText = [](int32_t position) -> const char16_t* {
        if (!g_pScene || !g_pMap) return nullptr;
        return g_pScene->GetText(g_pMap->GetInterfaceSprite(position));
    };
    effects.mainFont = [] { return g_pMap ? g_pMap->MainTextFont : -1; };
    effects.resourceIcon = [](int32_t kind, int32_t* icon) {
        if (!g_pMap) return false;
        *icon = g_pMap->GetResourceIcon(kind);
        return true;
    };
    effects.lightningPicture = [] { return LightningPicture; };
    effects.meteorPicture = [] { return MeteorPicture; };
    effects.meteorImpact = [](int32_t col, int32_t row) {
        if (g_pMap) g_pMap->MeteorImpact(col, row);
    };
}

}  // namespace

void ConnectWorldToGame() { ConnectEffects(); }
