// Stand-in until the buildings land: the queries the tutorial tips make, over plain fields.
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"

// The description owns its levels; a pointer kept from GetLevelDesc is dead after this.
CBuildingDesc::~CBuildingDesc() {
    for (int32_t i = 0; i < Levels.count; ++i) delete Levels[i];
}

CBuildingLevelDesc* CBuildingDesc::GetLevelDesc(int32_t level) {
    // Out-of-range levels give null. BuildingCurrentSpriteId relies on this when it asks for the
    // level below level 0.
    return level >= 0 && level < Levels.count ? Levels[level] : nullptr;
}

int32_t CBuilding::IsBuilt() const { return Built; }

int32_t CBuilding::GetType() const {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(DescIndex) : nullptr;
    // An unknown description gives -1, which GetBuildingTypeInfo answers with its fallback row.
    return desc ? desc->TypeCode : -1;
}

void CBuilding::GetSpriteCentre(float* px, float* py) const {
    if (px) *px = SpriteCentreX;
    if (py) *py = SpriteCentreY;
}

int32_t CBuilding::GetSpriteHeight() const { return SpriteHeight; }
