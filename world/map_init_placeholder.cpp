// Stand-in until the world's set-up lands: of it only the registration of the hint, tip,
// separator and spotlight pictures and of the meteor and lightning pictures.
#include "game/scene/scene.h"
#include "world/map.h"

void CMap::Init() {
    RegisterHintPictures();
    if (g_pScene) {
        MeteorPicture = g_pScene->FindOrAddTexture("data\\effect\\meteor.png", 8);
        LightningPicture = g_pScene->FindOrAddTexture("data\\effect\\lightning.png", 3);
    }
}
