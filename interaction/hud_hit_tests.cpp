// The HUD's own pictures as click targets, the quest icons, and the preload of every HUD picture.
#include <set>

#include "engine/core/screen_scale.h"
#include "engine/diag/log.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
// These are fetched by entry because the controls' own sprites do not cover them; DrawInterface
// and its helpers paint the frame, mana and population pictures directly.
constexpr InterfaceEntry kPreloadEntries[] = {
    InterfaceEntry::HudTopTile,         InterfaceEntry::ManaBarEmpty,      InterfaceEntry::ManaBarFull,
    InterfaceEntry::ManaBarFullRed,     InterfaceEntry::ManaBarLine,       InterfaceEntry::ManaBarGlass,
    InterfaceEntry::HudWings,           InterfaceEntry::HudTopBar,         InterfaceEntry::HudBottomFrame,
    InterfaceEntry::PopulationBarEmpty, InterfaceEntry::PopulationBarFull, InterfaceEntry::NewBadgeMedium,
    InterfaceEntry::DayBarFull,         InterfaceEntry::Caustics};

// A normal picture without a hit-test mask can never be pressed: said once per picture.
void PreloadCheckMasks(const CControl& control, std::set<int32_t>* told) {
    // The first sprites are those of the normal state, one per piece, so a three-part control has
    // three masks to check and any other control one.
    const int32_t pieces = control.threePart ? 3 : 1;
    for (int32_t piece = 0; piece < pieces; ++piece) {
        const int32_t index = control.sprites[piece];
        C_Texture* texture = g_pScene->GetTextureDesc(index);
        // The insert stands last in the condition, so an index is recorded only when it is about
        // to be reported, and a second control with the same picture stays silent.
        if (!texture || !texture->picture || texture->mask || !told->insert(index).second) continue;
        diagWarning("%s has no hit-test mask: its button cannot be pressed", texture->file.c_str());
    }
}
}  // namespace

// Walks the control lists, so it must run after CreateInterface has filled them. One set serves
// both lists, which keeps a picture shared between them to a single warning.
void CMapHud::PreloadInterface() {
    if (!g_pScene) return;
    std::set<int32_t> told;
    for (const TArray<CControl*>* list : {&HudControls, &HintButtons})
        for (int32_t k = 0; k < list->count; ++k)
            if (CControl* c = (*list)[k]) {
                c->PreloadSprites();
                PreloadCheckMasks(*c, &told);
            }
    for (InterfaceEntry entry : kPreloadEntries) g_pScene->GetTextureImage(map_.Records.GetInterfaceSprite(entry));
}

// Gives 1 when the point hits the bottom frame or the top tile, else 0. The point is first moved
// into the picture's own coordinates: with a screen 768 high and a frame 150 high, y 700 becomes
// 82.
int32_t CMapHud::HitTestInterface(int32_t x, int32_t y) {
    if (!g_pScene) return 0;
    const int32_t bottom = map_.Records.GetInterfaceSprite(InterfaceEntry::HudBottomFrame);
    // The frame's height is needed to find its top edge; without the image the test goes straight
    // on to the top tile.
    if (const TextureRecord* picture = g_pScene->GetTextureImage(bottom))
        if (g_pScene->HitTestTexture(bottom, x, y - (g_pScene->GetScreenHeight() - picture->height), 0)) return 1;
    const int32_t top = map_.Records.GetInterfaceSprite(InterfaceEntry::HudTopTile);
    return g_pScene->HitTestTexture(top, x, y - ScaleYInt(6), 0) ? 1 : 0;
}

// The first quest in journal order that reports a hit wins where icons overlap.
CQuest* CMapHud::FindQuestAt(int32_t x, int32_t y) {
    for (int32_t position = 0; position < map_.QuestLog.Journal.count; ++position)
        if (CQuest* quest = map_.QuestLog.GetQuestByRef(position))
            if (quest->HitTest(x, y)) return quest;
    return nullptr;
}
