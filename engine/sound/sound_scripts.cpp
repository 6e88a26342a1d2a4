#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/text_utils.h"
#include "engine/diag/log.h"
#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_internal.h"
#include "host/audio_device.h"

namespace {

// A key of a sound's section, with the value of the same key in [main] as its default.
int32_t ScriptInt(const char* file, const char* section, const char* key) {
    return iniGetInt(file, section, key, iniGetInt(file, "main", key, 0));
}

// The text of a key of a sound's section, else of [main]; empty when neither has the key.
std::string ScriptText(const char* file, const char* section, const char* key, bool* found) {
    const char* text = iniGetString(file, section, key, nullptr);
    if (!text) text = iniGetString(file, "main", key, nullptr);
    *found = text != nullptr;
    return text ? text : "";
}

// The range a variant's value must keep. A value outside it, or text that holds no number, is
// reported and replaced: by the nearest end of the range, or by `fallback` when there is no number
// (a word, "nan", an empty value, or digits too many for a float). Keys with a `shown` name open a
// warning box (once a run for each fault; the repeats are logged); the others are logged.
struct ScriptRange {
    const char* key;
    const char* shown;
    float low, high, fallback;
};

// The highest frequency factor a buffer plays (the device's top rate over a sound's own 44,100 Hz).
constexpr float kTopFrequency = static_cast<float>(host::ds::kFrequencyMax) / 44100.0f;

constexpr ScriptRange kPanRange{"pan", "pan", -1.0f, 1.0f, 0.0f};
constexpr ScriptRange kMaxVolumeRange{"maxvolume", "maxVolume", 0.0f, 1.0f, 1.0f};
constexpr ScriptRange kMinVolumeRange{"minvolume", nullptr, 0.0f, 1.0f, 0.0f};
// A maximum of 0 stands for the unchanged pitch (see below), so a maximum with no number falls back to it.
constexpr ScriptRange kMaxFrequencyRange{"maxfrq", nullptr, 0.0f, kTopFrequency, 0.0f};
constexpr ScriptRange kMinFrequencyRange{"minfrq", nullptr, 0.0f, kTopFrequency, 0.0f};

void ShowScriptWarning(const ScriptRange& range, bool number, float value) {
    if (!range.shown) return;
    char text[96];
    if (!number)
        FormatString(text, sizeof text, "Sounds script: %s is not a number", range.shown);
    else
        FormatString(text, sizeof text, "Sounds script: %s%c%g", range.shown, value < range.low ? '<' : '>',
                     static_cast<double>(value < range.low ? range.low : range.high));
    ShowMessage(text, "Warning", 0);
}

// The scripts' numbers are read as every ini file's are: digits with an optional fraction, no
// exponent, and a missing key as 0. Text after the number ("1e3" reads as 1) is said on stderr.
float CheckedScriptFloat(const char* file, const char* section, const ScriptRange& range) {
    bool found = false;
    const std::string text = ScriptText(file, section, range.key, &found);
    const char* end = found ? iniFloatEnd(text.c_str()) : nullptr;
    if (found && !end) {
        diagWarning("sound script %s [%s]: %s=%s is not a number; %g is used", file, section, range.key, text.c_str(),
                    static_cast<double>(range.fallback));
        ShowScriptWarning(range, false, 0.0f);
        return range.fallback;
    }
    const float value = found ? iniParseFloat(text.c_str()) : 0.0f;
    while (end && (*end == ' ' || *end == '\t')) ++end;
    const bool trailing = end && *end;
    const bool inRange = value >= range.low && value <= range.high;
    const bool nan = std::isnan(value);
    const float used = inRange ? value : nan ? range.fallback : (value < range.low ? range.low : range.high);
    if (trailing)
        diagWarning("sound script %s [%s]: %s=%s holds text after its number (no exponent is read); %g is used", file,
                    section, range.key, text.c_str(), static_cast<double>(used));
    else if (!inRange)
        diagWarning("sound script %s [%s]: %s=%g is outside %g..%g; %g is used", file, section, range.key,
                    static_cast<double>(value), static_cast<double>(range.low), static_cast<double>(range.high),
                    static_cast<double>(used));
    if (!inRange) ShowScriptWarning(range, !nan, value);
    return used;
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
    v.pan = CheckedScriptFloat(file, section, kPanRange);
    v.maxVolume = CheckedScriptFloat(file, section, kMaxVolumeRange);
    v.minVolume = CheckedScriptFloat(file, section, kMinVolumeRange);
    v.maxFrequency = CheckedScriptFloat(file, section, kMaxFrequencyRange);
    v.minFrequency = CheckedScriptFloat(file, section, kMinFrequencyRange);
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
