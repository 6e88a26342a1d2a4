/*
 * Flies a bird along a straight line and cycles its wing phase until it has left the map.
 */
#include "world/scenery/bird.h"

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"

namespace {
constexpr float kBirdWingSpeed = 1.2f;
constexpr float kBirdExitRight = 2098.0f;
constexpr float kBirdExitLeft = 50.0f;
}  // namespace

CMapBird::CMapBird() {
    kind = RandomInt(4);
    wingPhase = RandomFloat(1.0f);
}

int32_t CMapBird::Update(float dt) {
    x += velocityX * dt;
    y += velocityY * dt;
    // Only the edge ahead counts, so a bird may start beyond the opposite edge without finishing
    // at once.
    if (velocityX >= 0.0f ? x > ScaleX(kBirdExitRight) : x < -ScaleX(kBirdExitLeft)) finished = 1;
    wingPhase += kBirdWingSpeed * dt;
    if (wingPhase >= 1.0f) wingPhase -= 1.0f;
    return 1;
}
