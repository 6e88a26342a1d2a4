// The signs a building's main pass puts on it: the worker icons, the damaged and no-road signs,
// the flames, the quest arrow, the countdown badges, the city-hall flags and the quest bubbles.
#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_look.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/drawing/hint_pictures.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_controls_hooks.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_placement.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/map_research.h"
#include "world/map_text_tables.h"
#include "world/map_trade.h"
#include "world/map_units.h"
#include "world/records/quest.h"
#include "world/records/quest_draw.h"

namespace {
// Lays signs over a building whose body picture has its place already. DrawIconRow, DrawBodySigns
// and DrawTail are the drawing entries; they take fade, shade and anchor from the pass look and
// draw mostly through OverlaysDrawGlowing, which adds the highlight. Positions are worked out in
// world coordinates and the camera is added just before drawing, so the bubble and mark methods
// return values without the camera. Phases, glows and timers are only read here. Small offsets are
// given for a screen of 1024 by 768 and scaled from there.
constexpr float kOverlaysPi = 3.14159265358979f;
// The timer value at which a badge is still empty: 5 gives a share of 0, 4 gives 0.2 and 0 gives
// the whole ring.
constexpr float kOverlaysTimerStart = 5.0f;

// The picture of the world's id table entry.
TextureRecord* OverlaysPicture(InterfaceEntry entry) {
    // The map is tested first because the records are reached through it; without a map the result
    // is null, which the drawing helpers accept.
    return g_pMap ? BuildingPicture(WorldRecords().GetInterfaceSprite(entry)) : nullptr;
}

// A null picture draws nothing, so the result of OverlaysPicture can be passed in untested.
void OverlaysDraw(TextureRecord* p, uint32_t word, int32_t x, int32_t y, uint32_t colour, int32_t timeMs) {
    if (p) grDrawSprite(word, x, y, p->width, p->height, p, 0, 0, p->width, p->height, colour, timeMs);
}

// The picture with the additive grey glow while the building is selected or hovered.
void OverlaysDrawGlowing(const CBuilding& b, TextureRecord* p, int32_t x, int32_t y, uint32_t colour, int32_t timeMs,
                         float glowAlpha) {
    // The additive pass goes on top of the normal one. It takes its strength from glowAlpha, so
    // the highlight fades together with the building instead of staying at full brightness.
    OverlaysDraw(p, kBuildingWordNormal, x, y, colour, timeMs);
    if (b.IsSelected || b.IsHovered)
        OverlaysDraw(p, kBuildingWordAdditive, x, y,
                     BuildingGrey(static_cast<int32_t>(kBuildingHighlight * 255.0f * glowAlpha)), timeMs);
}

uint32_t OverlaysWhite(uint32_t alphaByte) { return BuildingArgb(alphaByte, 255, 255, 255); }

// The fallback sizes equal the reference size of the offsets, so without a scene those offsets are
// used unscaled.
float OverlaysScreenW() { return g_pScene ? static_cast<float>(g_pScene->GetScreenWidth()) : 1024.0f; }
float OverlaysScreenH() { return g_pScene ? static_cast<float>(g_pScene->GetScreenHeight()) : 768.0f; }

// The temple quest and the pile that pulling its building down leaves; the repair quest.
constexpr int32_t kOverlaysTempleQuest = 103, kOverlaysTemplePile = 110, kOverlaysRepairQuest = 79;

// The quest of the id while it runs and has faded in, else null.
const CQuest* OverlaysRunningQuest(int32_t id) {
    const CQuest* quest = WorldQuestLog().FindQuestById(id);
    return quest && quest->IsActive && quest->StartedGlow > 0.0f ? quest : nullptr;
}

// The temple quest marks the building of the kind it names standing on temple ground until that is
// pulled down (its progress 0), then the pile (progress 1).
bool OverlaysTempleMarks(const CQuest& quest, const CBuilding& b) {
    if (quest.Progress <= 0) {
        // Only the cell at the building's own Col and Row decides about the ground. A negative
        // target kind matches no building.
        const CMapEllement* cell = WorldGrid().GetEllement(b.Col, b.Row);
        return quest.TargetDescIndex >= 0 && b.DescIndex == quest.TargetDescIndex && cell &&
               cell->TerrainType == Terrain::TempleGround;
    }
    return quest.Progress == 1 && b.DescIndex == kOverlaysTemplePile;
}

// The quest arrow over the building a running quest points at: the temple quest's target, or each
// damaged building while the repair quest runs, so that one struck far from the view is found. Its
// tip stands on the middle of the plot, as a road quest's arrow stands on its cell, and it bobs as
// they do.
void OverlaysDrawQuestArrow(const CBuilding& b, const BuildingPassLook& look) {
    // The temple quest is asked first, so a building that both quests would mark gets a single
    // arrow, with the phase and glow of the temple quest.
    const CQuest* quest = OverlaysRunningQuest(kOverlaysTempleQuest);
    if (!quest || !OverlaysTempleMarks(*quest, b)) {
        quest = OverlaysRunningQuest(kOverlaysRepairQuest);
        // Dropping the quest here also leaves flag null, which ends the method for an undamaged
        // building.
        if (quest && !b.IsDamaged()) quest = nullptr;
    }
    TextureRecord* flag = quest ? OverlaysPicture(InterfaceEntry::TempleQuestFlag) : nullptr;
    if (!flag) return;
    // Taking off the full height puts the bottom edge of the picture on the plot's middle. The
    // sine then lifts it: by nothing at IconPhase 0 or 1 and by one cell height at 0.5.
    const Vector2f middle = b.GetCenter();
    const auto x = static_cast<int32_t>(WorldCamera().CameraX + middle.x - static_cast<float>(flag->width) * 0.5f);
    const auto y =
        static_cast<int32_t>(WorldCamera().CameraY + middle.y - static_cast<float>(flag->height) -
                             std::sin(kOverlaysPi * quest->IconPhase) * static_cast<float>(WorldGrid().CellHeight));
    OverlaysDraw(flag, kBuildingWordNormal, x, y, OverlaysWhite(BuildingByte(255.0f * look.a * quest->StartedGlow)), 0);
}
}  // namespace

