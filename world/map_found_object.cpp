// A found object: counted, announced in the middle of the screen, and the crowd rejoices.
#include <cstring>

#include "engine/core/screen_scale.h"
#include "game/music_manager.h"
#include "world/crowd_reactions.h"
#include "world/effects/card_effects.h"
#include "world/map.h"
#include "world/map_gold_source.h"
#include "world/records/object_desc.h"

namespace {
// Halving in floats keeps the half pixel of an odd screen size: a width of 1025 gives x = 512.5.
void FoundAnnounce(CMap& map, const char* key) {
    const float x = static_cast<float>(ScreenScaleWidth()) / 2.0f, y = static_cast<float>(ScreenScaleHeight()) / 2.0f;
    map.EffectLists.ScreenEffects.Add(new CObjectEffect(0, x, y, key));
}
}  // namespace

int32_t CMap::ShowFoundObject(const char* key, const char* picture) {
    // Comes before the lookup, so each find of the gold mine switches the source on, not just the
    // first. The tests in front keep strcmp from a null key.
    if (key && picture && *key && std::strcmp(key, "OBJECT_GOLD_MINE") == 0)
        SetGoldSource(Grid, GoldSource, PassGrids, 1);
    CObjectDesc* found = Records.FindObject(key);
    if (found) {
        ++found->Count;
        FoundAnnounce(*this, key);
    } else {
        if (!key || !*key) return 0;
        found = new CObjectDesc(key, picture);
        found->ResolveTexts();
        found->Count = 1;
        Records.FoundObjects.Add(found);
        // A first find without a picture is counted but ends here, with no card, sound or
        // cheering. A repeat find does not test the picture.
        if (!picture || !*picture) return 1;
        FoundAnnounce(*this, key);
    }
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_object");
    AllUnitsJoy(*this);
    return found->Count;
}
