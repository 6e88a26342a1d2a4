// Masks: every PNG has the mask the scene looks for beside it, one byte per pixel, and
// "data\mask_list.csv" lists them all as the game's list reader sees it; every picture the
// fast-load file and the description records name is on disk with its mask.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "game/scene/csv_manager.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

constexpr const char* kCheckedMaskList = "data\\mask_list.csv";

bool NoDottedFolders(const Context& ctx) {
    bool ok = true;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ctx.runDir + "/data", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && it->path().filename().string().find('.') != std::string::npos) {
            std::fprintf(stderr, "%s: a folder name with a dot hides the masks below it\n",
                         it->path().string().c_str());
            ok = false;
        }
    return ok;
}

bool MaskListed(const std::vector<DataPicture>& pictures) {
    const std::string bytes = DataFileBytes(kCheckedMaskList);
    // The list reader reads the whole file, but a last line without its line break loses its last
    // cell and its row.
    if (bytes.empty() || bytes.back() != '\n') {
        std::fprintf(stderr, "%s: %zu bytes; a list needs a final line break\n", kCheckedMaskList, bytes.size());
        return false;
    }
    cCSVManager* csv = GetCSVManager();
    csv->Clear();
    csv->LoadCSV(kCheckedMaskList);
    bool ok = true;
    std::map<std::string, int64_t> listed;
    for (int32_t i = 0; i < csv->MaskCount(); ++i) {
        const char* file = csv->MaskFile(i);
        if (!file) continue;
        const int64_t size = static_cast<int64_t>(csv->MaskWidth(i)) * csv->MaskHeight(i) * csv->MaskFrameCount(i);
        listed[file] = size;
        const int64_t onDisk = static_cast<int64_t>(DataFileBytes(file).size());
        if (onDisk != size) {
            std::fprintf(stderr, "%s: %s holds %lld bytes, the list gives %lld\n", kCheckedMaskList, file,
                         static_cast<long long>(onDisk), static_cast<long long>(size));
            ok = false;
        }
    }
    csv->Clear();
    for (const DataPicture& p : pictures)
        if (!listed.count(p.mask)) {
            std::fprintf(stderr, "%s: %s is not listed\n", kCheckedMaskList, p.mask.c_str());
            ok = false;
        }
    return ok;
}

// Every picture registered with the scene is on disk, a PNG with its mask.
bool NamedPicturesHere() {
    bool ok = true;
    for (int32_t i = 0; i < g_pScene->TextureCount(); ++i) {
        const C_Texture* t = g_pScene->GetTextureDesc(i);
        if (!t || t->file.empty()) continue;
        if (!DataFileExists(t->file)) {
            std::fprintf(stderr, "%s: named by the data but missing\n", t->file.c_str());
            ok = false;
            continue;
        }
        const std::string ext = t->file.size() > 4 ? t->file.substr(t->file.size() - 4) : std::string();
        if ((ext == ".png" || ext == ".PNG") && !DataFileExists(MaskNameFor(t->file))) {
            std::fprintf(stderr, "%s: no mask %s beside it\n", t->file.c_str(), MaskNameFor(t->file).c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool CheckMasks(const Context& ctx) {
    RunFolderScope in(ctx.runDir);
    if (!in.Entered()) return false;
    bool ok = NoDottedFolders(ctx);
    const std::vector<DataPicture> pictures = ListDataPictures(ctx);
    for (const DataPicture& p : pictures) {
        int32_t w = 0, h = 0;
        if (!PngSize(p.disk, &w, &h)) {
            std::fprintf(stderr, "%s: not a PNG picture\n", p.name.c_str());
            ok = false;
            continue;
        }
        std::error_code ec;
        const auto size = std::filesystem::file_size(p.maskDisk, ec);
        if (ec || size != static_cast<uintmax_t>(w) * static_cast<uintmax_t>(h)) {
            std::fprintf(stderr, "%s: its mask %s is missing or not %d x %d bytes\n", p.name.c_str(), p.mask.c_str(), w,
                         h);
            ok = false;
        }
    }
    ok = MaskListed(pictures) && ok;
    // The description records' pictures, then the fast-load file's (which replaces the registry).
    if (!ReadWorldBack(ctx)) return false;
    ok = NamedPicturesHere() && ok;
    g_pScene->Clear();
    g_pScene->LoadFastLoad();
    ok = NamedPicturesHere() && ok;
    ForgetWorldBack();
    return ok;
}

}  // namespace datagen