// Returns the icon id of the unit kind that works here, or -1 when there is none. The flag behind
// lowered is written on each path, even without a map, so the caller may read it in any case.
int32_t BuildingIconPick(const CBuilding& building, int32_t type, bool* lowered) {
    *lowered = false;
    if (!g_pMap) return -1;
    const CUnitDesc* kind = WorldUnitReg().GetUnitDesc(WorldUnitReg().RandomUnitDesc(building.GetWorkerKind()));
    // The fallback is for buildings whose worker kind yields no unit description. Houses and types
    // 20 to 22 are kept out of it and so end with -1.
    if (!kind && !IsHouseType(type) && !IsBuildingType20To22(type)) {
        // The hangar borrows an icon of unit kind 4, the city hall and the lodge one of kind 3.
        // Only a city hall served this way asks for the lowered row.
        if (type == BuildingType::Hangar) kind = WorldUnitReg().GetUnitDesc(WorldUnitReg().RandomUnitDesc(4));
        if (type == BuildingType::CityHall || type == BuildingType::Lodge)
            kind = WorldUnitReg().GetUnitDesc(WorldUnitReg().RandomUnitDesc(3));
        *lowered = kind && type == BuildingType::CityHall;
    }
    return kind ? kind->IconId : -1;
}

// Tells whether the building shows a countdown badge and hands out the timer behind it. The timers
// belong to trade and research, not to the building, so two ports that both qualify show the same
// time. Without a map timer is left unwritten, so the caller must preset it.
int32_t BuildingBadgeTimer(const CBuilding& building, int32_t type, float* timer) {
    if (!g_pMap) return 0;
    const bool school = IsSchoolType(type);
    *timer = type == BuildingType::SeaPort       ? WorldTrade().ShipTimer
             : type == BuildingType::CaravanPost ? WorldTrade().TradeTimer
             : school                            ? WorldResearch().ResearchTimer
                                                 : 0.0f;
    if (type != BuildingType::SeaPort && type != BuildingType::CaravanPost && !school) return 0;
    // A running timer is not enough: the building must also be built, connected, undamaged, free
    // of fire and have at least one worker, or the badge stays away.
    return *timer > 0.0f && building.Workers.count >= 1 && building.IsBuilt() && building.IsConnected() &&
                   !(building.FireLevel > 0.0f) && !building.IsDamaged()
               ? 1
               : 0;
}

