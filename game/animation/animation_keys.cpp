/*
 * Evaluates the curves between animation keys, reads and writes the keys of each track type, and
 * holds the sound of a cue. The readers and writers are pairs that must keep the same field order,
 * since the stream is read by position. A reader goes through all its fields and checks for
 * failure once at the end, so a key that fails may already be partly overwritten.
 */
#include "game/animation/animation_keys.h"

#include <cmath>

#include "engine/core/matrix3.h"
#include "engine/core/vec_math.h"
#include "engine/sound/sound.h"
#include "game/animation/anm_stream.h"

// The mode is not looked at here, so the caller has to pick linear or hold itself. Fractions at or
// beyond the ends give exactly a or b.
float C_FilterDesc::Evaluate(float a, float b, float f) const {
    if (f <= 0.0f) return a;
    if (f >= 1.0f) return b;
    // The curve runs in two dimensions: x the time fraction with tangents m0 and m1, y the value.
    // The parameter s whose x is f is the root of the time cubic closest to f.
    const float m0 = startTimeTangent, m1 = endTimeTangent;
    // The time curve is x(s) = g*s^3 + (3 - 2*m0 - m1)*s^2 + m0*s. Dividing by g gives the cubic
    // with leading coefficient 1 whose other coefficients go to SolveCubic. With both tangents at
    // 1, g is 0 and x(s) is s, so s stays f and the division is skipped.
    const float g = m0 + m1 - 2.0f;
    float s = f;
    if (std::fabs(g) > 0.00001f) {
        double roots[3] = {0.0, 0.0, 0.0};
        const int32_t count = SolveCubic(roots, static_cast<double>((3.0f - 2.0f * m0 - m1) / g),
                                         static_cast<double>(m0 / g), static_cast<double>(-f / g));
        bool found = false;
        double best = 0.0;
        for (int32_t i = 0; i < count && i < 3; ++i) {
            const double r = roots[i];
            // Written as a negated test so that a root that is not a number is skipped too.
            if (!(r >= 0.0 && r <= 1.0)) continue;
            if (!found || std::fabs(r - f) < std::fabs(best - f)) best = r;
            found = true;
        }
        // Without a usable root s keeps its first value, f.
        if (found) s = static_cast<float>(best);
    }
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0.5 the weights are 0.5, 0.5, 0.125 and -0.125: from 0 to 10 with a start tangent of
    // 8 and an end tangent of 0 the result is 6.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a + (3.0f * s2 - 2.0f * s3) * b + (s3 - 2.0f * s2 + s) * startValueTangent +
           (s3 - s2) * endValueTangent;
}

namespace {

// The end tangents come before the start tangents in the stream.
void ReadAnmCurve(AnmReader* in, C_FilterDesc& c) {
    c.mode = in->ReadI32();
    c.endTimeTangent = in->ReadF32();
    c.endValueTangent = in->ReadF32();
    c.startTimeTangent = in->ReadF32();
    c.startValueTangent = in->ReadF32();
}

void WriteAnmCurve(AnmWriter* out, const C_FilterDesc& c) {
    out->WriteI32(c.mode);
    out->WriteF32(c.endTimeTangent);
    out->WriteF32(c.endValueTangent);
    out->WriteF32(c.startTimeTangent);
    out->WriteF32(c.startValueTangent);
}

int32_t AnmKeyResult(const AnmReader* in) { return in->Failed() ? kResultFail : 0; }

}  // namespace

int32_t C_VectorKey::Read(AnmReader* in) {
    if (!in) return kResultFail;
    stopKind = in->ReadI32();
    time = in->ReadF32();
    x = in->ReadF32();
    y = in->ReadF32();
    ReadAnmCurve(in, curveX);
    ReadAnmCurve(in, curveY);
    sound = in->ReadStr();
    return AnmKeyResult(in);
}

int32_t C_VectorKey::Write(AnmWriter* out) const {
    if (!out) return kResultFail;
    out->WriteI32(stopKind);
    out->WriteF32(time);
    out->WriteF32(x);
    out->WriteF32(y);
    WriteAnmCurve(out, curveX);
    WriteAnmCurve(out, curveY);
    out->WriteStr(sound);
    return 0;
}

// The wrap field is not part of the stream, so reading leaves it alone.
int32_t C_FloatKey::Read(AnmReader* in) {
    if (!in) return kResultFail;
    stopKind = in->ReadI32();
    time = in->ReadF32();
    value = in->ReadF32();
    ReadAnmCurve(in, curve);
    sound = in->ReadStr();
    return AnmKeyResult(in);
}

int32_t C_FloatKey::Write(AnmWriter* out) const {
    if (!out) return kResultFail;
    out->WriteI32(stopKind);
    out->WriteF32(time);
    out->WriteF32(value);
    WriteAnmCurve(out, curve);
    out->WriteStr(sound);
    return 0;
}

int32_t C_ColorKey::Read(AnmReader* in) {
    if (!in) return kResultFail;
    stopKind = in->ReadI32();
    time = in->ReadF32();
    color = in->ReadU32();
    ReadAnmCurve(in, curveRed);
    ReadAnmCurve(in, curveGreen);
    ReadAnmCurve(in, curveBlue);
    sound = in->ReadStr();
    return AnmKeyResult(in);
}

int32_t C_ColorKey::Write(AnmWriter* out) const {
    if (!out) return kResultFail;
    out->WriteI32(stopKind);
    out->WriteF32(time);
    out->WriteU32(color);
    WriteAnmCurve(out, curveRed);
    WriteAnmCurve(out, curveGreen);
    WriteAnmCurve(out, curveBlue);
    out->WriteStr(sound);
    return 0;
}

// The isLong test reads the member name, which works because name is declared before isLong and so
// is initialised first.
C_SoundKey::C_SoundKey(const char* soundName, float cueTime)
    : name(soundName ? soundName : ""), time(cueTime), isLong(name.find("long_") != std::string::npos ? 1 : 0) {}

C_SoundKey::~C_SoundKey() { StopSound(); }

// Clearing the pointer makes a second call, or the destructor after a call, do nothing.
void C_SoundKey::StopSound() {
    if (sound) sndStop(sound);
    sound = nullptr;
}
