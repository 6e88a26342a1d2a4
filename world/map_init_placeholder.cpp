// Stand-in until the world's set-up lands: of it only the registration of the hint, tip,
// separator and spotlight pictures, the meteor and lightning pictures, the world's font list (the
// scene's fonts in the order of the font list, so entry 1 is the tips' font) and the description file.
#include "game/scene/scene.h"
#include "world/map.h"

void CMap::Init() {
    RegisterHintPictures();
    if (g_pScene) {
        MeteorPicture = g_pScene->FindOrAddTexture("data\\effect\\meteor.png", 8);
        LightningPicture = g_pScene->FindOrAddTexture("data\\effect\\lightning.png", 3);
    }
    FontIndexes.Clear();
    if (g_pScene)
        for (int32_t i = 0; i < g_pScene->FontCount(); ++i) FontIndexes.Add(i);
    ReadDescriptionFile();
}
