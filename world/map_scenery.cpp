// The birds' flight: a flock enters from a side of the screen.
#include "world/map_scenery.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "world/scenery/bird.h"

void MapScenery::SpawnBirds() {
    constexpr float pi = std::numbers::pi_v<float>;
    const float sx = static_cast<float>(ScreenScaleWidth()) / 1024.0f;
    const float sy = static_cast<float>(ScreenScaleHeight()) / 768.0f;
    // The heading stays within 15 degrees of level: a draw of 0 gives -15 degrees, 16384 gives 0.
    // The next line turns half of the flocks round to fly left.
    float a = static_cast<float>(RandomStep(g_randomSeed)) * (pi / 6.0f) / 32768.0f - pi / 12.0f;
    if (((RandomStep(g_randomSeed) * 2) >> 15) == 0) a += pi;
    int32_t count = 1;
    // A flock has 3 to 6 birds: a draw of 16384 gives 3 + 2 = 5.
    if (((RandomStep(g_randomSeed) * 2) >> 15) != 1) count = 3 + ((RandomStep(g_randomSeed) * 4) >> 15);
    const float m = 15.0f * sx;
    float y = sy * 2048.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    // The start lies just outside the edge the flock flies away from, so it moves inwards.
    float x = std::cos(a) > 0.0f ? -m : 2048.0f * sx + m;
    const float p = 8.0f * sx;
    const float lateralX = std::cos(a + pi / 2.0f), lateralY = std::sin(a + pi / 2.0f);
    const int32_t kind = (RandomStep(g_randomSeed) * 4) >> 15;
    const float speed = sx * (70.0f + 30.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f);
    float ox = 0.0f, oy = 0.0f;
    for (int32_t n = 0; n < count; ++n) {
        auto* bird = new CMapBird;
        bird->kind = kind;
        bird->heading = a;
        bird->velocityX = speed * std::cos(a);
        bird->velocityY = speed * std::sin(a);
        // Sides alternate while the offset grows, which makes a wedge. At scale 1 the second bird
        // is 15 behind and 8 to one side, the third 30 behind and 16 to the other.
        const float side = n % 2 == 0 ? 1.0f : -1.0f;
        bird->x = x + side * ox;
        bird->y = y + side * oy;
        Birds.Add(bird);
        x -= m * std::cos(a);
        y -= m * std::sin(a);
        const float grow = n < 2 ? p : p * (0.4f + 0.6f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f);
        ox += grow * lateralX;
        oy += grow * lateralY;
    }
}
