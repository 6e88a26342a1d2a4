// Stand-in until the buildings land: the queries the tutorial tips make, over plain fields.
#include "settlement/building.h"

#include "world/map.h"

// The kind owns its level records, so none may be deleted elsewhere or listed twice.
CBuildingDesc::~CBuildingDesc() {
    for (int32_t i = 0; i < levels.count; ++i) delete levels[i];
}

CBuildingLevelDesc* CBuildingDesc::GetLevelDesc(int32_t level) {
    return level >= 0 && level < levels.count ? levels[level] : nullptr;
}

int32_t CBuilding::IsBuilt() const { return built; }

int32_t CBuilding::GetType() const {
    // The kind is looked up through the map on each call, so without a map the type is -1 too.
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(descIndex) : nullptr;
    return desc ? desc->typeCode : -1;
}

void CBuilding::GetSpriteCentre(float* px, float* py) const {
    // Either output may be null when the caller wants one coordinate.
    if (px) *px = spriteCentreX;
    if (py) *py = spriteCentreY;
}

int32_t CBuilding::GetSpriteHeight() const { return spriteHeight; }
