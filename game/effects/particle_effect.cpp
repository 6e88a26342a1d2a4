/*
 * Runs the emitters of one particle file at a point and owns them. Init creates the instances,
 * Update moves and advances them and deletes those that are spent, and Draw renders the rest. An
 * empty list marks the effect finished: at once in Init, otherwise on the next Update or Draw
 * after the last instance went. Draw also stores the alpha that the following Update takes as
 * opacity.
 */
#include "game/effects/particle_effect.h"

#include "engine/core/screen_scale.h"
#include "game/effects/floating_effect.h"
#include "game/scene/scene.h"
#include "particlekit/pyro_interfaces.h"

CParticleEffect::CParticleEffect(int32_t mapRelativeFlag, float px, float py, float duration, const char* file)
    : CEffect(mapRelativeFlag, "PARTICLE_EFFECT") {
    instances.Reserve(3);
    Init(px, py, duration, g_pScene && file ? g_pScene->FindParticleDesc(file) : -1);
}

CParticleEffect::CParticleEffect(int32_t mapRelativeFlag, float px, float py, float duration, int32_t desc)
    : CEffect(mapRelativeFlag, "PARTICLE_EFFECT") {
    instances.Reserve(3);
    Init(px, py, duration, desc);
}

// Init is not run, so the list stays empty and the finished flag clear. A derived effect needs its
// own Update and Draw, because the ones here finish on an empty list.
CParticleEffect::CParticleEffect(int32_t mapRelativeFlag, float px, float py)
    : CEffect(mapRelativeFlag, "PARTICLE_EFFECT"), x(px), y(py) {
    instances.Reserve(3);
}

CParticleEffect::~CParticleEffect() { DeleteInstances(); }

void CParticleEffect::Init(float px, float py, float duration, int32_t desc) {
    // A repeated Init must not leak the instances of the one before.
    DeleteInstances();
    scale = 1.0f;
    opacity = 1.0f;
    constantColour = 1;
    extra1 = extra2 = 0.0f;
    offsetX = offsetY = 0.0f;
    x = px;
    y = py;
    descIndex = desc;
    elapsed = 0.0f;
    emitDuration = duration;
    PyroParticles::IPyroFile* file = g_pScene ? g_pScene->GetParticle(descIndex) : nullptr;
    if (file) {
        for (int32_t i = 0; i < file->GetNumEmitters(); ++i) {
            PyroParticles::IPyroFileEmitter* emitter = file->GetFileEmitter(i);
            PyroParticles::IPyroEmitter* instance = emitter ? file->CreateEmitter(emitter->GetName()) : nullptr;
            // Null results are left out, so Update and Draw can use every entry unchecked.
            if (instance) instances.Add(instance);
        }
    }
    if (instances.count == 0) finished = 1;
}

void CParticleEffect::DeleteInstances() {
    for (int32_t i = 0; i < instances.count; ++i) delete instances[i];
    // With the count cleared, the destructor can follow Release without deleting anything twice.
    instances.count = 0;
}

// No elapsed time is below 0, so emission ends while the living particles play out.
void CParticleEffect::Stop() { emitDuration = 0.0f; }

int32_t CParticleEffect::Update(float dt) {
    if (instances.count == 0) {
        finished = 1;
        return 1;
    }
    // The new time is stored only after the loop, so that every emitter works from the same start
    // time.
    const float t1 = elapsed + dt;
    const float px = x + offsetX + EffectScrollX(mapRelative), py = y + offsetY + EffectScrollY(mapRelative);
    for (int32_t i = 0; i < instances.count;) {
        PyroParticles::IPyroEmitter* instance = instances[i];
        int32_t emit = elapsed < emitDuration ? 1 : 0;
        // The tint is not touched here, so a fading effect can only stop making particles.
        if (constantColour) {
            if (opacity < 1.0f) emit = 0;
        } else {
            float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
            instance->GetTint(r, g, b, a);
            instance->SetTint(r, g, b, a * opacity);
        }
        instance->SetScale(ScaleX(1.0f) * scale);
        // Set on each update, since the camera scroll may have changed.
        instance->Move(px, py, 0.0f);
        instance->Prepare(elapsed, dt);
        instance->Update(elapsed, dt, extra1, extra2, 0.0f, emit);
        // Both conditions are needed: an emitter may be without particles while it is still due to
        // emit. After the removal the index stays, as another instance may now stand in that slot.
        if (t1 >= emitDuration && !instance->HasParticles()) {
            delete instance;
            instances.RemoveAt(i);
            continue;
        }
        ++i;
    }
    elapsed = t1;
    return 1;
}

int32_t CParticleEffect::Draw(float alpha) {
    opacity = alpha;
    if (instances.count == 0) {
        finished = 1;
        return 1;
    }
    for (int32_t i = 0; i < instances.count; ++i) instances[i]->Render();
    return 1;
}

void CParticleEffect::Release() {
    CEffect::OnRelease();
    DeleteInstances();
}

CEffect* CParticleEffect::Clone() {
    // The copy gets fresh emitters and starts at elapsed 0; living particles are not carried over.
    // The state is copied afterwards because Init resets scale, opacity and offsets.
    auto* copy = new CParticleEffect(mapRelative, x, y, emitDuration, descIndex);
    copy->CopyParticleState(*this);
    return copy;
}

void CParticleEffect::CopyParticleState(const CParticleEffect& other) {
    extra1 = other.extra1;
    extra2 = other.extra2;
    offsetX = other.offsetX;
    offsetY = other.offsetY;
    finished = other.finished;
    opacity = other.opacity;
    scale = other.scale;
}
