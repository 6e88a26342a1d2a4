#include "tests/engine/graphics/picture_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/picture_encode/picture_encode.h"

namespace fixtures {

std::vector<uint8_t> EncodePng(int32_t w, int32_t h, int colourType, int bitDepth, const std::vector<uint8_t>& rows,
                               const std::vector<uint8_t>& paletteRgb, bool interlaced) {
    return picture_encode::EncodePng(w, h, colourType, bitDepth, rows, paletteRgb, interlaced);
}

std::vector<uint8_t> EncodeJpeg(int32_t w, int32_t h, int32_t components, const std::vector<uint8_t>& pixels) {
    return picture_encode::EncodeJpeg(w, h, components, pixels, 100);
}

std::vector<uint8_t> EncodeTga(int32_t w, int32_t h, int32_t depth, uint8_t descriptor, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& colourMapBgr, uint8_t imageType) {
    std::vector<uint8_t> out(18, 0);
    const bool mapped = !colourMapBgr.empty();
    out[1] = mapped ? 1 : 0;
    out[2] = imageType ? imageType : (mapped ? 1 : (depth == 8 ? 3 : 2));
    if (mapped) {
        const size_t entries = colourMapBgr.size() / 3;
        out[5] = static_cast<uint8_t>(entries);
        out[6] = static_cast<uint8_t>(entries >> 8);
        out[7] = 24;
    }
    out[12] = static_cast<uint8_t>(w);
    out[13] = static_cast<uint8_t>(w >> 8);
    out[14] = static_cast<uint8_t>(h);
    out[15] = static_cast<uint8_t>(h >> 8);
    out[16] = static_cast<uint8_t>(depth);
    out[17] = descriptor;
    out.insert(out.end(), colourMapBgr.begin(), colourMapBgr.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

uint8_t* HeapCopy(const std::vector<uint8_t>& bytes) {
    auto* p = static_cast<uint8_t*>(std::malloc(bytes.size() ? bytes.size() : 1));
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    return p;
}

std::string MakeTempFolder() {
    const char* root = std::getenv("KH_TEST_TMP");
    std::string base = root && *root ? root : std::filesystem::temp_directory_path().string();
    std::string templ = base + "/pictures-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    const char* made = mkdtemp(buf.data());
    return made ? std::string(made) : base;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace fixtures
