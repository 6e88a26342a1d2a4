// A villager on the map: its picture in the action and facing it plays, its fades, the highlight,
// the talk bubble and the swamp ring; the villager in the hand; and the click test against the
// same pictures.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_look.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_hit_tests.h"
#include "world/map_records.h"
#include "world/map_sight.h"
#include "world/map_units.h"
#include "world/records/hit_test_desc.h"

namespace {
// Draws a villager and answers clicks on it from the same picture data. UnitShown picks the action
// record, direction and timing, with an overlay action going before the villager's own; the record
// gives the picture and mirroring, and UnitFrameTime gives the moment within the animation. Draw
// and DrawDragged divide the work by the Held overlay, so a villager is drawn by one or the other.
// Draw also registers the villager for hit testing, and HitTest repeats the box and frame
// calculation in map coordinates, without the camera. A change to the placing in Draw therefore
// has to be made in UnitHitPicture too.
constexpr uint32_t kUnitWordNormal = 0x65010404u;
constexpr uint32_t kUnitWordAdditive = 0x25010402u;
constexpr int32_t kUnitHitKind = 5;

uint32_t UnitByte(float v) {
    // The negated comparison also sends NaN to 0, which a plain v <= 0 test would let through to
    // the cast.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}
uint32_t UnitArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

TextureRecord* UnitPicture(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetTextureImage(id) : nullptr; }

// The picture centred on (cx, top + h / 2), flipped for a mirrored direction within the same box.
void UnitDrawPicture(TextureRecord* p, bool mirrored, float cx, float top, uint32_t word, uint32_t colour,
                     int32_t timeMs) {
    // The sizes stay signed because a mirrored picture is passed with a negative width. The
    // position is cut to whole pixels: width 33 centred on 100 gives 83.5, so 83.
    const int32_t w = p->width, h = p->height;
    const auto x = static_cast<int32_t>(cx - static_cast<float>(w) / 2.0f);
    grDrawSprite(word, x, static_cast<int32_t>(top), mirrored ? -w : w, h, p, 0, 0, w, h, colour, timeMs);
}

// The highlight of a selected or hovered villager: the picture once more, added in grey.
void UnitDrawHighlight(const CUnit& unit, TextureRecord* p, bool mirrored, float cx, float top, float alpha,
                       int32_t timeMs) {
    if (!unit.Selected && !unit.Hovered) return;
    // Strength lies in the grey level, not in the alpha byte, which stays 255; the highlight so
    // fades together with the villager.
    const uint32_t g = UnitByte(kUnitHighlight * alpha * 255.0f);
    UnitDrawPicture(p, mirrored, cx, top, kUnitWordAdditive, UnitArgb(255, g, g, g), timeMs);
}

float UnitLift() { return g_pMap ? WorldUnitReg().UnitFootOffset : 13.0f; }

// A pixel of the shown frame under the map point, the picture's box centred on the villager.
bool UnitHitPicture(const CUnit& unit, const UnitShownAction& shown, int32_t x, int32_t y) {
    if (!shown.action) return false;
    const int32_t d = shown.action->GetDirection(shown.direction);
    // A direction outside 0 to 7 becomes id -1, which gives no picture, so the function returns
    // before Mirrored is indexed with it.
    const int32_t id = d >= 0 && d < 8 ? shown.action->PictureId[d] : -1;
    const TextureRecord* p = UnitPicture(id);
    if (!p) return false;
    const int32_t w = p->width, h = p->height;
    const auto left = static_cast<int32_t>(unit.X - static_cast<float>(w) / 2.0f);
    const auto top = static_cast<int32_t>(unit.Y - static_cast<float>(h) / 2.0f - UnitLift());
    if (x < left || x >= left + w || y < top || y >= top + h) return false;
    // A mirrored picture is tested against the unflipped texture, so the column is counted from
    // the right: with width 40, the pixel 3 from the left is column 36.
    const int32_t col = shown.action->Mirrored[d] ? w - 1 - (x - left) : x - left;
    return g_pScene->HitTestTexture(
               id, col, y - top,
               UnitFrameTime(shown.action->Kind, shown.cycles, shown.time, shown.length, unit.GetTalkSide())) != 0;
}

int32_t UnitHitAnswer(CUnit* unit, CHitTestDesc* hit) {
    hit->kind = kUnitHitKind;
    hit->id = unit->Id;
    hit->object = unit;
    return 1;
}
}  // namespace

int32_t UnitFrameTime(int32_t action, int32_t cycles, float time, float length, int32_t talkSide) {
    // Cycles played so far; the fraction becomes thousandths at the end. With 2 cycles, time 0.75
    // and length 1 this is 1.5, so 500. A length near zero gives 0 instead of a division.
    float p = length > 0.00001f ? static_cast<float>(cycles) * time / length : 0.0f;
    if (action == UnitAction::Talk) {
        // Talkers take turns of two cycles: side 0 holds its first frame in the even turns and
        // side 1 in the odd ones. At p = 5.25 the turn is 5 / 2 = 2, so side 0 returns 0 and side
        // 1 returns 250.
        const auto half = static_cast<int64_t>(std::floor(p)) / 2;
        const bool even = half % 2 == 0;
        if ((talkSide == 0 && even) || (talkSide == 1 && !even)) p = 0.0f;
    }
    if (action == UnitAction::StandStill) p = 0.0f;
    return static_cast<int32_t>((p - std::floor(p)) * 1000.0f);
}

float UnitActionFactor(UnitAction action, float actionTime) {
    switch (action) {
        case UnitAction::Inside:
        case UnitAction::Rest:
            return 0.0f;
        case UnitAction::Enter:
            // Entering fades out as the action time runs from 0 to 1, and leaving fades in the
            // same way.
            return 1.0f - actionTime;
        case UnitAction::Leave:
            return actionTime;
        default:
            return 1.0f;
    }
}

float UnitRelocateFactor(int32_t relocating, float relocateTime) {
    if (!relocating) return 1.0f;
    // Fades out over the first half and in over the second: time 0.25 gives 0.5, time 0.5 gives 0
    // and time 0.75 gives 0.5 again.
    const float r = 2.0f * relocateTime;
    const float f = r <= 1.0f ? 1.0f - r : 1.0f - (2.0f - r);
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

UnitShownAction UnitShown(const CUnit& unit) {
    UnitShownAction s;
    const CUnitDesc* kind = unit.GetDesc();
    if (!kind) return s;
    if (unit.OverlayAction >= 0) {
        s.number = unit.OverlayAction;
        s.direction = unit.OverlayDirection;
        s.cycles = unit.OverlayCycles;
        s.length = unit.OverlayLength;
        s.time = unit.OverlayTime;
    } else {
        s.number = Code(unit.Action);
        s.direction = unit.GetDirection();
        s.cycles = unit.GetActionCycles();
        s.length = unit.GetActionLength();
        s.time = unit.GetActionTime();
    }
    int32_t pictures = s.number;
    // Only the pictures are swapped for those of Walk; number stays the villager's real action.
    if (unit.OverlayAction < 0 && UnitOnRevoltWalk(unit)) pictures = Code(UnitAction::Walk);
    s.action = kind->GetAction(pictures);
    return s;
}

bool UnitOnRevoltWalk(const CUnit& unit) {
    if (unit.Action != UnitAction::RevoltWalk || !g_pMap) return false;
    // Job 2 needs a work building and Job 3 a home, otherwise the revolt pictures stay.
    if (!(unit.Job == 2 && unit.WorkBuildingId >= 0) && !(unit.Job == 3 && unit.HomeBuildingId >= 0)) return false;
    const CMapEllement* cell = WorldGrid().GetEllement(unit.Col, unit.Row);
    // True only off the work building's cells; a missing cell counts as outside.
    return !cell || cell->BuildingId != unit.WorkBuildingId;
}

int32_t CUnit::Draw(float alpha) {
    if (Removed || OverlayAction == UnitAction::Held || !g_pMap || !g_pScene) return 1;
    ++WorldSight().VisibleUnits;
    alpha *= UnitRelocateFactor(Relocating, RelocateTime);
    // Registered before the picture and fade tests, so a villager that ends up not drawn is listed
    // as well; HitTest makes its own visibility test.
    WorldHitTesting().AddHitTest(CHitTestDesc(kUnitHitKind, Id, this));
    const UnitShownAction shown = UnitShown(*this);
    if (!shown.action) return 1;
    // Inside a building it is not drawn at all.
    const float factor = UnitActionFactor(Action, ActionTime);
    if (!(factor > 0.0f)) return 1;
    alpha = alpha * factor * Visibility;
    const int32_t d = shown.action->GetDirection(shown.direction);
    // Same guard as in UnitHitPicture: a bad direction leaves through the missing picture before
    // Mirrored[d] is read.
    const int32_t id = d >= 0 && d < 8 ? shown.action->PictureId[d] : -1;
    TextureRecord* p = UnitPicture(id);
    if (!p) return 1;
    const bool mirrored = shown.action->Mirrored[d] != 0;
    const float lift = UnitLift();
    const float cx = WorldCamera().CameraX + X;
    const float top = WorldCamera().CameraY + Y - static_cast<float>(p->height) / 2.0f - lift;
    const int32_t timeMs = UnitFrameTime(shown.number, shown.cycles, shown.time, shown.length, TalkSide);
    UnitDrawPicture(p, mirrored, cx, top, kUnitWordNormal, UnitArgb(UnitByte(alpha * 255.0f), 255, 255, 255), timeMs);
    UnitDrawHighlight(*this, p, mirrored, cx, top, alpha, timeMs);
    if (shown.number == 5 && BubbleAlpha > 0.0f) {
        if (TextureRecord* bubble =
                UnitPicture(TalkBubble >= 0 && TalkBubble < kBubblePictureCount ? g_bubblePictures[TalkBubble] : -1)) {
            // Centred over the villager, with its lower edge on the picture's top.
            const auto bx = static_cast<int32_t>(cx - static_cast<float>(bubble->width) / 2.0f);
            const auto by = static_cast<int32_t>(top - static_cast<float>(bubble->height));
            grDrawSprite(kUnitWordNormal, bx, by, bubble->width, bubble->height, bubble, 0, 0, bubble->width,
                         bubble->height, UnitArgb(UnitByte(BubbleAlpha * alpha * 255.0f), 255, 255, 255), 0);
        }
    }
    if (InSwamp && SinkDepth > 0.0f) {
        if (TextureRecord* ring = UnitPicture(WorldRecords().GetInterfaceSprite(InterfaceEntry::SwampWalkRing))) {
            const float w = static_cast<float>(ring->width) * 1.3f, h = static_cast<float>(ring->height) * 1.3f;
            const float ry = WorldCamera().CameraY + Y - lift - ScaleY(5.0f);
            // The ring plays twice in one bob: BobPhase 0.7 doubles to 1.4, wraps to 0.4 and shows
            // 400. The single subtraction is enough while BobPhase is below 1.
            float q = 2.0f * BobPhase;
            if (q >= 1.0f) q -= 1.0f;
            grDrawSprite(kUnitWordNormal, static_cast<int32_t>(cx - w / 2.0f), static_cast<int32_t>(ry - h / 2.0f),
                         static_cast<int32_t>(w), static_cast<int32_t>(h), ring, 0, 0, ring->width, ring->height,
                         UnitArgb(UnitByte(SinkDepth * 216.75f * alpha), 255, 255, 255),
                         static_cast<int32_t>(q * 1000.0f));
        }
    }
    return 1;
}

int32_t CUnit::DrawDragged(float alpha) {
    if (Removed || OverlayAction != UnitAction::Held || !g_pScene) return 1;
    const CUnitDesc* kind = GetDesc();
    CUnitActionDesc* held = kind ? kind->GetAction(UnitAction::Held) : nullptr;
    if (!held) return 1;
    const int32_t d = held->GetDirection(OverlayDirection);
    TextureRecord* p = UnitPicture(d >= 0 && d < 8 ? held->PictureId[d] : -1);
    if (!p) return 1;
    // The swing plays backwards, so phase 0.25 shows 750. Phase 0 gives exactly 1, which the
    // second floor brings back to 0.
    const float f0 = 1.0f - (SwingPhase - std::floor(SwingPhase));
    const auto timeMs = static_cast<int32_t>((f0 - std::floor(f0)) * 1000.0f);
    const bool mirrored = held->Mirrored[d] != 0;
    // The pointer is already in screen coordinates, so neither the camera nor the foot lift is
    // added.
    const auto cx = static_cast<float>(g_pScene->mouseX);
    const float top = static_cast<float>(g_pScene->mouseY) - static_cast<float>(p->height) / 2.0f;
    UnitDrawPicture(p, mirrored, cx, top, kUnitWordNormal, UnitArgb(UnitByte(alpha * 255.0f), 255, 255, 255), timeMs);
    UnitDrawHighlight(*this, p, mirrored, cx, top, alpha, timeMs);
    return 1;
}

bool CUnit::HitTest(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!hit || Removed || OverlayAction == UnitAction::Held || !GetDesc() || !g_pScene) return false;
    // DrawHint stores this rectangle in map coordinates. It is tested before the fade, so the
    // panel of a selected villager answers even while its picture is hidden.
    if (Selected && x >= PanelX && x < PanelX + PanelWidth && y >= PanelY && y < PanelY + PanelHeight)
        return UnitHitAnswer(this, hit) != 0;
    if (!(UnitActionFactor(Action, ActionTime) * Visibility > 0.0f)) return false;
    const CUnitDesc* kind = GetDesc();
    UnitShownAction own;
    // Built by hand from the villager's own action because UnitShown would return the overlay; the
    // overlay's picture gets a second try below.
    own.number = Code(Action);
    own.direction = Direction;
    own.cycles = ActionCycles;
    own.length = ActionLength;
    own.time = ActionTime;
    own.action = kind->GetAction(UnitOnRevoltWalk(*this) ? UnitAction::Walk : Action);
    if (UnitHitPicture(*this, own, x, y)) return UnitHitAnswer(this, hit) != 0;
    if (OverlayAction >= 0 && UnitHitPicture(*this, UnitShown(*this), x, y)) return UnitHitAnswer(this, hit) != 0;
    return false;
}
