#include "host/gfx_gl_shader.h"

#include <cstdio>

namespace host::gl {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
uniform mat4 uTransform;
uniform vec2 uPixelShift;
out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vUv0;
out vec2 vUv1;
void main() {
    vec4 p = uTransform * vec4(aPosition, 1.0);
    // Direct3D puts pixel centres on whole coordinates, OpenGL half a pixel further.
    p.xy += uPixelShift * p.w;
    gl_Position = p;
    vDiffuse = aDiffuse;
    vSpecular = aSpecular;
    vUv0 = aUv0;
    vUv1 = aUv1;
}
)";

const char* kFragment = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform ivec3 uColour[2];
uniform ivec3 uAlpha[2];
uniform ivec3 uTexCoord;
uniform ivec3 uBound;
uniform vec4 uFactor;
uniform int uSpecular;
uniform ivec3 uAlphaTest;
uniform sampler2D uSampler0;
uniform sampler2D uSampler1;
out vec4 fragColour;

vec4 Argument(int a, vec4 current, vec4 texel) {
    int select = a & 15;
    vec4 r = select == 0 ? vDiffuse : select == 1 ? current : select == 2 ? texel
           : select == 3 ? uFactor : select == 4 ? vSpecular : current;
    if ((a & 32) != 0) r = vec4(r.a);
    if ((a & 16) != 0) r = vec4(1.0) - r;
    return r;
}

vec4 Operate(int op, vec4 a1, vec4 a2, vec4 current, vec4 texel) {
    vec4 r;
    if (op == 2) r = a1;
    else if (op == 3) r = a2;
    else if (op == 4) r = a1 * a2;
    else if (op == 5) r = a1 * a2 * 2.0;
    else if (op == 6) r = a1 * a2 * 4.0;
    else if (op == 7) r = a1 + a2;
    else if (op == 8) r = a1 + a2 - 0.5;
    else if (op == 9) r = (a1 + a2 - 0.5) * 2.0;
    else if (op == 10) r = a1 - a2;
    else if (op == 11) r = a1 + a2 - a1 * a2;
    else if (op == 12) r = mix(a2, a1, vDiffuse.a);
    else if (op == 13) r = mix(a2, a1, texel.a);
    else if (op == 14) r = mix(a2, a1, uFactor.a);
    else if (op == 16) r = mix(a2, a1, current.a);
    else r = a1;
    return clamp(r, 0.0, 1.0);
}

bool Passes(float a) {
    int func = uAlphaTest.y;
    float ref = float(uAlphaTest.z);
    if (func == 1) return false;
    if (func == 2) return a < ref;
    if (func == 3) return a == ref;
    if (func == 4) return a <= ref;
    if (func == 5) return a > ref;
    if (func == 6) return a != ref;
    if (func == 7) return a >= ref;
    return true;
}

void main() {
    vec4 current = vDiffuse;
    for (int s = 0; s < 2; ++s) {
        if (uColour[s].x == 1) break;
        vec2 uv = uTexCoord[s] == 1 ? vUv1 : vUv0;
        vec4 texel = vec4(1.0);
        if (uBound[s] != 0) texel = s == 0 ? texture(uSampler0, uv) : texture(uSampler1, uv);
        vec3 colour = Operate(uColour[s].x, Argument(uColour[s].y, current, texel),
                              Argument(uColour[s].z, current, texel), current, texel).rgb;
        float alpha = current.a;
        if (uAlpha[s].x != 1)
            alpha = Operate(uAlpha[s].x, Argument(uAlpha[s].y, current, texel),
                            Argument(uAlpha[s].z, current, texel), current, texel).a;
        current = vec4(colour, alpha);
    }
    if (uSpecular != 0) current.rgb = clamp(current.rgb + vSpecular.rgb, 0.0, 1.0);
    if (uAlphaTest.x != 0 && !Passes(floor(current.a * 255.0 + 0.5))) discard;
    fragColour = current;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = api.CreateShader(kind);
    api.ShaderSource(shader, 1, &source, nullptr);
    api.CompileShader(shader);
    GLint ok = 0;
    api.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        api.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        std::fprintf(stderr, "gfx shader does not compile: %s\n", log);
        api.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool BuildProgram(Program* out) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) {
        if (vs) api.DeleteShader(vs);
        if (fs) api.DeleteShader(fs);
        return false;
    }
    GLuint program = api.CreateProgram();
    api.AttachShader(program, vs);
    api.AttachShader(program, fs);
    api.LinkProgram(program);
    api.DeleteShader(vs);
    api.DeleteShader(fs);
    GLint ok = 0;
    api.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        api.GetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        std::fprintf(stderr, "gfx shader does not link: %s\n", log);
        api.DeleteProgram(program);
        return false;
    }
    out->name = program;
    out->transform = api.GetUniformLocation(program, "uTransform");
    out->pixelShift = api.GetUniformLocation(program, "uPixelShift");
    out->colourStage = api.GetUniformLocation(program, "uColour");
    out->alphaStage = api.GetUniformLocation(program, "uAlpha");
    out->texCoordIndex = api.GetUniformLocation(program, "uTexCoord");
    out->bound = api.GetUniformLocation(program, "uBound");
    out->textureFactor = api.GetUniformLocation(program, "uFactor");
    out->specularEnable = api.GetUniformLocation(program, "uSpecular");
    out->alphaTest = api.GetUniformLocation(program, "uAlphaTest");
    out->sampler0 = api.GetUniformLocation(program, "uSampler0");
    out->sampler1 = api.GetUniformLocation(program, "uSampler1");
    return true;
}

}  // namespace host::gl
