/*
 * Keeps the list of device textures, their share counts and the block maps of atlas textures.
 * FindFree only looks for a place; the caller has to claim it with ReserveArea and later give it
 * back with ReleaseArea. Both go through MarkArea, which moves freeBlocks together with the map
 * bits. Shares decide the lifetime: giving back the last one destroys the texture.
 */
#include "engine/graphics/device_texture.h"

#include <algorithm>
#include <cstring>

namespace {
DeviceTextureList g_deviceTextures(200);
}

DeviceTextureList& grDeviceTextures() { return g_deviceTextures; }

DeviceTexture::~DeviceTexture() { delete[] map; }

// Replaces an earlier map with one where all blocks are free. A width of 256 gives 32 blocks a
// side, 4 bytes a row, 128 bytes in all and 1024 free blocks.
void DeviceTexture::CreateMap() {
    const int32_t side = BlocksPerSide();
    delete[] map;
    map = new uint8_t[static_cast<size_t>(RowBytes() * std::max(side, 1))]();
    freeBlocks = static_cast<int16_t>(side * side);
}

// Block column 13 is bit 5 of byte 1 in its row. Nothing is checked here, so callers must clip to
// the map and make sure it exists.
bool DeviceTexture::Bit(int32_t column, int32_t row) const {
    return (map[row * RowBytes() + column / 8] >> (column % 8)) & 1;
}

void DeviceTexture::SetBit(int32_t column, int32_t row, bool used) {
    uint8_t& b = map[row * RowBytes() + column / 8];
    const uint8_t mask = static_cast<uint8_t>(1u << (column % 8));
    if (used)
        b = static_cast<uint8_t>(b | mask);
    else
        b = static_cast<uint8_t>(b & ~mask);
}

int32_t DeviceTexture::FindFree(int32_t w, int32_t h, int32_t* x, int32_t* y) const {
    if (!map || w <= 0 || h <= 0) return 0;
    // Sizes round up to whole blocks: 20 x 9 texels need 3 x 2.
    const int32_t bw = (w + 7) / 8, bh = (h + 7) / 8, side = BlocksPerSide();
    // A quick refusal only; enough free blocks may still lie too scattered for the search to
    // succeed.
    if (freeBlocks < bw * bh) return 0;
    for (int32_t i = 0; i <= side - bh; ++i) {
        for (int32_t j = 0; j <= side - bw; ++j) {
            if (!IsAreaUsed(j, i, bw, bh)) {
                *x = 8 * j;
                *y = 8 * i;
                return 1;
            }
        }
    }
    return 0;
}

// Area coordinates come from picture descriptions too, so the block range is clipped to the map.
void DeviceTexture::MarkArea(int32_t left, int32_t top, int32_t right, int32_t bottom, bool used) {
    if (!map) return;
    const int32_t side = BlocksPerSide();
    const int32_t c0 = std::max(left / 8, 0), r0 = std::max(top / 8, 0);
    const int32_t c1 = std::min((right + 7) / 8, side), r1 = std::min((bottom + 7) / 8, side);
    for (int32_t r = r0; r < r1; ++r) {
        for (int32_t c = c0; c < c1; ++c) {
            // Counting only bits that change keeps freeBlocks right when areas overlap or are
            // marked twice.
            if (Bit(c, r) != used) {
                SetBit(c, r, used);
                freeBlocks += used ? -1 : 1;
            }
        }
    }
}

void DeviceTexture::ReserveArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    MarkArea(left, top, right, bottom, true);
}

void DeviceTexture::ReleaseArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    MarkArea(left, top, right, bottom, false);
}

// Takes blocks, not texels. Blocks outside the map, or a texture without one, count as unused.
int32_t DeviceTexture::IsAreaUsed(int32_t column, int32_t row, int32_t columns, int32_t rows) const {
    if (!map) return 0;
    const int32_t side = BlocksPerSide();
    for (int32_t r = std::max(row, 0); r < std::min(row + rows, side); ++r)
        for (int32_t c = std::max(column, 0); c < std::min(column + columns, side); ++c)
            if (Bit(c, r)) return 1;
    return 0;
}

void grAddTextureShare(DeviceTexture* texture) {
    if (!texture) return;
    // The count is kept apart from the surface bit: 0x8001 becomes 0x8002.
    const uint16_t count = static_cast<uint16_t>((texture->flags + 1) & DeviceTexture::kShareMask);
    texture->flags = static_cast<uint16_t>((texture->flags & DeviceTexture::kSurface) | count);
}

void grReleaseTextureShare(DeviceTexture* texture) {
    if (!texture) return;
    const int32_t count = texture->ShareCount() - 1;
    if (count > 0) {
        texture->flags = static_cast<uint16_t>((texture->flags & DeviceTexture::kSurface) | count);
        return;
    }
    // Taken off the list before deletion so that the list keeps no dangling pointer.
    g_deviceTextures.Remove(texture);
    grReleaseDeviceObject(texture);
    delete texture;
}
