#pragma once
#include <cstdint>

#include "engine/graphics/record_slots.h"

struct TextureFormat;
namespace host {
class GfxTexture;
}

// A device texture shared by the pieces of one or more pictures. Atlas textures carry an
// occupancy map of 8 x 8 texel blocks; a texture serving one picture alone has none.
struct DeviceTexture {
    static constexpr uint16_t kSurface = 0x8000;
    static constexpr uint16_t kShareMask = 0x7FFF;

    uint16_t flags = 0;      // bit 15: holds the back buffer; bits 0-14: share count
    int16_t freeBlocks = 0;  // free 8 x 8 blocks of the map
    uint8_t* map = nullptr;  // one bit per block, set when used; owned
    void* object = nullptr;  // the device's texture or surface; null while released for a reset
    uint16_t texWidth = 0, texHeight = 0;
    const TextureFormat* format = nullptr;  // null for the back buffer

    DeviceTexture() = default;
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture();

    int32_t ShareCount() const { return flags & kShareMask; }
    bool IsSurface() const { return (flags & kSurface) != 0; }

    // Occupancy map: blocks (left / 8, top / 8) up to ((right + 7) / 8, (bottom + 7) / 8)
    // exclusive. The map covers the texture's width, which is the atlas side.
    void CreateMap();
    // First fit, row-major, on the 8-texel grid; 1 and the position when w x h texels fit.
    int32_t FindFree(int32_t w, int32_t h, int32_t* x, int32_t* y) const;
    void ReserveArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ReleaseArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t IsAreaUsed(int32_t column, int32_t row, int32_t columns, int32_t rows) const;
    // Writes the texels as a 24-bit (no alpha bits) or 32-bit picture, the writer chosen by the
    // file name; 0 on success.
    int32_t SaveTGA(const char* fileName);

private:
    int32_t BlocksPerSide() const { return texWidth / 8; }
    int32_t RowBytes() const { return BlocksPerSide() > 8 ? BlocksPerSide() / 8 : 1; }
    bool Bit(int32_t column, int32_t row) const;
    void SetBit(int32_t column, int32_t row, bool used);
    void MarkArea(int32_t left, int32_t top, int32_t right, int32_t bottom, bool used);
};

using DeviceTextureList = RecordSlots<DeviceTexture>;

// The graphics module's list of device textures (200 slots at start).
DeviceTextureList& grDeviceTextures();
// Adds a share of the texture (null-safe).
void grAddTextureShare(DeviceTexture* texture);
// Gives one share back; the last share takes the texture out of the list and deletes it.
void grReleaseTextureShare(DeviceTexture* texture);
// Releases the device object of a texture (the device module's half of the deletion).
void grReleaseDeviceObject(DeviceTexture* texture);

// The device's texture object of a shared texture; null for none or while released.
inline host::GfxTexture* DeviceTextureObject(const DeviceTexture* t) {
    return t ? static_cast<host::GfxTexture*>(t->object) : nullptr;
}
