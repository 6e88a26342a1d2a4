#pragma once
#include "host/gfx_gl_api.h"

// The one program of the OpenGL back end. It emulates the fixed-function pipeline the engine
// uses: a transform, two texture stages with their colour and alpha operations and arguments,
// the specular sum and the alpha test.
namespace host::gl {

enum Attribute : GLuint { kAttrPosition = 0, kAttrDiffuse = 1, kAttrSpecular = 2, kAttrUv0 = 3, kAttrUv1 = 4 };

struct Program {
    GLuint name = 0;
    GLint transform = -1;     // mat4: world x view x projection, Direct3D row-vector order
    GLint pixelShift = -1;    // vec2: half a pixel in clip units, Direct3D's pixel centres
    GLint colourStage = -1;   // ivec3[2]: operation, argument 1, argument 2
    GLint alphaStage = -1;    // ivec3[2]
    GLint texCoordIndex = -1; // ivec3[1]: stage 0 and 1 coordinate set (third unused)
    GLint bound = -1;         // ivec3[1]: stage 0 and 1 texture bound (third unused)
    GLint textureFactor = -1; // vec4
    GLint specularEnable = -1;
    GLint alphaTest = -1;     // ivec3[1]: enabled, comparison, reference (0..255)
    GLint sampler0 = -1, sampler1 = -1;
};

// Compiles and links the program; false (with a line on stderr) when the driver refuses it.
bool BuildProgram(Program* out);

}  // namespace host::gl
