// A bird and its shadow on screen: the wing frame turned by the heading, mirrored when it flies
// to the left; the shadow falls below and behind it, nearer and paler under the cloud.
#include <algorithm>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_records.h"
#include "world/map_scenery.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"

namespace {
constexpr int32_t kBirdPictureCount = 5;
constexpr uint32_t kBirdWord = 0x65010404;
constexpr float kBirdPi = 3.14159265358979f;

// Gives null without a world or scene, for a kind outside the five pictures, or when the sprite
// has no id. Both draw methods then skip the bird and still return 1.
TextureRecord* BirdPicture(int32_t kind) {
    if (!g_pMap || !g_pScene || kind < 0 || kind >= kBirdPictureCount) return nullptr;
    const int32_t id = WorldRecords().GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::BirdFirst, kind));
    return id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
}

// Within 50 scaled pixels of the screen on both axes.
bool BirdOnScreen(float x, float y) {
    // The margin keeps a bird drawn while its point is just off the edge but part of the picture
    // may still show. It follows the screen width on both axes: 100 pixels at a width of 2048.
    const float margin = 50.0f * static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    return x >= -margin && x <= static_cast<float>(ScreenScaleWidth()) + margin && y >= -margin &&
           y <= static_cast<float>(ScreenScaleHeight()) + margin;
}

void BirdDrawPicture(const CMapBird& bird, TextureRecord* picture, float x, float y, int32_t h, uint32_t colour) {
    // The frame is given in thousandths of the wing cycle: phase 0.25 gives 250. The cap keeps a
    // phase of exactly 1.0 from giving 1000.
    const int32_t frame = std::min(static_cast<int32_t>(bird.wingPhase * 1000.0f), 999);
    const bool left = bird.velocityX < 0.0f;
    // A negative width mirrors the picture, and the half turn taken off the heading below makes up
    // for it. A bird flying straight left, with heading pi, is drawn mirrored at angle 0 and so
    // isn't upside down.
    const int32_t w = left ? -picture->width : picture->width;
    grDrawSpriteRotated(kBirdWord, static_cast<int32_t>(x), static_cast<int32_t>(y), w, h, picture, 0, 0,
                        picture->width, picture->height, colour, frame, left ? bird.heading - kBirdPi : bird.heading);
}
}  // namespace

uint32_t BirdShadowAlpha(float cover, float alpha) {
    // At full alpha a clear sky gives 0.3 x 255, cut to 76, and full cover gives 0.1 x 255, cut to
    // 25.
    return static_cast<uint32_t>(std::clamp((0.3f - 0.2f * cover) * 255.0f * alpha, 0.0f, 255.0f));
}

int32_t CMapBird::DrawShadow(float alpha) {
    TextureRecord* picture = BirdPicture(kind);
    if (!picture) return 1;
    const float s = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float t = static_cast<float>(ScreenScaleHeight()) / 768.0f;
    const float gx = x - 10.0f * s, gy = y + 50.0f * t;
    // The cover is looked up at the ground point in map coordinates, so the camera offset may be
    // added only afterwards. Without a cloud layer the sky counts as clear.
    const float k = WorldScenery().CloudLayer ? WorldScenery().CloudLayer->GetDensity(gx, gy) : 0.0f;
    // The shadow lies 110 scaled units below the bird under a clear sky (50 + 60) and 50 under
    // full cover, where the second part falls to 0.
    const float sx = WorldCamera().CameraX + gx, sy = WorldCamera().CameraY + gy + (60.0f - 60.0f * k) * t;
    if (!BirdOnScreen(sx, sy)) return 1;
    // The shadow is flattened to 0.8 of the height, and its colour has only the alpha byte set,
    // which leaves it black.
    BirdDrawPicture(*this, picture, sx, sy, static_cast<int32_t>(0.8f * static_cast<float>(picture->height)),
                    BirdShadowAlpha(k, alpha) << 24);
    return 1;
}

int32_t CMapBird::Draw(float alpha) {
    TextureRecord* picture = BirdPicture(kind);
    if (!picture) return 1;
    const float sx = WorldCamera().CameraX + x, sy = WorldCamera().CameraY + y;
    if (!BirdOnScreen(sx, sy)) return 1;
    // The clamp comes before the shift into the top byte, since a value above 255 would lose its
    // high bits there.
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha * 255.0f, 0.0f, 255.0f));
    BirdDrawPicture(*this, picture, sx, sy, picture->height, a << 24 | 0x00FFFFFFu);
    return 1;
}
