/*
 * Registers pictures and hit masks under their names and finds them again by name or index. Each
 * name index entry holds the item's position in its list, so both are extended together. Requests
 * for an image or a hit test go to the texture object, which loads its picture on first use.
 * Unloading drops the picture but keeps the registration.
 */
#include "game/scene/name_index.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"

int32_t CScene::AddTexture(const char* file, const char* alpha, int32_t alwaysLoad, int32_t frameCount,
                           int32_t periodMs) {
    if (!file || !*file) return -1;
    auto* texture = new C_Texture(file, alpha && *alpha ? alpha : nullptr, alwaysLoad, frameCount, periodMs);
    // This is the slot the texture takes in Add below, so the index entry has to be made with the
    // count from before.
    const int32_t item = textures.count;
    NameIndexInsert(textureIndex, item, file, [this](int32_t i) { return textures[i]->file.c_str(); });
    textures.Add(texture);
    return item;
}

int32_t CScene::FindOrAddTexture(const char* file, int32_t frameCount) {
    const int32_t found = NameIndexFind(
        textureIndex, file, [this](int32_t i) { return textures[i] ? textures[i]->file.c_str() : nullptr; });
    if (found >= 0) return found;
    // The frame count doubles as a switch: 0 only searches, while 1 or more registers a missing
    // file with that many frames, a period of 1000 ms and no separate alpha picture.
    if (frameCount <= 0) return -1;
    return AddTexture(file, nullptr, 0, frameCount, 1000);
}

C_Texture* CScene::GetTextureDesc(int32_t index) {
    return index >= 0 && index < textures.count ? textures[index] : nullptr;
}

TextureRecord* CScene::GetTextureImage(int32_t index) {
    C_Texture* texture = GetTextureDesc(index);
    if (!texture) return nullptr;
    return texture->Use();
}

TextureRecord* CScene::GetTextureImageByName(const char* file) { return GetTextureImage(FindOrAddTexture(file, 0)); }

int32_t CScene::HitTestTexture(int32_t index, int32_t x, int32_t y, int32_t timeMs) {
    C_Texture* texture = GetTextureDesc(index);
    if (!texture) return 0;
    // Use has to come first: the mask is made while the picture loads, and a texture never used
    // would report 0 for every point.
    texture->Use();
    return texture->HitTest(x, y, timeMs);
}

int32_t CScene::HitTestTextureAtPhase(int32_t index, int32_t x, int32_t y, float phase) {
    C_Texture* texture = GetTextureDesc(index);
    if (!texture) return 0;
    texture->Use();
    return texture->HitTestAtPhase(x, y, phase);
}

void CScene::UnloadTexture(int32_t index) {
    // The entry stays in the list, so the index remains good and the next Use loads the picture
    // again.
    if (C_Texture* texture = GetTextureDesc(index)) texture->Unload();
}

// With a frame count of 0 an unknown name gives -1, which the range check turns away, so unloading
// never registers a texture.
void CScene::UnloadTextureByName(const char* file) { UnloadTexture(FindOrAddTexture(file, 0)); }

int32_t CScene::AddMask(const char* name, int32_t width, int32_t height, int32_t alwaysLoad, int32_t frameCount,
                        int32_t periodMs) {
    if (!name || !*name) return -1;
    auto* mask = new CAnimationMaskDesc(name, width, height, alwaysLoad, frameCount, periodMs);
    const int32_t item = masks.count;
    NameIndexInsert(maskIndex, item, name, [this](int32_t i) { return masks[i]->name.c_str(); });
    masks.Add(mask);
    return item;
}

int32_t CScene::FindMask(const char* name) {
    return NameIndexFind(maskIndex, name, [this](int32_t i) { return masks[i] ? masks[i]->name.c_str() : nullptr; });
}

CAnimationMaskDesc* CScene::GetMaskByName(const char* name) { return GetMask(FindMask(name)); }

CAnimationMaskDesc* CScene::GetMask(int32_t index) {
    return index >= 0 && index < masks.count ? masks[index] : nullptr;
}