// Gives the middle of bubble k in world coordinates; the caller adds the camera. The index must be
// 0, 1 or 2, since it picks a row of kOffsets and the phase and offset of that sign.
void CBuilding::QuestBubbleCentre(int32_t k, float* x, float* y) const {
    const float W = OverlaysScreenW(), H = OverlaysScreenH();
    GetSpriteCentre(x, y);
    // These three kinds carry their bubbles higher. The raise is for a height of 768, so 30
    // becomes 60 on a screen 1536 high.
    if (DescIndex == 123) *y -= 30.0f * H / 768.0f;
    if (DescIndex == 137) *y -= 40.0f * H / 768.0f;
    if (DescIndex == 119) *y -= 20.0f * H / 768.0f;
    static constexpr float kOffsets[3][2] = {{0.0f, 0.0f}, {2.0f, -8.0f}, {6.0f, -35.0f}};
    // The factor runs from 0 to 2 and never turns negative: phase 0 gives 1, phase 0.25 gives 2
    // and phase 0.75 gives 0. The bubble therefore swings between its base place and twice its own
    // offset.
    const float bob = 1.0f + std::sin(2.0f * kOverlaysPi * QuestSignPhases[k]);
    *x += kOffsets[k][0] * W / 1024.0f + bob * QuestSignOffsets[k][0];
    *y += kOffsets[k][1] * H / 768.0f + bob * QuestSignOffsets[k][1];
}

// Only the centre of the sprite is tested, so a building whose edge still shows but whose centre
// has left the screen is out of sight. The right and bottom limits are excluded: x 1023 is in
// sight on a screen 1024 wide, x 1024 is not.
bool CBuilding::IsInSight() const {
    if (!g_pMap) return false;
    float x = 0.0f, y = 0.0f;
    GetSpriteCentre(&x, &y);
    x += WorldCamera().CameraX;
    y += WorldCamera().CameraY;
    return x >= 0.0f && x < OverlaysScreenW() && y >= 0.0f && y < OverlaysScreenH();
}

// Finds where a mark of the given size stands, in world coordinates. It starts from bubble 2, so
// it bobs with that bubble, and is then moved in screen coordinates if the giver is in sight.
void CBuilding::QuestMarkTopLeft(int32_t width, int32_t height, float* x, float* y) const {
    QuestBubbleCentre(2, x, y);
    *x = std::trunc(*x - static_cast<float>(width) * 0.5f);
    *y = std::trunc(*y - 20.0f * OverlaysScreenH() / 768.0f - static_cast<float>(height));
    // A giver in sight keeps its mark in sight: a mark that would stand past the screen's sides or
    // above its top (a giver near the top edge, or at the map's top with the view as high as it
    // goes), or under a piece of the HUD, comes in beside it, below the HUD's top or above its
    // bottom bar. Out of sight the mark stays over the giver, and a pointer at the screen's edge
    // leads there.
    if (!IsInSight()) return;
    // The limits below belong to the screen, so the camera is added here and taken off again at
    // the end.
    const float cameraX = WorldCamera().CameraX, cameraY = WorldCamera().CameraY;
    const auto x0 = static_cast<int32_t>(*x + cameraX), y0 = static_cast<int32_t>(*y + cameraY);
    // The inner max keeps the upper limit from falling below 0 for a picture wider than the
    // screen, because std::clamp needs ordered limits. With a screen of 1024 and a width of 40, an
    // x0 of 1010 becomes 984.
    int32_t sx = std::clamp(x0, 0, std::max(static_cast<int32_t>(OverlaysScreenW()) - width, 0));
    int32_t sy = std::max(y0, 0);
    if (CMapControlsHooks* controls = g_pMap->Controls()) controls->KeepClearOfHud(width, height, &sx, &sy);
    // Nor under the running quests' icons in the column at the screen's left edge, where a click
    // opens their quests.
    const MapHintArea::Rect column = QuestColumnBox(WorldQuestLog());
    // An empty column has no width and is skipped. This step comes after the HUD one, so it works
    // on the place the HUD step left.
    if (column.right > column.left && column.Overlaps({sx, sy, sx + width, sy + height})) sx = column.right;
    // Only an axis that was moved is written back. Otherwise the cut to whole pixels would leak
    // into the result: with x 100 and a camera of 0.4, x0 is 100 and writing it back would give
    // 99.6.
    if (sx != x0) *x = static_cast<float>(sx) - cameraX;
    if (sy != y0) *y = static_cast<float>(sy) - cameraY;
}

