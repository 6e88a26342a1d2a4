/*
 * Places, draws, sounds and hit-tests an animation object at a given time. UpdateTransform
 * evaluates the tracks once per time, combines them with the parent's results and caches matrix,
 * inverse, colour, opacity and size, which the drawing, the hit test and the Get...At methods then
 * read. Draw goes from parent to children and afterwards starts the sound cues passed since the
 * previous draw. Those cues come from CollectSoundKeys, which has to run after the keys are read
 * and before anything can sound. The transform cache and the cue time are separate states, so a
 * moved scene can be recomputed without repeating its sounds.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/vec_math.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation_object.h"
#include "game/music_manager.h"

namespace {

constexpr uint32_t kAnmStateBlended = 0x65010404;
constexpr uint32_t kAnmStateAdded = 0x22010402;

// A screen coordinate truncated toward zero; values no screen holds become 0.
int32_t AnmTrunc(float v) {
    // The negated test also sends NaN to 0. A cast of a float outside the int32_t range would be
    // undefined.
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return static_cast<int32_t>(v);
}

uint32_t AnmByte(float v) {
    // Written as a negated comparison so that NaN gives 0 as well as negative values. Fractions
    // are dropped: 127.5 becomes 127.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}

Vector2f AnmTransformed(const Matrix3f& m, float x, float y) {
    const Vector2f in(x, y);
    Vector2f out(x, y);
    Matrix3f::TransformPoint(&out, &in, &m);
    return out;
}

}  // namespace

void C_AnimationObject::UpdateTransform(float t) {
    // A cached time of -1 marks the results as stale; AddKeyAt refuses negative times, so -1 stays
    // free for this.
    if (t == cachedTime) return;
    const int32_t mirror = AnimationMirror();
    Vector2f position = EvalPosition(t);
    // Each level negates its own x offset and angle, which together mirror the whole tree about
    // its origin: x 30 and angle 0.5 become -30 and -0.5.
    position.x *= static_cast<float>(mirror);
    const float rotation = EvalRotation(t) * static_cast<float>(mirror);
    const float s = EvalScale(t);
    color = EvalColor(t);
    totalOpacity = EvalOpacity(t);
    totalScale = s;
    Matrix3f base;
    if (parent) {
        // The parent has to be current for the same t before its matrix, scale, opacity and colour
        // are read. The call climbs to the root, so a child can be asked on its own.
        parent->UpdateTransform(t);
        base = parent->transform;
        totalScale *= parent->totalScale;
        totalOpacity *= parent->totalOpacity;
        uint32_t mixed = 0;
        for (int32_t shift = 0; shift <= 16; shift += 8) {
            // Channels multiply as fractions, so white leaves the other colour unchanged and 128
            // over 128 gives 64.
            const float own = static_cast<float>((color >> shift) & 0xFFu) / 255.0f;
            const float above = static_cast<float>((parent->color >> shift) & 0xFFu) / 255.0f;
            mixed |= static_cast<uint32_t>(own * above * 255.0f) << shift;
        }
        color = mixed;
    } else {
        Matrix3f::SetIdentity(&base);
    }
    const Vector2f size = EvalSize(t);
    // The drawing calls take a size and not the matrix, so the scale of the whole parent chain is
    // applied to it here.
    drawnWidth = totalScale * size.x;
    drawnHeight = totalScale * size.y;

    Matrix3f m, step;
    // The factors go from the inside out: own rotation and scale, own offset, the parent's
    // transform, then the origin. Another order would, for example, let the object's own rotation
    // swing its offset around the parent.
    Matrix3f::SetRotation(&m, rotation);
    m.MultiplyInPlace(*Matrix3f::SetScale(&step, s, s));
    m.MultiplyInPlace(*Matrix3f::SetTranslation(&step, position.x, position.y));
    m.MultiplyInPlace(base);
    m.MultiplyInPlace(*Matrix3f::SetTranslation(&step, originX, originY));
    transform = m;
    Matrix3f::Inverse(&inverse, &transform);
    cachedTime = t;
}

void C_AnimationObject::InvalidateTransform() {
    cachedTime = -1.0f;
    // The descendants' matrices contain this one, so they are stale as soon as it is.
    for (int32_t i = 0; i < children.count; ++i) children[i]->InvalidateTransform();
}

void C_AnimationObject::ResetTime() {
    cachedTime = -1.0f;
    cueTime = -1.0f;
    for (int32_t i = 0; i < children.count; ++i) children[i]->ResetTime();
}

int32_t C_AnimationObject::FrameTimeAt(float t) const {
    if (frameCount < 2) return 0;
    const float phase = EvalFramePhase(t);
    // Only the fraction of the phase counts, so whole numbers are full cycles: 2.25 gives 250 and
    // -0.25 gives 750.
    float f = phase - std::floor(phase);
    if (f > 1.0f) f -= 1.0f;
    if (f < 0.0f) f += 1.0f;
    return AnmTrunc(f * 1000.0f);
}

void C_AnimationObject::Draw(float t, float alpha, float x, float y) {
    // A moved origin needs the transform again; the cues keep their own time, so a scene drawn
    // at a scrolling place does not sound its past cues again.
    if (VecLength(originX - x, originY - y) > 0.00001f) InvalidateTransform();
    // Each object remembers its own last cue time, which is handed to StartCues once the drawing
    // is done.
    const float previous = cueTime;
    originX = x;
    originY = y;
    Vector2f cueAt(x, y);

    UpdateTransform(t);
    const float a = totalOpacity * alpha;
    if (a > 0.00001f) {
        const Vector2f p = GetPositionAt(t);
        cueAt = p;
        const float angle = GetRotationAt(t);
        uint32_t alphaByte = AnmByte(a * 255.0f);
        uint32_t red = color & 0xFFu, green = (color >> 8) & 0xFFu, blue = (color >> 16) & 0xFFu;
        // With blend 0 the opacity is multiplied into the colour and the alpha byte stays 255. For
        // pure red at opacity 0.5 the word is 0xFF7F0000; with any other blend it is 0x7FFF0000.
        if (pictureBlend == 0) {
            red = AnmByte(static_cast<float>(red) * a);
            green = AnmByte(static_cast<float>(green) * a);
            blue = AnmByte(static_cast<float>(blue) * a);
            alphaByte = 255;
        }
        // The stored colour has red in its low byte while the drawing word has blue there, so the
        // two channels change places.
        const uint32_t word = alphaByte << 24 | red << 16 | green << 8 | blue;
        DrawPicture(word, p, angle, t);
        DrawText(word, p);
        // Children get the origin 0, 0 because the parent's transform already contains x and y;
        // passing them on would add the origin twice. They get the plain alpha because
        // totalOpacity already includes the parent's.
        for (int32_t i = 0; i < children.count; ++i) children[i]->Draw(t, alpha, 0.0f, 0.0f);
    }
    // Runs for an invisible object too, whose cues then sound at the x and y passed in instead of
    // at its position.
    StartCues(previous, t, cueAt);
}

void C_AnimationObject::DrawPicture(uint32_t word, Vector2f p, float angle, float t) {
    if (!picture) return;
    const uint32_t state = pictureBlend != 0 ? kAnmStateBlended : kAnmStateAdded;
    const int32_t frameTime = FrameTimeAt(t);
    const float mirror = static_cast<float>(AnimationMirror());
    if (std::fabs(angle) <= 0.00001f) {
        const uint32_t colours[4] = {word, word, word, word};
        const uint32_t noAdditive[4] = {0, 0, 0, 0};
        // This call takes a corner, so half the size is subtracted from p. The rotated call below
        // is given p itself.
        grDrawSpriteEx(state, p.x - drawnWidth / 2.0f, p.y - drawnHeight / 2.0f, mirror * drawnWidth, drawnHeight,
                       picture, 0, 0, picture->width, picture->height, colours, noAdditive, frameTime);
    } else {
        grDrawSpriteRotated(state, AnmTrunc(p.x), AnmTrunc(p.y), AnmTrunc(mirror * drawnWidth), AnmTrunc(drawnHeight),
                            picture, 0, 0, picture->width, picture->height, word, frameTime, angle);
    }
}

void C_AnimationObject::DrawText(uint32_t word, Vector2f p) {
    if (textKey.empty() || !font) return;
    const uint32_t state = textBlend != 0 ? kAnmStateBlended : kAnmStateAdded;
    const float g = totalScale * fitScale;
    const float bw = totalScale * boxWidth, bh = totalScale * boxHeight;
    // The line height combines the animated scale with the fitted one, while the box is scaled by
    // the animation only.
    const float lh = static_cast<float>(fontHeight(font)) * g;
    const float block = static_cast<float>(textLines.size()) * lh;
    // Alignments other than -1 and 1 centre the text. With p.y 100, a box 100 high and two lines
    // of 20, the top is 80 centred, 50 for -1 and 110 for 1.
    float top = p.y - block / 2.0f;
    if (alignY == -1) top = p.y - bh / 2.0f;
    if (alignY == 1) top = p.y + bh / 2.0f - block;
    for (size_t i = 0; i < textLines.size(); ++i) {
        const float y = top + static_cast<float>(i) * lh;
        const float lw = static_cast<float>(fontTextWidth(font, textLines[i].c_str(), -1)) * g;
        float x = p.x - lw / 2.0f;
        if (alignX == -1) x = p.x - bw / 2.0f;
        if (alignX == 1) x = p.x + bw / 2.0f - lw;
        fontDrawTextW(state, font, AnmTrunc(x), AnmTrunc(y), g, g, textLines[i].c_str(), word, 0, -1, -1);
    }
}

void C_AnimationObject::StartCues(float from, float t, Vector2f at) {
    cueTime = t;
    // The time is stored before this exit, so a jump backwards sounds nothing but lets the later
    // cues start again when play passes them.
    if (!(from < t) || !g_pMusicManager) return;
    for (int32_t i = 0; i < soundKeys.count; ++i) {
        C_SoundKey* cue = soundKeys[i];
        // The interval excludes its start and includes its end, so consecutive draws start a cue
        // once. After a reset it begins at -1, which lets a cue at time 0 sound.
        if (!(from < cue->time && cue->time <= t) || cue->name.empty()) continue;
        SoundObject* sound = g_pMusicManager->PlaySoundAtX(cue->name.c_str(), AnmTrunc(at.x), AnmTrunc(at.y));
        // Only long cues keep their sound, so these are the ones StopSoundsBefore can stop.
        if (cue->isLong) cue->sound = sound;
    }
}

int32_t C_AnimationObject::HitTest(float px, float py, float t, float alpha, float ox, float oy) {
    if (!hitTestable || !mask) return 0;
    originX = ox;
    originY = oy;
    UpdateTransform(t);
    if (!(totalOpacity * alpha > 0.5f)) return 0;
    // The inverse takes the point into the object's own space, before scaling, which is why it is
    // compared with the size track's value and not with drawnWidth.
    const Vector2f local = AnmTransformed(inverse, px, py);
    const Vector2f size = EvalSize(t);
    const float hw = size.x / 2.0f, hh = size.y / 2.0f;
    if (!(hw > 0.00001f && hh > 0.00001f)) return 0;
    // The right and bottom edges are excluded, so a point exactly on them does not map to a column
    // or row past the mask. With a width of 40, local x -10 gives u 0.25, which is column 25 of a
    // picture 100 wide.
    if (!(local.x >= -hw && local.x < hw && local.y >= -hh && local.y < hh)) return 0;
    const float u = (local.x + hw) / (2.0f * hw), v = (local.y + hh) / (2.0f * hh);
    const int32_t w = picture ? picture->width : 0, h = picture ? picture->height : 0;
    return mask->HitTest(AnmTrunc(u * static_cast<float>(w)), AnmTrunc(v * static_cast<float>(h)), FrameTimeAt(t));
}

Vector2f C_AnimationObject::GetPositionAt(float t) {
    UpdateTransform(t);
    return AnmTransformed(transform, 0.0f, 0.0f);
}

Vector2f C_AnimationObject::GetAxisXAt(float t) {
    const Vector2f o = GetPositionAt(t);
    // Subtracting the transformed origin removes the translation, and normalizing removes the
    // scale, leaving the direction with the parents' rotation included.
    const Vector2f e = AnmTransformed(transform, 1.0f, 0.0f);
    Vector2f out;
    return VecNormalize(out, e.x - o.x, e.y - o.y);
}

Vector2f C_AnimationObject::GetAxisYAt(float t) {
    const Vector2f o = GetPositionAt(t);
    const Vector2f e = AnmTransformed(transform, 0.0f, -1.0f);
    Vector2f out;
    return VecNormalize(out, e.x - o.x, e.y - o.y);
}

float C_AnimationObject::GetRotationAt(float t) {
    const Vector2f axis = GetAxisXAt(t);
    return VecAngle(axis.x, axis.y);
}

float C_AnimationObject::GetScaleAt(float t) {
    UpdateTransform(t);
    return totalScale;
}

float C_AnimationObject::GetAlphaAt(float t) {
    UpdateTransform(t);
    return totalOpacity;
}

uint32_t C_AnimationObject::GetColorAt(float t) {
    UpdateTransform(t);
    return color;
}

Vector2f C_AnimationObject::GetSizeAt(float t) {
    UpdateTransform(t);
    return Vector2f(drawnWidth, drawnHeight);
}

float C_AnimationObject::GetWidthAt(float t) { return GetSizeAt(t).x; }

float C_AnimationObject::GetHeightAt(float t) { return GetSizeAt(t).y; }

void C_AnimationObject::CollectSoundKeys() {
    for (int32_t i = 0; i < soundKeys.count; ++i) delete soundKeys[i];
    soundKeys.Clear();
    ForEachKeyInFileOrder([this](const C_AnimationKey& key) {
        // Each key with a sound gives its own cue, so the same sound on two tracks at one time is
        // started twice.
        if (!key.sound.empty()) soundKeys.Add(new C_SoundKey(key.sound.c_str(), key.time));
    });
    for (int32_t i = 0; i < children.count; ++i) children[i]->CollectSoundKeys();
}

void C_AnimationObject::StopSoundsBefore(float t) {
    for (int32_t i = 0; i < soundKeys.count; ++i)
        if (soundKeys[i]->time < t && soundKeys[i]->sound) soundKeys[i]->StopSound();
    for (int32_t i = 0; i < children.count; ++i) children[i]->StopSoundsBefore(t);
}

int32_t C_AnimationObject::HasLongCueBetween(float t0, float t1) const {
    if (!(t0 < t1)) return 0;
    for (int32_t i = 0; i < soundKeys.count; ++i) {
        const C_SoundKey* cue = soundKeys[i];
        // Uses the same interval as StartCues, so it reports the cues that playing from t0 to t1
        // would start.
        if (t0 < cue->time && cue->time <= t1 && !cue->name.empty() && cue->isLong) return 1;
    }
    for (int32_t i = 0; i < children.count; ++i)
        if (children[i]->HasLongCueBetween(t0, t1)) return 1;
    return 0;
}
