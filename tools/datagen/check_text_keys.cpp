// The translation file's keys are found by key alone, whatever section asks: a key in two sections
// shows the text of whichever section registered it first. Each key lives in one section, or
// holds the same text in every section that has it (a reward kind's description is also its
// found object's).
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

std::u16string TrimTextKey(const std::u16string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == u' ' || s[a] == u'\t')) ++a;
    while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t' || s[b - 1] == u'\r')) --b;
    return s.substr(a, b - a);
}

}  // namespace

bool CheckTextKeys(const Context& ctx) {
    RunFolderScope in(ctx.runDir);
    IniCacheSlot* slot = in.Entered() ? iniOpen(kTranslationFile) : nullptr;
    if (!slot || !slot->hasText) {
        std::fprintf(stderr, "%s: cannot be read\n", kTranslationFile);
        return false;
    }
    // Keys compare without case, as the ini reader finds them.
    struct SeenKey {
        std::u16string section, text;
    };
    std::map<std::u16string, SeenKey> seenKeys;
    std::u16string section = u"(before the first section)";
    bool ok = true;
    size_t at = 0;
    const std::u16string& text = slot->text;
    while (at < text.size()) {
        size_t end = text.find(u'\n', at);
        if (end == std::u16string::npos) end = text.size();
        const std::u16string line = TrimTextKey(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) continue;
        if (line[0] == u'[') {
            section =
                line.substr(1, line.find(u']') == std::u16string::npos ? std::u16string::npos : line.find(u']') - 1);
            continue;
        }
        const size_t eq = line.find(u'=');
        if (eq == std::u16string::npos) continue;
        std::u16string key = TrimTextKey(line.substr(0, eq));
        std::u16string folded = key;
        for (char16_t& ch : folded) ch = LowerCaseCharW(ch);
        const std::u16string value = TrimTextKey(line.substr(eq + 1));
        const auto [seen, added] = seenKeys.emplace(folded, SeenKey{section, value});
        if (added || (seen->second.text == value && seen->second.section != section)) continue;
        std::fprintf(stderr, "%s: key %s is in [%s] and in [%s]\n", kTranslationFile, NarrowText(key.c_str()).c_str(),
                     NarrowText(seen->second.section.c_str()).c_str(), NarrowText(section.c_str()).c_str());
        ok = false;
    }
    return ok;
}

}  // namespace datagen
