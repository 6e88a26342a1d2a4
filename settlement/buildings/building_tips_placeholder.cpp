// Stand-in until building sprites land: where the sprite stands, over plain fields.
#include "settlement/buildings/building.h"

void CBuilding::GetSpriteCentre(float* px, float* py) const {
    if (px) *px = SpriteCentreX;
    if (py) *py = SpriteCentreY;
}

int32_t CBuilding::GetSpriteHeight() const { return SpriteHeight; }
