/*
 * Manages one picture and its optional hit mask, from loading on first use to freeing. Load starts
 * by unloading, then reads the picture, sets up its frames and looks for a mask file of the same
 * name. A failed load is remembered until the next Unload or Load.
 */
#include "engine/files/disk_files.h"
#include "engine/graphics/texture_library.h"
#include "game/scene/resource_descs.h"

std::string MaskNameFor(const std::string& pictureName) {
    // The name is cut at its first dot: "tile.png" gives "tile.raw", but "a.b.png" gives "a.raw".
    // A name without a dot has no mask.
    const size_t dot = pictureName.find('.');
    if (dot == std::string::npos) return std::string();
    return pictureName.substr(0, dot + 1) + "raw";
}

C_Texture::C_Texture(const char* fileName, const char* alphaName, int32_t always, int32_t frames, int32_t periodMs)
    : file(fileName ? fileName : ""),
      alpha(alphaName ? alphaName : ""),
      period(periodMs),
      frameCount(frames),
      alwaysLoad(always) {}

C_Texture::~C_Texture() { grFreeTexture(picture); }

void C_Texture::Load() {
    Unload();
    if (file.empty()) return;
    // Unload only empties the mask. The object is dropped here, so a picture without a mask file
    // does not keep the previous one.
    mask.reset();
    picture = grLoadTexture(file.c_str(), alpha.empty() ? nullptr : alpha.c_str());
    loadFailed = picture == nullptr;
    if (!picture) return;
    if (frameCount >= 1) grSetFrames(picture, period, frameCount);
    // The mask is looked for beside the name as registered, never beside a resolved path.
    const std::string maskName = MaskNameFor(file);
    if (maskName.empty()) return;
    // Opened only to see whether the file exists, as a picture without a mask is normal.
    std::FILE* probe = fileOpen(maskName.c_str(), 1);
    if (!probe) return;
    fileClose(probe);
    mask = std::make_unique<CAnimationMaskDesc>(maskName.c_str(), picture->width, TextureHeight(picture), 0, frameCount,
                                                period);
    mask->LoadData();
}

TextureRecord* C_Texture::Use() {
    // The flag keeps a missing file from being tried again at each use.
    if (!picture && !loadFailed) Load();
    return picture;
}

void C_Texture::Unload() {
    grFreeTexture(picture);
    // Cleared at once so that the destructor does not free the same picture again.
    picture = nullptr;
    loadFailed = false;
    if (mask) mask->Unload();
}

int32_t C_Texture::HitTest(int32_t x, int32_t y, int32_t timeMs) { return mask ? mask->HitTest(x, y, timeMs) : 0; }

int32_t C_Texture::HitTestAtPhase(int32_t x, int32_t y, float phase) {
    return mask ? mask->HitTestAtPhase(x, y, phase) : 0;
}
