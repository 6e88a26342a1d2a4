/*
 * Writes picture pixels into device textures in each texture's own format, and reads them back for
 * saving. texUploadPiece fills one piece and then its border texels, sending each rectangle
 * through texConvertRect, which clips it to the texture. Records made from memory take another
 * path: texCreateFromPixels registers a record and places it as a single piece, and
 * texUploadPixels keeps a copy of the bytes and packs them into that piece. grLockTexture gives a
 * caller direct access to the same first piece and must be paired with grUnlockTexture. SaveTGA
 * runs the other way, from texels to a file.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/graphics/device_texture.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_loader.h"
#include "host/gfx_device.h"

namespace {

// The order is red, green, blue, alpha; the white fill in texConvertRect relies on indices 0 to 2
// being the colour channels.
PixelFields FieldsOf(const TextureFormat& f) {
    return PixelFields{{f.redBits, f.greenBits, f.blueBits, f.alphaBits},
                       {f.redShift, f.greenShift, f.blueShift, f.alphaShift}};
}

// A texture's texels while it is locked.
struct Locked {
    // Stays null when there is no device object or the lock fails, so users must test it before
    // writing.
    uint8_t* texels = nullptr;
    int32_t pitch = 0;
    host::GfxTexture* object = nullptr;

    explicit Locked(const DeviceTexture* t) : object(DeviceTextureObject(t)) {
        if (object) texels = static_cast<uint8_t*>(object->Lock(nullptr, &pitch, 0));
    }
    // Unlocks only what was really locked, so early returns need no cleanup of their own.
    ~Locked() {
        if (texels) object->Unlock();
    }
};

}  // namespace

// The destination rectangle is clipped to the texture, so that a description placing a piece
// partly outside its texture cannot write past the locked texels.
void texConvertRect(const cFileImage* alpha, const TextureFormat* format, const cFileImage* colour, int32_t srcX,
                    int32_t srcY, int32_t w, int32_t h, int32_t dstX, int32_t dstY, uint8_t* texels, int32_t pitch,
                    int32_t texWidth, int32_t texHeight) {
    if (!format || !texels) return;
    // The source moves along with the cut, so the remaining texels keep their place: dstX -3, srcX
    // 0 and w 10 become dstX 0, srcX 3 and w 7.
    if (dstX < 0) {
        w += dstX;
        srcX -= dstX;
        dstX = 0;
    }
    if (dstY < 0) {
        h += dstY;
        srcY -= dstY;
        dstY = 0;
    }
    // With texWidth 64, dstX 60 and w 10, four columns remain. A start beyond the texture makes
    // the size negative, which the next test catches together with rectangles already emptied
    // above.
    w = std::min(w, texWidth - dstX);
    h = std::min(h, texHeight - dstY);
    if (w <= 0 || h <= 0) return;
    const PixelTarget dst{texels, static_cast<int32_t>(format->bytesPerPixel), pitch};
    const PixelFields fields = FieldsOf(*format);
    if (colour) {
        colour->CopyColour(srcX, srcY, w, h, dst, dstX, dstY, fields);
    } else {
        // A record with an alpha picture alone is white, shaped by its alpha.
        const uint32_t white = ((1u << fields.bits[0]) - 1) << fields.shift[0] |
                               ((1u << fields.bits[1]) - 1) << fields.shift[1] |
                               ((1u << fields.bits[2]) - 1) << fields.shift[2];
        // Writes the texel low byte first. With 5, 6 and 5 bits at shifts 11, 5 and 0, white is
        // 0xFFFF. Alpha bits come out as zero here, to be filled by the alpha step below.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                for (uint32_t b = 0; b < format->bytesPerPixel; ++b)
                    texels[(dstY + y) * pitch + (dstX + x) * static_cast<int32_t>(format->bytesPerPixel) + b] =
                        static_cast<uint8_t>(white >> (8 * b));
    }
    // Alpha has to follow colour, because the white fill overwrites every byte of the texel, alpha
    // bits included. A separate alpha picture takes precedence over the colour picture's own
    // transparency.
    if (alpha)
        alpha->CopyAsAlpha(srcX, srcY, w, h, dst, dstX, dstY, format->alphaBits, format->alphaShift);
    else if (colour && colour->HasFlags(cFileImage::kOwnTransparency))
        colour->CopyOwnAlpha(srcX, srcY, w, h, dst, dstX, dstY, format->alphaBits, format->alphaShift);
}

// The lock spans all the rectangles of the piece and ends on return. A missing texture, format or
// lock leaves the texels untouched.
void texUploadPiece(const TexturePiece& piece, const cFileImage* alpha, cFileImage* colour) {
    const DeviceTexture* t = piece.texture;
    if (!t || !t->format) return;
    Locked lock(t);
    if (!lock.texels) return;
    const TextureFormat* f = t->format;
    const int32_t texW = t->texWidth, texH = t->texHeight;
    const int32_t pw = piece.Width(), ph = piece.Height();
    auto convert = [&](int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
        texConvertRect(alpha, f, colour, sx, sy, w, h, dx, dy, lock.texels, lock.pitch, texW, texH);
    };
    // The piece itself goes first; most of the work below only adds single rows, columns and
    // corners around it.
    convert(piece.x, piece.y, pw, ph, piece.texLeft, piece.texTop);
    if (!piece.borderX && !piece.borderY) return;

    // The colour picture's size is used for the limits when both pictures are present. The sign is
    // dropped because the limits need a plain count of columns and rows.
    const cFileImage* source = colour ? colour : alpha;
    const int32_t picW = source ? std::abs(source->width) : 0, picH = source ? std::abs(source->height) : 0;
    // At the frame's first column or row there is no neighbour before it, so the edge itself is
    // repeated instead of reading at -1.
    const int32_t lx = piece.x == 0 ? piece.x : piece.x - 1;
    const int32_t ty = piece.y == 0 ? piece.y : piece.y - 1;
    // Held to the picture's last column: for a piece at x 0, 64 wide with borderX 1, in a picture
    // 64 wide, min(66, 63) gives 63.
    const int32_t rx = std::min(piece.x + pw + 2 * piece.borderX, picW - 1);
    const int32_t by = std::min(piece.y + ph + 2 * piece.borderY, picH - 1);
    // One column is written on each side, whatever the value of borderX. For a piece at texLeft 0
    // the left column falls at -1, and the clipping in texConvertRect cuts its width from 1 to 0,
    // so nothing is written.
    if (piece.borderX) {
        convert(lx, ty, 1, ph, piece.texLeft - 1, piece.texTop);
        convert(rx, ty, 1, ph, piece.texRight, piece.texTop);
    }
    if (piece.borderY) {
        convert(lx, ty, pw, 1, piece.texLeft, piece.texTop - 1);
        convert(lx, by, pw, 1, piece.texLeft, piece.texBottom);
    }
    // Corner texels exist only where a side border meets a top or bottom one, hence the need for
    // both.
    if (piece.borderX && piece.borderY) {
        convert(lx, ty, 1, 1, piece.texLeft - 1, piece.texTop - 1);
        convert(rx, ty, 1, 1, piece.texRight, piece.texTop - 1);
        convert(lx, by, 1, 1, piece.texLeft - 1, piece.texBottom);
        convert(rx, by, 1, 1, piece.texRight, piece.texBottom);
    }
}

namespace {

// Places a record made from memory as one piece of frame 0, in the format its names ask for.
void PlacePixelRecord(TextureRecord* record) {
    GraphicsState& g = grState();
    const TextureFormat* format = record->alphaFile.empty() ? &g.colourFormat : &g.alphaFormat;
    const TexArea area{0, 0, record->width, record->height};
    // A nonzero result from the dedicated placement leads to the second attempt. Both may leave
    // the frame without a piece, so callers have to check for that.
    if (texPlaceDedicated(0, 0, record, format, area) != 0) texPlaceImage(0, 0, record, format, area, 1, 1, 1);
}

}  // namespace

// Takes no pixels: it only registers and places the record, and texUploadPixels must follow to
// fill it. Returns null only for a size of zero or less.
TextureRecord* texCreateFromPixels(int32_t width, int32_t height, const char* colourName, const char* alphaName) {
    if (width <= 0 || height <= 0) return nullptr;
    const int32_t m = grState().maxTextureSize;
    auto* record = new TextureRecord();
    // The list holds the record from here on, even if no piece can be placed for it; the caller
    // gets the first reference.
    grTextureRecords().Add(record);
    SetTextField(record->colourFile, colourName);
    SetTextField(record->alphaFile, alphaName);
    // Sizes above the device limit are cut, not scaled: 3000 with a limit of 2048 becomes 2048.
    // texUploadPixels then counts its rows by this stored width.
    record->width = record->rectRight = static_cast<int16_t>(std::min(width, m));
    record->height = record->rectBottom = static_cast<int16_t>(std::min(height, m));
    record->FrameAt(0);
    PlacePixelRecord(record);
    return record;
}

// Null pixels upload the copy kept from an earlier call. Returns 0 without a record, piece,
// texture or lock, and 1 otherwise, even when there is no copy to write.
int32_t texUploadPixels(TextureRecord* record, const uint8_t* pixels) {
    if (!record) return 0;
    const size_t size =
        static_cast<size_t>(std::max<int32_t>(record->width, 0)) * std::max<int32_t>(record->height, 0) * 4;
    // The caller must supply width * height * 4 bytes, counted by the record's own size, with no
    // padding between rows: 64 by 32 needs 8192.
    if (pixels) record->pixels.assign(pixels, pixels + size);
    record->rectRight = record->width;
    record->rectBottom = record->height;
    // Places the record again if its frame has no piece, as after ReleasePieces, so the kept copy
    // can be written to a new texture.
    if (record->FrameAt(0).empty()) PlacePixelRecord(record);
    if (record->frames[0].empty()) return 0;
    const TexturePiece& p = record->frames[0][0];
    if (!p.texture || !p.texture->format) return 0;
    Locked lock(p.texture);
    if (!lock.texels) return 0;
    if (record->pixels.size() < size) return 1;
    const TextureFormat& f = *p.texture->format;
    const int32_t bytes = static_cast<int32_t>(f.bytesPerPixel);
    // Limits the writing to what the texture holds below and to the right of the piece's corner.
    const int32_t rows = std::min<int32_t>(record->height, p.texture->texHeight - p.texTop);
    const int32_t cols = std::min<int32_t>(record->width, p.texture->texWidth - p.texLeft);
    // Keeps the top bits of the byte: 200 in a 5-bit channel is 200 >> 3 = 25, then moved to its
    // shift. A channel without bits adds nothing.
    auto channel = [](uint8_t v, int32_t bits, int32_t shift) -> uint32_t {
        return bits > 0 ? static_cast<uint32_t>(v >> (8 - bits)) << shift : 0;
    };
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            const uint8_t* s = &record->pixels[static_cast<size_t>((r * record->width + c) * 4)];
            const uint32_t v = channel(s[0], f.redBits, f.redShift) | channel(s[1], f.greenBits, f.greenShift) |
                               channel(s[2], f.blueBits, f.blueShift) | channel(s[3], f.alphaBits, f.alphaShift);
            uint8_t* d = lock.texels + (p.texTop + r) * lock.pitch + (p.texLeft + c) * bytes;
            for (int32_t b = 0; b < bytes; ++b) d[b] = static_cast<uint8_t>(v >> (8 * b));
        }
    }
    return 1;
}

// Returns the first texel of the first piece of frame 0, or null with no lock held. The caller
// must stay within the frame size, because pitch spans the whole texture and other texels may lie
// beside the piece.
uint8_t* grLockTexture(TextureRecord* record, int32_t* frameWidth, int32_t* frameHeight, int32_t* pitch,
                       int32_t shifts[4], int32_t bits[4]) {
    if (!record || record->frames.empty() || record->frames[0].empty()) return nullptr;
    const TexturePiece& p = record->frames[0][0];
    host::GfxTexture* object = DeviceTextureObject(p.texture);
    if (!object || !p.texture->format) return nullptr;
    auto* texels = static_cast<uint8_t*>(object->Lock(nullptr, pitch, 0));
    if (!texels) return nullptr;
    GraphicsState& g = grState();
    // The layout reported is one of the two formats in the graphics state, chosen by whether the
    // texture has alpha bits. Both output arrays are ordered red, green, blue, alpha.
    const TextureFormat& f = p.texture->format->alphaBits ? g.alphaFormat : g.colourFormat;
    *frameWidth = record->width;
    *frameHeight = record->height;
    const uint8_t b[4] = {f.redBits, f.greenBits, f.blueBits, f.alphaBits};
    const uint8_t s[4] = {f.redShift, f.greenShift, f.blueShift, f.alphaShift};
    for (int32_t i = 0; i < 4; ++i) {
        bits[i] = b[i];
        shifts[i] = s[i];
    }
    return texels + p.texTop * *pitch + p.texLeft * static_cast<int32_t>(p.texture->format->bytesPerPixel);
}

// Finds the texture again through the record, so the first piece must not change between lock and
// unlock. Call it only after grLockTexture returned a pointer, since it does not check for a lock.
void grUnlockTexture(TextureRecord* record) {
    if (!record || record->frames.empty() || record->frames[0].empty()) return;
    if (host::GfxTexture* object = DeviceTextureObject(record->frames[0][0].texture)) object->Unlock();
}

// Saves 32 bits per pixel if the format has alpha, else 24. Returns 1 when there is nothing to
// lock or no writer for the extension, otherwise the writer's own result.
int32_t DeviceTexture::SaveTGA(const char* fileName) {
    if (!format || !object) return 1;
    const int32_t bytes = format->alphaBits ? 4 : 3;
    std::vector<uint8_t> out(static_cast<size_t>(texWidth) * texHeight * bytes);
    {
        // The inner block ends the lock before the file is written; the writer needs only the copy
        // in out.
        Locked lock(this);
        if (!lock.texels) return 1;
        // Rows walked upward: the file stores its bottom row first.
        const PixelRows src{lock.texels + (texHeight - 1) * lock.pitch, static_cast<int32_t>(format->bytesPerPixel),
                            -static_cast<ptrdiff_t>(lock.pitch)};
        const PixelTarget dst{out.data(), bytes, static_cast<ptrdiff_t>(texWidth) * bytes};
        const PixelFields bgra{{8, 8, 8, static_cast<uint8_t>(bytes == 4 ? 8 : 0)}, {16, 8, 0, 24}};
        ConvertColour(dst, bgra, src, FieldsOf(*format), texWidth, texHeight);
        if (bytes == 4)
            ConvertChannelToAlpha(dst, 8, 24, src, format->alphaBits, format->alphaShift, texWidth, texHeight);
    }
    cFileImage* writer = imgCreateByExt(fileName);
    if (!writer) return 1;
    const int32_t result = writer->Save(fileName, out.data(), bytes * 8, texWidth, texHeight);
    delete writer;
    return result;
}
