#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/text_utils.h"
#include "engine/diag/log.h"
#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_internal.h"

namespace {

// A key of a sound's section, with the value of the same key in [main] as its default.
int32_t ScriptInt(const char* file, const char* section, const char* key) {
    return iniGetInt(file, section, key, iniGetInt(file, "main", key, 0));
}

float ScriptFloat(const char* file, const char* section, const char* key) {
    return iniGetFloat(file, section, key, iniGetFloat(file, "main", key, 0.0f));
}

std::vector<std::string> ScriptSectionNames(const char* file) {
    std::vector<char> buffer(32 * 1024);
    iniGetSectionNames(file, buffer.data(), buffer.size());
    std::vector<std::string> names;
    for (const char* p = buffer.data(); *p; p += std::strlen(p) + 1) names.emplace_back(p);
    return names;
}

SoundObject* ScriptTemplateFor(const char* section, const char* file) {
    SoundModule& m = Snd();
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        if (s && (SndNameEquals(s->name.c_str(), section) || SndNameEquals(s->variants[0].file.c_str(), file)))
            return s;
    }
    return nullptr;
}

}  // namespace

void sndReadScriptFlags(const char* file, const char* section, SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !section) return;
    sound->name = section;
    int32_t category = ScriptInt(file, section, "mode") & 3;
    if (category == 3) {
        diagWarning("sound script %s [%s]: mode 3 is not a category; played as a sound effect", file, section);
        category = 0;
    }
    sound->SetCategory(category);
    sound->Set(snd_flag::kLoop, (ScriptInt(file, section, "loop") & 1) != 0);
    sound->Set(snd_flag::kOnce, (ScriptInt(file, section, "once") & 1) != 0);
}

void sndReadScriptVariant(const char* file, const char* section, SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !section) return;
    SoundVariant& v = sound->Current();
    v.file = iniGetString(file, section, "name", "");
    v.pan = ScriptFloat(file, section, "pan");
    if (v.pan > 1.0f) {
        ShowMessage("Sounds script: pan>1", "Warning", 0);
        v.pan = 1.0f;
    }
    v.maxVolume = ScriptFloat(file, section, "maxvolume");
    if (v.maxVolume > 1.0f) {
        ShowMessage("Sounds script: maxVolume>1", "Warning", 0);
        v.maxVolume = 1.0f;
    }
    v.minVolume = ScriptFloat(file, section, "minvolume");
    v.maxFrequency = ScriptFloat(file, section, "maxfrq");
    v.minFrequency = ScriptFloat(file, section, "minfrq");
    if (v.maxFrequency == 0.0f) {
        v.maxFrequency = 1.0f;
        v.minFrequency = 1.0f;
    }
    const int64_t r = ScriptInt(file, section, "r");
    v.radiusSq = static_cast<int32_t>(std::min<int64_t>(r * r, INT32_MAX));
    SndLoadVariant(sound, v);
}

void sndLoadScripts(const char* file) {
    if (!file || !*file) return;
    SndHold guard(SndMutex());
    for (const std::string& section : ScriptSectionNames(file)) {
        const char* sec = section.c_str();
        if (CompareNoCase(sec, "main") == 0) continue;
        const std::string name = iniGetString(file, sec, "name", "");
        if (!name.empty()) {
            SoundObject* source = ScriptTemplateFor(sec, name.c_str());
            SoundObject* s =
                source ? SndMakeInstance(source, snd_category::kSound) : SndAdd(sec, snd_category::kSound, 1);
            sndReadScriptFlags(file, sec, s);
            sndReadScriptVariant(file, sec, s);
            continue;
        }
        SoundObject* s = SndAdd(sec, snd_category::kSound, 8);
        sndReadScriptFlags(file, sec, s);
        for (int32_t i = 0; i < 8; ++i) {
            char key[16];
            FormatString(key, sizeof key, "name%d", i);
            char variantSection[1024];
            CopyText(variantSection, iniGetString(file, sec, key, ""), sizeof variantSection);
            if (!variantSection[0]) break;
            s->SetVariantCount(i + 1);
            s->SetVariantIndex(i);
            sndReadScriptVariant(file, variantSection, s);
        }
        SndDrawVariant(s);
    }
}

void sndUnloadScripts(const char* file) {
    if (!file || !*file) return;
    SndHold guard(SndMutex());
    for (const std::string& section : ScriptSectionNames(file))
        if (SoundObject* s = sndFind(section.c_str())) sndFree(s);
}
