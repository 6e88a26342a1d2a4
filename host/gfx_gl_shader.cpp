/*
 * Turns a pipeline state key into a linked GLSL program and keeps the results for reuse.
 * ProgramSet::Find returns the program already made for a key, or has BuildProgram write the
 * fragment source, compile both stages, link them and look up the uniforms. The vertex shader is
 * the same for each key; the fragment shader differs only in the constants at its head. The work
 * goes through the api table, so an OpenGL context must be current and its functions loaded before
 * a lookup or a release.
 */
#include "host/gfx_gl_shader.h"

#include <cstdio>
#include <string>

namespace host::gl {
namespace {

// The attribute locations repeat the values of the Attribute enum, so the two must change
// together. The pixel shift is multiplied by w because the later division by w cancels it, which
// leaves the same shift on screen for near and far vertices.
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

// The fragment program's body. The pipeline's state is not read from uniforms: each combination
// of stage operations, arguments, coordinate sets, bound textures, specular sum and alpha test in
// use gets a program of its own with these as constants (see FragmentSource), so the compiler
// folds every choice away and a software rasteriser runs only the arithmetic the state asks for.
const char* kFragmentBody = R"(
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform vec4 uFactor;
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
    int func = kAlphaTest.y;
    float ref = float(kAlphaTest.z);
    if (func == 1) return false;
    if (func == 2) return a < ref;
    if (func == 3) return a == ref;
    if (func == 4) return a <= ref;
    if (func == 5) return a > ref;
    if (func == 6) return a != ref;
    if (func == 7) return a >= ref;
    return true;
}

vec4 Stage(int s, vec4 current) {
    vec2 uv = kTexCoord[s] == 1 ? vUv1 : vUv0;
    vec4 texel = vec4(1.0);
    if (kBound[s] != 0) texel = s == 0 ? texture(uSampler0, uv) : texture(uSampler1, uv);
    vec3 colour = Operate(kColour[s].x, Argument(kColour[s].y, current, texel),
                          Argument(kColour[s].z, current, texel), current, texel).rgb;
    float alpha = current.a;
    if (kAlpha[s].x != 1)
        alpha = Operate(kAlpha[s].x, Argument(kAlpha[s].y, current, texel),
                        Argument(kAlpha[s].z, current, texel), current, texel).a;
    return vec4(colour, alpha);
}

void main() {
    vec4 current = vDiffuse;
    if (kColour[0].x != 1) {
        current = Stage(0, current);
        if (kColour[1].x != 1) current = Stage(1, current);
    }
    if (kSpecular != 0) current.rgb = clamp(current.rgb + vSpecular.rgb, 0.0, 1.0);
    if (kAlphaTest.x != 0 && !Passes(floor(current.a * 255.0 + 0.5))) discard;
    fragColour = current;
}
)";

// The version line, the state as constants, then the body.
std::string FragmentSource(const PipelineKey& k) {
    // snprintf cuts the text off at the array's size rather than run past it, so a longer head
    // needs a larger array.
    char head[512];
    // The arguments do not follow the key's order: the key holds each stage's colour and alpha
    // side by side, while GLSL takes both colours first. So entries 0 to 2 and 6 to 8 fill
    // kColour, and 3 to 5 and 9 to 11 fill kAlpha.
    std::snprintf(head, sizeof head,
                  "#version 330 core\n"
                  "const ivec3 kColour[2] = ivec3[2](ivec3(%d, %d, %d), ivec3(%d, %d, %d));\n"
                  "const ivec3 kAlpha[2] = ivec3[2](ivec3(%d, %d, %d), ivec3(%d, %d, %d));\n"
                  "const ivec2 kTexCoord = ivec2(%d, %d);\n"
                  "const ivec2 kBound = ivec2(%d, %d);\n"
                  "const int kSpecular = %d;\n"
                  "const ivec3 kAlphaTest = ivec3(%d, %d, %d);\n",
                  k[kKeyColour0], k[kKeyColour0 + 1], k[kKeyColour0 + 2], k[kKeyColour1], k[kKeyColour1 + 1],
                  k[kKeyColour1 + 2], k[kKeyAlpha0], k[kKeyAlpha0 + 1], k[kKeyAlpha0 + 2], k[kKeyAlpha1],
                  k[kKeyAlpha1 + 1], k[kKeyAlpha1 + 2], k[kKeyTexCoord], k[kKeyTexCoord + 1], k[kKeyBound],
                  k[kKeyBound + 1], k[kKeySpecular], k[kKeyAlphaTest], k[kKeyAlphaTest + 1], k[kKeyAlphaTest + 2]);
    // GLSL wants the version line before anything else and the constants declared ahead of the
    // functions that use them.
    return std::string(head) + kFragmentBody;
}

// Returns the shader name, or 0 after a failed compile, with the driver's log on stderr and the
// shader object already deleted.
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

// Fills *out only on success. A success also leaves the new program current, so the caller must
// not count on the previous one still being in use.
bool BuildProgram(const PipelineKey& key, Program* out) {
    const std::string fragment = FragmentSource(key);
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str());
    // Both stages are compiled before the check, so either may exist alone and has to be deleted
    // by itself.
    if (!vs || !fs) {
        if (vs) api.DeleteShader(vs);
        if (fs) api.DeleteShader(fs);
        return false;
    }
    GLuint program = api.CreateProgram();
    api.AttachShader(program, vs);
    api.AttachShader(program, fs);
    api.LinkProgram(program);
    // A shader attached to a program is only marked for deletion and goes away with the program,
    // so deleting both here covers the failed link as well.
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
    out->key = key;
    // A uniform the linker dropped as unused gets location -1, for instance uFactor when no stage
    // reads it, and OpenGL ignores writes to that location.
    out->transform = api.GetUniformLocation(program, "uTransform");
    out->pixelShift = api.GetUniformLocation(program, "uPixelShift");
    out->textureFactor = api.GetUniformLocation(program, "uFactor");
    out->sampler0 = api.GetUniformLocation(program, "uSampler0");
    out->sampler1 = api.GetUniformLocation(program, "uSampler1");
    // The samplers read the texture units of their stages.
    api.UseProgram(program);
    api.Uniform1i(out->sampler0, 0);
    api.Uniform1i(out->sampler1, 1);
    return true;
}

const Program* ProgramSet::Find(const PipelineKey& key) {
    // Few combinations are in use at once; the last one found is the likeliest.
    if (last_ && last_->key == key) return last_;
    for (const Program& p : programs_)
        if (p.key == key) return last_ = &p;
    // One refusal stops all later builds, so a state that cannot be built is not compiled and
    // logged again at every draw; programs made earlier are still found above.
    if (failed_) return nullptr;
    Program made;
    if (!BuildProgram(key, &made)) {
        failed_ = true;
        return nullptr;
    }
    programs_.push_back(made);
    return last_ = &programs_.back();
}

// last_ points into the deque and must be cleared with it. Pointers that Find returned earlier are
// dead after this call.
void ProgramSet::Release() {
    for (const Program& p : programs_) api.DeleteProgram(p.name);
    programs_.clear();
    last_ = nullptr;
}

}  // namespace host::gl
