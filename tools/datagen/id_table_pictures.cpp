// Every picture of the world's id table that no other writer draws: a plain rounded badge per
// frame, frames stacked top to bottom, so that every entry of the table names a file.
#include <filesystem>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "world/map_text_tables.h"

namespace datagen {

namespace {
// A badge of one colour picked from the file name, in the frame count's rows.
Canvas IdTableBadge(const std::string& name, int32_t frames) {
    uint32_t hash = 2166136261u;
    for (char ch : name) hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    const int32_t size = 32, count = frames < 1 ? 1 : frames;
    Canvas c(size, size * count);
    for (int32_t f = 0; f < count; ++f)
        for (int32_t y = 2; y < size - 2; ++y)
            for (int32_t x = 2; x < size - 2; ++x)
                c.Set(x, f * size + y, static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8),
                      static_cast<uint8_t>(hash >> 16 | f * 30), 255);
    return c;
}
}  // namespace

bool WriteIdTablePictures(const Context& ctx) {
    bool ok = true;
    ForEachMapIdPicture([&](const char* file, int32_t frames) {
        std::string path = ctx.runDir + "/" + file;
        for (char& ch : path)
            if (ch == '\\') ch = '/';
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return;
        MakeFolders(std::filesystem::path(path).parent_path().string());
        const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
        const Canvas badge = IdTableBadge(file, frames);
        ok = (jpeg ? SaveJpeg(path, badge) : SavePng(path, badge, true)) && ok;
    });
    // The quest windows name entry 436's portrait by a second name: the same picture.
    const std::string portraits = ctx.runDir + "/data/quest/interface/";
    std::error_code ec;
    for (const char* ext : {".png", ".raw"})
        std::filesystem::copy_file(portraits + "small_round_vornak" + ext, portraits + "small_round_sham" + ext,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    return ok;
}

}  // namespace datagen
