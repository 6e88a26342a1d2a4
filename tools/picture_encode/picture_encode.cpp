/*
 * Encodes raw pixel rows as a complete PNG or JPEG held in a byte vector. Both encoders follow
 * their library's fixed order: create the state, set the destination, describe the picture, write
 * the rows, finish, destroy. PNG output grows the vector through a write callback, while JPEG
 * output lands in a buffer the library allocates and is copied at the end.
 */
#include "tools/picture_encode/picture_encode.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace picture_encode {

namespace {
void PngWrite(png_structp png, png_bytep data, size_t n) {
    // The pointer is the one EncodePng gave to png_set_write_fn, its local output vector.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
void PngFlush(png_structp) {}
}  // namespace

std::vector<uint8_t> EncodePng(int32_t w, int32_t h, int colourType, int bitDepth, const std::vector<uint8_t>& rows,
                               const std::vector<uint8_t>& paletteRgb, bool interlaced) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Three bytes make one colour; one or two left over at the end are dropped.
    for (size_t i = 0; i + 2 < paletteRgb.size(); i += 3)
        palette.push_back(png_color{paletteRgb[i], paletteRgb[i + 1], paletteRgb[i + 2]});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    // Rows are packed to whole bytes: 5 pixels of 4 bits are 20 bits, so 3 bytes a row.
    const size_t rowBytes = png_get_rowbytes(png, info);
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    // Adam7 needs the whole picture once per pass; libpng picks each pass's pixels from the full
    // rows.
    for (int pass = 0; pass < passes; ++pass)
        for (int32_t y = 0; y < h; ++y) png_write_row(png, rows.data() + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> EncodeJpeg(int32_t w, int32_t h, int32_t components, const std::vector<uint8_t>& pixels,
                                int quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which also picks the next row.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(pixels.data()) + info.next_scanline * w * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied after jpeg_finish_compress, which flushes the last bytes and sets the final pointer
    // and size. The buffer comes from malloc and is the caller's to free.
    std::vector<uint8_t> out(mem, mem + size);
    std::free(mem);
    return out;
}

}  // namespace picture_encode
