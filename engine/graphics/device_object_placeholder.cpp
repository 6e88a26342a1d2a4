// Stand-in until the device creates texture objects: there is never an object to release.
#include "engine/graphics/device_texture.h"

void grReleaseDeviceObject(DeviceTexture* texture) { texture->object = nullptr; }
