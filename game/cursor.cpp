/*
 * Draws the mouse cursor as a sprite in place of the system's, with its kinds read from an ini
 * file. CreateCursor hides the system cursor and builds the one CCursor, whose constructor adds
 * the kinds and then loads their pictures. After that SetCursorPos feeds the position, SetKind
 * chooses the kind, and UpdateDrawCursor advances the phase and draws once a frame. The other free
 * functions also work on g_pCursor and cope with it being null.
 */
#include "game/cursor.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"

CCursor* g_pCursor = nullptr;

namespace {

constexpr const char* kCursorIni = "data\\mouse_cursor.ini";
constexpr uint32_t kCursorStateWord = 0x65010404;
constexpr float kCursorMinPeriod = 0.00001f;
constexpr int32_t kCursorPulsePixels = 5;
// Kind sections are numbered in two digits.
constexpr int32_t kCursorMaxSections = 100;

TextureRecord* LoadCursorPicture(TextureRecord* loaded, const std::string& name) {
    // A picture already held is kept, so LoadPictures can be repeated without loading it twice.
    if (loaded || name.empty()) return loaded;
    return grLoadTexture(name.c_str(), nullptr);
}

void FreeCursorPicture(TextureRecord*& record) {
    if (record) grFreeTexture(record);
    // Clearing the pointer prevents a second free and lets LoadPictures load the picture again
    // from its name, which is kept.
    record = nullptr;
}

}  // namespace

CCursorDesc::~CCursorDesc() { FreePictures(); }

void CCursorDesc::LoadPictures() {
    picture = LoadCursorPicture(picture, pictureName);
    if (picture) {
        // The lower bound keeps the division below from dividing by zero when the ini gives a
        // period of 0.
        if (period <= kCursorMinPeriod) period = kCursorMinPeriod;
        rate = 1.0f / period;
        if (frameCount > 1) {
            // The picture keeps its period in 16 bits of whole milliseconds.
            const double ms = std::floor(static_cast<double>(period) * 1000.0);
            grSetFrames(picture, static_cast<int32_t>(ms > 65535.0 ? 65535.0 : ms), frameCount);
        }
    }
    sidePicture = LoadCursorPicture(sidePicture, sidePictureName);
    endPicture = LoadCursorPicture(endPicture, endPictureName);
}

void CCursorDesc::FreePictures() {
    FreeCursorPicture(picture);
    FreeCursorPicture(sidePicture);
    FreeCursorPicture(endPicture);
}

CCursor::CCursor() {
    const int32_t count = iniGetInt(kCursorIni, "Main", "CURSOR_COUNT", 0);
    for (int32_t i = 0; i < count && i < kCursorMaxSections; ++i) {
        char section[16];
        std::snprintf(section, sizeof(section), "CURSOR %02i", static_cast<int>(i));
        // The ini cache hands out rotating buffers, so the two texts are copied before more reads.
        const std::string kindName = iniGetString(kCursorIni, section, "NAME", "");
        const std::string animName = iniGetString(kCursorIni, section, "ANIM_NAME", "");
        const float period = iniGetFloat(kCursorIni, section, "ANIM_TIME", 1.0f);
        const int32_t frames = iniGetInt(kCursorIni, section, "ANIM_FRAME_COUNT", 1);
        const int32_t hx = iniGetInt(kCursorIni, section, "HOT_POINT_X", 0);
        const int32_t hy = iniGetInt(kCursorIni, section, "HOT_POINT_Y", 0);
        // A section without NAME or ANIM_NAME adds nothing, and later kinds move down: if CURSOR
        // 00 is empty, CURSOR 01 gets index 0. DEFAULT_CURSOR counts in these final indices, not
        // in section numbers.
        AddKind(kindName.c_str(), animName.c_str(), nullptr, nullptr, period, frames, static_cast<float>(hx),
                static_cast<float>(hy));
    }
    LoadPictures();
    current = 0;
    defaultKind = iniGetInt(kCursorIni, "Main", "DEFAULT_CURSOR", 0);
}

CCursor::~CCursor() {
    // The cursor owns its descriptions, and deleting each one also frees its pictures.
    for (int32_t i = 0; i < kinds.count; ++i) delete kinds.items[i];
    kinds.SetSize(0);
}

int32_t CCursor::AddKind(const char* kindName, const char* pictureName, const char* sideName, const char* endName,
                         float period, int32_t frameCount, float hotX, float hotY) {
    // A kind needs a name and a main picture; the side and end pictures are optional. The pictures
    // are not loaded here, so a kind added later stays undrawn until LoadPictures runs.
    if (!kindName || !*kindName || !pictureName || !*pictureName) return -1;
    auto* kind = new CCursorDesc();
    kind->name = kindName;
    kind->pictureName = pictureName;
    if (sideName) kind->sidePictureName = sideName;
    if (endName) kind->endPictureName = endName;
    kind->period = period;
    kind->frameCount = frameCount;
    kind->hotX = hotX;
    kind->hotY = hotY;
    const int32_t index = kinds.count;
    // The index equals the old count, so this relies on operator[] to extend the array;
    // items[index] would lie outside it.
    kinds[index] = kind;
    return index;
}

