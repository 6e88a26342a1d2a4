// Fire spots found on the solid part of a level's built picture, for writers of description files.
#include <cmath>

#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"

namespace {
// A picture whose mask is too thin for its spots would be tried for ever; after this many tries
// per wanted spot the search ends with what it found.
constexpr int32_t kSpritePointTriesPerSpot = 100;
}  // namespace

void CBuildingLevelDesc::MakeSpritePoints() {
    FireSpots.Clear();
    FireSpotScales.Clear();
    if (SpriteId < 0 || !g_pScene) return;
    C_Texture* texture = g_pScene->GetTextureDesc(SpriteId);
    TextureRecord* picture = g_pScene->GetTextureImage(SpriteId);
    if (!texture || !picture || !texture->mask) return;
    CAnimationMaskDesc& mask = *texture->mask;
    const int32_t unitX = g_pScene->GetScreenWidth() / 1024 * 20;
    const int32_t unitY = g_pScene->GetScreenHeight() / 768 * 8;
    const int32_t width = picture->width, height = picture->height;
    int32_t target = 3 * GetFireSpotCount();
    const int32_t wanted = target;
    const int64_t maxTries = static_cast<int64_t>(kSpritePointTriesPerSpot) * target;
    int64_t tries = 0;
    while (target > 0) {
        if (tries++ >= maxTries) {
            diagWarning("%s: %d of %d fire spots found on the solid part of the picture", SpriteName.c_str(),
                        wanted - target, wanted);
            return;
        }
        const float s = 0.6f + 0.9f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
        const int32_t spotW = static_cast<int32_t>(std::ceil(static_cast<float>(unitX) * s));
        const int32_t spotH = static_cast<int32_t>(std::ceil(static_cast<float>(unitY) * s));
        if (spotW > width || spotH > height) {
            if (s <= 1.0f) return;
            continue;
        }
        const int32_t x = RandomValueToInt(RandomStep(g_randomSeed), width - spotW);
        const int32_t y = RandomValueToInt(RandomStep(g_randomSeed), height - spotH);
        if (!mask.HitTestRect(x, y, spotW, spotH, 0)) continue;
        FireSpots.Add(Vector2f(static_cast<float>(x + spotW / 2), static_cast<float>(y + spotH / 2)));
        FireSpotScales.Add(s);
        --target;
    }
}
