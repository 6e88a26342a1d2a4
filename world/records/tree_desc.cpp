#include "world/records/tree_desc.h"

#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "world/records/record_io.h"

CTreeDesc* CTreeDesc::Clone() const { return new CTreeDesc(*this); }

void CTreeDesc::Clear() {
    Kind = 0;
    StandingName.clear();
    FellingName.clear();
    StandingPicture = FellingPicture = -1;
    PivotOffsetX = PivotOffsetY = AnchorX = AnchorY = ReferenceWidth = ReferenceHeight = 0.0f;
}

void CTreeDesc::Load(int32_t handle) {
    Clear();
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    Kind = file->ReadI8();
    for (float* value : {&PivotOffsetX, &PivotOffsetY, &AnchorX, &AnchorY, &ReferenceWidth, &ReferenceHeight})
        *value = ReadRecordFloat(file);
    StandingName = ReadCountedString(file);
    FellingName = ReadCountedString(file);
}

void CTreeDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    file->WriteI8(static_cast<int8_t>(Kind));
    for (float value : {PivotOffsetX, PivotOffsetY, AnchorX, AnchorY, ReferenceWidth, ReferenceHeight})
        WriteRecordFloat(file, value);
    WriteCountedString(file, StandingName);
    WriteCountedString(file, FellingName);
}

void CTreeDesc::ResolvePictures() {
    if (!g_pScene) return;
    StandingPicture = g_pScene->FindOrAddTexture(StandingName.c_str(), 4);
    FellingPicture = g_pScene->FindOrAddTexture(FellingName.c_str(), 2);
}

void CTreeDesc::PreloadSprites() {
    if (!g_pScene) return;
    g_pScene->GetTextureImage(StandingPicture);
    g_pScene->GetTextureImage(FellingPicture);
}
