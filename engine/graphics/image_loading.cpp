/*
 * Finds, reads and decodes picture files by name, with a single slot for a picture decoded ahead
 * of its use. imgPrefetchBegin fills the slot, imgPrefetchStep advances it, and imgLoadFile looks
 * there before it reads a file. imgLoadWithAlpha builds on imgLoadFile for both of its pictures,
 * so either can come from the slot. The slot has no lock, so calls that touch it must not overlap.
 */
#include "engine/graphics/image_loading.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/path_names.h"
#include "engine/platform/window.h"

namespace {

// The slot is empty when picture is null. done means that no stepping is left, after a failure as
// well as after success.
struct Prefetch {
    std::string name;
    std::unique_ptr<cFileImage> picture;
    bool done = false;
};

Prefetch& Prefetched() {
    static Prefetch prefetch;
    return prefetch;
}

// The same file: ASCII case and the slash direction do not matter.
bool SameFileName(const std::string& a, const std::string& b) {
    // Folding replaces one character by one, so names of different length cannot match.
    // "Maps/A.PNG" equals "maps\a.png".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x == '/') x = '\\';
        if (y == '/') y = '\\';
        if (x != y) return false;
    }
    return true;
}

// The prefetched picture of that name, decoded whole, handed over; null when there is none.
cFileImage* TakePrefetched(const std::string& name) {
    Prefetch& p = Prefetched();
    if (!p.picture || !SameFileName(p.name, name)) return nullptr;
    bool done = p.done;
    // The result is ignored: a picture that fails here is handed over like any other, as
    // imgLoadFile promises.
    if (!done) p.picture->ContinueLoad(INT32_MAX, &done);
    p.name.clear();
    p.done = false;
    return p.picture.release();
}

}  // namespace

bool imgPrefetchBegin(const char* path) {
    // Whatever was in the slot is lost, even when the new file cannot be read.
    imgPrefetchDrop();
    if (!path || !*path) return false;
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(path, &bytes);
    if (size <= 0) return false;
    std::unique_ptr<cFileImage> picture(imgCreateByExt(path));
    if (!picture) {
        memFree(bytes);
        return false;
    }
    Prefetch& p = Prefetched();
    // A nonzero result leaves nothing to step through, yet the picture stays in the slot for
    // imgLoadFile to hand out.
    p.done = picture->BeginLoad(bytes, size) != 0;
    p.name = path;
    p.picture = std::move(picture);
    return true;
}

bool imgPrefetchStep(int32_t rows) {
    Prefetch& p = Prefetched();
    if (!p.picture || p.done) return true;
    // An error must end the stepping, or a caller that repeats until true would not stop.
    if (p.picture->ContinueLoad(rows, &p.done) != 0) p.done = true;
    return p.done;
}

float imgPrefetchDone() {
    const Prefetch& p = Prefetched();
    if (!p.picture || p.done || p.picture->height <= 0) return 1.0f;
    return static_cast<float>(p.picture->RowsDecoded()) / static_cast<float>(p.picture->height);
}

void imgPrefetchDrop() {
    Prefetch& p = Prefetched();
    p.picture.reset();
    p.name.clear();
    p.done = false;
}

cFileImage* imgLoadFile(const char* path, const char* extension) {
    if (!path || !*path) return nullptr;
    const std::string name = extension ? ChangeExtension(path, extension) : std::string(path);
    // The slot is compared with the final name, after any change of extension. A different name
    // leaves the slot as it is.
    if (cFileImage* prefetched = TakePrefetched(name)) return prefetched;
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(name.c_str(), &bytes);
    if (size <= 0) return nullptr;
    cFileImage* img = imgCreateByExt(name.c_str());
    if (!img) {
        memFree(bytes);
        return nullptr;
    }
    img->LoadFromMemory(bytes, size);
    return img;
}

int32_t imgLoadWithAlpha(const char* path, const char* alphaPath, cFileImage** colour, cFileImage** alpha) {
    *colour = nullptr;
    *alpha = nullptr;
    // A "pvr" name is not opened itself; the search starts with the replacement extensions below.
    if (!HasExtension(path, "pvr")) *colour = imgLoadFile(path);
    for (const char* ext : {"png", "jpg", "tga"})
        if (!*colour && !HasExtension(path, ext)) *colour = imgLoadFile(path, ext);
    if (*colour && (*colour)->bitsPerPixel == 32) return 0;

    std::string alphaName;
    if (alphaPath && *alphaPath) {
        alphaName = alphaPath;
    } else {
        // "maps/wall.png" gives "maps/_wall.tga", and "wall.png" gives "_wall.tga". If the path
        // has no file name, alphaName stays empty and imgLoadFile returns null for it.
        std::string folder, file;
        if (PathDirectory(path, &folder) && PathFileName(path, &file)) {
            // A name without a folder keeps its alpha picture beside it, not at the root.
            alphaName = ChangeExtension(((folder.empty() ? "" : folder + "/") + "_" + file).c_str(), "tga");
        }
    }
    *alpha = imgLoadFile(alphaName.c_str());
    // An alpha picture alone also counts as success, so callers must check *colour for null.
    if (!*alpha) return *colour ? 0 : 1;
    // Signs are ignored: heights of 64 and -64 match.
    if (*colour && (std::abs((*colour)->width) != std::abs((*alpha)->width) ||
                    std::abs((*colour)->height) != std::abs((*alpha)->height))) {
        ShowMessage(path, "size of texture != size of alpha", 0, "size of texture != size of alpha");
        delete *alpha;
        *alpha = nullptr;
    }
    return 0;
}
