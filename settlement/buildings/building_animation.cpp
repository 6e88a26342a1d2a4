#include "settlement/buildings/building_animation.h"

#include "game/scene/scene.h"
#include "world/records/desc_io.h"

CBuildingAnimation::~CBuildingAnimation() { SpriteId = -1; }

CBuildingAnimation* CBuildingAnimation::Clone() const { return new CBuildingAnimation(*this); }

void CBuildingAnimation::Load(int32_t handle) {
    if (handle < 1) return;
    SoundName.clear();
    SpriteName.clear();
    SpriteId = -1;
    HasWindow = DescReadInt(handle, 1);
    WindowStart = DescReadFloat(handle);
    WindowEnd = DescReadFloat(handle);
    FadeIn = DescReadInt(handle, 1);
    FadeOut = DescReadInt(handle, 1);
    FrameCount = DescReadInt(handle, 1);
    UseAlpha = DescReadInt(handle, 1);
    OffsetX = DescReadFloat(handle);
    OffsetY = DescReadFloat(handle);
    RefWidth = DescReadFloat(handle);
    RefHeight = DescReadFloat(handle);
    Duration = DescReadFloat(handle);
    StartTime = DescReadFloat(handle);
    SpriteName = DescReadString(handle);
    SoundDelay = DescReadFloat(handle);
    SoundName = DescReadString(handle);
}

void CBuildingAnimation::Save(int32_t handle) {
    if (handle < 1) return;
    DescWriteInt(handle, HasWindow, 1);
    DescWriteFloat(handle, WindowStart);
    DescWriteFloat(handle, WindowEnd);
    DescWriteInt(handle, FadeIn, 1);
    DescWriteInt(handle, FadeOut, 1);
    DescWriteInt(handle, FrameCount, 1);
    DescWriteInt(handle, UseAlpha, 1);
    DescWriteFloat(handle, OffsetX);
    DescWriteFloat(handle, OffsetY);
    DescWriteFloat(handle, RefWidth);
    DescWriteFloat(handle, RefHeight);
    DescWriteFloat(handle, Duration);
    DescWriteFloat(handle, StartTime);
    DescWriteString(handle, SpriteName);
    DescWriteFloat(handle, SoundDelay);
    DescWriteString(handle, SoundName);
}

void CBuildingAnimation::ResolveTexture() {
    SpriteId = g_pScene && !SpriteName.empty() ? g_pScene->FindOrAddTexture(SpriteName.c_str(), FrameCount) : -1;
}

TextureRecord* CBuildingAnimation::GetImage() const { return g_pScene ? g_pScene->GetTextureImage(SpriteId) : nullptr; }
