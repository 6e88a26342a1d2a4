/*
 * Loads and saves a tree kind and ties its two picture names to scene textures. The calls build on
 * each other: Load fills the names, ResolvePictures turns them into ids, and PreloadSprites uses
 * those ids.
 */
#include "world/records/tree_desc.h"

#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "world/records/record_io.h"

CTreeDesc* CTreeDesc::Clone() const { return new CTreeDesc(*this); }

void CTreeDesc::Clear() {
    Kind = 0;
    StandingName.clear();
    FellingName.clear();
    // Load passes through here, so the picture ids are lost on each load and ResolvePictures must
    // run again afterwards.
    StandingPicture = FellingPicture = -1;
    PivotOffsetX = PivotOffsetY = AnchorX = AnchorY = ReferenceWidth = ReferenceHeight = 0.0f;
}

template <typename Self, typename Io>
void CTreeDesc::VisitFields(Self& tree, Io& io) {
    io.Int(tree.Kind, 1);
    for (auto* value : {&tree.PivotOffsetX, &tree.PivotOffsetY, &tree.AnchorX, &tree.AnchorY, &tree.ReferenceWidth,
                        &tree.ReferenceHeight})
        io.Float(*value);
    io.String(tree.StandingName);
    io.String(tree.FellingName);
}

void CTreeDesc::Load(int32_t handle) {
    // Clearing comes before the file lookup, so a handle without a file leaves an empty record,
    // not the previous tree's values.
    Clear();
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldReader reader(file);
    VisitFields(*this, reader);
}

void CTreeDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldWriter writer(file);
    VisitFields(*this, writer);
}

void CTreeDesc::ResolvePictures() {
    if (!g_pScene) return;
    StandingPicture = g_pScene->FindOrAddTexture(StandingName.c_str(), 4);
    FellingPicture = g_pScene->FindOrAddTexture(FellingName.c_str(), 2);
}

void CTreeDesc::PreloadSprites() {
    if (!g_pScene) return;
    // The returned image is ignored, as the call is made only to have the picture loaded.
    g_pScene->GetTextureImage(StandingPicture);
    g_pScene->GetTextureImage(FellingPicture);
}