int32_t CCursor::SetKind(const char* kindName) {
    // A null or empty name, "NULL" and a name not found all end at the default kind.
    int32_t index = defaultKind;
    if (kindName && *kindName && std::strcmp(kindName, "NULL") != 0) {
        for (int32_t i = 0; i < kinds.count; ++i) {
            if (kinds.items[i]->name == kindName) {
                index = i;
                break;
            }
        }
    }
    // The phase restarts only on a real change, so asking for the same kind every frame does not
    // freeze its animation.
    if (index != current) {
        current = index;
        phase = 0.0f;
    }
    return index;
}

void CCursor::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
}

void CCursor::Update(float dt) {
    if (!visible) return;
    const CCursorDesc* kind = Kind(current);
    if (!kind) {
        current = defaultKind;
        return;
    }
    // The phase is a fraction of the period: with a period of 0.5 s, a frame of 0.1 s adds 0.2.
    phase += kind->rate * dt;
    if (phase >= 1.0f) phase -= 1.0f;
}

void CCursor::Draw() {
    if (!visible) return;
    const CCursorDesc* kind = Kind(current);
    if (!kind || !kind->picture) return;
    const uint32_t colour = static_cast<uint32_t>(static_cast<int32_t>(alpha * 255.0f)) << 24 | 0xFFFFFF;
    const int32_t timeMs = kind->frameCount < 2 ? 0 : static_cast<int32_t>(kind->period * 1000.0f * phase);
    // The offset rises and falls once per period: 0 pixels at phase 0, 2.5 at 0.25, 5 at 0.5 and
    // 2.5 again at 0.75. It pushes the side and end pictures away from the main one.
    const float pulse = static_cast<float>(kCursorPulsePixels) * (1.0f - std::fabs(2.0f * phase - 1.0f));
    // Subtracting the hot point puts that pixel of the picture, not its corner, on the pointer's
    // position.
    const float left = x - kind->hotX;
    const float top = y - kind->hotY;
    const int32_t w = kind->picture->width;
    const int32_t h = kind->picture->height;
    if (TextureRecord* side = kind->sidePicture) {
        const int32_t sw = side->width, sh = side->height;
        const auto sy = static_cast<int32_t>(top + static_cast<float>(h - sh) / 2.0f);
        grDrawSprite(kCursorStateWord, static_cast<int32_t>(left - static_cast<float>(sw) - pulse), sy, sw, sh, side, 0,
                     0, sw, sh, colour, 0);
        // The same picture serves the other side with its width negated; the end picture does so
        // with its height.
        grDrawSprite(kCursorStateWord, static_cast<int32_t>(left + static_cast<float>(w) + pulse), sy, -sw, sh, side, 0,
                     0, sw, sh, colour, 0);
    }
    if (TextureRecord* end = kind->endPicture) {
        const int32_t ew = end->width, eh = end->height;
        const auto ex = static_cast<int32_t>(left + static_cast<float>(w - ew) / 2.0f);
        grDrawSprite(kCursorStateWord, ex, static_cast<int32_t>(top - static_cast<float>(eh) - pulse), ew, eh, end, 0,
                     0, ew, eh, colour, 0);
        grDrawSprite(kCursorStateWord, ex, static_cast<int32_t>(top + static_cast<float>(h) + pulse), ew, -eh, end, 0,
                     0, ew, eh, colour, 0);
    }
    grDrawSprite(kCursorStateWord, static_cast<int32_t>(left), static_cast<int32_t>(top), w, h, kind->picture, 0, 0, w,
                 h, colour, timeMs);
}

void CCursor::LoadPictures() {
    for (int32_t i = 0; i < kinds.count; ++i) kinds.items[i]->LoadPictures();
}

void CCursor::FreePictures() {
    for (int32_t i = 0; i < kinds.count; ++i) kinds.items[i]->FreePictures();
}

void CreateCursor() {
    if (g_pCursor) return;
    ShowSystemCursor(0);
    g_pCursor = new CCursor();
}

void DestroyCursor() {
    if (!g_pCursor) return;
    // The system cursor takes over the drawn one's visibility, so a cursor that was hidden stays
    // hidden.
    ShowSystemCursor(g_pCursor->visible);
    delete g_pCursor;
    g_pCursor = nullptr;
}

void ShowDrawnCursor(int32_t show) {
    if (g_pCursor)
        g_pCursor->visible = show;
    else
        ShowSystemCursor(show);
}

void SetCursorAlpha(float alpha) {
    if (!g_pCursor) return;
    // Draw shifts alpha * 255 into the top byte, so a value above 1 would lose its high bits: 1.5
    // gives 382, of which only 126 would remain.
    g_pCursor->alpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
}

void SetCursorPos(int32_t, int32_t packedPosition) {
    if (!g_pCursor) return;
    // The halves are cast to int16_t to keep their sign, as positions left of or above the origin
    // are negative: 0xFFFB becomes -5, not 65531.
    g_pCursor->SetPosition(static_cast<int16_t>(packedPosition & 0xFFFF),
                           static_cast<int16_t>(static_cast<uint32_t>(packedPosition) >> 16));
}

void UpdateDrawCursor(float dt) {
    if (!g_pCursor) return;
    g_pCursor->Update(dt);
    g_pCursor->Draw();
}
