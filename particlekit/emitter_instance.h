#pragma once
#include <memory>
#include <vector>

#include "particlekit/kit_context.h"

namespace pyrokit {

// One live emitter: births particles while told to emit, moves and ages them by the steps given,
// and draws them as squares through the device.
class EmitterInstance final : public PyroParticles::IPyroEmitter {
public:
    EmitterInstance(std::shared_ptr<const EmitterData> data, std::shared_ptr<KitContext> context, uint32_t seed);

    void GetTint(float& r, float& g, float& b, float& a) const override;
    void SetTint(float r, float g, float b, float a) override;
    void SetScale(float scale) override { scale_ = scale; }
    void Move(float x, float y, float z) override;
    void Prepare(float time, float dt) override;
    void Update(float time, float dt, float extra1, float extra2, float z, int32_t emit) override;
    bool HasParticles() const override { return !particles_.empty(); }
    void Render() override;
    void SetSeed(uint32_t seed) override { seed_ = seed; }
    int32_t ParticleCount() const override { return static_cast<int32_t>(particles_.size()); }

private:
    struct Particle {
        float x, y;    // from the emitter, or on the screen for trails
        float vx, vy;  // pixels per second
        float age, life;
    };

    float Unit();
    void Birth(float fraction);
    void Advance(float dt);
    void WriteQuad(const Particle& p, PyroParticles::PyroGraphics::Vertex* out) const;

    std::shared_ptr<const EmitterData> data_;
    std::shared_ptr<KitContext> context_;
    std::vector<Particle> particles_;
    std::vector<PyroParticles::PyroGraphics::Vertex> scratch_;
    uint32_t seed_;
    float x_ = 0.0f, y_ = 0.0f;
    float previousX_ = 0.0f, previousY_ = 0.0f;
    bool placed_ = false;
    float scale_ = 1.0f;
    float tint_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float carry_ = 0.0f;  // fraction of a particle owed to the next step
    bool emitting_ = false;
};

}  // namespace pyrokit
