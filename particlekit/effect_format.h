#pragma once
// The text format of particle files (FORMAT.md): named emitters and their settings.
#include <cstdint>
#include <string>
#include <vector>

namespace pyrokit {

enum class EmitterShape : uint8_t { Point, Circle, Rect, Line };

struct EmitterSettings {
    static constexpr int32_t kMaxKeys = 4;

    std::string name;
    std::string texture;      // empty: the kit's own soft dot
    int32_t blendSource = 4;  // kit blend numbers (Direct3D number - 1)
    int32_t blendDestination = 5;
    float rate = 20.0f;  // particles per second while emitting
    int32_t burst = 0;   // particles at once when emission starts
    float lifeMin = 1.0f, lifeMax = 1.0f;
    float speedMin = 50.0f, speedMax = 50.0f;
    float direction = -90.0f;  // degrees; 0 right, -90 up
    float spread = 30.0f;      // degrees across the direction
    float gravityX = 0.0f, gravityY = 0.0f;
    std::vector<float> sizes{16.0f};             // over life, evenly spaced
    std::vector<uint32_t> colours{0xFFFFFFFFu};  // 0xAARRGGBB over life
    EmitterShape shape = EmitterShape::Point;
    float shapeWidth = 0.0f, shapeHeight = 0.0f;  // circle: radius in width
    bool trail = false;                           // particles stay where they were born
    int32_t maxParticles = 256;
};

struct EffectFileSettings {
    std::vector<EmitterSettings> emitters;
};

// Parses a particle file's text. Unknown keys and bad values keep the default or are clamped, with
// a line "<file>:<line>: ..." for each through the log; a file that is broken (no header, a line
// that is neither a section, a key nor a comment, a key outside an emitter, no emitter) gives false.
using FormatLog = void (*)(const char* line);
bool ParseEffectFile(const char* text, size_t size, const char* fileName, FormatLog log, EffectFileSettings* out);

}  // namespace pyrokit
