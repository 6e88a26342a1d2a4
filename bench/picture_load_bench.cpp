// Loading a folder of 200 pictures (1 MB each decoded: 100 RGBA PNGs of 512 x 512, 100 RGB
// JPEGs of 592 x 592) through the engine, against decoding the same files with libpng and libjpeg
// alone. The ratio of BM_LoadFolderAsTextures to BM_DecodeFolderWithLibrariesAlone is the
// engine's overhead above the decoders (reading, conversion into texels, placement).
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/image_loading.h"
#include "engine/graphics/texture_record.h"
#include "host/gfx_recording.h"
#include "tools/picture_encode/picture_encode.h"

namespace {

constexpr int32_t kPngSide = 512, kJpegSide = 592, kEach = 100;

std::vector<uint8_t> EncodePng(uint32_t seed) {
    std::vector<uint8_t> rows(static_cast<size_t>(kPngSide) * kPngSide * 4);
    for (int32_t y = 0; y < kPngSide; ++y) {
        uint8_t* row = rows.data() + static_cast<size_t>(y) * kPngSide * 4;
        for (int32_t x = 0; x < kPngSide; ++x) {
            seed = seed * 214013u + 2531011u;
            row[x * 4] = static_cast<uint8_t>(x + (seed >> 28));
            row[x * 4 + 1] = static_cast<uint8_t>(y * 3);
            row[x * 4 + 2] = static_cast<uint8_t>((x ^ y) + seed % 7);
            row[x * 4 + 3] = static_cast<uint8_t>(255 - y / 2);
        }
    }
    return picture_encode::EncodePng(kPngSide, kPngSide, PNG_COLOR_TYPE_RGBA, 8, rows);
}

std::vector<uint8_t> EncodeJpeg(uint32_t seed) {
    std::vector<uint8_t> rgb(static_cast<size_t>(kJpegSide) * kJpegSide * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        seed = seed * 214013u + 2531011u;
        rgb[i] = static_cast<uint8_t>((i / 3) % kJpegSide + (seed >> 29) * 4);
    }
    return picture_encode::EncodeJpeg(kJpegSide, kJpegSide, 3, rgb, 85);
}

// The folder of pictures, written once per run.
const std::vector<std::string>& Folder() {
    static const std::vector<std::string> files = [] {
        const std::string dir = (std::filesystem::temp_directory_path() / "kh_bench_pictures_v1").string();
        std::filesystem::create_directories(dir);
        std::vector<std::string> names;
        for (int32_t i = 0; i < kEach * 2; ++i) {
            const bool png = i % 2 == 0;
            const std::string name = dir + "/pic" + std::to_string(i) + (png ? ".png" : ".jpg");
            names.push_back(name);
            // The pictures are the same every run: a folder left by an earlier run is reused.
            std::error_code ec;
            if (std::filesystem::file_size(name, ec) > 0 && !ec) continue;
            const std::vector<uint8_t> bytes =
                png ? EncodePng(static_cast<uint32_t>(i)) : EncodeJpeg(static_cast<uint32_t>(i));
            if (FILE* f = std::fopen(name.c_str(), "wb")) {
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
            }
        }
        return names;
    }();
    return files;
}

std::vector<uint8_t> ReadWhole(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(name.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::fclose(f);
    }
    return bytes;
}

// The decoders alone: the file read whole, then decoded row by row into one buffer.
size_t DecodeDirect(const std::string& name, std::vector<uint8_t>& pixels) {
    const std::vector<uint8_t> bytes = ReadWhole(name);
    if (name.back() == 'g' && name[name.size() - 2] == 'n') {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return 0;
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        return pixels.size();
    }
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const size_t pitch = static_cast<size_t>(info.output_width) * info.output_components;
    pixels.resize(pitch * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + info.output_scanline * pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels.size();
}

void BM_DecodeFolderWithLibrariesAlone(benchmark::State& state) {
    const auto& files = Folder();
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& f : files) total += DecodeDirect(f, pixels);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_DecodeFolderWithLibrariesAlone)->Unit(benchmark::kMillisecond);

// The engine's picture reading: whole file through the file layer, reader chosen by name,
// decoded into the reader's pixels (no device involved).
void BM_ReadFolderWithEngineReaders(benchmark::State& state) {
    const auto& files = Folder();
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& f : files) {
            cFileImage* img = imgLoadFile(f.c_str());
            total += img ? img->width : 0;
            delete img;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_ReadFolderWithEngineReaders)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The whole load: every picture becomes a shared record placed in device textures of the
// recording device (textures in memory, nothing drawn), then all are released.
void BM_LoadFolderAsTextures(benchmark::State& state) {
    const auto& files = Folder();
    host::UseRecordingGfx();
    host::RecordingGfxConfig().keepVertices = false;
    int window = 0;
    grInit(1024, 768, 32, 0, 0, &window);
    std::vector<TextureRecord*> records;
    for (auto _ : state) {
        for (const std::string& f : files) records.push_back(grLoadTexture(f.c_str(), nullptr));
        for (TextureRecord* r : records) grFreeTexture(r);
        records.clear();
    }
    grDone();
    grResetForTests();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_LoadFolderAsTextures)->Unit(benchmark::kMillisecond);

}  // namespace
