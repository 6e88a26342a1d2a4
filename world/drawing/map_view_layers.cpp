// The map view's fixed layers: the sea and the map picture under everything, the ship, the
// lightning's darkening and flash, and the quest icons.
#include <algorithm>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/image_loading.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/lightning_effect.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "world/drawing/map_view.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/records/quest.h"
#include "world/rule_constants.h"
#include "world/scenery/water.h"

namespace {

// Fractional scales against a 1024 x 768 reference: a screen 1920 wide gives 1.875. The fixed map
// positions below are multiplied by them.
float LayerScaleW() { return static_cast<float>(ScreenScaleWidth()) / 1024.0f; }
float LayerScaleH() { return static_cast<float>(ScreenScaleHeight()) / 768.0f; }

// Quests still running are passed over; a finished one is drawn until its fade reaches 0.
void LayerDrawQuestList(const TArray<CQuest*>& quests, float alpha) {
    for (int32_t k = 0; k < quests.count; ++k)
        if (quests[k] && quests[k]->IsFinished && quests[k]->Fade > 0.0f) quests[k]->Draw(alpha);
}
}  // namespace

void PreloadViewLayers() {
    // Runs the parts back to back until one reports 1. Without a scene the first part already
    // does, so the loop ends at once.
    for (int32_t part = 0; PreloadViewLayersPart(part) < 1.0f; ++part) {}
}

// The two sea pictures a part each with the small ones after them, the map picture's file and
// header, its rows in bands decoded ahead, then its textures made from the decoded rows.
float PreloadViewLayersPart(int32_t part) {
    // Reporting 1 lets a loader finish when there is nothing to load into.
    if (!g_pScene) return 1.0f;
    constexpr int32_t kBandRows = 192;
    // The rows take the share from 0.15 to 0.95, so half the rows decoded reports 0.55. The last
    // 0.05 is left for making the textures.
    constexpr float kBeforeRows = 0.15f, kRowsShare = 0.8f;
    if (part == 0) {
        ViewPicture(InterfaceEntry::SeaStrip);
        return 0.05f;
    }
    if (part == 1) {
        // ViewPicture is called only for its loading; the returned pictures are not needed here.
        for (const InterfaceEntry entry :
             {InterfaceEntry::Sea, InterfaceEntry::Bridge, InterfaceEntry::Ship, InterfaceEntry::ShipSailing})
            ViewPicture(entry);
        return 0.1f;
    }
    const C_Texture* back = g_pScene->GetTextureDesc(g_backPicture);
    // Decoding ahead starts only for a described picture that is not yet loaded and whose file
    // opens for it. Otherwise the picture is fetched in one go and the work is over.
    if (part == 2) {
        // Not yet loaded: its rows are decoded ahead in the next parts.
        if (back && !back->picture && !grFindTexture(back->file.c_str()) && imgPrefetchBegin(back->file.c_str()))
            return kBeforeRows;
        g_pScene->GetTextureImage(g_backPicture);
        return 1.0f;
    }
    // From part 3 on the progress of the decoding decides, not the part number. Even with the last
    // band decoded the share is 0.95, below 1, so the caller comes back once more for the
    // textures.
    if (imgPrefetchDone() < 1.0f) {
        imgPrefetchStep(kBandRows);
        return kBeforeRows + kRowsShare * imgPrefetchDone();
    }
    // The textures are made from the decoded rows, so these may be dropped only afterwards.
    g_pScene->GetTextureImage(g_backPicture);
    imgPrefetchDrop();
    return 1.0f;
}

void ViewDrawBackgrounds(CMap& map, float alpha) {
    const int32_t width = ScreenScaleWidth(), height = ScreenScaleHeight();
    const float s = LayerScaleW(), t = LayerScaleH();
    const uint32_t white = ViewWhite(alpha * 255.0f);
    // The strip's rectangle stays at the screen's left edge and spans its width; sideways
    // scrolling comes from the source offset of -CameraX. Up and down the rectangle itself moves.
    if (TextureRecord* strip = ViewPicture(InterfaceEntry::SeaStrip))
        grDrawSprite(kViewWordNormal, 0, static_cast<int32_t>(map.Camera.CameraY + 1202.0f * t), width, strip->height,
                     strip, static_cast<int32_t>(-map.Camera.CameraX), 0, width, strip->height, white, 0);
    ViewDrawPicture(kViewWordNormal, ViewPicture(InterfaceEntry::Sea), static_cast<int32_t>(map.Camera.CameraX),
                    static_cast<int32_t>(map.Camera.CameraY + 464.0f * t), white, 0);
    if (map.Scenery.WaterCaustic) map.Scenery.WaterCaustic->Draw(alpha);
    if (TextureRecord* back = g_pScene ? g_pScene->GetTextureImage(g_backPicture) : nullptr) {
        int32_t h = height;
        // The screen row where the map picture ends. A picture 2000 high with CameraY at -1500
        // ends at 500, so on a screen 768 high only 500 rows are drawn and the sea shows below.
        const int32_t end = static_cast<int32_t>(static_cast<float>(back->height) + map.Camera.CameraY);
        if (end < height) h = end;
        grDrawSprite(kViewWordNormal, 0, 0, width, h, back, static_cast<int32_t>(-map.Camera.CameraX),
                     static_cast<int32_t>(-map.Camera.CameraY), width, h, white, 0);
    }
    for (int32_t k = 0; k < map.Scenery.WaterWaves.count; ++k)
        if (map.Scenery.WaterWaves[k]) map.Scenery.WaterWaves[k]->Draw(alpha);
    // The bridge fades in with its own value times the world's alpha.
    if (map.Scenery.MapEdgesOpened && map.Scenery.MapEdgesFade > 0.0f)
        ViewDrawPicture(kViewWordNormal, ViewPicture(InterfaceEntry::Bridge),
                        static_cast<int32_t>(map.Camera.CameraX + 501.0f * s),
                        static_cast<int32_t>(map.Camera.CameraY + 1168.0f * t),
                        ViewWhite(map.Scenery.MapEdgesFade * alpha * 255.0f), 0);
}

