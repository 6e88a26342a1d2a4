// Stand-ins until building hit tests, drawing and the information panel land: nothing is hit, and
// the main pass shows the level's picture standing bottom-centred on the anchor.
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"

// The three hit tests answer 0 and leave the record they are given untouched.
int32_t CBuilding::HitTest(int32_t, int32_t, CHitTestDesc*) { return 0; }
int32_t CBuilding::HitTestSite(int32_t, int32_t, CHitTestDesc*) { return 0; }
int32_t CBuilding::HitTestBase(int32_t, int32_t, CHitTestDesc*) { return 0; }
// The passes that draw nothing return 1, the same value Draw gives whether or not it found a
// picture.
int32_t CBuilding::DrawBase(float) { return 1; }
int32_t CBuilding::DrawBody(float) { return 1; }
int32_t CBuilding::DrawSite(float) { return 1; }
int32_t CBuilding::DrawSiteOverlay(float) { return 1; }
int32_t CBuilding::DrawHint(float) { return 1; }

int32_t CBuilding::Draw(float alpha) {
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!level || !g_pScene || !g_pMap) return 1;
    // An unbuilt level shows its first stage for the whole work; one without that stage shows the
    // finished picture from the start.
    const int32_t id = IsBuilt() || level->Stage1SpriteId < 0 ? level->SpriteId : level->Stage1SpriteId;
    TextureRecord* picture = g_pScene->GetTextureImage(id);
    if (!picture) return 1;
    float a = alpha * Alpha;
    // The clamp comes before the shift: a value above 1 would push bits out of the top byte and
    // give a wrong alpha. Half alpha becomes 127.
    a = a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a;
    const uint32_t colour = static_cast<uint32_t>(a * 255.0f) << 24 | 0x00FFFFFFu;
    // Half the width is taken off to centre the picture and, below, its full height to stand it on
    // the anchor.
    const int32_t x = static_cast<int32_t>(g_pMap->CameraX + AnchorX) + level->SpriteOffsetX - picture->width / 2;
    const int32_t y = static_cast<int32_t>(g_pMap->CameraY + AnchorY) + level->SpriteOffsetY - picture->height;
    grDrawSprite(0, x, y, picture->width, picture->height, picture, 0, 0, picture->width, picture->height, colour, 0);
    return 1;
}
