#include "engine/graphics/image_loading.h"

#include <cstdlib>
#include <string>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/path_names.h"
#include "engine/platform/window.h"

cFileImage* imgLoadFile(const char* path, const char* extension) {
    if (!path || !*path) return nullptr;
    const std::string name = extension ? ChangeExtension(path, extension) : std::string(path);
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
    if (!HasExtension(path, "pvr")) *colour = imgLoadFile(path);
    for (const char* ext : {"png", "jpg", "tga"})
        if (!*colour && !HasExtension(path, ext)) *colour = imgLoadFile(path, ext);
    if (*colour && (*colour)->bitsPerPixel == 32) return 0;

    std::string alphaName;
    if (alphaPath && *alphaPath) {
        alphaName = alphaPath;
    } else {
        std::string folder, file;
        if (PathDirectory(path, &folder) && PathFileName(path, &file)) {
            // A name without a folder keeps its alpha picture beside it, not at the root.
            alphaName = ChangeExtension(((folder.empty() ? "" : folder + "/") + "_" + file).c_str(), "tga");
        }
    }
    *alpha = imgLoadFile(alphaName.c_str());
    if (!*alpha) return *colour ? 0 : 1;
    if (*colour && (std::abs((*colour)->width) != std::abs((*alpha)->width) ||
                    std::abs((*colour)->height) != std::abs((*alpha)->height))) {
        ShowMessage(path, "size of texture != size of alpha", 0);
        delete *alpha;
        *alpha = nullptr;
    }
    return 0;
}
