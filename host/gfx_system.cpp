/*
 * Creates the graphics system through a replaceable factory and derives byte sizes from format
 * codes.
 */
#include "host/gfx_device.h"

namespace host {
namespace {
GfxSystemFactory g_factory = nullptr;
}

// A null factory selects the OpenGL system.
GfxSystem* CreateGfxSystem() { return g_factory ? g_factory() : CreateGlSystem(); }

void SetGfxSystemFactory(GfxSystemFactory factory) { g_factory = factory; }

uint32_t GfxFormatBytes(uint32_t format) {
    switch (format) {
        case d3d::kFmtA8R8G8B8:
        case d3d::kFmtX8R8G8B8:
            return 4;
        case d3d::kFmtR8G8B8:
            return 3;
        case d3d::kFmtR5G6B5:
        case d3d::kFmtX1R5G5B5:
        case d3d::kFmtA1R5G5B5:
        case d3d::kFmtA4R4G4B4:
            return 2;
        default:
            // Zero marks an unlisted format, so check before dividing by it.
            return 0;
    }
}

uint32_t GfxVertexStride(uint32_t fvf) {
    uint32_t stride = 0;
    if (fvf & d3d::kFvfXyz) stride += 12;
    if (fvf & d3d::kFvfXyzRhw) stride += 16;
    if (fvf & d3d::kFvfNormal) stride += 12;
    if (fvf & d3d::kFvfDiffuse) stride += 4;
    if (fvf & d3d::kFvfSpecular) stride += 4;
    // Each coordinate pair takes 8 bytes: position, diffuse, specular and one pair give 12 + 4 + 4
    // + 8 = 28.
    stride += 8 * ((fvf & d3d::kFvfTexCountMask) >> d3d::kFvfTexCountShift);
    return stride;
}

}  // namespace host
