#include "world/records/quest_dialog_desc.h"

#include <algorithm>
#include <cmath>

#include "engine/files/file_object.h"
#include "game/animation/animation.h"
#include "game/scene/scene.h"
#include "world/records/record_io.h"

namespace {
// How fast a page's opacity changes, per second.
constexpr float kQuestPageAlphaSpeed = 2.5f;
}  // namespace

float SnapQuestPageDuration(float duration, float length) {
    if (!(duration > 0.0f) || !(length > 0.00001f)) return duration;
    const double quotient = static_cast<double>(duration) / static_cast<double>(length);
    double loops = std::round(quotient);
    if (std::fabs(quotient - loops) > 1e-4) loops = std::ceil(quotient);
    return static_cast<float>(static_cast<double>(length) * loops);
}

float CQuestDialogDesc::AnimationLength() const {
    if (AnimationId < 0 || !g_pScene) return 0.0f;
    const C_Animation* animation = g_pScene->GetAnimation(AnimationId);
    return animation ? animation->GetLength() : 0.0f;
}

float CQuestDialogDesc::GetDuration() {
    if (Duration > 0.0f && SnapToAnimation) Duration = SnapQuestPageDuration(Duration, AnimationLength());
    float total = Duration;
    if (FadeIn) total += kQuestPageFade;
    if (FadeOut) total += kQuestPageFade;
    return total;
}

int32_t CQuestDialogDesc::Update(float dt, float time) {
    const float total = GetDuration();
    if (Time >= total - (FadeOut ? kQuestPageFade : 0.0f) - 1.0f / kQuestPageAlphaSpeed)
        Alpha = std::max(0.0f, Alpha - kQuestPageAlphaSpeed * dt);
    else if (!FadeIn || Time >= kQuestPageFade)
        Alpha = std::min(1.0f, Alpha + kQuestPageAlphaSpeed * dt);
    if (TextId < 0) Alpha = 0.0f;
    Time = time >= 0.0f ? time : Time + dt;
    Time = std::min(Time, total);
    return 1;
}

void CQuestDialogDesc::Rewind() {
    Time = 0.0f;
    Alpha = 0.0f;
}

void CQuestDialogDesc::Load(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    Layout = file->ReadI8();
    FadeIn = file->ReadI8();
    FadeOut = file->ReadI8();
    SnapToAnimation = file->ReadI8();
    Option2 = file->ReadI8();
    Option3 = file->ReadI8();
    Duration = ReadRecordFloat(file);
    TextKey = ReadCountedString(file);
    AnimationName = ReadCountedString(file);
}

void CQuestDialogDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    file->WriteI8(static_cast<int8_t>(Layout));
    file->WriteI8(static_cast<int8_t>(FadeIn));
    file->WriteI8(static_cast<int8_t>(FadeOut));
    file->WriteI8(static_cast<int8_t>(SnapToAnimation));
    file->WriteI8(static_cast<int8_t>(Option2));
    file->WriteI8(static_cast<int8_t>(Option3));
    WriteRecordFloat(file, Duration);
    WriteCountedString(file, TextKey);
    WriteCountedString(file, AnimationName);
}
