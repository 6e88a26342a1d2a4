// Stand-in until the HUD lands: of the interface preload only the pictures of the interface table
// that the HUD and its hints draw first; the HUD's own controls are not made yet.
#include "game/scene/scene.h"
#include "world/map.h"

void CMap::PreloadInterface() {
    if (!g_pScene) return;
    static constexpr int32_t kPreloadedEntries[] = {177, 10, 11, 13, 12, 56, 43, 42, 0, 347, 348, 268, 223, 344};
    for (const int32_t entry : kPreloadedEntries) g_pScene->GetTextureImage(GetInterfaceSprite(entry));
}
