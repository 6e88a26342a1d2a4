/*
 * Composes sounds as buffers of doubles and turns them into 16-bit mono samples as the last step.
 * Each entry point builds a mix from plucked notes, filtered noise or a wave computed sample by
 * sample, then hands the sum to SynthToPcm, which clips it. Random choices come from a generator
 * local to the call, so equal arguments give equal draws, and adding or removing one draw changes
 * those after it.
 */
#include "tools/datagen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small generator of our own so the data is the same on every run.
struct SynthNoise {
    uint32_t state;
    double Next() {
        // The recurrence relies on unsigned wrap at 2^32. The low 8 bits, the least random of such
        // a generator, are dropped; the rest map to -1 up to but not including 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

void SynthAdd(std::vector<double>& mix, size_t at, const std::vector<double>& part) {
    // The mix only grows, with silence filling any gap, so an empty mix is a valid start and parts
    // may overlap.
    if (mix.size() < at + part.size()) mix.resize(at + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i];
}

// A plucked note: a sine with its octave, a quick attack and an exponential decay.
std::vector<double> SynthPluck(double hz, double seconds, uint32_t rate, double amplitude, double decay) {
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<double> out(n);
    // Five milliseconds, 220 samples at 44100 Hz; the floor of 1 avoids dividing by zero at rates
    // under 200.
    const size_t attack = std::max<size_t>(1, rate / 200);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = std::exp(-decay * t) * std::min(1.0, static_cast<double>(i) / attack);
        // A slow decay is still audible at its end: a 1.8 s bass note at decay 1.2 stands at
        // exp(-2.16), about 0.12. This ramp prevents a click there.
        if (n - i < attack) env *= static_cast<double>(n - i) / attack;
        out[i] = amplitude * env * (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t));
    }
    return out;
}

std::vector<double> SynthNoiseBurst(double seconds, uint32_t rate, double amplitude, double decay, double smooth,
                                    uint32_t seed) {
    SynthNoise noise{seed};
    const size_t n = static_cast<size_t>(seconds * rate);
    std::vector<double> out(n);
    // The filter also weakens the noise, so a small smooth goes with a larger amplitude: Rumble
    // pairs 0.02 with 1.6.
    double low = 0.0;
    for (size_t i = 0; i < n; ++i) {
        low += (noise.Next() - low) * smooth;  // one-pole low-pass: smaller is darker
        const double t = static_cast<double>(i) / rate;
        out[i] = amplitude * low * std::exp(-decay * t) * std::min(1.0, (n - i) / (rate * 0.005));
    }
    return out;
}

std::vector<int16_t> SynthToPcm(const std::vector<double>& mix) {
    std::vector<int16_t> out(mix.size());
    // Sums of parts can pass full scale; clipping first keeps the 16-bit conversion in range, from
    // -32767 to 32767.
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(mix[i], -1.0, 1.0) * 32767.0));
    return out;
}

}  // namespace

// pitch multiplies the frequencies of the tonal kinds; Click, Rumble, Crack and Whoosh are pure
// noise and ignore it.
std::vector<int16_t> SynthEffect(EffectKind kind, double pitch, uint32_t rate) {
    std::vector<double> mix;
    switch (kind) {
        case EffectKind::BlipHigh:
            mix = SynthPluck(1320.0 * pitch, 0.06, rate, 0.35, 40.0);
            break;
        case EffectKind::BlipLow:
            mix = SynthPluck(660.0 * pitch, 0.08, rate, 0.4, 30.0);
            break;
        case EffectKind::Click:
            mix = SynthNoiseBurst(0.03, rate, 0.6, 120.0, 0.6, 7);
            break;
        case EffectKind::Chime:
            for (int i = 0; i < 3; ++i)
                SynthAdd(mix, static_cast<size_t>(i * 0.07 * rate),
                         SynthPluck(523.25 * pitch * std::pow(1.26, i), 0.4, rate, 0.25, 8.0));
            break;
        case EffectKind::Good:
            for (int i = 0; i < 4; ++i)
                SynthAdd(mix, static_cast<size_t>(i * 0.06 * rate),
                         SynthPluck(440.0 * pitch * std::pow(1.19, i), 0.2, rate, 0.25, 12.0));
            break;
        case EffectKind::Bad: {
            const size_t n = static_cast<size_t>(0.3 * rate);
            mix.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / rate;
                // The phase is hz * t, so the tone heard falls faster than hz does: at pitch 1 it
                // follows 220 * (1 - t), from 220 to 154 Hz over the 0.3 s.
                const double hz = 220.0 * pitch * (1.0 - 0.5 * t);
                mix[i] = 0.25 * (std::fmod(hz * t, 1.0) < 0.5 ? 1.0 : -1.0) * std::exp(-4.0 * t);
            }
            break;
        }
        case EffectKind::Rumble:
            mix = SynthNoiseBurst(0.9, rate, 1.6, 3.0, 0.02, 11);
            break;
        case EffectKind::Crack:
            mix = SynthNoiseBurst(0.5, rate, 0.9, 9.0, 0.5, 13);
            break;
        case EffectKind::Whoosh: {
            SynthNoise noise{17};
            const size_t n = static_cast<size_t>(0.5 * rate);
            mix.resize(n);
            double low = 0.0;
            for (size_t i = 0; i < n; ++i) {
                const double x = static_cast<double>(i) / n;
                low += (noise.Next() - low) * (0.02 + 0.2 * x);
                mix[i] = 1.2 * low * std::sin(std::numbers::pi * x);
            }
            break;
        }
        case EffectKind::Thud: {
            const size_t n = static_cast<size_t>(0.25 * rate);
            mix.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / rate;
                // The t * (1 - t) phase makes the tone sink as 90 * (1 - 2t): at pitch 1, from 90
                // to 45 Hz over the quarter second.
                mix[i] = 0.6 * std::sin(kTwoPi * 90.0 * pitch * t * (1.0 - t)) * std::exp(-14.0 * t);
            }
            break;
        }
        case EffectKind::Sparkle: {
            SynthNoise noise{19};
            for (int i = 0; i < 6; ++i) {
                const double hz = 1500.0 * pitch * (1.0 + 0.5 * (noise.Next() + 1.0));
                SynthAdd(mix, static_cast<size_t>(i * 0.05 * rate), SynthPluck(hz, 0.15, rate, 0.12, 20.0));
            }
            break;
        }
        case EffectKind::Coin:
            SynthAdd(mix, 0, SynthPluck(988.0 * pitch, 0.08, rate, 0.25, 20.0));
            SynthAdd(mix, static_cast<size_t>(0.06 * rate), SynthPluck(1318.5 * pitch, 0.18, rate, 0.25, 14.0));
            break;
    }
    return SynthToPcm(mix);
}

