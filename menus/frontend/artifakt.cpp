/*
 * Holds the table of artifact pictures and fills in single artifacts from it. Init takes the place
 * from the table by index, but the texts and the ownership from the key it is given, so the caller
 * must pass an index and a key that belong together.
 */
#include "menus/frontend/artifakt.h"

#include <string>

#include "engine/core/screen_scale.h"
#include "game/effects/particle_effect.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_records.h"

// Keys and pictures are paired by position only.
const ArtifactEntry kArtifactEntries[CArtifakt::kCount] = {
    {"OBJECT_DIADEM", "data\\menu_artifact\\crown_a.png", "data\\menu_artifact\\crown_dis.png", 440, 500},
    {"OBJECT_NECKLACE", "data\\menu_artifact\\diadem_a.png", "data\\menu_artifact\\diadem_dis.png", 275, 366},
    {"OBJECT_FLASK", "data\\menu_artifact\\flask_a.png", "data\\menu_artifact\\flask_dis.png", 615, 380},
    {"OBJECT_GAUNTLETS", "data\\menu_artifact\\glove_a.png", "data\\menu_artifact\\glove_dis.png", 575, 534},
    {"OBJECT_URN", "data\\menu_artifact\\helm_a.png", "data\\menu_artifact\\helm_dis.png", 390, 340},
    {"OBJECT_SWORD", "data\\menu_artifact\\knife_a.png", "data\\menu_artifact\\knife_dis.png", 685, 495},
    {"OBJECT_ARTEFACT_2", "data\\menu_artifact\\pick_a.png", "data\\menu_artifact\\pick_dis.png", 200, 500},
    {"OBJECT_RING", "data\\menu_artifact\\ring_a.png", "data\\menu_artifact\\ring_dis.png", 170, 410},
    {"OBJECT_SCEPTER", "data\\menu_artifact\\staff_a.png", "data\\menu_artifact\\staff_dis.png", 310, 530},
    {"OBJECT_ARTEFACT_3", "data\\menu_artifact\\urn_a.png", "data\\menu_artifact\\urn_dis.png", 760, 376},
    {"OBJECT_ARTEFACT_1", "data\\menu_artifact\\venok_a.png", "data\\menu_artifact\\venok_dis.png", 500, 335},
};

// The header only forward-declares CParticleEffect, so the delete stands here, where the full type
// is known and its destructor runs.
CArtifakt::~CArtifakt() { delete glow; }

void CArtifakt::Init(int32_t index, const char* key) {
    if (index >= 0 && index < kCount) {
        x = ScaleX(kArtifactEntries[index].x);
        y = ScaleY(kArtifactEntries[index].y);
    }
    if (g_pScene) {
        if (key) {
            // The key is a stem: OBJECT_RING looks up OBJECT_RING_NAME and OBJECT_RING_DESC_BIG. A
            // null key leaves both ids as they were, while the locked texts below are still looked
            // up.
            nameText = g_pScene->FindText((std::string(key) + "_NAME").c_str(), "Object", 1);
            descText = g_pScene->FindText((std::string(key) + "_DESC_BIG").c_str(), "Object", 1);
        }
        lockedNameText = g_pScene->FindText("MENU_ARTIFACT_000", "Object", 1);
        lockedDescText = g_pScene->FindText("MENU_ARTIFACT_001", "Object", 1);
    }
    // The whole && chain is the condition, so a null key or a missing map gives 0.
    owned = key && g_pMap && WorldRecords().HasObject(key) ? 1 : 0;
}
