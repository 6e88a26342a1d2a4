// The tree's drawing: one or two quadrilaterals whose bottom edge stands still and whose top edge
// leans with the sway and the shake; a falling trunk turns about its pivot.
#include <algorithm>
#include <cmath>

#include "engine/core/matrix3.h"
#include "engine/core/vec_math.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"
#include "world/scenery/tree.h"

namespace {
constexpr uint32_t kTreeNormalWord = 0x65010404u;
constexpr uint32_t kTreeHighlightWord = 0x25010402u;
constexpr float kTreeFallAngle = 1.4137167f;
// The trunk stays at full fade until the fall has 0.3 of its progress left, then fades evenly: at
// progress 0.85 it is at 0.5.
constexpr float kTreeTrunkFade = 0.3f;
constexpr float kTreeDrawTwoPi = 6.2831853f;

// Clamping comes before the cast because converting a negative float to unsigned is undefined, and
// a value above 255 would spill into the next channel when shifted.
uint32_t TreeChannel(float value) { return static_cast<uint32_t>(std::clamp(value, 0.0f, 255.0f)); }

// One picture in the quad: the normal pass and, when highlighted, the additive pass after it with
// its own fade.
void DrawTreeQuad(const CTree& tree, TextureRecord* picture, const float corners[8], int32_t timeMs, float alpha,
                  float fade, float glowFade, int32_t highlighted) {
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    // Runs top left, top right, bottom right, bottom left; the corners passed in must follow the
    // same order.
    const float source[8] = {0.0f, 0.0f, w, 0.0f, w, h, 0.0f, h};
    const uint32_t none[4] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    const uint32_t colour = TreeChannel(alpha * fade * 255.0f) << 24 | TreeChannel(tree.TintRed * 255.0f) << 16 |
                            TreeChannel(tree.TintGreen * 255.0f) << 8 | TreeChannel(tree.TintBlue * 255.0f);
    const uint32_t normal[4] = {colour, colour, colour, colour};
    grDrawSpriteQuad(kTreeNormalWord, corners, picture, source, normal, none, timeMs);
    if (!highlighted) return;
    // The glow's alpha byte stays full, so alpha and fade have to dim its colour instead. At full
    // alpha and fade k is 51, the most a tint of 1 can add to a channel.
    const float k = 255.0f * alpha * glowFade * 0.2f;
    const uint32_t glow = 0xFF000000u | TreeChannel(tree.TintRed * k) << 16 | TreeChannel(tree.TintGreen * k) << 8 |
                          TreeChannel(tree.TintBlue * k);
    const uint32_t additive[4] = {glow, glow, glow, glow};
    grDrawSpriteQuad(kTreeHighlightWord, corners, picture, source, additive, none, timeMs);
}
}  // namespace

int32_t CTree::Draw(float alpha, int32_t highlighted) {
    if (!g_pScene) return 1;
    // Selects the felling picture, which holds both parts of a felled tree: the stump at time 999
    // and the trunk at time 0.
    const bool felled = Age >= kTreeGrownAge && Falling;
    TextureRecord* picture = g_pScene->GetTextureImage(felled ? FellingPicture : StandingPicture);
    if (!picture || picture->width <= 0) return 1;
    const float scrollX = g_pMap ? WorldCamera().CameraX : 0.0f, scrollY = g_pMap ? WorldCamera().CameraY : 0.0f;
    const float pictureWidth = static_cast<float>(picture->width);
    const float w = pictureWidth * Scale, h = static_cast<float>(picture->height) * Scale;
    const float cx = X + scrollX, cy = Y + scrollY;
    const float left = cx - w / 2.0f, right = cx + w / 2.0f, top = cy - h, bottom = cy;
    float shift = SwayAmplitude * pictureWidth * std::cos(kTreeDrawTwoPi * SwayPhase);
    // HitTest works out the same lean, so a change here has to be made there too. A felled tree
    // takes no shake, and its sway stands still because Update stops moving SwayPhase once it
    // falls.
    if (!felled && Shake >= 0.0f) {
        float shake = ShakeAmplitude * pictureWidth * std::cos(kTreeDrawTwoPi * Shake);
        if (Shake < 1.0f) shake *= 0.5f;
        shift += static_cast<float>(ShakeSign) * shake;
    }
    const float corners[8] = {left + shift, top, right + shift, top, right, bottom, left, bottom};

    if (felled) {
        // LieTime counts down only after the trunk has landed, so the stump is at full fade until
        // its last second: 0.4 s before the end it is at 0.4.
        const float stumpFade = std::min(LieTime, 1.0f);
        DrawTreeQuad(*this, picture, corners, 999, alpha, stumpFade, stumpFade, highlighted);
        // The trunk's fade has reached 0 by now, so leaving it out makes no visible jump.
        if (FallProgress >= 1.0f) return 1;
        // The pivot lies on the side the tree falls to, so ShakeSign mirrors the offset as well as
        // the turn below.
        const float pivotX = PivotX + scrollX + static_cast<float>(ShakeSign) * PivotOffset, pivotY = PivotY + scrollY;
        Matrix3f turn;
        // The cube makes the fall start slowly and speed up: halfway through its progress the
        // trunk has made only an eighth of the turn.
        Matrix3f::SetRotation(
            &turn, static_cast<float>(ShakeSign) * kTreeFallAngle * FallProgress * FallProgress * FallProgress);
        float turned[8];
        // Each corner is turned about the pivot. Only the direction is taken from the turned
        // vector; the length comes from the corner before the turn, so the trunk keeps its size.
        for (int32_t k = 0; k < 4; ++k) {
            const float dx = corners[2 * k] - pivotX, dy = corners[2 * k + 1] - pivotY;
            const Vector2f from(dx, dy);
            Vector2f to;
            Matrix3f::TransformPoint(&to, &from, &turn);
            Vector2f direction;
            VecNormalize(direction, to.x, to.y);
            const float length = VecLength(dx, dy);
            turned[2 * k] = pivotX + direction.x * length;
            turned[2 * k + 1] = pivotY + direction.y * length;
        }
        // The trunk's highlight pass keeps the stump's fade.
        DrawTreeQuad(*this, picture, turned, 0, alpha, std::min((1.0f - FallProgress) / kTreeTrunkFade, 1.0f),
                     stumpFade, highlighted);
        return 1;
    }
    // Fully grown and standing: one picture at time 999, which is also where the last growth frame
    // ends, so the change of branch doesn't show.
    if (Age >= kTreeGrownAge) {
        DrawTreeQuad(*this, picture, corners, 999, alpha, 1.0f, 1.0f, highlighted);
        return 1;
    }
    const TreeGrowthFrames frames = ChooseTreeGrowthFrames(Age, static_cast<int32_t>(picture->frames.size()));
    DrawTreeQuad(*this, picture, corners, frames.firstTime, alpha, frames.firstFade, frames.firstFade, highlighted);
    // The older frame is drawn after the new one, on top of it, and fades away there. A time below
    // 0 means there is none.
    if (frames.secondTime >= 0)
        DrawTreeQuad(*this, picture, corners, frames.secondTime, alpha, frames.secondFade, frames.secondFade,
                     highlighted);
    return 1;
}