std::vector<int16_t> SynthAmbient(bool chirps, double seconds, uint32_t rate, uint32_t seed) {
    const size_t n = static_cast<size_t>(seconds * rate);
    SynthNoise noise{seed};
    std::vector<double> mix(n);
    double low = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        low += (noise.Next() - low) * 0.01;
        // The swell comes back to where it began, so the bed loops without a seam.
        mix[i] = low * (1.5 + 0.8 * std::sin(kTwoPi * t / seconds));
    }
    if (chirps) {
        // Chirps start 0.45 to 1.25 s apart, and the last starts more than 0.5 s before the end,
        // so its 0.12 s never crosses the loop point. They draw from the generator after the wind
        // has, so a new length also changes the chirps.
        for (double at = 0.3; at < seconds - 0.5; at += 0.45 + 0.4 * (noise.Next() + 1.0)) {
            const double hz = 2200.0 + 600.0 * noise.Next();
            SynthAdd(mix, static_cast<size_t>(at * rate), SynthPluck(hz, 0.12, rate, 0.08, 25.0));
        }
        mix.resize(n);
    }
    // Fade the first and last few milliseconds toward the same value.
    const size_t edge = rate / 50;
    // The first and last samples become exactly 0, so the loop joins at silence. The test against
    // n guards buffers shorter than the 20 ms edge.
    for (size_t i = 0; i < edge && i < n; ++i) {
        const double k = static_cast<double>(i) / edge;
        mix[i] *= k;
        mix[n - 1 - i] *= k;
    }
    return SynthToPcm(mix);
}

std::vector<int16_t> SynthTune(uint32_t seed, int bars, double beatSeconds, double rootHz, uint32_t rate) {
    static const double kSteps[] = {0.0, 2.0, 4.0, 7.0, 9.0, 12.0, 14.0};
    SynthNoise noise{seed};
    std::vector<double> mix;
    int degree = 2;
    for (int bar = 0; bar < bars; ++bar) {
        // The index runs 0, 3, 2, 1 and repeats, an octave below the root: for a root of 392 Hz
        // the bars get about 196, 294, 247 and 220 Hz.
        const double bass = rootHz / 2.0 * std::pow(2.0, kSteps[(bar * 3) % 4] / 12.0);
        SynthAdd(mix, static_cast<size_t>(bar * 4 * beatSeconds * rate),
                 SynthPluck(bass, 4 * beatSeconds, rate, 0.22, 1.2));
        for (int beat = 0; beat < 8; ++beat) {
            if (noise.Next() < -0.6) continue;  // a rest now and then
            // The melody walks at most two scale steps at a time; the clamp keeps degree a valid
            // index into the seven entries of kSteps.
            degree = std::clamp(degree + static_cast<int>(std::lrint(noise.Next() * 2.0)), 0, 6);
            const double hz = rootHz * std::pow(2.0, kSteps[degree] / 12.0);
            const size_t at = static_cast<size_t>((bar * 4 + beat * 0.5) * beatSeconds * rate);
            SynthAdd(mix, at, SynthPluck(hz, beatSeconds * 0.9, rate, 0.18, 5.0));
        }
    }
    // A note on the last half beat rings 0.4 beat past the final bar; cutting it keeps the length
    // at a whole number of bars.
    mix.resize(static_cast<size_t>(bars * 4 * beatSeconds * rate), 0.0);
    return SynthToPcm(mix);
}

}  // namespace datagen
