// Feeds arbitrary bytes to the ini cache as a file, reads and rewrites it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    std::string path = FuzzScratchFile(".ini", data, size);
    const char* file = path.c_str();
    iniGetString(file, "main", "name", nullptr);
    iniGetStringW(file, nullptr, "#a", u"");
    TranslateText(file, "s", "k");
    char names[4096];
    iniGetSectionNames(file, names, sizeof names);
    int count = 0;
    // The section names lie one after another, each with its own terminator, and an empty name
    // ends the list. At most eight are visited.
    for (const char* p = names; *p && count < 8; p += std::strlen(p) + 1, ++count) {
        std::string section = p;
        iniGetInt(file, section.c_str(), "k", 0);
        iniSetInt(file, section.c_str(), "k", count);
        iniGetFloat(file, section.c_str(), "k", 0.0f);
    }
    iniSetString(file, "new", "key", "value");
    iniSetStringW(file, "", "top", u"\u00E9");
    // The buffer begins with the first section's name, so it serves as that name here; a count of
    // zero means there is none.
    if (count > 0) iniDeleteSection(file, names);
    // Each input of this process uses the same path, so the cache must forget the file before the
    // next one is written there.
    iniFreeAll();
    std::remove(path.c_str());
    return 0;
}
