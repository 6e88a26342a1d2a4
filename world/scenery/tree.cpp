/*
 * Plants a tree, ages it from sapling to stump and tests whether a map position touches it. Chop
 * only starts a shake; Update runs the shake down and, once no strokes are left, turns its end
 * into the fall, then the time as a stump, then Dead. Until the tree is grown, Age picks its
 * picture frames through ChooseTreeGrowthFrames. HitTest undoes the picture's lean, so its lean
 * formula has to stay the same as the one in CTree::Draw.
 */
#include "world/scenery/tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/texture_record.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/map_stats.h"
#include "world/map_tree_kinds.h"
#include "world/records/hit_test_desc.h"
#include "world/records/tree_desc.h"

namespace {
constexpr float kTreeSwaySpeed = 0.085f;
constexpr float kTreeShakeDecay = 5.0f;
constexpr float kTreeFallSpeed = 0.7f;
constexpr float kTreeShakeTime = 2.0f;
constexpr float kTreeTwoPi = 6.2831853f;

// The picture time (ms) of growth frame i with its key time.
int32_t TreeFrameTime(float keyTime) { return 1 + static_cast<int32_t>(std::floor(1000.0f * keyTime / kTreeGrownAge)); }
}  // namespace

// Frame keys are spread evenly over the growth, and a later match replaces an earlier one. With 5
// frames over 120 s the keys are 30 s apart: at age 30.25 the first picture is frame 1 at time 251
// with fade 0.25, and the second is frame 0 at time 1, still at full fade because secondFade drops
// only in the last half of that second.
TreeGrowthFrames ChooseTreeGrowthFrames(float age, int32_t frameCount) {
    TreeGrowthFrames chosen;
    const int32_t n = std::max(frameCount, 1);
    const float step = n > 1 ? kTreeGrownAge / static_cast<float>(n - 1) : kTreeGrownAge;
    for (int32_t i = 0; i < n; ++i) {
        const float key = static_cast<float>(i) * step;
        if (i < n - 1) {
            if (age < key || age > key + step) continue;
            chosen = TreeGrowthFrames{TreeFrameTime(key), 1.0f, -1, 0.0f};
            if (age <= key + 1.0f) {
                chosen.firstFade = age - key;
                // Frame 0 has no frame before it: its key - step is negative, which gives a time
                // below 0 (-249 with 5 frames) and so no second picture.
                chosen.secondTime = TreeFrameTime(key - step);
                chosen.secondFade = std::min(2.0f * (key + 1.0f - age), 1.0f);
            }
        } else if (age >= key - 1.0f && age <= key) {
            // The last frame fades in during the second before its key, not after it, because Age
            // stops at that key.
            chosen = TreeGrowthFrames{999, age - (key - 1.0f), TreeFrameTime(key - step),
                                      std::min(2.0f * (key - age), 1.0f)};
        }
    }
    return chosen;
}

// Dead starts at 1 and is cleared only on the last line, so every early return leaves a dead tree.
CTree::CTree(float x, float y, int32_t kind) : X(x), Y(y), PivotX(x), PivotY(y), Dead(1) {
    TintRed = 0.8f + 0.2f * RandomFloat(1.0f);
    TintGreen = 0.8f + 0.2f * RandomFloat(1.0f);
    TintBlue = 0.8f + 0.2f * RandomFloat(1.0f);
    Scale = 0.8f + 0.2f * RandomFloat(1.0f);
    const int32_t kinds = g_pMap ? WorldTreeKinds().TreeDescs.count : 0;
    if (kinds <= 0) return;
    if (kind >= 0 && kind < kinds) {
        Kind = kind;
        // Only a tree of random kind keeps the random scale drawn above.
        Scale = 1.0f;
    } else {
        Kind = RandomInt(kinds);
    }
    const CTreeDesc* desc = WorldTreeKinds().TreeDescs[Kind];
    if (!desc) return;
    StandingPicture = desc->StandingPicture;
    FellingPicture = desc->FellingPicture;
    float sx = 1.0f, sy = 1.0f;
    if (const TextureRecord* picture = g_pScene ? g_pScene->GetTextureImage(StandingPicture) : nullptr) {
        // The kind's offsets are measured at the reference size: a picture 200 wide against a
        // reference of 100 doubles the horizontal ones.
        if (desc->ReferenceWidth > 0.0f) sx = static_cast<float>(picture->width) / desc->ReferenceWidth;
        if (desc->ReferenceHeight > 0.0f) sy = static_cast<float>(picture->height) / desc->ReferenceHeight;
    }
    X = x + desc->AnchorX * sx * Scale;
    Y = y + desc->AnchorY * sy * Scale;
    PivotX = x;
    PivotY = Y + desc->PivotOffsetY * sy * Scale;
    // Kept apart from PivotX because Draw adds it with the sign of the side the tree falls to,
    // which is not known yet.
    PivotOffset = desc->PivotOffsetX * sx * Scale;
    SwayPhase = RandomFloat(1.0f);
    SwayAmplitude = 0.02f + 0.04f * RandomFloat(1.0f);
    ShakeAmplitude = 0.03f + 0.02f * RandomFloat(1.0f);
    Dead = 0;
}