// Draws Level + 1 copies of the worker icon side by side, centred on the anchor.
void CBuilding::DrawIconRow(const BuildingPassLook& look, const TextureRecord* body, bool raised) {
    bool lowered = false;
    TextureRecord* icon = BuildingPicture(BuildingIconPick(*this, GetType(), &lowered));
    if (!icon || !g_pMap) return;
    const Point2i base = Point2i::FromFloats(WorldCamera().CameraX + static_cast<float>(SpriteOffsetX),
                                             WorldCamera().CameraY + static_cast<float>(SpriteOffsetY));
    const int32_t iw = icon->width;
    // Half the row's width is taken off the anchor. At level 2 with icons 20 wide the row is 60
    // wide, so the icons start at -30, -10 and 10 from it.
    const float x0 = AnchorX + static_cast<float>(base.x) - static_cast<float>((Level + 1) * iw / 2);
    float y0 = AnchorY + static_cast<float>(base.y) + (lowered ? ScaleY(10.0f) : 0.0f);
    // With a body the row moves up by the body's height, and by a further 57 scaled pixels when
    // raised. Without a body, raised has no effect.
    if (body) y0 -= static_cast<float>(body->height) + (raised ? ScaleY(57.0f) : 0.0f);
    // The shade takes look.d off the brightness: 0 leaves the icon as it is, 100 brings each
    // colour channel to 155.
    const auto shade = static_cast<uint32_t>(255 - look.d);
    for (int32_t i = 0; i <= Level; ++i)
        OverlaysDrawGlowing(*this, icon, static_cast<int32_t>(x0 + static_cast<float>(i * iw)),
                            static_cast<int32_t>(y0), BuildingArgb(look.alphaByte, shade, shade, shade), 0, look.a);
}

// Places the damaged sign, the road sign and the flames by the body's size, so without a body
// picture none of them can be drawn. They are drawn in that order, and the later ones cover the
// earlier.
void CBuilding::DrawBodySigns(const BuildingPassLook& look, const TextureRecord* body) {
    if (!body || !g_pMap) return;
    const float bw = static_cast<float>(body->width), bh = static_cast<float>(body->height);
    if (Damaged)
        if (TextureRecord* sign = OverlaysPicture(InterfaceEntry::DamagedSign)) {
            const float s = std::sin(kOverlaysPi * BobPhase);
            // A triangle wave: it rises to 1 at BobPhase 0.5 and falls back to 0 at 1. It sets c
            // between 100 and 255, for example 177 at phase 0.25.
            float v = 2.0f * BobPhase;
            if (v > 1.0f) v = 2.0f - v;
            const auto c = static_cast<int32_t>(v * 155.0f + 100.0f);
            const uint32_t cb = BuildingByte(static_cast<float>(c));
            const auto x = static_cast<int32_t>(look.anchorX - static_cast<float>(sign->width) * 0.5f);
            const auto y = static_cast<int32_t>(look.anchorY - bh * 0.5f - static_cast<float>(sign->height) * 0.5f -
                                                s * static_cast<float>(WorldGrid().CellHeight));
            // Red stays at 255 while green and blue follow c, so the sign is reddest at the low
            // point of its bob and shows its own colours at the top.
            OverlaysDraw(sign, kBuildingWordNormal, x, y, BuildingArgb(look.alphaByte, 255, cb, cb), 0);
            if (IsSelected || IsHovered) {
                // The highlight is drawn by hand here because it must carry the same red tint;
                // OverlaysDrawGlowing would add plain grey.
                const float g = kBuildingHighlight * look.a;
                OverlaysDraw(sign, kBuildingWordAdditive, x, y,
                             BuildingArgb(255, BuildingByte(g * 255.0f), BuildingByte(g * static_cast<float>(c)),
                                          BuildingByte(g * static_cast<float>(c))),
                             0);
            }
        }
    if (Connection == 0) {
        const CBuildingLevelDesc* level = GetLevelDesc();
        // Only access type 2 asks for the stone road sign. Any other type, or a level without a
        // description, gets the wood one.
        if (TextureRecord* sign = OverlaysPicture(level && level->AccessType == 2 ? InterfaceEntry::NoStoneRoadSign
                                                                                  : InterfaceEntry::NoWoodRoadSign))
            OverlaysDrawGlowing(
                *this, sign, static_cast<int32_t>(look.anchorX - static_cast<float>(sign->width) * 0.5f),
                static_cast<int32_t>(look.anchorY - bh * 0.5f - static_cast<float>(sign->height) * 0.5f),
                OverlaysWhite(look.alphaByte), 0, look.a);
    }
    TextureRecord* fire = BuildingPicture(FirePicture);
    if (!fire) return;
    // The screen ratio is cut to a whole number before it is multiplied: a width of 1600 still
    // gives 20, a width of 2048 gives 40.
    const auto kx = static_cast<float>(
        static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(OverlaysScreenW() / 1024.0f)) * 20.0f));
    const auto ky = static_cast<float>(
        static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(OverlaysScreenH() / 768.0f)) * 54.0f));
    for (int32_t k = 0; k < FireSprites.count; ++k) {
        const CFireDesc* flame = FireSprites[k];
        if (!flame) continue;
        const float s = flame->Scale;
        const auto w = static_cast<int32_t>(static_cast<float>(fire->width) * s);
        const auto h = static_cast<int32_t>(static_cast<float>(fire->height) * s);
        // The flame's X and Y count from the body's top left corner. The inset kx, ky shrinks with
        // the flame's scale, so flames of different sizes keep the same point of the picture on
        // their spot.
        const auto x = static_cast<int32_t>(flame->X - kx * s + look.anchorX - bw * 0.5f);
        const auto y = static_cast<int32_t>(flame->Y - ky * s + look.anchorY - bh);
        const float ms = flame->Phase * 1000.0f;
        // Only times between 0 and 1.0e9 are converted, others give 0, as a float beyond the
        // int32_t range must not be cast. The colour is plain white, so look.d does not darken the
        // flames.
        grDrawSprite(kBuildingWordNormal, x, y, w, h, fire, 0, 0, fire->width, fire->height,
                     OverlaysWhite(BuildingByte(flame->Alpha * 255.0f * look.a)),
                     ms > 0.0f && ms < 1.0e9f ? static_cast<int32_t>(ms) : 0);
    }
}

