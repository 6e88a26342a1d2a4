// Stand-in until building kinds keep all their pictures: each level's built and site pictures.
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"

void CBuildingDesc::PreloadSprites() {
    if (!g_pScene) return;
    for (int32_t k = 0; k < Levels.Count(); ++k) {
        if (!Levels[k]) continue;
        g_pScene->GetTextureImage(Levels[k]->SpriteId);
        g_pScene->GetTextureImage(Levels[k]->SiteSpriteId);
    }
}
