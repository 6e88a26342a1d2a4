/*
 * Decodes a JPEG held in memory into packed rows with libjpeg, then lets the shared pixel
 * converters copy, scale or reduce them. Load reads a file and passes its bytes to LoadFromMemory,
 * which runs Decode and releases them. Library errors come back to Decode by longjmp, while a file
 * that ends early is noted in the source and refused once decoding is over.
 */
#include "engine/graphics/jpg_image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"

namespace {

// The library's struct must stay the first member, here and in MemorySource: the callbacks get a
// pointer to it and cast it back to the whole.
struct ErrorJump {
    jpeg_error_mgr base;
    jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process, so the
// jump is the way out.
void OnError(j_common_ptr info) { longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
void OnMessage(j_common_ptr) {}

// A source over the file's bytes. Running out of data ends the stream with an end-of-image
// marker and marks the picture truncated, so that a cut file is refused instead of read past.
struct MemorySource {
    jpeg_source_mgr base;
    bool truncated;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr) {}

// The whole file is in the buffer from the start, so a request for more means that the data has
// run out. TRUE lets the decoder go on with the marker instead of suspending.
boolean FillInput(j_decompress_ptr info) {
    auto* src = reinterpret_cast<MemorySource*>(info->src);
    src->truncated = true;
    src->base.next_input_byte = kEndOfImage;
    src->base.bytes_in_buffer = 2;
    return TRUE;
}

// A skip past the end counts as running out: 500 bytes with 200 left leads to the end marker.
void SkipInput(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    auto* src = reinterpret_cast<MemorySource*>(info->src);
    if (static_cast<size_t>(count) > src->base.bytes_in_buffer) {
        FillInput(info);
        return;
    }
    src->base.next_input_byte += count;
    src->base.bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

}  // namespace

cJPGImage::~cJPGImage() { Free(); }

void cJPGImage::Free() {
    pixels_.reset();
    pitch_ = 0;
    width = height = bitsPerPixel = 0;
}

int32_t cJPGImage::Load(const char* fileName) {
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    if (size <= 0) return 1;
    return LoadFromMemory(bytes, size);
}

// Takes over the bytes and releases them on success and failure alike, so the caller must not free
// them.
int32_t cJPGImage::LoadFromMemory(uint8_t* bytes, int32_t size) {
    Free();
    const int32_t result = bytes && size > 0 ? Decode(bytes, size) : 1;
    memFree(bytes);
    // Decode sets the size before it reads the rows; an error after that must not leave a size
    // behind.
    if (result != 0) Free();
    return result;
}

// Only trivially destructible locals live here: libjpeg leaves by longjmp on any error.
int32_t cJPGImage::Decode(const uint8_t* bytes, int32_t size) {
    jpeg_decompress_struct info;
    ErrorJump error;
    MemorySource source;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnError;
    error.base.output_message = OnMessage;
    // Must come before the library calls that can fail. An error in any of them lands here a
    // second time, with a nonzero value.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return 1;
    }
    jpeg_create_decompress(&info);
    source.base.next_input_byte = bytes;
    source.base.bytes_in_buffer = static_cast<size_t>(size);
    source.base.init_source = InitSource;
    source.base.fill_input_buffer = FillInput;
    source.base.skip_input_data = SkipInput;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = TermSource;
    source.truncated = false;
    info.src = &source.base;

    jpeg_read_header(&info, TRUE);
    // The size is checked before memory for the rows is allocated.
    if (!SizeAcceptable(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return 1;
    }
    jpeg_start_decompress(&info);
    const int32_t components = info.output_components;
    width = static_cast<int32_t>(info.output_width);
    height = static_cast<int32_t>(info.output_height);
    bitsPerPixel = 8 * components;
    // Rows have no padding: 100 pixels of 3 components take 300 bytes. The buffer belongs to the
    // object, not to this function, so a jump out of the loop does not leak it.
    pitch_ = width * components;
    pixels_.reset(new uint8_t[static_cast<size_t>(pitch_) * height]);
    // The library advances output_scanline with the rows it delivers, so it serves as loop counter
    // and row index.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels_.get() + static_cast<size_t>(info.output_scanline) * pitch_;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // A cut file can decode without an error, so the flag has the last word.
    return source.truncated ? 1 : 0;
}

// Shifts count from the pixel's first byte as the lowest, which puts red at 0 for the decoder's
// red, green, blue order.
PixelFields cJPGImage::Fields() const {
    if (bitsPerPixel == 16) return PixelFields{{5, 5, 5, 0}, {10, 5, 0, 0}};
    if (bitsPerPixel == 24) return PixelFields{{8, 8, 8, 0}, {0, 8, 16, 0}};
    return PixelFields{{8, 8, 8, 8}, {0, 8, 16, 24}};
}

void cJPGImage::CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                           int32_t dstY, const PixelFields& fields) const {
    if (!HasColour() || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    ConvertColour(TargetAt(dst, dstX, dstY), fields, RowsAt(Rows(), srcX, srcY), Fields(), w, h);
}

void cJPGImage::CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                                 int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const {
    if (!HasColour() || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    ScaleColour(TargetAt(dst, dstX, dstY), fields, dstW, dstH, RowsAt(Rows(), srcX, srcY), Fields(), w, h);
}

void cJPGImage::ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) {
    // The reduction works on three separate bytes a pixel, so other depths stay unchanged.
    if (bitsPerPixel != 24) return;
    ReducePixelDepth(pixels_.get(), 3, pitch_, width, height, rBits, gBits, bBits);
}