// Draws what comes over the body and its signs. With badgesAndFlags off, only the quest giver's
// mark and bubbles are left, and these fade by Alpha, alpha and QuestSignAlpha instead of look.a.
void CBuilding::DrawTail(const BuildingPassLook& look, float alpha, bool badgesAndFlags) {
    if (!g_pMap) return;
    const int32_t type = GetType();
    float mx = 0.0f, my = 0.0f;
    GetSpriteCentre(&mx, &my);
    mx += WorldCamera().CameraX;
    my += WorldCamera().CameraY;
    if (badgesAndFlags) OverlaysDrawQuestArrow(*this, look);
    const uint32_t white = OverlaysWhite(look.alphaByte);
    float timer = 0.0f;
    if (badgesAndFlags && BuildingBadgeTimer(*this, type, &timer)) {
        const float p = 1.0f - timer / kOverlaysTimerStart;
        // The icon's animation goes round once for each unit of the timer: at 4.3 the product is
        // 0.7, which gives 700. Taking off the floor keeps the result from going negative even if
        // the timer stands above its start value.
        const float turns = 5.0f * p - std::floor(5.0f * p);
        // The time is held at 999 so that rounding cannot carry it to 1000.
        const int32_t tb = turns * 1000.0f >= 999.0f ? 999 : static_cast<int32_t>(turns * 1000.0f);
        const uint32_t glow = BuildingGrey(static_cast<int32_t>(kBuildingHighlight * 255.0f * look.a));
        if (TextureRecord* back = OverlaysPicture(InterfaceEntry::ScienceBarEmpty)) {
            const float fx = mx - static_cast<float>(back->width) * 0.5f,
                        fy = my - static_cast<float>(back->height) * 0.5f;
            OverlaysDrawGlowing(*this, back, static_cast<int32_t>(fx), static_cast<int32_t>(fy), white, 0, look.a);
            if (TextureRecord* fill = OverlaysPicture(InterfaceEntry::ScienceBarFull)) {
                const float w = static_cast<float>(fill->width), h = static_cast<float>(fill->height);
                const float x = mx - w * 0.5f, y = my - h * 0.5f;
                DrawSpriteClockWipe(kBuildingWordNormal, x, y, w, h, fill, white, 0, p);
                // The highlight needs a wipe of its own, since OverlaysDrawGlowing would light the
                // whole ring and not just the filled share.
                if (IsSelected || IsHovered) DrawSpriteClockWipe(kBuildingWordAdditive, x, y, w, h, fill, glow, 0, p);
            }
        }
        const bool school = IsSchoolType(type);
        // BuildingBadgeTimer lets through only ports, caravan posts and schools, so the last
        // choice is the one for schools.
        if (TextureRecord* icon = OverlaysPicture(type == BuildingType::SeaPort       ? InterfaceEntry::SeaPortIcon
                                                  : type == BuildingType::CaravanPost ? InterfaceEntry::CaravanPostIcon
                                                                                      : InterfaceEntry::ScienceBook)) {
            const auto x = static_cast<int32_t>(mx - static_cast<float>(icon->width) * 0.5f);
            const auto y =
                static_cast<int32_t>(my - static_cast<float>(icon->height) * 0.5f - 5.0f * OverlaysScreenH() / 768.0f);
            OverlaysDrawGlowing(*this, icon, x, y, white, tb, look.a);
            if (school)
                OverlaysDraw(OverlaysPicture(InterfaceEntry::ScienceBookGlow), kBuildingWordAdditive, x, y,
                             BuildingGrey(static_cast<int32_t>(look.alphaByte)), tb);
        }
    }
    // The road quests measure their links from one city hall: a village with a second hall shows
    // the flags only on that one, never on the hall a road would reach in vain.
    if (badgesAndFlags && type == BuildingType::CityHall && Id == WorldBuildingReg().CityHallId) {
        struct QuestFlag {
            int32_t quest;
            InterfaceEntry picture;
        };
        static constexpr QuestFlag kFlags[2] = {{104, InterfaceEntry::WoodRoadFlag},
                                                {108, InterfaceEntry::StoneRoadFlag}};
        for (const QuestFlag& f : kFlags) {
            const CQuest* quest = WorldQuestLog().FindQuestById(f.quest);
            TextureRecord* flag = OverlaysPicture(f.picture);
            // Each flag needs its own quest to be active. When both are, they stand on the same
            // point and the stone road flag is drawn over the wood road one.
            if (!quest || !quest->IsActive || !flag) continue;
            const auto x = static_cast<int32_t>(mx - static_cast<float>(flag->width) * 0.5f);
            const auto y = static_cast<int32_t>(my - static_cast<float>(flag->height) -
                                                std::sin(kOverlaysPi * quest->IconPhase) *
                                                    static_cast<float>(WorldGrid().CellHeight));
            OverlaysDraw(flag, kBuildingWordNormal, x, y,
                         OverlaysWhite(BuildingByte(255.0f * look.a * quest->StartedGlow)), 0);
        }
    }
    // Everything below belongs to the quest signs, so a new sign that does not depend on
    // QuestSignAlpha has to go above this line.
    if (!(QuestSignAlpha > 0.0f)) return;
    const float b = Alpha * alpha * QuestSignAlpha;
    // The giver's mark high over the bubbles: a quest waits here to be taken. It bobs with them.
    if (TextureRecord* mark = OverlaysPicture(InterfaceEntry::QuestGiverMark)) {
        float x = 0.0f, y = 0.0f;
        // The picture's size is passed in because the mark is kept within the screen by its whole
        // area.
        QuestMarkTopLeft(mark->width, mark->height, &x, &y);
        OverlaysDrawGlowing(*this, mark, static_cast<int32_t>(x + WorldCamera().CameraX),
                            static_cast<int32_t>(y + WorldCamera().CameraY), OverlaysWhite(BuildingByte(255.0f * b)), 0,
                            b);
    }
    // The three bubbles use consecutive picture entries and match the three rows of kOffsets. A
    // missing picture leaves out only its own bubble.
    for (int32_t k = 0; k < 3; ++k) {
        TextureRecord* bubble = OverlaysPicture(InterfaceEntryAt(InterfaceEntry::QuestBubbleFirst, k));
        if (!bubble) continue;
        float x = 0.0f, y = 0.0f;
        QuestBubbleCentre(k, &x, &y);
        x += WorldCamera().CameraX;
        y += WorldCamera().CameraY;
        OverlaysDrawGlowing(*this, bubble, static_cast<int32_t>(x - static_cast<float>(bubble->width) * 0.5f),
                            static_cast<int32_t>(y - static_cast<float>(bubble->height) * 0.5f),
                            OverlaysWhite(BuildingByte(255.0f * b)), 0, b);
    }
}
