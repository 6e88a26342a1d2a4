/*
 * Decodes PNG pictures held in memory into rows kept as the file stores them, copies those rows to
 * other pixel layouts, and encodes raw pixels back to PNG. A load runs from BeginLoad, which takes
 * over the file bytes and reads the header, through ContinueLoad, which decodes a limited number
 * of rows per call until it reports done. steps_ exists just between those two points, so its
 * presence means the picture is still incomplete. libpng errors leave by longjmp to the latest
 * setjmp and come back as a return value of 1, after which the load is freed. The copy methods
 * clip first and then hand the rows to the pixel converters.
 */
#include "engine/graphics/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"

// The reading position in a PNG held in memory; named outside the anonymous namespace because a
// picture's decoding steps keep one.
namespace png_reading {
// pos never exceeds size, so size - pos is the number of bytes left and cannot wrap below zero.
struct ReadCursor {
    const uint8_t* bytes;
    size_t size;
    size_t pos;
};
}  // namespace png_reading

namespace {

using png_reading::ReadCursor;

// libpng calls this for every piece of input it wants. png_error does not return, so a request
// beyond the remaining bytes never reaches the copy.
void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
    if (count > c->size - c->pos) png_error(png, "Read error");
    std::memcpy(out, c->bytes + c->pos, count);
    c->pos += count;
}

