/*
 * Provides the moving pieces of the title screen and the small helpers for screen size and grey
 * that go with them. Letters are read from an ini file into one array, and the order in which the
 * glint visits them into another. One countdown then drives the whole glint: each letter's glow is
 * worked out afresh from the timer and its place in the order. Drawing a letter turns its bounce
 * into a sine offset from its resting place.
 */
#include "menus/frontend/menu_main_parts.h"

#include <cmath>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "menus/frontend/ui_app_root.h"

namespace {
constexpr float kLetterTwoPi = 6.2831855f;
constexpr int32_t kLetterMaxCount = 255;
constexpr uint32_t kLetterWord = 0x65010404u, kLetterGlowWord = 0x25010402u;
// The glint: each letter glows this long, the next one this much earlier.
constexpr float kShineLength = 0.35f, kShineStep = 0.12f;
}  // namespace

int32_t MenuScreenWidth() {
    int32_t w = 0, h = 0, bits = 0, full = 0;
    grGetMode(&w, &h, &bits, &full);
    return w;
}

int32_t MenuScreenHeight() {
    int32_t w = 0, h = 0, bits = 0, full = 0;
    grGetMode(&w, &h, &bits, &full);
    return h;
}

uint32_t MenuGrey(uint32_t level) {
    level &= 0xFFu;
    return 0xFF000000u | level << 16 | level << 8 | level;
}

float CLetter::DrawnX() const { return x + std::sin(bounce * kLetterTwoPi) * wobbleX; }
float CLetter::DrawnY() const { return y + std::sin(bounce * kLetterTwoPi) * wobbleY; }

void CLetter::Draw(float alpha, uint32_t glowLevel) const {
    TextureRecord* image = g_pScene ? g_pScene->GetTextureImage(picture) : nullptr;
    if (!image) return;
    const int32_t px = static_cast<int32_t>(DrawnX()), py = static_cast<int32_t>(DrawnY());
    const int32_t w = width < 0.0f ? image->width : static_cast<int32_t>(width);
    const int32_t h = height < 0.0f ? image->height : static_cast<int32_t>(height);
    grDrawSprite(kLetterWord, px, py, w, h, image, 0, 0, image->width, image->height, ScreenFadeColour(alpha), 0);
    if (glowLevel > 0)
        grDrawSprite(kLetterGlowWord, px, py, w, h, image, 0, 0, image->width, image->height, MenuGrey(glowLevel), 0);
}

void LoadMenuLetters(const char* file, TArray<CLetter*>* letters, TArray<int32_t>* shineOrder) {
    int32_t count = iniGetInt(file, "main", "Count", 0);
    if (count < 0) count = 0;
    if (count > kLetterMaxCount) {
        filesLog("%s: %d letters, only %d are read", file, count, kLetterMaxCount);
        count = kLetterMaxCount;
    }
    letters->Reserve(count + 5);
    shineOrder->Reserve(count + 5);
    char key[32];
    // The keys count from 1, but their values are used as indices from 0 into the letters. A
    // missing key gives -1, which UpdateLetterShine skips.
    for (int32_t i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, "high_index%02i", i);
        shineOrder->Add(iniGetInt(file, "main", key, -1));
    }
    for (int32_t i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, "letter%02i", i);
        // A letter is added even when its section is missing, so letter03 stays at index 2 and the
        // shine order keeps its meaning.
        auto* letter = new CLetter();
        letter->x = iniGetFloat(file, key, "x", 0.0f);
        letter->y = iniGetFloat(file, key, "y", 0.0f);
        letter->width = iniGetFloat(file, key, "xs", -1.0f);
        letter->height = iniGetFloat(file, key, "ys", -1.0f);
        const char* sprite = iniGetString(file, key, "sprite", "");
        if (sprite && *sprite && g_pScene) letter->picture = g_pScene->FindOrAddTexture(sprite, 1);
        const float angle = RandomFloat(kLetterTwoPi);
        // The wobble is 5 to 12 units long before scaling; cosine and sine only share that length
        // between the two axes.
        const float amplitude = ScaleX(RandomFloat(7.0f) + 5.0f);
        letter->wobbleX = amplitude * std::cos(angle);
        letter->wobbleY = amplitude * std::sin(angle);
        letters->Add(letter);
    }
}

void UpdateLetterShine(TArray<CLetter*>* letters, const TArray<int32_t>& shineOrder, float* shineTimer, float dt) {
    *shineTimer -= dt;
    if (*shineTimer < 0.0f) *shineTimer = RandomFloat(8.0f) + 5.0f;
    const int32_t n = letters->Count();
    // The glint fills the end of the countdown: eight letters need 7 x 0.12 + 0.35 = 1.19 s.
    // Before that the glows are left untouched, so the caller has to clear them.
    if (n == 0 || *shineTimer > static_cast<float>(n - 1) * kShineStep + kShineLength) return;
    for (int32_t j = 0; j < shineOrder.Count(); ++j) {
        const int32_t k = shineOrder[j];
        if (k < 0 || k >= n || !(*letters)[k]) continue;
        // The timer falls, so the last entry reaches its window first. Within it t runs from 1 to
        // 0 and is folded into a rise and fall: 0.75 gives a glow of 0.5, 0.5 gives 1 and 0.25
        // gives 0.5 again.
        float t = (*shineTimer - static_cast<float>(j) * kShineStep) / kShineLength;
        if (t < 0.0f) t = 0.0f;
        if (t > 1.0f) t = 1.0f;
        t *= 2.0f;
        if (t > 1.0f) t = 2.0f - t;
        (*letters)[k]->glow = t;
    }
}

CBird::CBird() : wingPhase(RandomFloat(1.0f)) {}

void CCloudUIMainMenu::Reset(int32_t anywhere) {
    x = anywhere ? static_cast<float>(RandomInt(MenuScreenWidth())) : -ScaleX(325.0f);
    y = static_cast<float>(RandomInt(MenuScreenHeight())) * 0.65f;
    kind = RandomInt(3);
    layer = RandomInt(3);
    scale = static_cast<float>(RandomInt(5)) / 10.0f + 0.8f;
    // The speed is above zero, so clouds drift to the right, and UpdateClouds needs to test only
    // the right edge.
    speedX = static_cast<float>(RandomInt(30) + 15);
    speedY = 0.0f;
}
