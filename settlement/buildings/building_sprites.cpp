// What the building's passes share (pass values, current picture, whole-picture draw), the three
// small passes (ground, and the two halves of a forest clearing's site) and the picture queries.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_look.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_hint_area.h"
#include "world/map_hit_tests.h"
#include "world/records/hit_test_desc.h"

namespace {
constexpr int32_t kSpritesLabelFont = 1;

// A missing picture measures 0, so it drops out of the maxima taken further down.
int32_t SpritesHeightOf(int32_t id) {
    const TextureRecord* p = BuildingPicture(id);
    return p ? p->height : 0;
}
int32_t SpritesWidthOf(int32_t id) {
    const TextureRecord* p = BuildingPicture(id);
    return p ? p->width : 0;
}
}  // namespace

uint32_t BuildingByte(float v) {
    // Written as a negated test so that NaN also ends at 0 instead of reaching the integer cast.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}

uint32_t BuildingArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a & 255u) << 24 | (r & 255u) << 16 | (g & 255u) << 8 | (b & 255u);
}

uint32_t BuildingGrey(int32_t g) {
    // Clamped before packing, because BuildingArgb keeps only the low 8 bits: 256 would wrap to
    // black instead of staying white.
    const uint32_t v = g < 0 ? 0u : g > 255 ? 255u : static_cast<uint32_t>(g);
    return BuildingArgb(255, v, v, v);
}

// Gathers what a pass needs: the combined alpha, the body colour darkened by fire, and the anchor
// on screen. Passes call LookUpLevelForDraw first, so that the sprite offset is the current
// level's.
BuildingPassLook BuildingLookOf(const CBuilding& building, float alpha) {
    BuildingPassLook look;
    look.a = building.GetAlpha() * alpha;
    look.alphaByte = BuildingByte(look.a * 255.0f);
    if (building.FireLevel > 0.0f)
        look.d =
            static_cast<int32_t>(std::min(std::max(building.FireLevel / kBuildingFireMaximum, 0.0f), 1.0f) * 80.0f);
    // Fire takes at most 80 off each colour channel: at half of the maximum d is 40 and the shade
    // 215, at full fire 175.
    const auto shade = static_cast<uint32_t>(255 - look.d);
    look.body = BuildingArgb(look.alphaByte, shade, shade, shade);
    const float cx = g_pMap ? WorldCamera().CameraX : 0.0f, cy = g_pMap ? WorldCamera().CameraY : 0.0f;
    const Point2i offset = building.GetSpriteOffset();
    look.anchorX = cx + building.GetAnchor().x + static_cast<float>(offset.x);
    look.anchorY = cy + building.GetAnchor().y + static_cast<float>(offset.y);
    return look;
}

// Answers null for a negative id or without a scene, so callers may pass the -1 of an absent
// picture and need only test the result.
TextureRecord* BuildingPicture(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetTextureImage(id) : nullptr; }

// Chooses the picture by work done: the finished or damaged one once Progress reaches the level's
// work, a stage picture before that.
int32_t BuildingCurrentSpriteId(const CBuilding& building, const CBuildingDesc& desc, const CBuildingLevelDesc& level,
                                bool damagedPicture) {
    if (building.Progress >= level.Work)
        return damagedPicture && building.IsDamaged() ? level.DamagedSpriteId : level.SpriteId;
    // A level without stages of its own shows the last stage of the level below while it is being
    // built. With no level below the id is -1 and nothing is drawn.
    if (level.Stage1SpriteId < 0) {
        const CBuildingLevelDesc* previous = desc.GetLevelDesc(building.Level - 1);
        return previous ? previous->Stage3SpriteId : -1;
    }
    // The divisor is at least 1, so a level with no work cannot divide by zero. With work 200,
    // progress 50 gives 0.25 and stage 1, 100 gives stage 2, and 150 gives stage 3.
    const float r = building.Progress / std::max(level.Work, 1.0f);
    return r < 0.33f ? level.Stage1SpriteId : r < 0.66f ? level.Stage2SpriteId : level.Stage3SpriteId;
}