// Stores the message and jumps out, because libpng requires an error handler not to return. The
// limit of 128 matches the size of error_, so each buffer passed as error pointer must hold that
// many bytes.
void OnError(png_structp png, png_const_charp message) {
    auto* text = static_cast<char*>(png_get_error_ptr(png));
    if (text) std::snprintf(text, 128, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped rather than stored, which keeps error_ empty after a load that succeeds
// with warnings.
void OnWarning(png_structp, png_const_charp) {}

void WriteBytes(png_structp png, png_bytep data, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void FlushNothing(png_structp) {}

// libpng allocates a whole ancillary chunk from its length field before reading it, so the chunk
// lengths are checked against the bytes at hand first: a chunk running past the end is refused.
bool ChunksFit(const uint8_t* bytes, size_t size) {
    // The first chunk follows the 8 signature bytes. Each chunk adds 12 bytes to its data: length,
    // type and CRC of 4 each. A 13-byte header chunk at 8 therefore puts the next one at 8 + 12 +
    // 13 = 33.
    size_t pos = 8;
    while (pos + 12 <= size) {
        const size_t length = static_cast<size_t>(bytes[pos]) << 24 | static_cast<size_t>(bytes[pos + 1]) << 16 |
                              static_cast<size_t>(bytes[pos + 2]) << 8 | bytes[pos + 3];
        // The loop condition guarantees 12 bytes from pos on, so this subtraction cannot wrap.
        if (length > size - pos - 12) return false;
        if (std::memcmp(bytes + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + length;
    }
    // The bytes ran out before an end chunk was seen, so a truncated file is refused even if all
    // its chunks fit.
    return false;
}

}  // namespace

// Owns everything a load in progress needs. libpng keeps a pointer to cursor, so the object has to
// stay at one address while decoding, which the heap allocation behind steps_ provides.
struct cPNGImage::Steps {
    png_structp png = nullptr;
    png_infop info = nullptr;
    uint8_t* bytes = nullptr;
    ReadCursor cursor{nullptr, 0, 0};
    int32_t rowsRead = 0;   // row reads done, over all passes
    int32_t rowsTotal = 0;  // row reads of the whole picture: its height times the passes

    // Also runs after a header read that stopped halfway, when png or info may still be null.
    ~Steps() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        memFree(bytes);
    }
};

// Constructor and destructor are defined here because steps_ can only be destroyed where Steps is
// a complete type.
cPNGImage::cPNGImage() = default;

cPNGImage::~cPNGImage() { Free(); }

// Returns to the empty state, also in the middle of a load. error_ is left alone so that LastError
// still explains a load that failed and was freed.
void cPNGImage::Free() {
    steps_.reset();
    pixels_.reset();
    pitch_ = 0;
    width = height = bitsPerPixel = 0;
    hasPalette_ = false;
}

int32_t cPNGImage::Load(const char* fileName) {
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    if (size <= 0) return 1;
    return LoadFromMemory(bytes, size);
}

// Decodes the whole picture in one call: INT32_MAX exceeds any remaining row count, so ReadRows
// stops at the last row and done needs no check.
int32_t cPNGImage::LoadFromMemory(uint8_t* bytes, int32_t size) {
    if (BeginLoad(bytes, size) != 0) return 1;
    bool done = false;
    return ContinueLoad(INT32_MAX, &done);
}

// Takes ownership of bytes on every path: refused data is freed here, accepted data belongs to
// steps_. The previous picture is dropped first, so it is gone even when the new one is refused.
int32_t cPNGImage::BeginLoad(uint8_t* bytes, int32_t size) {
    Free();
    error_[0] = 0;
    if (!bytes) return 1;
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0 || !ChunksFit(bytes, static_cast<size_t>(size))) {
        memFree(bytes);
        return 1;
    }
    steps_ = std::make_unique<Steps>();
    steps_->bytes = bytes;
    // The cursor starts at 0 although the signature was already checked, because libpng is not
    // told to skip it and reads it again.
    steps_->cursor = ReadCursor{bytes, static_cast<size_t>(size), 0};
    if (ReadHeader() != 0) {
        Free();
        return 1;
    }
    return 0;
}

// done is true on failure as well, so a caller looping on it ends and must look at the return
// value.
int32_t cPNGImage::ContinueLoad(int32_t rows, bool* done) {
    *done = true;
    // With no load in progress, a finished picture gives 0 again, and an object without pixels
    // gives 1.
    if (!steps_) return pixels_ ? 0 : 1;
    if (ReadRows(rows) != 0) {
        Free();
        return 1;
    }
    if (steps_->rowsRead < steps_->rowsTotal) {
        *done = false;
        return 0;
    }
    steps_.reset();  // the bytes and libpng's state go with the last row
    return 0;
}

// While loading this is a share of the work, not a count of finished rows. An interlaced picture
// 100 rows high needs 7 * 100 = 700 reads, so after 350 the result is 350 * 100 / 700 = 50. The
// product is formed in 64 bits to avoid overflow.
int32_t cPNGImage::RowsDecoded() const {
    if (!steps_) return pixels_ ? height : 0;
    return steps_->rowsTotal > 0 ? static_cast<int32_t>(int64_t{steps_->rowsRead} * height / steps_->rowsTotal) : 0;
}

// Only trivially destructible locals live here and in ReadRows: libpng leaves by longjmp on any
// error, and the state it leaves is released with steps_.
int32_t cPNGImage::ReadHeader() {
    Steps& s = *steps_;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error_, OnError, OnWarning);
    if (!s.png) return 1;
    s.info = png_create_info_struct(s.png);
    if (!s.info) return 1;
    png_structp png = s.png;
    png_infop info = s.info;
    // Every png_error below lands here and returns 1, and BeginLoad then frees whatever was set up
    // so far.
    if (setjmp(png_jmpbuf(png))) return 1;
    png_set_read_fn(png, &s.cursor, ReadBytes);
    png_set_user_limits(png, kMaxSide, kMaxSide);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC already covers the compressed bytes; zlib's own sum over the inflated
    // stream would only check them a second time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colourType = png_get_color_type(png, info);
    const int channels = png_get_channels(png, info);
    // Rows are kept as the file stores them, which gives usable pixels only at 8 bits a channel.
    if (depth != 8) png_error(png, "unsupported bit depth");
    if (!SizeAcceptable(w, h)) png_error(png, "picture too large");
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp entries = nullptr;
        int count = 0;
        // Entries beyond the file's count stay black, so every index byte has a defined colour.
        std::memset(palette_, 0, sizeof(palette_));
        if (png_get_PLTE(png, info, &entries, &count) == PNG_INFO_PLTE) {
            for (int i = 0; i < count && i < 256; ++i) {
                // PNG entries are red, green, blue, while palettes here are stored blue first.
                palette_[3 * i] = entries[i].blue;
                palette_[3 * i + 1] = entries[i].green;
                palette_[3 * i + 2] = entries[i].red;
            }
        }
        hasPalette_ = true;
    }
    // Interlaced files deliver every row once per pass; each pass fills in more of the pixels.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    bitsPerPixel = 8 * channels;
    pitch_ = channels * width;
    // Rows are packed without padding, for example 30 bytes for 10 pixels of 3 channels. libpng
    // writes its own row size into the buffer, so any difference has to stop the load before a row
    // is read.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(pitch_)) png_error(png, "unexpected row size");
    pixels_.reset(new uint8_t[static_cast<size_t>(pitch_) * h]);
    s.rowsTotal = passes * height;
    return 0;
}

int32_t cPNGImage::ReadRows(int32_t rows) {
    Steps& s = *steps_;
    png_structp png = s.png;
    // The jump point has to be set again on each call, since the one from ReadHeader became
    // invalid when that function returned.
    if (setjmp(png_jmpbuf(png))) return 1;
    // Comparing with the remaining reads avoids overflow in rowsRead + rows. With 650 of 700 done
    // and rows at 100, the end is 700.
    const int32_t end = rows < s.rowsTotal - s.rowsRead ? s.rowsRead + rows : s.rowsTotal;
    // rowsRead runs on across passes and the remainder gives the row: at height 100, read 250 is
    // row 50 of the third pass. Later passes need the same buffer, because they add to the pixels
    // already there.
    for (; s.rowsRead < end; ++s.rowsRead)
        png_read_row(png, pixels_.get() + (s.rowsRead % height) * static_cast<size_t>(pitch_), nullptr);
    // Reads the chunks after the image data, so an error there still fails the load although every
    // row was decoded.
    if (s.rowsRead == s.rowsTotal) png_read_end(png, nullptr);
    return 0;
}