void CTree::Chop(int32_t lean) {
    --ChopsLeft;
    // Update takes 5 per second off Shake, so a stroke shakes the tree for 0.4 s. A further stroke
    // in that time starts the shake afresh, and the fall waits for its end.
    Shake = kTreeShakeTime;
    ShakeSign = lean;
}

int32_t CTree::Update(float dt) {
    if (!Falling) {
        SwayPhase += kTreeSwaySpeed * dt;
        if (SwayPhase >= 1.0f) SwayPhase -= 1.0f;
    }
    // Stops exactly at kTreeGrownAge, so the >= tests for a grown tree hold from then on.
    Age = std::min(Age + dt, kTreeGrownAge);
    if (Shake > 0.0f) {
        Shake -= kTreeShakeDecay * dt;
        if (Shake <= 0.0f) {
            Shake = 0.0f;
            if (ChopsLeft <= 0) {
                Falling = 1;
                const float scrollX = g_pMap ? WorldCamera().CameraX : 0.0f,
                            scrollY = g_pMap ? WorldCamera().CameraY : 0.0f;
                if (g_pMusicManager)
                    g_pMusicManager->PlaySoundAtPoint("tree_fall_down", static_cast<int32_t>(X + scrollX),
                                                      static_cast<int32_t>(Y + scrollY));
            }
        }
    }
    if (Falling) {
        const float before = FallProgress;
        // At 0.7 per second the fall takes about 1.43 s.
        FallProgress += kTreeFallSpeed * dt;
        if (FallProgress >= 1.0f) {
            // FallProgress is held at 1 after landing, so testing the value before the step counts
            // each tree once.
            if (before < 1.0f && g_pMap) ++WorldStats().TreesGrownCount;
            FallProgress = 1.0f;
            LieTime -= dt;
            if (LieTime <= 0.0f) {
                LieTime = 0.0f;
                Dead = 1;
            }
        }
    }
    return 1;
}

int32_t CTree::HitTest(int32_t px, int32_t py, CHitTestDesc* out) {
    if (!out || !g_pScene) return 0;
    const bool grown = Age >= kTreeGrownAge;
    if (grown && Falling) return 0;
    const TextureRecord* picture = g_pScene->GetTextureImage(StandingPicture);
    if (!picture) return 0;
    const float pictureWidth = static_cast<float>(picture->width);
    const float w = pictureWidth * Scale, h = static_cast<float>(picture->height) * Scale;
    const float left = X - w / 2.0f, right = X + w / 2.0f, top = Y - h, bottom = Y;
    float shift = SwayAmplitude * pictureWidth * std::cos(kTreeTwoPi * SwayPhase);
    // The cosine makes one swing per unit of Shake: a stroke gives two, the second at half
    // strength. At Shake 0 it is 1, so the tree keeps the half lean and doesn't jump when the
    // shaking ends.
    if (Shake >= 0.0f) {
        float shake = ShakeAmplitude * pictureWidth * std::cos(kTreeTwoPi * Shake);
        if (Shake < 1.0f) shake *= 0.5f;
        shift += static_cast<float>(ShakeSign) * shake;
    }
    const float y = static_cast<float>(py);
    if (y < top || y >= bottom) return 0;
    const float height = bottom - top < 1.0f ? 1.0f : bottom - top;
    // Undoes the lean, which is full at the top and nothing at the bottom: with shift 10 and
    // height 100, a point 25 above the base is moved back by 2.5.
    const float x = static_cast<float>(px) - shift * (bottom - y) / height;
    if (x < left || x >= right) return 0;
    // Back from map units to picture pixels: at Scale 0.8, 40 units from the left edge is pixel
    // 50.
    const float q = Scale > 0.00001f ? 1.0f / Scale : 1.0f;
    const int32_t u = static_cast<int32_t>((x - left) * q), v = static_cast<int32_t>((y - top) * q);
    bool hit = false;
    if (grown) {
        // A grown tree's Age works out to 1000 here, so the cap brings it to 999, the time Draw
        // uses.
        hit = g_pScene->HitTestTexture(StandingPicture, u, v,
                                       std::min(static_cast<int32_t>(std::floor(Age * 1000.0f / kTreeGrownAge)), 999));
    } else {
        const TreeGrowthFrames frames = ChooseTreeGrowthFrames(Age, static_cast<int32_t>(picture->frames.size()));
        hit = g_pScene->HitTestTexture(StandingPicture, u, v, frames.firstTime) ||
              (frames.secondTime >= 0 && g_pScene->HitTestTexture(StandingPicture, u, v, frames.secondTime));
    }
    if (!hit) return 0;
    // The entry is written only on a hit; a miss leaves it as it was.
    out->kind = 6;
    out->object = this;
    return 1;
}
