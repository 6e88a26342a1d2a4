/*
 * Looks up texts through the ini cache and follows a "#" reference one step, without following a
 * second one.
 */
#include "engine/files/translation.h"

#include <string>

#include "engine/files/ini_cache.h"

int32_t IsUnicodeTranslation() { return iniOpen(kTranslationFile)->wide ? 1 : 0; }

const char16_t* TranslateText(TextRef file, const char* section, const char* key) {
    const char16_t* v = iniGetStringW(file, section, key, u"");
    if (v[0] != u'#') return v;
    std::string ref;
    // The key is passed as bytes, so only the low byte of each unit counts.
    for (const char16_t* p = v; *p; ++p) ref += static_cast<char>(*p & 0xFF);
    return iniGetStringW(kTranslationFile, nullptr, ref.c_str(), u"");
}