// Draws the picture bottom-centred on the look's anchor. The red tint for a blocked area returns
// early, so a tinted building shows no selection highlight.
void BuildingDrawWhole(const CBuilding& building, const BuildingPassLook& look, TextureRecord* picture, uint32_t colour,
                       bool redTint) {
    if (!picture) return;
    const int32_t w = picture->width, h = picture->height;
    const float x = look.anchorX - static_cast<float>(w) * 0.5f, y = look.anchorY - static_cast<float>(h);
    if (redTint && building.IsInBlockedArea()) {
        const uint32_t colours[4] = {colour, colour, colour, colour};
        const uint32_t red = BuildingArgb(look.alphaByte, 255, 0, 0);
        // Red is added on top of the picture's own colours at all four corners, so the picture
        // stays readable under the tint.
        const uint32_t added[4] = {red, red, red, red};
        grDrawSpriteEx(kBuildingWordNormal, x, y, static_cast<float>(w), static_cast<float>(h), picture, 0, 0, w, h,
                       colours, added, 0);
        return;
    }
    const auto ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    grDrawSprite(kBuildingWordNormal, ix, iy, w, h, picture, 0, 0, w, h, colour, 0);
    // The highlight is the same picture drawn again additively. Its grey is scaled by the alpha,
    // so it fades together with the building.
    if (building.IsSelected || building.IsHovered)
        grDrawSprite(kBuildingWordAdditive, ix, iy, w, h, picture, 0, 0, w, h,
                     BuildingGrey(static_cast<int32_t>(kBuildingHighlight * 255.0f * look.a)), 0);
}

// Rounds down, so work just short of the end does not read as finished: 199 of 200 is 99.5 and
// shows 99. A negative share gives 0, and anything over the total gives 100.
int32_t BuildingLabelPercent(float done, float total) {
    const float n = done / std::max(total, 1.0f) * 100.0f;
    return n > 0.0f ? n >= 100.0f ? 100 : static_cast<int32_t>(n) : 0;
}

std::u16string BuildingProgressLabel(int32_t n) {
    // Must come first: the code below writes two digits at most, and n / 10 would run past the
    // digit 9. A single digit gets no leading zero, so 7 gives "7 %".
    if (n >= 100) return u"100 %";
    if (n < 0) n = 0;
    std::u16string text;
    if (n >= 10) text += static_cast<char16_t>(u'0' + n / 10);
    text += static_cast<char16_t>(u'0' + n % 10);
    return text + u" %";
}

void BuildingDrawProgressLabel(int32_t n, float x, float y, uint32_t colour) {
    if (!g_pScene) return;
    const std::u16string text = BuildingProgressLabel(n);
    g_pScene->DrawText(kSpritesLabelFont, text.c_str(), x, y, 1.0f, kBuildingWordNormal, colour, 0, 0, 0);
    // Centred on the point: the marks drawn over the map later give way to it.
    if (!g_pMap) return;
    // Rounded up so that the noted box covers the whole text.
    const auto w = static_cast<int32_t>(std::ceil(g_pScene->GetTextWidth(kSpritesLabelFont, text.c_str())));
    const auto h = static_cast<int32_t>(std::ceil(g_pScene->GetFontHeight(kSpritesLabelFont)));
    const auto left = static_cast<int32_t>(x) - w / 2, top = static_cast<int32_t>(y) - h / 2;
    // Only a label that overlaps the screen is noted; one fully outside has nothing to protect.
    if (left < ScreenScaleWidth() && left + w > 0 && top < ScreenScaleHeight() && top + h > 0)
        WorldHintArea().NoteLabel(left, top, w, h);
}

void BuildingDrawEffects(const TArray<CEffect*>& effects, float a) {
    for (int32_t k = 0; k < effects.count; ++k)
        if (effects[k]) effects[k]->Draw(a);
}

// Besides finding the level, it copies the level's sprite offset into the building, which is why
// it is not const. When there is no level the old offset stays.
const CBuildingLevelDesc* CBuilding::LookUpLevelForDraw() {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    if (!level) return nullptr;
    SpriteOffsetX = level->SpriteOffsetX;
    SpriteOffsetY = level->SpriteOffsetY;
    return level;
}

void CBuilding::RegisterHitRecord(int32_t kind) {
    if (g_pMap) WorldHitTesting().AddHitTest(CHitTestDesc(kind, Id, this));
}

int32_t CBuilding::DrawBase(float alpha) {
    // The flag lets the ground be drawn once; it must be cleared before the next frame's pass or
    // the ground stays undrawn.
    if (DrawnBase) return 1;
    DrawnBase = 1;
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    if (!level) return 1;
    const BuildingPassLook look = BuildingLookOf(*this, alpha);
    BuildingDrawWhole(*this, look, BuildingPicture(level->SiteSpriteId), look.body, true);
    return 1;
}

