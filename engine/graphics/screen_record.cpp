// The screen record in slot 0 of the texture-record list, and the device objects behind device
// textures: the device half of creating, releasing and restoring them.
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"

namespace {

// Null at whichever step is missing: the record in slot 0, its first frame, or that frame's first
// piece.
TexturePiece* ScreenPiece() {
    TextureRecord* screen = grTextureRecords().At(0);
    if (!screen || screen->frames.empty() || screen->frames[0].empty()) return nullptr;
    return &screen->frames[0][0];
}

}  // namespace

TextureRecord* grScreenRecord() { return grTextureRecords().At(0); }

void grReleaseDeviceObject(DeviceTexture* texture) {
    // Batched vertices may still name this texture.
    if (grState().inFrame > 0) grBatchFlush();
    // The batch is flushed first because its vertices refer to the object by plain pointer.
    // Clearing the field afterwards makes a second release harmless and lets grRestore see that
    // the object is gone.
    delete static_cast<host::GfxTexture*>(texture->object);
    texture->object = nullptr;
}

// The screen's own object marks whether there is anything to release. Once it is gone, a second
// call returns here and the buffers are not released twice.
void grReleaseTextures() {
    const TexturePiece* piece = ScreenPiece();
    if (!piece || !piece->texture || !piece->texture->object) return;
    DeviceTextureList& list = grDeviceTextures();
    for (int32_t i = 0; i < list.Count(); ++i) {
        DeviceTexture* t = list.At(i);
        if (t && t->IsSurface()) grReleaseDeviceObject(t);
    }
    grReleaseBuffers();
}

// Builds only what is missing. After a release the record, piece and device texture are still
// there, so just the render target is fetched again; on the first call all of them are made.
// Without a device the object stays null, and a later call runs through again.
void grRestore() {
    GraphicsState& g = grState();
    const TexturePiece* existing = ScreenPiece();
    if (existing && existing->texture && existing->texture->object) return;
    TextureRecordList& records = grTextureRecords();
    if (records.Count() == 0 || !records.At(0)) {
        auto* screen = new TextureRecord();
        screen->width = static_cast<int16_t>(g.viewport.width);
        screen->height = static_cast<int16_t>(g.viewport.height);
        screen->rectRight = screen->width;
        screen->rectBottom = screen->height;
        records.Add(screen);
    }
    // The record is read back from slot 0, the place where ScreenPiece and grScreenRecord look for
    // it.
    TextureRecord* screen = records.At(0);
    TexturePiece& piece = screen->PieceAt(0, 0);
    if (!piece.texture) {
        auto* t = new DeviceTexture();
        t->texWidth = static_cast<uint16_t>(g.viewport.width);
        t->texHeight = static_cast<uint16_t>(g.viewport.height);
        grDeviceTextures().Add(t);
        piece.SetTexture(t);
        piece.x = piece.y = 0;
        piece.texLeft = piece.texTop = 0;
        piece.texRight = t->texWidth;
        piece.texBottom = t->texHeight;
    }
    if (g.device && !piece.texture->object) {
        piece.texture->object = g.device->GetRenderTarget();
        piece.texture->flags |= DeviceTexture::kSurface;
    }
    // Reached only when the screen had no object on entry, so the buffers dropped by
    // grReleaseTextures are made again here.
    grSetViewport(0, 0, static_cast<int32_t>(g.viewport.width), static_cast<int32_t>(g.viewport.height));
    grCreateBuffers();
}
