/*
 * Moves an animated part between its file record and memory and ties it to a scene texture. Load
 * and Save run the same field walk, so the order they use cannot drift apart. Load leaves SpriteId
 * at -1, so ResolveTexture has to follow before GetImage can ask for the part's own picture.
 */
#include "settlement/buildings/building_animation.h"

#include <cmath>

#include "game/scene/scene.h"
#include "world/records/desc_fields.h"

CBuildingAnimation::~CBuildingAnimation() { SpriteId = -1; }

CBuildingAnimation* CBuildingAnimation::Clone() const { return new CBuildingAnimation(*this); }

template <typename Self, typename Io>
void CBuildingAnimation::VisitFields(Self& a, Io& io) {
    // The fixed part comes to 1 + 2*4 + 4*1 + 6*4 = 37 bytes; reordering or widening a field
    // breaks existing records.
    io.Int(a.HasWindow, 1);
    io.Float(a.WindowStart);
    io.Float(a.WindowEnd);
    for (auto* flag : {&a.FadeIn, &a.FadeOut, &a.FrameCount, &a.UseAlpha}) io.Int(*flag, 1);
    for (auto* value : {&a.OffsetX, &a.OffsetY, &a.RefWidth, &a.RefHeight, &a.Duration, &a.StartTime}) io.Float(*value);
    io.String(a.SpriteName);
    io.Float(a.SoundDelay);
    io.String(a.SoundName);
}

void CBuildingAnimation::Load(int32_t handle) {
    if (handle < 1) return;
    SoundName.clear();
    SpriteName.clear();
    SpriteId = -1;
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CBuildingAnimation::Save(int32_t handle) {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

void CBuildingAnimation::ResolveTexture() {
    SpriteId = g_pScene && !SpriteName.empty() ? g_pScene->FindOrAddTexture(SpriteName.c_str(), FrameCount) : -1;
}

TextureRecord* CBuildingAnimation::GetImage() const { return g_pScene ? g_pScene->GetTextureImage(SpriteId) : nullptr; }

// Without a period, a part with StartTime 2, Duration 3, SoundDelay 4 and WindowEnd 6 gives 5.5,
// 6.5 and 6, so the reach is 6.5.
float BuildingAnimClockReach(const TArray<CBuildingAnimation*>& parts, float period) {
    if (period > 0.0f) return period;
    constexpr float kAfterEnd = 0.5f;  // a part's fade-out; a sound's margin
    float reach = 0.0f;
    for (int32_t k = 0; k < parts.count; ++k)
        if (const CBuildingAnimation* a = parts[k])
            for (float end :
                 {a->StartTime + a->Duration + kAfterEnd, a->StartTime + a->SoundDelay + kAfterEnd, a->WindowEnd})
                if (std::isfinite(end)) reach = std::fmax(reach, end);
    return reach;
}