// The first fifth of the way out starts slowly, by a square, and covers a tenth of the distance;
// the rest is linear. With an arrival time of 100, a timer of 90 gives 0.025 and one of 40 gives
// 0.55. Both branches meet at 0.1, so the ship does not jump.
float ViewShipProgress(float shipTimer) {
    if (shipTimer <= 0.0f) return 0.0f;
    const float f = 1.0f - shipTimer / g_ruleConstants.TradeArrivalTime;
    if (f < 0.2f) {
        const float q = f / 0.2f;
        return q * q * 0.1f;
    }
    return (f - 0.2f) / 0.8f * 0.9f + 0.1f;
}

void ViewDrawShip(CMap& map, float alpha) {
    if (!(map.Trade.ShipFade > 0.0f)) return;
    const float a = map.Trade.ShipFade * alpha;
    // The phase is folded so that the animation runs forward and then back: 0.25 and 0.75 both
    // give 0.5, and 1 ends where 0 began.
    float p = 2.0f * map.Trade.ShipPhase;
    if (p > 1.0f) p = 2.0f - p;
    const int32_t frame = std::min(static_cast<int32_t>(p * 1000.0f), 999);
    TextureRecord* ship = ViewPicture(map.Trade.ShipTimer > 0.0f ? InterfaceEntry::ShipSailing : InterfaceEntry::Ship);
    if (!ship) return;
    const float s = LayerScaleW(), t = LayerScaleH();
    const float u = ViewShipProgress(map.Trade.ShipTimer);
    // A straight line from the port to the far end; at scale 1 and half the way the ship is at
    // 1753.5 across and 1907 down, before the camera shift.
    const float x = map.Camera.CameraX + 1400.0f * s + u * (2107.0f * s - 1400.0f * s);
    const float y = map.Camera.CameraY + 1586.0f * t + u * (2228.0f * t - 1586.0f * t);
    // The point on the line is the middle of the picture's bottom edge, so both ship pictures sit
    // on it whatever their size.
    ViewDrawPicture(kViewWordNormal, ship, static_cast<int32_t>(x - static_cast<float>(ship->width) / 2.0f),
                    static_cast<int32_t>(y - static_cast<float>(ship->height)), ViewWhite(a * 255.0f), frame);
}

void ViewDrawLightning(CMap& map, float alpha) {
    float darkness = 0.0f, flash = 0.0f;
    for (int32_t k = 0; k < map.EffectLists.Lightnings.count; ++k)
        if (const CLightningEffect* l = map.EffectLists.Lightnings[k]) {
            // The strongest value counts, not the sum, so several lightnings at once do not black
            // out the screen.
            darkness = std::max(darkness, l->flashA);
            flash = std::max(flash, l->flashB);
        }
    TextureRecord* white = g_pScene ? g_pScene->GetTextureImage(g_whitePicture) : nullptr;
    const int32_t width = ScreenScaleWidth(), height = ScreenScaleHeight();
    // The white picture is tinted black, with the darkness as its alpha: full darkness gives about
    // 153 of 255.
    if (white && darkness > 0.0f)
        grDrawSprite(kViewWordNormal, 0, 0, width, height, white, 0, 0, white->width, white->height,
                     ViewByte(darkness * 255.0f * 0.6f) << 24, 0);
    // Added over the darkening, so the flash brightens a scene already dimmed. Its strength is in
    // the grey level, about 165 at full flash.
    if (white && flash > 0.0f)
        grDrawSprite(kViewWordAdditive, 0, 0, width, height, white, 0, 0, white->width, white->height,
                     ViewGrey(flash * 255.0f * 0.65f), 0);
    // The lightnings come after both layers, so that neither dims nor washes them out.
    for (int32_t k = 0; k < map.EffectLists.Lightnings.count; ++k)
        if (map.EffectLists.Lightnings[k]) map.EffectLists.Lightnings[k]->Draw(alpha);
}

void ViewDrawQuests(CMap& map, float alpha) {
    // Journal entries are drawn whether finished or not, while the two lists after them add only
    // finished quests that are still fading.
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position)
        if (CQuest* quest = map.QuestLog.GetQuestByRef(position)) quest->Draw(alpha);
    LayerDrawQuestList(map.QuestLog.Quests, alpha);
    LayerDrawQuestList(map.QuestLog.SpawnedQuests, alpha);
}
