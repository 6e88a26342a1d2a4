/*
 * Simulates and draws the particles of one emitter. Move sets the position; Update ages and moves
 * the living particles, adds the new ones and then keeps the position as the start of the next
 * step, so a trail follows the Move calls made between two updates. Births take their random
 * numbers from the seed in a fixed order, which makes an effect repeatable for the same seed and
 * steps. Render builds quads from the current state in batches, all through the one vertex buffer
 * of the shared context, and leaves the particles unchanged.
 */
#include "particlekit/emitter_instance.h"

#include <algorithm>
#include <cmath>

namespace pyrokit {

namespace {

namespace gfx = PyroParticles::PyroGraphics;

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Keys spaced evenly over life 0..1.
float EmitterKeyAt(const std::vector<float>& keys, float t) {
    // The list must not be empty, or the size - 2 below would wrap around. The settings start with
    // one key, and the parser replaces the list with at least one.
    if (keys.size() == 1) return keys[0];
    const float pos = t * static_cast<float>(keys.size() - 1);
    // Capped at the last but one key so that i + 1 exists at t = 1. With keys 4, 16, 0 and t =
    // 0.75, pos is 1.5, so i is 1, f is 0.5 and the size is 8.
    const size_t i = std::min(static_cast<size_t>(pos), keys.size() - 2);
    const float f = pos - static_cast<float>(i);
    return keys[i] + (keys[i + 1] - keys[i]) * f;
}

// Blends one byte of the packed colour, chosen by shift, as 0 to 1. Blending the packed numbers
// themselves would carry from one channel into the next.
float EmitterChannelAt(const std::vector<uint32_t>& keys, float t, int32_t shift) {
    auto channel = [shift](uint32_t c) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; };
    if (keys.size() == 1) return channel(keys[0]);
    const float pos = t * static_cast<float>(keys.size() - 1);
    const size_t i = std::min(static_cast<size_t>(pos), keys.size() - 2);
    const float f = pos - static_cast<float>(i);
    return channel(keys[i]) + (channel(keys[i + 1]) - channel(keys[i])) * f;
}

// The added 0.5 rounds to the nearest byte, so 0.5 gives 128. The clamp lets a tint above 1
// saturate instead of spilling into the neighbouring channel.
uint32_t EmitterByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

EmitterInstance::EmitterInstance(std::shared_ptr<const EmitterData> data, std::shared_ptr<KitContext> context,
                                 uint32_t seed)
    : data_(std::move(data)), context_(std::move(context)), seed_(seed) {}

// A linear congruential generator on wrapping 32-bit arithmetic; its result is at least 0 and
// below 1. Each call moves the seed on, so adding or reordering calls in Birth changes the look of
// effects with a given seed.
float EmitterInstance::Unit() {
    seed_ = seed_ * 214013u + 2531011u;
    return static_cast<float>((seed_ >> 16) & 0x7FFF) / 32768.0f;
}

void EmitterInstance::GetTint(float& r, float& g, float& b, float& a) const {
    r = tint_[0];
    g = tint_[1];
    b = tint_[2];
    a = tint_[3];
}

void EmitterInstance::SetTint(float r, float g, float b, float a) {
    tint_[0] = r;
    tint_[1] = g;
    tint_[2] = b;
    tint_[3] = a;
}

void EmitterInstance::Move(float x, float y, float) {
    x_ = x;
    y_ = y;
    // On the first placement the previous position is set too; otherwise the first trail would
    // stretch from (0, 0) to the emitter.
    if (!placed_) {
        previousX_ = x;
        previousY_ = y;
        placed_ = true;
    }
}

void EmitterInstance::Prepare(float, float) {}

void EmitterInstance::Birth(float fraction) {
    const EmitterSettings& s = data_->settings;
    Particle p{};
    p.life = s.lifeMin + (s.lifeMax - s.lifeMin) * Unit();
    const float speed = (s.speedMin + (s.speedMax - s.speedMin) * Unit()) * scale_;
    // The spread lies half to each side: direction -90 with spread 30 gives angles from -105 to
    // -75 degrees.
    const float angle = (s.direction + s.spread * (Unit() - 0.5f)) * kDegrees;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    switch (s.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            const float a = Unit() * 360.0f * kDegrees;
            // The square root spreads births evenly over the disc's area; a plain random radius
            // would crowd them at the centre.
            const float r = std::sqrt(Unit()) * s.shapeWidth * scale_;
            p.x = std::cos(a) * r;
            p.y = std::sin(a) * r;
            break;
        }
        case EmitterShape::Rect:
            p.x = (Unit() - 0.5f) * s.shapeWidth * scale_;
            p.y = (Unit() - 0.5f) * s.shapeHeight * scale_;
            break;
        case EmitterShape::Line:
            p.x = (Unit() - 0.5f) * s.shapeWidth * scale_;
            break;
    }
    if (s.trail) {
        // Born along the way the emitter went during the step.
        p.x += previousX_ + (x_ - previousX_) * fraction;
        p.y += previousY_ + (y_ - previousY_) * fraction;
    }
    particles_.push_back(p);
}

