/*
 * Finds room on device textures for rectangles of a picture and records where they landed. An area
 * gets either a texture of exactly its size or a block in a shared square atlas, whose map tracks
 * the used space; an area too large for one atlas is cut into tiles. New textures join the device
 * texture list, which later placements search for an atlas of the same format with room. No texels
 * are written here, so the caller uploads them afterwards.
 */
#include <algorithm>

#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_loader.h"
#include "host/gfx_device.h"

namespace {

// A power of two shares no bits with the number below it: 64 & 63 is 0, but 96 & 95 is 64. Only
// the low 16 bits are tested, so 65536 fails.
bool PowerOfTwoAboveOne(int32_t v) {
    const uint32_t low = static_cast<uint32_t>(v) & 0xFFFF;
    return low > 1 && (low & (low - 1)) == 0;
}

}  // namespace

// Alpha takes precedence over a picture's own transparency. Depth and quality do not affect the
// choice.
const TextureFormat* grTexFormatFor(int32_t, int32_t hasAlpha, int32_t ownTransparency, int32_t) {
    GraphicsState& g = grState();
    if (hasAlpha) return &g.alphaFormat;
    if (ownTransparency) return &g.maskFormat;
    return &g.colourFormat;
}

DeviceTexture* grCreateTexture(int32_t width, int32_t height, const TextureFormat* format) {
    GraphicsState& g = grState();
    if (!g.device || !format || !PowerOfTwoAboveOne(width) || !PowerOfTwoAboveOne(height)) return nullptr;
    if (static_cast<uint32_t>(width) > g.caps.maxTextureWidth ||
        static_cast<uint32_t>(height) > g.caps.maxTextureHeight)
        return nullptr;
    host::GfxTexture* object = g.device->CreateTexture(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1,
                                                       0, format->format, d3d::kPoolManaged);
    if (!object) return nullptr;
    auto* t = new DeviceTexture();
    t->object = object;
    t->texWidth = static_cast<uint16_t>(width);
    t->texHeight = static_cast<uint16_t>(height);
    t->format = format;
    grDeviceTextures().Add(t);
    return t;
}

// Returns 0 on success and 1 when no texture could be made, the reverse of texPlaceInTexture.
int32_t texPlaceDedicated(int32_t frame, int32_t index, TextureRecord* record, const TextureFormat* format,
                          const TexArea& area) {
    DeviceTexture* t = grCreateTexture(area.Width(), area.Height(), format);
    if (!t) return 1;
    TexturePiece& p = record->PieceAt(frame, index);
    p.x = static_cast<int16_t>(area.left);
    p.y = static_cast<int16_t>(area.top);
    p.borderX = p.borderY = 0;
    // Picture coordinates serve directly as texel coordinates, so the area has to start at 0, 0 to
    // match the texture.
    p.texLeft = static_cast<uint16_t>(area.left);
    p.texTop = static_cast<uint16_t>(area.top);
    p.texRight = static_cast<uint16_t>(area.right);
    p.texBottom = static_cast<uint16_t>(area.bottom);
    p.SetTexture(t);
    return 0;
}

// Returns 1 when placed and 0 when the map has no room; in the latter case the record is
// untouched.
int32_t texPlaceInTexture(int32_t frame, int32_t index, DeviceTexture* texture, TextureRecord* record,
                          const TextureFormat*, const TexArea& area, int32_t bx, int32_t by, int32_t reserve) {
    const int32_t w = area.Width(), h = area.Height();
    const int32_t needW = w + 2 * bx, needH = h + 2 * by;
    int32_t px = 0, py = 0;
    // A texture without a map holds a single area at its origin, and the caller must make sure it
    // fits.
    if (texture->map) {
        if (!texture->FindFree(needW, needH, &px, &py)) return 0;
        // Without `reserve` the block stays free in the map until the caller claims it, as
        // LoadDescribed does for each piece.
        if (reserve) texture->ReserveArea(px, py, px + needW, py + needH);
    }
    // A negative index appends a piece to the frame.
    if (index < 0) index = static_cast<int32_t>(record->FrameAt(frame).size());
    TexturePiece& p = record->PieceAt(frame, index);
    p.x = static_cast<int16_t>(area.left);
    p.y = static_cast<int16_t>(area.top);
    p.borderX = static_cast<uint8_t>(bx);
    p.borderY = static_cast<uint8_t>(by);
    p.mirrorX = p.mirrorY = 0;
    // The border lies outside the piece's rectangle: width 30 with border 1 needs 32 texels, and a
    // block at 64 gives texels 65 to 95.
    p.texLeft = static_cast<uint16_t>(px + bx);
    p.texTop = static_cast<uint16_t>(py + by);
    p.texRight = static_cast<uint16_t>(p.texLeft + w);
    p.texBottom = static_cast<uint16_t>(p.texTop + h);
    p.SetTexture(texture);
    return 1;
}

void texPlaceImage(int32_t frame, int32_t index, TextureRecord* record, const TextureFormat* format,
                   const TexArea& area, int32_t bx, int32_t by, int32_t reserve) {
    const int32_t m = grState().maxTextureSize;
    const int32_t w = area.Width(), h = area.Height();
    const int32_t tileW = m - 2 * bx, tileH = m - 2 * by;
    // Without a device there is no atlas size to place anything in.
    if (tileW < 8 || tileH < 8 || w <= 0 || h <= 0) return;
    // With an atlas size of 256 and a border of 1, tiles are 254 wide, so a width of 600 becomes
    // 254, 254 and 92.
    if (w > tileW || h > tileH) {
        for (int32_t top = area.top; top < area.bottom; top += tileH) {
            for (int32_t left = area.left; left < area.right; left += tileW) {
                const TexArea tile{left, top, std::min(left + tileW, area.right), std::min(top + tileH, area.bottom)};
                // A full tile leaves no room for others, so it gets its own texture without a map.
                // A smaller edge tile goes through this function again, where it fits without
                // further cutting.
                if (tile.Width() == tileW && tile.Height() == tileH) {
                    if (DeviceTexture* t = grCreateTexture(m, m, format))
                        texPlaceInTexture(frame, -1, t, record, format, tile, bx, by, reserve);
                } else {
                    texPlaceImage(frame, -1, record, format, tile, bx, by, reserve);
                }
            }
        }
        return;
    }
    DeviceTextureList& list = grDeviceTextures();
    for (int32_t i = 0; i < list.Count(); ++i) {
        DeviceTexture* t = list.At(i);
        // Formats are compared by address, so every caller has to pass the same format object for
        // textures to be shared.
        if (t && t->map && t->format == format &&
            texPlaceInTexture(frame, index, t, record, format, area, bx, by, reserve))
            return;
    }
    // No atlas has room: a new one. When the device refuses it the area stays without texels.
    DeviceTexture* t = grCreateTexture(m, m, format);
    if (!t) return;
    // The map must exist before placing, or the block would not be reserved and later searches
    // would skip this texture.
    t->CreateMap();
    texPlaceInTexture(frame, index, t, record, format, area, bx, by, reserve);
}
