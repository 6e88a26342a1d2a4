#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "host/gfx_gl_api.h"

// The programs of the OpenGL back end. They emulate the fixed-function pipeline the engine uses:
// a transform, two texture stages with their colour and alpha operations and arguments, the
// specular sum and the alpha test. Each combination of that state in use is a program of its own,
// made the first time a draw needs it, with the state compiled in as constants.
namespace host::gl {

enum Attribute : GLuint { kAttrPosition = 0, kAttrDiffuse = 1, kAttrSpecular = 2, kAttrUv0 = 3, kAttrUv1 = 4 };

// The pipeline state a program is made for, by these indices.
enum PipelineKeyIndex : int32_t {
    kKeyColour0 = 0,  // stage 0 colour: operation, argument 1, argument 2
    kKeyAlpha0 = 3,   // stage 0 alpha: operation, argument 1, argument 2
    kKeyColour1 = 6,  // stage 1
    kKeyAlpha1 = 9,
    kKeyTexCoord = 12,   // stage 0 and 1 coordinate set (0 or 1)
    kKeyBound = 14,      // stage 0 and 1 texture bound (0 or 1)
    kKeySpecular = 16,   // specular sum on (0 or 1)
    kKeyAlphaTest = 17,  // enabled, comparison, reference (0..255)
    kKeySize = 20
};
using PipelineKey = std::array<int32_t, kKeySize>;

struct Program {
    GLuint name = 0;
    PipelineKey key{};
    GLint transform = -1;      // mat4: world x view x projection, Direct3D row-vector order
    GLint pixelShift = -1;     // vec2: half a pixel in clip units, Direct3D's pixel centres
    GLint textureFactor = -1;  // vec4
    GLint sampler0 = -1, sampler1 = -1;
};

// Compiles and links the program for the state; false (with a line on stderr) when the driver
// refuses it.
bool BuildProgram(const PipelineKey& key, Program* out);

// The programs made so far, found by their state.
class ProgramSet {
public:
    // The program for the state, made now if it is new; null when the driver refuses it.
    const Program* Find(const PipelineKey& key);
    // Deletes every program (the context must be current).
    void Release();
    size_t Count() const { return programs_.size(); }

private:
    std::deque<Program> programs_;  // a deque keeps the programs in place as it grows
    const Program* last_ = nullptr;
    bool failed_ = false;
};

}  // namespace host::gl