// Encodes rows given as blue, green, red (, alpha) into a PNG in memory; false on a libpng
// error. Nothing here is changed between setjmp and a possible longjmp.
static bool EncodeRows(std::vector<uint8_t>* file, const uint8_t* pixels, const int32_t channels, const int32_t w,
                       const int32_t h, char* error) {
    // Created before setjmp so that a longjmp does not skip its destructor.
    std::vector<uint8_t> row(static_cast<size_t>(w) * channels);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, file, WriteBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(y) * w * channels;
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* d = row.data() + x * channels;
            const uint8_t* s = src + x * channels;
            // Swaps blue and red into PNG order in the row buffer, leaving the caller's pixels
            // untouched.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
            if (channels == 4) d[3] = s[3];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Accepts 24 or 32 bits and tightly packed rows. The sign of h does not alter the order: the first
// row in memory becomes the top row. The loaded picture is not touched, but a libpng error
// replaces the text in error_.
int32_t cPNGImage::Save(const char* fileName, const uint8_t* pixels, int32_t bits, int32_t w, int32_t h) {
    const int32_t rows = h < 0 ? -h : h;
    if ((bits != 24 && bits != 32) || w <= 0 || rows <= 0 || !pixels) return 1;
    std::vector<uint8_t> file;
    if (!EncodeRows(&file, pixels, bits / 8, w, rows, error_)) return 1;
    return WriteFileBytes(fileName, file.data(), file.size());
}

PixelFields cPNGImage::Fields() const {
    if (bitsPerPixel == 16) return PixelFields{{5, 5, 5, 0}, {10, 5, 0, 0}};
    // PNG stores red first, which in a little-endian pixel is the lowest byte.
    if (bitsPerPixel == 24) return PixelFields{{8, 8, 8, 0}, {0, 8, 16, 0}};
    return PixelFields{{8, 8, 8, 8}, {0, 8, 16, 24}};
}

// Grey pictures have no palette of their own; their byte is the grey level, which the ramp maps to
// itself.
const uint8_t* cPNGImage::GetPalette() const { return hasPalette_ ? palette_ : GreyRamp(); }

// Copies width bytes per row, which is a full row at 8 bits per pixel. stride is the distance
// between rows in the buffer.
void cPNGImage::CopyRows(uint8_t* buffer, int32_t stride) const {
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(buffer + y * stride, pixels_.get() + y * static_cast<size_t>(pitch_), static_cast<size_t>(width));
}

void cPNGImage::CopyAsAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                            int32_t dstY, int32_t aBits, int32_t aShift) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    if (bitsPerPixel == 8) {
        ConvertPaletteChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, rows, GetPalette(), w, h);
        return;
    }
    // 16-bit pictures give their 5-bit blue field, 24-bit ones their first byte, 32-bit ones alpha.
    const int32_t bits = bitsPerPixel == 16 ? 5 : 8, shift = bitsPerPixel == 32 ? 24 : 0;
    ConvertChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, rows, bits, shift, w, h);
}

void cPNGImage::CopyAsAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                  int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits,
                                  int32_t aShift) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const int32_t bits = bitsPerPixel == 16 ? 5 : 8, shift = bitsPerPixel == 32 ? 24 : 0;
    ScaleChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, dstW, dstH, RowsAt(Rows(), srcX, srcY), bits, shift,
                        w, h);
}

void cPNGImage::CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                           int32_t dstY, const PixelFields& fields) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    if (bitsPerPixel == 8)
        ConvertPaletteColour(TargetAt(dst, dstX, dstY), fields, rows, GetPalette(), w, h);
    else
        ConvertColour(TargetAt(dst, dstX, dstY), fields, rows, Fields(), w, h);
}

void cPNGImage::CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                                 int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    if (bitsPerPixel == 8)
        ScalePaletteColour(TargetAt(dst, dstX, dstY), fields, dstW, dstH, rows, GetPalette(), w, h);
    else
        ScaleColour(TargetAt(dst, dstX, dstY), fields, dstW, dstH, rows, Fields(), w, h);
}

// Works in place, so later copies see the reduced colours. Pictures of 8 bits hold indices and are
// left alone. Bytes 0, 1 and 2 are red, green and blue here, hence the order of the counts.
void cPNGImage::ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) {
    if (!pixels_ || bitsPerPixel < 24) return;
    ReducePixelDepth(pixels_.get(), bitsPerPixel / 8, pitch_, width, height, rBits, gBits, bBits);
}

// True just for a completely decoded 32-bit picture whose alpha bytes are all 0xFF. A load in
// progress gives false, since rows not yet read have no defined content.
bool cPNGImage::AlphaAllFull() const {
    if (!pixels_ || steps_ || bitsPerPixel != 32) return false;
    const uint8_t* p = pixels_.get();
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint8_t all = 0xFF;
    // The AND keeps any cleared bit: a single 0xFE leaves all at 0xFE or lower. One loop covers
    // the picture because rows have no padding.
    for (size_t i = 0; i < count; ++i) all &= p[4 * i + 3];
    return all == 0xFF;
}
