// The warning texts that rise at the pointer when a request cannot be carried out.
#include "world/map_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_effect_lists.h"
#include "world/map_hint_area.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/map_records.h"

namespace {
// The room kept between a warning's words and the screen's side (reference pixels).
constexpr int32_t kWarningEdgeGap = 8;
// The height of a row of resource icons in a warning (reference pixels).
constexpr float kWarningRowHeight = 27.0f;

void WarnPlayBad(int32_t x, int32_t y) {
    if (g_pScene) g_pScene->PlaySoundOnceAtX("effect_text_bad", x, y);
}

// The characters are compared, not the pointers, and a null text matches nothing, not even another
// null.
bool SameWords(const char16_t* a, const char16_t* b) { return a && b && std::u16string_view(a) == b; }

// A warning that would rise over an open panel (a refusal from one of its buttons, the building's
// lines under it) rises beside the panels instead, at the same height: to their right, or to their
// left where the screen ends first.
void KeepOffPanels(CFloatingEffect* warning, float halfW, float halfH, float screenW) {
    if (!g_pMap) return;
    const MapHintArea& area = WorldHintArea();
    // The reach uses the full random part of the speed over the whole life, so the rectangle below
    // covers the highest point the warning can rise to, not just where it starts.
    const float rise = (kEffectRiseSpeed + kEffectRiseRandom) * warning->life;
    const auto whole = [](float v) { return static_cast<int32_t>(std::floor(v)); };
    // The right and bottom edges get one pixel more because they lie outside the rectangle: a
    // centre of 100.5 with a half width of 20 spans 80 to 121.
    const MapHintArea::Rect path{whole(warning->x - halfW), whole(warning->y - halfH - rise),
                                 whole(warning->x + halfW) + 1, whole(warning->y + halfH) + 1};
    if (!area.CoversPanel(path)) return;
    const MapHintArea::Rect u = area.PanelBounds();
    const float gap = static_cast<float>(ScaleXInt(kWarningEdgeGap));
    // Both candidates are centres, as warning->x is. Panels ending at 300, a gap of 8 and a half
    // width of 50 put the centre at 358.
    const float right = static_cast<float>(u.right) + gap + halfW;
    const float left = static_cast<float>(u.left) - gap - halfW;
    // The far side must leave the gap free too: a centre of 358 needs 358 + 50 + 8 = 416 pixels of
    // screen. If neither side has room, the warning keeps its place.
    if (right + halfW + gap <= screenW)
        warning->x = right;
    else if (left - halfW - gap >= 0.0f)
        warning->x = left;
}

float WarningScreenWidth() { return static_cast<float>(g_pScene ? g_pScene->GetScreenWidth() : 1024); }

// A warning takes the place of the same words still rising, so a repeated click moves them to the
// pointer instead of piling up copies; its words stay inside the screen across.
void AddWarning(MapEffectLists& effects, CTextEffect* warning) {
    for (int32_t k = 0; k < effects.ScreenEffects.count; ++k) {
        auto* shown = dynamic_cast<CTextEffect*>(effects.ScreenEffects[k]);
        // The old copy is only marked; WorldStepLate prunes the list later, so nothing is deleted
        // while the list is being walked.
        if (shown && !shown->finished && SameWords(shown->Text(), warning->Text())) shown->finished = 1;
    }
    const float screenW = WarningScreenWidth();
    // The panels come first and the clamp after them, so the screen's sides have the last word.
    KeepOffPanels(warning, warning->Width() / 2.0f, warning->Height() / 2.0f, screenW);
    const float half = warning->Width() / 2.0f + static_cast<float>(ScaleXInt(kWarningEdgeGap));
    // std::clamp needs its lower bound not to exceed the upper one, which the test ensures. A half
    // of 108 on a 1024 screen allows centres from 108 to 916, and words too wide for the screen
    // are left where they are.
    if (2.0f * half <= screenW) warning->x = std::clamp(warning->x, half, screenW - half);
    effects.ScreenEffects.Add(warning);
}
}  // namespace

void ShowWarningText(MapEffectLists& effects, MapRecords& records, InterfaceEntry entry, int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    AddWarning(effects,
               new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), records.GetInterfaceSprite(entry)));
}

