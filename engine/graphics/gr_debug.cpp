/*
 * Dumps the graphics state for diagnosis: it lists the texture records and device textures through
 * errPrint, saves each device texture as a picture, and ends with the statistics counters.
 */
#include <cstdio>

#include "engine/diag/diagnostics.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"

void grDBGOut() {
    const GraphicsState& g = grState();
    const TextureRecordList& records = grTextureRecords();
    // Both lists are walked from index 1, and null slots are skipped.
    for (int32_t i = 1; i < records.Count(); ++i) {
        const TextureRecord* r = records.At(i);
        if (!r) continue;
        errPrint("Sprite[%d]: %dx%dx%d   %s\n", i, r->width, r->height, static_cast<int32_t>(r->frames.size()),
                 r->LookupName().c_str());
    }
    const DeviceTextureList& textures = grDeviceTextures();
    for (int32_t i = 1; i < textures.Count(); ++i) {
        DeviceTexture* t = textures.At(i);
        if (!t) continue;
        // The format is told by address, not contents: anything but the state's own colourFormat
        // object prints as RGBA.
        errPrint("TextureLib[%d]: %dx%dx   %s\n", i, t->texWidth, t->texHeight,
                 t->format == &g.colourFormat ? "RGB" : "RGBA");
        // Each texture's texels go to a picture in the current folder, named by its index.
        char name[16];
        // Three digits are always written, so index 7 gives 007.tga and the name fits the buffer.
        std::snprintf(name, sizeof name, "%d%d%d.tga", (i / 100) % 10, (i / 10) % 10, i % 10);
        t->SaveTGA(name);
    }
    // The order must follow the statistics indices, since the loop pairs name and counter by
    // position.
    static const char* const kNames[kStatCount] = {"SetMaterial",          "SetTexture",      "SetRenderState",
                                                   "SetTextureStageState", "SetVertexShader", "DrawPrimitive",
                                                   "NumberPolygon",        "NumberVertex"};
    errPrint("STATISTICS:\n");
    for (int32_t i = 0; i < kStatCount; ++i) errPrint("%s = %d\n", kNames[i], g.statistics[i]);
}
