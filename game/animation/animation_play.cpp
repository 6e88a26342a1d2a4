/*
 * Plays a set of animation objects at a given time and holds it at stop keys until they are
 * released. CollectStopKeys gathers the stops of whole object trees into one list, from which Play
 * and ReleaseStop pick the earliest one still waiting. In timed use Advance moves currentTime,
 * PlayCurrent draws and writes the time really reached into currentTime and playedTime, and
 * IsFinished judges by playedTime. Restart rewinds both times and rebuilds the stops, so that
 * released ones wait again.
 */
#include <algorithm>
#include <cmath>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"

namespace {

void CollectObjectStops(const C_AnimationObject& object, TArray<C_StopKey>& stops) {
    object.ForEachKeyInFileOrder([&stops](const C_AnimationKey& key) {
        if (key.stopKind > 0) {
            C_StopKey stop;
            stop.released = 0;
            stop.kind = key.stopKind;
            stop.time = key.time;
            stops.Add(stop);
        }
    });
    // An object's own stops go in before its children's, so the list is not sorted by time and
    // every lookup has to scan all of it.
    for (int32_t i = 0; i < object.children.count; ++i) CollectObjectStops(*object.children[i], stops);
}

// The first unreleased stop with the smallest time, or -1.
int32_t FirstWaitingStop(const TArray<C_StopKey>& stops) {
    int32_t found = -1;
    for (int32_t i = 0; i < stops.count; ++i) {
        if (stops[i].kind != kAnimStopWait || stops[i].released) continue;
        if (found < 0 || stops[i].time < stops[found].time) found = i;
    }
    return found;
}

}  // namespace

void C_Animation::LoadResources() {
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->LoadResources();
}

void C_Animation::CollectSoundKeys() {
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->CollectSoundKeys();
}

void C_Animation::CollectStopKeys() {
    // A negative time tells the next Play that nothing was drawn yet, so it measures from its own
    // t.
    lastPlayedTime = -1.0f;
    stops.Clear();
    for (int32_t i = 0; i < objects.count; ++i) CollectObjectStops(*objects[i], stops);
}

float C_Animation::Play(float t, float alpha, float x, float y, int32_t honourStops) {
    const float asked = t;
    bool held = false;
    if (honourStops && stops.count > 0) {
        const int32_t stop = FirstWaitingStop(stops);
        if (stop >= 0 && t >= stops[stop].time) {
            t = stops[stop].time;
            held = true;
        }
    }
    // On a first draw or after a step back the interval starts empty, so no cue between the old
    // and new time is counted.
    if (lastPlayedTime < 0.0f || lastPlayedTime > t) lastPlayedTime = t;

    const bool fades = waitingFadeTime > 0.00001f;
    // The time asked for beyond the last drawn time drives the fade. With waitingFadeTime 0.5, a
    // last time of 3.0 and 3.1 asked, a held frame adds 0.1 / 0.5 = 0.2 to the level, and a free
    // one takes off twice that, 0.4.
    if (held)
        waitingLevel = fades ? std::min(1.0f, waitingLevel + (asked - lastPlayedTime) / waitingFadeTime) : 1.0f;
    else
        waitingLevel = fades ? std::max(0.0f, waitingLevel - 2.0f * (asked - lastPlayedTime) / waitingFadeTime) : 0.0f;

    // A long cue about to start silences the long cues started before it.
    for (int32_t i = 0; i < objects.count; ++i) {
        if (!objects[i]->HasLongCueBetween(lastPlayedTime, t)) continue;
        for (int32_t j = 0; j < objects.count; ++j) objects[j]->StopSoundsBefore(t);
        break;
    }
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->Draw(t, alpha, x, y);
    if (waitingLevel * alpha > 0.0f && waitingIndicator) {
        const float position[2] = {x, y};
        waitingIndicator(t, waitingLevel * alpha, position);
    }
    lastPlayedTime = t;
    return t;
}

// Gives the time to go on from and releases a waiting stop only when t already stands on it. With
// a jump at 2 and a wait at 5, a call at 1 gives 2, a call at 2 gives 5 with the stop still
// closed, and a call at 5 releases it.
float C_Animation::ReleaseStop(float t) {
    int32_t jump = -1;
    for (int32_t i = 0; i < stops.count; ++i)
        if (stops[i].kind == kAnimStopJump && stops[i].time > t && (jump < 0 || stops[i].time < stops[jump].time))
            jump = i;
    const int32_t stop = FirstWaitingStop(stops);
    if (stop < 0) return jump >= 0 ? stops[jump].time : t;
    const float at = stops[stop].time;
    if (jump >= 0 && stops[jump].time <= at) return stops[jump].time;
    if (std::fabs(t - at) < 0.00001f) {
        stops[stop].released = 1;
        for (int32_t i = 0; i < objects.count; ++i) objects[i]->StopSoundsBefore(at);
    }
    return at;
}

float C_Animation::GetLength() const {
    float length = 0.0f;
    for (int32_t i = 0; i < objects.count; ++i) length = std::max(length, objects[i]->GetEndTime());
    return length;
}

int32_t C_Animation::Advance(float dt) {
    currentTime = std::min(currentTime + dt, GetLength());
    return 1;
}

int32_t C_Animation::AdvanceMs(int32_t ms) { return Advance(static_cast<float>(ms) / 1000.0f); }

// Since playedTime changes only when a frame is played, reaching the end in Advance is not enough:
// the last frame has to be drawn first.
int32_t C_Animation::IsFinished() const { return GetLength() <= playedTime ? 1 : 0; }

int32_t C_Animation::PlayCurrent(float alpha) {
    // Writing the held time back keeps currentTime from running on behind a stop, so play resumes
    // from the stop itself.
    currentTime = playedTime = Play(currentTime, alpha, 400.0f, 300.0f, 1);
    return 1;
}

int32_t C_Animation::ReleaseStopAtCurrent() {
    currentTime = playedTime = ReleaseStop(playedTime);
    return 1;
}

float C_Animation::PlayFraction(float fraction, float alpha, float x, float y, int32_t honourStops) {
    return Play(GetLength() * fraction, alpha, x, y, honourStops);
}

void C_Animation::Restart() {
    currentTime = playedTime = 0.0f;
    CollectStopKeys();
}

void C_Animation::Reset() {
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->ResetTime();
}

void C_Animation::StopSounds(float t) {
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->StopSoundsBefore(t);
}

int32_t C_Animation::HitTest(float px, float py, float t, float alpha, float x, float y) {
    for (int32_t i = 0; i < objects.count; ++i)
        if (objects[i]->HitTest(px, py, t, alpha, x, y)) return 1;
    return 0;
}