// Lower half of a clearing's site. It shares DrawnMain with DrawSiteOverlay, so whichever runs
// first stops the other until the flag is cleared.
int32_t CBuilding::DrawSite(float alpha) {
    if (DrawnMain) return 1;
    DrawnMain = 1;
    // Registered before the level and built checks, so a finished clearing that draws nothing
    // still leaves its hit record.
    RegisterHitRecord(4);
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    if (!level || IsBuilt()) return 1;
    const BuildingPassLook look = BuildingLookOf(*this, alpha);
    // Plain white with the pass alpha instead of look.body, so fire does not darken the site.
    BuildingDrawWhole(*this, look, BuildingPicture(level->Stage1SpriteId), BuildingArgb(look.alphaByte, 255, 255, 255),
                      false);
    return 1;
}

int32_t CBuilding::DrawSiteOverlay(float alpha) {
    if (DrawnMain) return 1;
    DrawnMain = 1;
    RegisterHitRecord(3);
    const CBuildingLevelDesc* level = LookUpLevelForDraw();
    if (!level || IsBuilt()) return 1;
    const BuildingPassLook look = BuildingLookOf(*this, alpha);
    const uint32_t white = BuildingArgb(look.alphaByte, 255, 255, 255);
    // The order is the stacking: stage picture, dust over it, label over the dust, finishing
    // effects on top.
    BuildingDrawWhole(*this, look, BuildingPicture(level->Stage2SpriteId), white, false);
    BuildingDrawEffects(SiteEffects, look.a);
    const float cx = g_pMap ? WorldCamera().CameraX : 0.0f, cy = g_pMap ? WorldCamera().CameraY : 0.0f;
    // The label stands on the plot's centre point plus the camera, without the sprite offset that
    // the picture's anchor includes.
    BuildingDrawProgressLabel(BuildingLabelPercent(Progress, level->Work), cx + CenterX, cy + CenterY, white);
    BuildingDrawEffects(DoneEffects, look.a);
    return 1;
}

// Gives a map point without the camera. Either pointer may be null when only one coordinate is
// wanted.
void CBuilding::GetSpriteCentre(float* px, float* py) const {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    // Reads the offset from the level when there is one, since the building's own copy is
    // refreshed only when a pass draws.
    const int32_t dx = level ? level->SpriteOffsetX : SpriteOffsetX, dy = level ? level->SpriteOffsetY : SpriteOffsetY;
    float x = AnchorX + static_cast<float>(dx), y = AnchorY + static_cast<float>(dy);
    if (level)
        if (const TextureRecord* p = BuildingPicture(BuildingCurrentSpriteId(*this, *desc, *level, true)))
            y -= static_cast<float>(p->height) * 0.5f;
    if (px) *px = x;
    if (py) *py = y;
}

// Largest width or height over the level's pictures, whatever the current progress. The damaged
// picture is not measured.
int32_t CBuilding::GetMaxSpriteSize(bool height) const {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!desc || !level) return 0;
    const auto size = [height](int32_t id) { return height ? SpritesHeightOf(id) : SpritesWidthOf(id); };
    int32_t most = std::max(size(level->Stage1SpriteId), size(level->Stage2SpriteId));
    // A clearing draws only its first two stage pictures, so the others must not enlarge the
    // result.
    if (desc->TypeCode == BuildingType::ForestClearing) return most;
    for (int32_t id : {level->Stage3SpriteId, level->SiteSpriteId, level->SpriteId}) most = std::max(most, size(id));
    return most;
}

int32_t CBuilding::GetCurrentSpriteHeight() const {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!desc || !level) return 0;
    // A built clearing no longer draws a picture, so its height is 0. Until then both halves are
    // on show and the taller one counts.
    if (desc->TypeCode == BuildingType::ForestClearing)
        return IsBuilt() ? 0 : std::max(SpritesHeightOf(level->Stage1SpriteId), SpritesHeightOf(level->Stage2SpriteId));
    // Passing false measures the normal finished picture even for a damaged building. The ground
    // picture counts too, as it may be the taller.
    return std::max(SpritesHeightOf(BuildingCurrentSpriteId(*this, *desc, *level, false)),
                    SpritesHeightOf(level->SiteSpriteId));
}
