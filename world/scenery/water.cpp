/*
 * Runs two water effects: waves that play an animation at a map point with random pauses between,
 * and a caustic picture that loops without end over a list of positions. A wave is loaded from a
 * record, then ResolveAnimation turns its name into the id that PrepareAnimation, Update and Draw
 * use. The sign of pause is the wave's state: waiting from 0 up, playing below 0. The caustic
 * needs ResolvePicture before it can draw.
 */
#include "world/scenery/water.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/files/file_object.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_records.h"
#include "world/records/record_io.h"

namespace {
constexpr float kCausticSpeed = 0.7f;
constexpr uint32_t kCausticWord = 0x25010402;  // added to the water
}  // namespace

CWaterWave::CWaterWave() { DrawPause(); }

// With minPause 2 and maxPause 5, the pause is 2 plus a random draw over 3.
void CWaterWave::DrawPause() { pause = minPause + RandomFloat(maxPause - minPause); }

// The copy is made with new, and the caller has to delete it.
CWaterWave* CWaterWave::Clone() const { return new CWaterWave(*this); }

// One field list serves both reading and writing, so Load and Save can't drift apart. Its order is
// the record's layout: changing it makes records already saved read wrongly.
template <typename Self, typename Io>
void CWaterWave::VisitFields(Self& wave, Io& io) {
    for (auto* value : {&wave.x, &wave.y, &wave.minPause, &wave.maxPause}) io.Float(*value);
    io.String(wave.animationName);
}

void CWaterWave::Load(int32_t handle) {
    // Cleared before the file is looked up, so a failed load leaves no name and ResolveAnimation
    // then gives -1.
    animationName.clear();
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldReader reader(file);
    VisitFields(*this, reader);
    time = 0.0f;
    // Drawn again because the pause from the constructor came from the limits held before the
    // record was read.
    DrawPause();
}

void CWaterWave::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldWriter writer(file);
    VisitFields(*this, writer);
}

void CWaterWave::ResolveAnimation() {
    animation = animationName.empty() || !g_pScene ? -1 : g_pScene->FindOrLoadAnimation(animationName.c_str());
}

void CWaterWave::PrepareAnimation() {
    C_Animation* a = g_pScene ? g_pScene->GetAnimation(animation) : nullptr;
    if (!a) return;
    a->LoadResources();
    a->CollectSoundKeys();
    a->CollectStopKeys();
}

int32_t CWaterWave::Update(float dt) {
    if (pause >= 0.0f) {
        time = 0.0f;
        // The update that takes pause below 0 doesn't move time, so the animation is first drawn
        // from its start.
        pause -= dt;
        return 1;
    }
    C_Animation* a = g_pScene ? g_pScene->GetAnimation(animation) : nullptr;
    if (!a) {
        // Without an animation the wave goes back to waiting and looks again after the new pause.
        DrawPause();
        return 1;
    }
    time += dt;
    if (a->GetLength() <= time) {
        time = 0.0f;
        DrawPause();
    }
    return 1;
}

int32_t CWaterWave::Draw(float alpha) {
    if (pause >= 0.0f || !g_pScene) return 1;
    C_Animation* a = g_pScene->GetAnimation(animation);
    if (!a) return 1;
    const float scrollX = g_pMap ? WorldCamera().CameraX : 0.0f, scrollY = g_pMap ? WorldCamera().CameraY : 0.0f;
    a->Play(time, alpha, scrollX + x, scrollY + y, 1);
    return 1;
}

void CWaterCaustic::ResolvePicture() {
    PictureId = g_pMap ? WorldRecords().GetInterfaceSprite(InterfaceEntry::Caustics) : -1;
}

int32_t CWaterCaustic::Update(float dt) {
    phase += kCausticSpeed * dt;
    // A full loop takes about 1.43 s, and the remainder carries over so the loop keeps its pace.
    if (phase >= 1.0f) phase -= 1.0f;
    return 1;
}

int32_t CWaterCaustic::FrameTime(float phase) {
    // A phase of 0.5 gives 500; the cap keeps phases close to 1, such as 0.9995, at 999.
    return phase > 0.0f ? static_cast<int32_t>(std::min(phase * 1000.0f, 999.0f)) : 0;
}

int32_t CWaterCaustic::Draw(float alpha) {
    TextureRecord* picture = g_pScene ? g_pScene->GetTextureImage(PictureId) : nullptr;
    if (!picture || !g_pMap) return 1;
    const int32_t frame = FrameTime(phase);
    // The picture is added to the water, so alpha dims its grey level, up to 215, while the alpha
    // byte stays full.
    const uint32_t level = static_cast<uint32_t>(std::clamp(alpha * 215.0f, 0.0f, 255.0f));
    const uint32_t grey = 0xFF000000u | level << 16 | level << 8 | level;
    const float w = picture->width, h = picture->height;
    const float width = static_cast<float>(ScreenScaleWidth()), height = static_cast<float>(ScreenScaleHeight());
    for (int32_t k = 0; k < Positions.count; ++k) {
        const float sx = WorldCamera().CameraX + Positions[k].x, sy = WorldCamera().CameraY + Positions[k].y;
        // Each position covers 2w x 2h, so it is skipped only when that whole area is off the
        // screen.
        if (sx >= width || sy >= height || sx + 2.0f * w < 0.0f || sy + 2.0f * h < 0.0f) continue;
        // Two copies, each stretched to double width, are stacked to fill the area: a 100 x 50
        // picture covers 200 x 100.
        for (int32_t half = 0; half < 2; ++half)
            grDrawSprite(kCausticWord, static_cast<int32_t>(sx), static_cast<int32_t>(sy + half * h),
                         static_cast<int32_t>(2.0f * w), static_cast<int32_t>(h), picture, 0, 0, picture->width,
                         picture->height, grey, frame);
    }
    return 1;
}
