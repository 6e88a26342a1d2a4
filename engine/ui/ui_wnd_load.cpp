// Loading a window's description from its ini section.
#include <cstdio>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_text_limits.h"
#include "engine/ui/ui_wnd.h"

// The limit counts bytes, and a string of exactly that length stays whole: with limit 15, 15 bytes
// pass and 16 become 15. The log line is written before the cut so that it shows the full text. A
// null value gives an empty string.
std::string UICutText(const char* value, size_t limit, const char* iniPath, const char* section, const char* what) {
    std::string s = value ? value : "";
    if (s.size() > limit) {
        filesLog("%s [%s]: %s \"%s\" cut to %zu characters", iniPath ? iniPath : "", section ? section : "", what,
                 s.c_str(), limit);
        s.resize(limit);
    }
    return s;
}

// A missing key reads as the empty default, which the loaders below take as "not set".
std::string UIReadName(const char* iniPath, const char* section, const char* key, size_t limit) {
    return UICutText(iniGetString(iniPath, section, key, ""), limit, iniPath, section, key);
}

namespace {

const char* const kUIStateKeys[4] = {"ignore", "normal", "active", "press"};

// Without a picture the state is left as it was, and its alpha and flip keys are not read.
void LoadStateSprite(UIWnd* wnd, const char* path, const char* section, int32_t s) {
    const std::string picture = UIReadName(path, section, kUIStateKeys[s], 255);
    if (picture.empty()) return;
    char key[32];
    std::snprintf(key, sizeof key, "%s_alpha", kUIStateKeys[s]);
    const std::string alpha = UIReadName(path, section, key, 255);
    // The old record is freed only once its slot has been overwritten, so the slot never points at
    // a freed record.
    TextureRecord* old = wnd->sprites[s];
    wnd->sprites[s] = grLoadTexture(picture.c_str(), alpha.empty() ? nullptr : alpha.c_str());
    grFreeTexture(old);
    std::snprintf(key, sizeof key, "%s_flip_x", kUIStateKeys[s]);
    // The low four bits of flip are for x and the high four for y: for "active" s is 2, so flip_x
    // sets 0x04 and flip_y sets 0x40.
    if (iniGetInt(path, section, key, 0) == 1) wnd->flip = static_cast<uint8_t>(wnd->flip | (1 << s));
    std::snprintf(key, sizeof key, "%s_flip_y", kUIStateKeys[s]);
    if (iniGetInt(path, section, key, 0) == 1) wnd->flip = static_cast<uint8_t>(wnd->flip | (1 << (s + 4)));
    if (TextureRecord* r = wnd->sprites[s]) {
        // Width and height are filled separately, and only while still zero, so a size from the
        // ini or from an earlier state's picture wins.
        if (wnd->w == 0) wnd->w = r->width;
        if (wnd->h == 0) wnd->h = r->height;
    }
}

}  // namespace

void UIWnd::Load(const char* path, const char* section) {
    // The text passes through a temporary string, so path may point at iniPath itself. One byte is
    // left for the terminator.
    CopyText(iniPath, UICutText(path, sizeof iniPath - 1, path, section, "ini path").c_str(),
             static_cast<int32_t>(sizeof iniPath));
    CopyText(name, UICutText(section, sizeof name - 1, path, section, "window name").c_str(),
             static_cast<int32_t>(sizeof name));
    x = static_cast<int16_t>(iniGetInt(path, section, "x", 0));
    y = static_cast<int16_t>(iniGetInt(path, section, "y", 0));
    w = static_cast<int16_t>(iniGetInt(path, section, "xs", 0));
    h = static_cast<int16_t>(iniGetInt(path, section, "ys", 0));
    SetText(TranslateText(path, section, "name"));
    const int32_t select = iniGetInt(path, section, "select", 0);
    // Only the low two bits of select count, so 5 becomes 1; the flags outside the style mask
    // survive.
    flags = static_cast<uint8_t>((flags & ~ui_flag::kStyleMask) | ((select & 3) << ui_flag::kStyleShift));
    xalign = static_cast<int8_t>(iniGetInt(path, section, "xalign", 0));
    yalign = static_cast<int8_t>(iniGetInt(path, section, "yalign", 0));
    // Must follow the reading of xs and ys, because a picture supplies only a size that is still
    // zero.
    for (int32_t s = 0; s < 4; ++s) LoadStateSprite(this, path, section, s);
    CopyText(sndNormalActive, UIReadName(path, section, "sndNormalActive", 15).c_str(),
             static_cast<int32_t>(sizeof sndNormalActive));
    CopyText(sndActivePress, UIReadName(path, section, "sndActivePress", 15).c_str(),
             static_cast<int32_t>(sizeof sndActivePress));
    const std::string fontName = UIReadName(path, section, "font", 255);
    // An empty name keeps the font already set, such as the one AddChildFromIni shares from the
    // parent before it calls Load.
    if (!fontName.empty()) {
        grFreeTexture(font);
        font = grLoadFont(fontName.c_str(), nullptr);
    }
    const std::string effectName = UIReadName(path, section, "effect", 255);
    if (!effectName.empty()) {
        delete effect;
        effect = new UIEffect();
        // Without its section the effect keeps type 0, which holds the window's input back.
        if (!iniHasSection(path, effectName.c_str()))
            filesLog("%s [%s]: effect section %s missing; the window takes no input", path, section,
                     effectName.c_str());
        effect->LoadEffect(path, effectName.c_str());
    }
}
