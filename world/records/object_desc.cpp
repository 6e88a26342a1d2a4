/*
 * Keeps a findable object's key, icon name and count, and works out its text ids, icon id and
 * artifact flag from the names. Read and Write carry the names while ReadCount and WriteCount
 * carry the count, so the two can be stored apart. ResolveTexts belongs after Read, which leaves
 * the ids untouched.
 */
#include "world/records/object_desc.h"

#include "game/scene/scene.h"
#include "world/records/desc_io.h"

namespace {
constexpr const char* kArtifactKeys[] = {"OBJECT_GAUNTLETS",  "OBJECT_RING",       "OBJECT_SCEPTER",   "OBJECT_SWORD",
                                         "OBJECT_DIADEM",     "OBJECT_FLASK",      "OBJECT_NECKLACE",  "OBJECT_URN",
                                         "OBJECT_ARTEFACT_1", "OBJECT_ARTEFACT_2", "OBJECT_ARTEFACT_3"};
}  // namespace

CObjectDesc::CObjectDesc(const char* key, const char* iconName) {
    // Assigning a null pointer to a std::string is undefined, so null is filtered out here.
    if (key && *key) Key = key;
    if (iconName && *iconName) IconName = iconName;
}

void CObjectDesc::Read(int32_t handle) {
    if (handle < 1) return;
    Key = DescReadString(handle);
    IconName = DescReadString(handle);
    // The flag was decided for the old key; -1 makes IsArtifact compare again.
    ArtifactFlag = -1;
}

void CObjectDesc::Write(int32_t handle) {
    if (handle < 1) return;
    DescWriteString(handle, Key);
    DescWriteString(handle, IconName);
}

void CObjectDesc::ReadCount(int32_t handle) {
    if (handle >= 1) Count = DescReadInt(handle, 1);
}

void CObjectDesc::WriteCount(int32_t handle) {
    // One signed byte holds the count, so only -128 to 127 survives a save and load.
    if (handle >= 1) DescWriteInt(handle, Count, 1);
}

void CObjectDesc::ResolveTexts() {
    NameTextId = -1;
    DescTextId = -1;
    IconId = -1;
    if (g_pScene) {
        if (!Key.empty()) {
            // The key "OBJECT_RING" looks up "OBJECT_RING_NAME" and "OBJECT_RING_DESC".
            NameTextId = g_pScene->FindText((Key + "_NAME").c_str(), "Object", 1);
            DescTextId = g_pScene->FindText((Key + "_DESC").c_str(), "Object", 1);
        }
        if (!IconName.empty()) IconId = g_pScene->FindOrAddTexture(IconName.c_str(), 1);
    }
    // Called for its side effect: it fills ArtifactFlag now.
    IsArtifact();
}

int32_t CObjectDesc::IsArtifact() {
    if (ArtifactFlag >= 0) return ArtifactFlag;
    ArtifactFlag = 0;
    for (const char* k : kArtifactKeys)
        if (Key == k) ArtifactFlag = 1;
    return ArtifactFlag;
}
