// Resource ini files: one section per picture or font, found again by its section name.
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"

namespace {

// The buffer holds names that each end in a zero, and an empty name ends the list, so the loop
// steps over a name and its terminator together. "a", "bc" are found at 0 and 2, and the zero at 5
// stops the walk. A buffer left untouched is all zeros and gives no names.
std::vector<std::string> SectionNames(const char* path) {
    std::vector<char> buffer(32768);
    iniGetSectionNames(path, buffer.data(), buffer.size());
    std::vector<std::string> names;
    for (size_t i = 0; i < buffer.size() && buffer[i];) {
        names.emplace_back(&buffer[i]);
        i += names.back().size() + 1;
    }
    return names;
}

std::string Value(const char* path, const std::string& section, const char* key) {
    std::string v = iniGetString(path, section.c_str(), key, "");
    if (v.size() > 255) v.resize(255);
    return v;
}

}  // namespace

void grLoadResourceIni(const char* path) {
    if (!path || !*path) return;
    for (const std::string& section : SectionNames(path)) {
        const std::string colour = Value(path, section, "name");
        const std::string alpha = Value(path, section, "alpha");
        const int32_t font = iniGetInt(path, section.c_str(), "font", 0);
        const int32_t quality = iniGetInt(path, section.c_str(), "quality", 0);
        // Such a section makes no record: its quality goes in under the section's hash, and the
        // loop moves on before anything is registered or loaded.
        if (font == 2) {
            grAddQuality(quality, HashName(section.c_str()));
            continue;
        }
        TextureRecord* record =
            grRegisterTexture(font ? new FontRecord() : new TextureRecord(), colour.c_str(), alpha.c_str());
        // The record goes by its section, not by its picture's name, because grFreeResourceIni
        // looks it up by section.
        SetTextField(record->name, section.c_str());
        record->hash = HashName(section.c_str());
        texLoad(record, quality);
        // A picture without a size is dropped here, before metrics or frames are set on it.
        if (record->width == 0 || record->height == 0) {
            grFreeTexture(record);
            continue;
        }
        if (font) fontLoadMetrics(static_cast<FontRecord*>(record));
        const int32_t length = iniGetInt(path, section.c_str(), "length", 0);
        const int32_t time = iniGetInt(path, section.c_str(), "time", 0);
        if (length && time) grSetFrames(record, time, length);
    }
}

void grFreeResourceIni(const char* path) {
    if (!path || !*path) return;
    for (const std::string& section : SectionNames(path)) grFreeTexture(grFindTexture(section.c_str()));
}