void EmitterInstance::Advance(float dt) {
    const EmitterSettings& s = data_->settings;
    // Ageing comes first, so particles whose life ends in this step are removed before the
    // movement below.
    for (Particle& p : particles_) p.age += dt;
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
    const float gx = s.gravityX * scale_ * dt, gy = s.gravityY * scale_ * dt;
    for (Particle& p : particles_) {
        p.vx += gx;
        p.vy += gy;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
}

void EmitterInstance::Update(float, float dt, float, float, float, int32_t emit) {
    // Written as a negated test so that NaN, like a negative step, becomes 0.
    if (!(dt > 0.0f)) dt = 0.0f;
    // Runs before the births, so new particles start this step at age 0 and don't move until the
    // next one.
    Advance(dt);
    const EmitterSettings& s = data_->settings;
    const size_t cap = static_cast<size_t>(s.maxParticles);
    if (emit) {
        int32_t born = 0;
        // The burst comes just when emission turns on, not at each emitting step; stopping and
        // starting again gives another.
        if (!emitting_) born = s.burst;
        // Keeps the rate independent of the step length. At 20 per second and steps of 0.03 s,
        // carry_ goes from 0.6 to 1.2: the second step births one particle and keeps 0.2.
        carry_ += s.rate * dt;
        const float whole = std::floor(carry_);
        carry_ -= whole;
        const int32_t steady = static_cast<int32_t>(std::min(whole, 1.0e6f));
        const int32_t total = born + steady;
        // Births beyond the cap are dropped, not owed to later steps, since carry_ has already
        // been reduced.
        for (int32_t i = 0; i < total && particles_.size() < cap; ++i) {
            // The burst starts where the step began; the steady births spread over the step.
            const float fraction = i < born ? 0.0f : static_cast<float>(i - born + 1) / static_cast<float>(steady);
            Birth(fraction);
        }
    } else {
        carry_ = 0.0f;
    }
    emitting_ = emit != 0;
    previousX_ = x_;
    previousY_ = y_;
}

void EmitterInstance::WriteQuad(const Particle& p, gfx::Vertex* out) const {
    const EmitterSettings& s = data_->settings;
    const float t = std::clamp(p.life > 0.0f ? p.age / p.life : 1.0f, 0.0f, 1.0f);
    const float half = EmitterKeyAt(s.sizes, t) * scale_ * 0.5f;
    const uint32_t colour = EmitterByte(EmitterChannelAt(s.colours, t, 24) * tint_[3]) << 24 |
                            EmitterByte(EmitterChannelAt(s.colours, t, 16) * tint_[0]) << 16 |
                            EmitterByte(EmitterChannelAt(s.colours, t, 8) * tint_[1]) << 8 |
                            EmitterByte(EmitterChannelAt(s.colours, t, 0) * tint_[2]);
    // A trail particle holds its own screen position; the others are offsets and move along with
    // the emitter.
    const float cx = s.trail ? p.x : x_ + p.x;
    const float cy = s.trail ? p.y : y_ + p.y;
    out[0] = {cx - half, cy - half, 0.0f, colour, 0.0f, 0.0f};
    out[1] = {cx + half, cy - half, 0.0f, colour, 1.0f, 0.0f};
    out[2] = {cx + half, cy + half, 0.0f, colour, 1.0f, 1.0f};
    out[3] = {cx - half, cy + half, 0.0f, colour, 0.0f, 1.0f};
}

void EmitterInstance::Render() {
    gfx::IDevice* device = context_->device;
    gfx::IVertexBuffer2* buffer = context_->vertices;
    if (!device || !buffer || particles_.empty()) return;
    const EmitterSettings& s = data_->settings;
    device->SetBlend(s.blendSource, s.blendDestination);
    device->SetTexture(0, data_->texture ? data_->texture->Get() : nullptr);
    const size_t perDraw = gfx::kParticlesPerDraw;
    // Sized for one full batch, four vertices per particle, and reused from frame to frame.
    scratch_.resize(perDraw * 4);
    for (size_t first = 0; first < particles_.size(); first += perDraw) {
        const size_t n = std::min(perDraw, particles_.size() - first);
        for (size_t i = 0; i < n; ++i) WriteQuad(particles_[first + i], &scratch_[i * 4]);
        // Each batch overwrites the buffer from its start, so it must be drawn before the next is
        // written. A failed write gives up the remaining batches of this call.
        if (buffer->Write(scratch_.data(), 0, static_cast<uint32_t>(n * 4 * sizeof(gfx::Vertex))) != 0) return;
        device->DrawVertexBuffer2(buffer, 0, static_cast<int32_t>(n), 0);
    }
}

}  // namespace pyrokit
