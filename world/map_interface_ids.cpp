#include "world/map.h"

int32_t MeteorPicture = -1;
int32_t LightningPicture = -1;

int32_t CMap::GetInterfaceSprite(int32_t index) {
    return index >= 0 && index < MapIdTable.count ? MapIdTable[index] : -1;
}