bool IsWarningShown(const MapEffectLists& effects, const std::u16string& words) {
    for (int32_t k = 0; k < effects.ScreenEffects.count; ++k) {
        const auto* shown = dynamic_cast<const CTextEffect*>(effects.ScreenEffects[k]);
        // A warning already marked finished no longer counts, even while it is still in the list.
        if (shown && !shown->finished && SameWords(shown->Text(), words.c_str())) return true;
    }
    return false;
}

// All running copies of the words are marked, not just the first one found; without a match
// nothing happens.
void EndWarning(MapEffectLists& effects, const std::u16string& words) {
    for (int32_t k = 0; k < effects.ScreenEffects.count; ++k) {
        auto* shown = dynamic_cast<CTextEffect*>(effects.ScreenEffects[k]);
        if (shown && !shown->finished && SameWords(shown->Text(), words.c_str())) shown->finished = 1;
    }
}

// The key returned is a fixed literal, or null when a reason has no words of its own;
// CantPlaceReasonText turns that null into an empty text.
const char* CantPlaceReasonKey(const PlacementRefusalAt& refusal, MapBuildings& buildings) {
    switch (refusal.reason) {
        case PlacementRefusal::kFog:
            return "CANT_PLACE_FOG";
        case PlacementRefusal::kWater:
            return "CANT_PLACE_WATER";
        case PlacementRefusal::kBareGround:
            return "CANT_PLACE_BARE_GROUND";
        case PlacementRefusal::kCutOff:
            return "CANT_PLACE_CUT_OFF";
        case PlacementRefusal::kWetUnreached:
            return "CANT_PLACE_WET_UNREACHED";
        case PlacementRefusal::kSoftGround:
            return "CANT_PLACE_SOFT_GROUND";
        case PlacementRefusal::kLava:
            return "CANT_PLACE_LAVA";
        case PlacementRefusal::kNotSwamp:
            return "CANT_PLACE_NOT_SWAMP";
        case PlacementRefusal::kBuilding: {
            // A road piece still being laid is a road to the player.
            const CBuilding* building = buildings.FindBuilding(refusal.buildingId);
            // A building that can no longer be found is reported as a building, not as a road.
            const bool road = building && (building->GetType() == BuildingType::WoodRoad ||
                                           building->GetType() == BuildingType::StoneRoad);
            return road ? "CANT_PLACE_ROAD" : "CANT_PLACE_BUILDING";
        }
        case PlacementRefusal::kRoad:
            return "CANT_PLACE_ROAD";
        case PlacementRefusal::kTree:
            return "CANT_PLACE_TREE";
        case PlacementRefusal::kWrongGround:
            // A negative neededGround means no single ground can be named, so the plain words are
            // used.
            return refusal.neededGround >= 0 ? "CANT_PLACE_NEEDS_GROUND" : "CANT_PLACE_WRONG_GROUND";
        case PlacementRefusal::kNoTrees:
            return "CANT_PLACE_NO_TREES";
        case PlacementRefusal::kNone:
        case PlacementRefusal::kOffMap:
            break;
    }
    return nullptr;
}

namespace {
// A kind refused off its own ground: its name and the name of the ground it needs, or the plain
// words when either is missing.
std::u16string CantPlaceNeedsGroundText(const PlacementRefusalAt& refusal, MapBuildings& buildings) {
    // The scene is used here without a test, because CantPlaceReasonText has already returned when
    // there is none.
    const char16_t* format = g_pScene->GetTextByKey("CANT_PLACE_NEEDS_GROUND", "GlobalText");
    // The prefix takes 12 characters, a 32-bit number at most 11 and the end mark 1, so 24 of the
    // 32 are the most that is used.
    char groundKey[32];
    std::snprintf(groundKey, sizeof groundKey, "GROUND_NAME_%d", refusal.neededGround);
    const char16_t* ground = g_pScene->GetTextByKey(groundKey, "GlobalText");
    // The name comes from the kind being placed, through descIndex, whereas the other reasons name
    // the building standing in the way.
    const CBuildingDesc* desc = buildings.GetBuildingDesc(refusal.descIndex);
    const char16_t* name = desc ? desc->GetNameText() : nullptr;
    if (!format || !ground || !name) {
        const char16_t* plain = g_pScene->GetTextByKey("CANT_PLACE_WRONG_GROUND", "GlobalText");
        return plain ? std::u16string(plain) : std::u16string();
    }
    // The order matters to the translated text: the building's name is the first argument and the
    // ground's the second.
    const TextFormatArg args[2] = {TextFormatArg::Text(name), TextFormatArg::Text(ground)};
    char16_t line[256];
    FormatTextArgs(line, 256, format, args, 2);
    return line;
}
}  // namespace

