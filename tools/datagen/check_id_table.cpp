// The world's id table names 500 fixed pictures and texts: each picture is on disk (a PNG with
// its mask beside it) and each text is in its section of the translation file.
#include <cstdio>
#include <string>

#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "game/scene/resource_descs.h"
#include "tools/datagen/datagen.h"
#include "world/map_text_tables.h"

namespace datagen {

namespace {

bool IdTablePictureHere(const std::string& file) {
    if (!DataFileExists(file)) {
        std::fprintf(stderr, "%s: missing (world id table)\n", file.c_str());
        return false;
    }
    const bool png = file.size() > 4 &&
                     (file.compare(file.size() - 4, 4, ".png") == 0 || file.compare(file.size() - 4, 4, ".PNG") == 0);
    if (png && !DataFileExists(MaskNameFor(file))) {
        std::fprintf(stderr, "%s: no mask %s beside it (world id table)\n", file.c_str(), MaskNameFor(file).c_str());
        return false;
    }
    return true;
}

}  // namespace

bool CheckIdTable(const Context& ctx) {
    RunFolderScope in(ctx.runDir);
    if (!in.Entered()) return false;
    bool ok = true;
    ForEachMapIdPicture([&](const char* file, int32_t) { ok = IdTablePictureHere(file) && ok; });
    // The quest windows name the portrait of entry 436 by a second name.
    ok = IdTablePictureHere("data\\quest\\interface\\small_round_sham.png") && ok;
    ForEachMapIdText([&](const char* key, const char* section) {
        const char16_t* text = iniGetStringW(kTranslationFile, section, key, nullptr);
        if (text && *text) return;
        std::fprintf(stderr, "%s: no text [%s] %s (world id table)\n", kTranslationFile, section, key);
        ok = false;
    });
    return ok;
}

}  // namespace datagen
