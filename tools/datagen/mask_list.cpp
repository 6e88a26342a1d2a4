// "data\mask_list.csv": every hit-test mask of the data set. Run after every picture is written: a
// PNG that came without its mask gets one from its alpha here, so every PNG has one.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/png_image.h"
#include "game/scene/resource_descs.h"
#include "tools/datagen/datagen.h"
#include "world/map_text_tables.h"

namespace datagen {

namespace {

// The mask of a PNG written without one: solid where the alpha is above 10, every pixel of a
// picture without alpha.
bool MaskFromPng(const std::string& png, const std::string& raw) {
    // Load reports success as 0. A picture without any width or height is refused here as well, so
    // the sizes and the pointer below always refer to at least one pixel.
    cPNGImage image;
    if (image.Load(png.c_str()) != 0 || image.width <= 0 || image.height <= 0) {
        std::fprintf(stderr, "%s: cannot read the picture to make its mask\n", png.c_str());
        return false;
    }
    // Every word starts with 255 in its top byte. A picture that is not 32 bits per pixel skips
    // the copy below and so ends up with a mask of 255 throughout.
    std::vector<uint32_t> words(static_cast<size_t>(image.width) * image.height, 0xFF000000u);
    if (image.bitsPerPixel == 32) {
        const PixelTarget target{reinterpret_cast<uint8_t*>(words.data()), 4, static_cast<ptrdiff_t>(image.width) * 4};
        image.CopyAsAlpha(0, 0, image.width, image.height, target, 0, 0, 8, 24);
    }
    std::vector<uint8_t> mask(words.size());
    // The mask file is one byte per pixel, row after row with no header, taken from the top byte
    // of each word.
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<uint8_t>(words[i] >> 24);
    // WriteFileBytes gives 0 on success, the reverse of this function's own result.
    if (WriteFileBytes(raw.c_str(), mask.data(), mask.size()) == 0) return true;
    std::fprintf(stderr, "cannot write %s\n", raw.c_str());
    return false;
}

std::string MaskListNumber(int32_t v) { return std::to_string(v); }

}  // namespace

std::vector<DataPicture> ListDataPictures(const Context& ctx) {
    std::vector<DataPicture> out;
    std::error_code ec;
    const std::filesystem::path root(ctx.runDir);
    // A missing or unreadable folder sets ec and leaves an empty list; an error on the way ends
    // the walk with what was found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root / "data", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        // The unsigned char matters: tolower is undefined for negative values.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (ext != ".png") continue;
        DataPicture p;
        p.disk = it->path().string();
        // Relative to the run folder and with backslashes, as in data\sample\leaf.png.
        // WriteMaskList looks this exact string up among the table's file names.
        p.name = it->path().lexically_relative(root).string();
        std::replace(p.name.begin(), p.name.end(), '/', '\\');
        p.mask = MaskNameFor(p.name);
        p.maskDisk = p.mask;
        std::replace(p.maskDisk.begin(), p.maskDisk.end(), '\\', '/');
        p.maskDisk = ctx.runDir + "/" + p.maskDisk;
        out.push_back(std::move(p));
    }
    // Directory order is unspecified; sorting gives the same list on every run.
    std::sort(out.begin(), out.end(), [](const DataPicture& a, const DataPicture& b) { return a.name < b.name; });
    return out;
}

// Reads only the first 24 bytes: a PNG keeps its width at byte 16 and its height at byte 20, high
// byte first. A shorter file fails.
bool PngSize(const std::string& path, int32_t* width, int32_t* height) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t head[24] = {};
    const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    if (!read || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
    auto be = [&](int at) {
        return static_cast<int32_t>(static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
                                    static_cast<uint32_t>(head[at + 2]) << 8 | head[at + 3]);
    };
    *width = be(16);
    *height = be(20);
    return *width > 0 && *height > 0;
}

bool WriteMaskList(const Context& ctx) {
    // The frame counts the world's id table registers its pictures with.
    std::map<std::string, int32_t> frames;
    ForEachMapIdPicture([&](const char* file, int32_t count) { frames[file] = count; });
    bool ok = true;
    std::string csv = "Mask file,Mask width,Mask height,Mask time,Mask frame count,Mask always load\r\n";
    for (const DataPicture& p : ListDataPictures(ctx)) {
        int32_t w = 0, h = 0;
        if (!PngSize(p.disk, &w, &h)) {
            std::fprintf(stderr, "%s: not a PNG picture\n", p.disk.c_str());
            ok = false;
            continue;
        }
        std::error_code ec;
        // A mask already on disk is kept as it is; only a missing one is made from the picture.
        if (!std::filesystem::exists(p.maskDisk, ec) && !MaskFromPng(p.disk, p.maskDisk)) {
            ok = false;
            continue;
        }
        const auto known = frames.find(p.name);
        int32_t count = known == frames.end() ? 1 : known->second;
        // Frames lie one above the other, so the count must divide the height: 128 with 4 frames
        // gives 32, while 130 falls back to one frame of 130. Testing count < 1 first also keeps
        // zero out of the remainder.
        if (count < 1 || h % count != 0) count = 1;
        csv += p.mask + "," + MaskListNumber(w) + "," + MaskListNumber(h / count) + ",1000," + MaskListNumber(count) +
               ",0\r\n";
    }
    // The write stands before ok, so the list of the good pictures is written even after a
    // failure.
    return WriteTextFile(ctx.runDir + "/data/mask_list.csv", csv) && ok;
}

}  // namespace datagen