std::u16string CantPlaceReasonText(const PlacementRefusalAt& refusal, MapBuildings& buildings) {
    const char* key = CantPlaceReasonKey(refusal, buildings);
    if (!key || !g_pScene) return {};
    // This reason goes its own way because its text takes two names instead of one.
    if (refusal.reason == PlacementRefusal::kWrongGround && refusal.neededGround >= 0)
        return CantPlaceNeedsGroundText(refusal, buildings);
    const char16_t* format = g_pScene->GetTextByKey(key, "GlobalText");
    if (!format) return {};
    // The building whose plot is in the way is named.
    const CBuilding* building = buildings.FindBuilding(refusal.buildingId);
    const CBuildingDesc* desc = building ? buildings.GetBuildingDesc(building->DescIndex) : nullptr;
    const char16_t* name = desc ? desc->GetNameText() : nullptr;
    // One argument is handed over whatever the reason; without a building it is an empty text, so
    // the formatter does not receive a null name.
    const TextFormatArg arg = TextFormatArg::Text(name ? name : u"");
    char16_t line[256];
    FormatTextArgs(line, 256, format, &arg, 1);
    return line;
}

void ShowCantPlaceMessage(MapEffectLists& effects, MapRecords& records, MapBuildings& buildings,
                          const PlacementRefusalAt& refusal, int32_t x, int32_t y) {
    // An empty line stands for every way the exact reason can fail: no key, no scene or no text
    // under the key.
    const std::u16string line = CantPlaceReasonText(refusal, buildings);
    if (line.empty()) {
        // ShowWarningText plays the sound itself, so this branch returns before the call below
        // would play it twice.
        ShowWarningText(effects, records, InterfaceEntry::CantPlaceMessage, x, y);
        return;
    }
    WarnPlayBad(x, y);
    AddWarning(effects, new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), line));
}

// The building under the pointer stays where it stands (the city hall, the temple, a wonder).
void ShowCantMoveMessage(MapEffectLists& effects, int32_t x, int32_t y) {
    WarnPlayBad(x, y);
    // Without a scene the text index is -1, and the effect is still created and added.
    const int32_t text = g_pScene ? g_pScene->FindText("CANT_MOVE_MESSAGE_TEXT", "GlobalText", 1) : -1;
    AddWarning(effects, new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

// The destroy mode leaves the building standing: the last builders' house, or a kind (or ground)
// that keeps its building.
void ShowCantDestroyMessage(MapEffectLists& effects, int32_t x, int32_t y, const CBuilding& building) {
    WarnPlayBad(x, y);
    // The last builders' house gets words of its own; every other refusal shares the general text.
    const char* key =
        building.IsLastBuilderHouse() ? "CANT_DESTROY_LAST_HOUSE_MESSAGE_TEXT" : "CANT_DESTROY_MESSAGE_TEXT";
    const int32_t text = g_pScene ? g_pScene->FindText(key, "GlobalText", 1) : -1;
    AddWarning(effects, new CTextEffect(0, static_cast<float>(x), static_cast<float>(y), text));
}

void ShowNoResourceMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y,
                           const TArray<CResource*>* missing, float factor) {
    // Without a list of resources there is nothing to name, so the general message is shown.
    if (!missing) {
        ShowWarningText(effects, records, InterfaceEntry::NoResourceMessage, x, y);
        return;
    }
    WarnPlayBad(x, y);
    auto* text = new CResourceEffectText(0, static_cast<float>(x), static_cast<float>(y), missing, factor);
    // Its words and icons lie centred on its point, one row of icons high.
    KeepOffPanels(text, -text->titleOffsetX, ScaleY(kWarningRowHeight) / 2.0f, WarningScreenWidth());
    // The text goes straight into the list, so the replacing of equal words and the clamp in
    // AddWarning do not apply to it.
    effects.ScreenEffects.Add(text);
}

// The words are first brought into view and then lifted over labels and panels until they stand
// free. The result is false when no free place is found; y then has none of the lifts, but x and y
// may already have been moved by KeepMapWordsInView.
bool KeepMapWordsReadable(CMap& map, float width, float height, float* x, float* y) {
    KeepMapWordsInView(map, width, height, x, y);
    const int32_t gap = ScaleYInt(kWarningEdgeGap) / 2;
    const int32_t w = static_cast<int32_t>(std::ceil(width)), h = static_cast<int32_t>(std::ceil(height));
    const int32_t left = static_cast<int32_t>(std::floor(*x - width / 2.0f));
    int32_t top = static_cast<int32_t>(std::floor(*y - height / 2.0f));
    // Words wholly off the screen cover nothing, so they count as readable where they are.
    if (left >= ScreenScaleWidth() || left + w <= 0 || top >= ScreenScaleHeight() || top + h <= 0) return true;
    // The starting row is kept so that only the whole-pixel lift is added to y, whose fraction
    // stays as it was.
    const int32_t top0 = top;
    // Each round clears one obstacle, and the limit ends the search at kLabelNotes + 1 rounds even
    // if the obstacles keep coming.
    for (int32_t lift = 0; lift <= MapHintArea::kLabelNotes; ++lift) {
        const MapHintArea::Rect words{left, top, left + w, top + h};
        const MapHintArea::Rect* under = map.HintArea.LabelUnder(words);
        const MapHintArea::Rect u = map.HintArea.PanelBounds();
        // The panels are asked about only when no label is in the way. The pointer may now lead to
        // u, which lasts for this round only, so it must not be kept beyond it.
        if (!under && map.HintArea.CoversPanel(words)) under = &u;
        if (!under) {
            *y += static_cast<float>(top - top0);
            return true;
        }
        // The words end one gap above the obstacle: with its top at 200, a gap of 4 and a height
        // of 20 they start at 176 and end at 196.
        top = under->top - gap - h;
        int32_t kx = left, ky = top;
        MapKeepClearOfHud(map, w, h, &kx, &ky);
        // The copies serve as a test: if the HUD would push the words from this place, the search
        // fails instead of following the push, which could lead back over a label.
        if (top < 0 || kx != left || ky != top) return false;
    }
    return false;
}

void KeepMapWordsInView(CMap& map, float width, float height, float* x, float* y) {
    const int32_t sw = ScreenScaleWidth(), sh = ScreenScaleHeight();
    const int32_t gap = ScaleXInt(kWarningEdgeGap);
    // The gap is added on both sides, so clamping the wider box leaves room beside the words
    // themselves.
    const int32_t w = static_cast<int32_t>(std::ceil(width)) + 2 * gap, h = static_cast<int32_t>(std::ceil(height));
    const int32_t left0 = static_cast<int32_t>(std::floor(*x - width / 2.0f)) - gap;
    const int32_t top0 = static_cast<int32_t>(std::floor(*y - height / 2.0f));
    // Words with no part on the screen are left alone; otherwise things far off the view would
    // have their words dragged to its edge.
    if (left0 >= sw || left0 + w <= 0 || top0 >= sh || top0 + h <= 0) return;
    // The test keeps the clamp's bounds in order when the box is wider than the screen. With x at
    // 10.5, a width of 40 and a gap of 8 the box starts at -18 and moves to 0, so x becomes 28.5
    // and the words begin at 8.5.
    int32_t left = w <= sw ? std::clamp(left0, 0, sw - w) : left0;
    int32_t top = h <= sh ? std::clamp(top0, 0, sh - h) : top0;
    // The HUD is considered after the clamp, on the place the words would really take. Only the
    // difference from the starting corner is then added, which keeps the fractions of x and y.
    MapKeepClearOfHud(map, w, h, &left, &top);
    *x += static_cast<float>(left - left0);
    *y += static_cast<float>(top - top0);
}
