/*
 * Implements a Direct3D-style device on OpenGL by recording state first and translating it at draw
 * time. The setters only store values, matrices and GL names. A draw then uploads pending buffer
 * writes, picks a shader program from a key built out of that state, sets the GL state afresh,
 * lays out the vertex attributes and issues the call. Rendering goes to an off-screen framebuffer,
 * which reaches the window through Present. The shared life_ object tells the device and its
 * resources whether GL may still be called, and the shared live_ count makes Reset refuse while
 * default-pool objects exist.
 */
#include "host/gfx_gl_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/display_loss.h"
#include "host/pointer_frame.h"

namespace host::gl {
namespace {

void Identity(float m[16]) {
    std::memset(m, 0, sizeof(float) * 16);
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// m = a x b, row-major, vectors multiplied from the left.
void Multiply(const float a[16], const float b[16], float m[16]) {
    // The result must not share storage with a or b, because entries are written while both inputs
    // are still being read.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
            m[i * 4 + j] = s;
        }
}

// Codes outside the list fall back to GL_ONE, so a bad value still gives GL a legal factor.
GLenum BlendFactor(uint32_t b) {
    switch (b) {
        case d3d::kBlendZero:
            return GL_ZERO;
        case d3d::kBlendOne:
            return GL_ONE;
        case d3d::kBlendSrcColor:
            return GL_SRC_COLOR;
        case d3d::kBlendInvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case d3d::kBlendSrcAlpha:
            return GL_SRC_ALPHA;
        case d3d::kBlendInvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case d3d::kBlendDestAlpha:
            return GL_DST_ALPHA;
        case d3d::kBlendInvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case d3d::kBlendDestColor:
            return GL_DST_COLOR;
        case d3d::kBlendInvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
        case d3d::kBlendSrcAlphaSat:
            return GL_SRC_ALPHA_SATURATE;
        default:
            return GL_ONE;
    }
}

// The table is indexed directly by the Direct3D code: 4 gives GL_LEQUAL, 8 gives GL_ALWAYS. Entry
// 0 is not a Direct3D comparison and fills the gap so that the codes from 1 up line up. Anything
// above 8 passes always.
GLenum CompareFunc(uint32_t c) {
    static const GLenum kFuncs[] = {GL_NEVER,   GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return c <= 8 ? kFuncs[c] : GL_ALWAYS;
}

GLint AddressMode(uint32_t a) {
    switch (a) {
        case d3d::kTAddressMirror:
            return GL_MIRRORED_REPEAT;
        case d3d::kTAddressClamp:
            return GL_CLAMP_TO_EDGE;
        case d3d::kTAddressBorder:
            return GL_CLAMP_TO_BORDER;
        default:
            return GL_REPEAT;
    }
}

// Turns a primitive count into a vertex count. Lists need whole groups (4 triangles take 12
// vertices), while strips and fans share vertices (4 triangles take 6). For an unknown type it
// returns false and leaves both outputs unwritten, so callers must test the result before using
// them.
bool PrimitiveMode(uint32_t type, uint32_t count, GLenum* mode, GLsizei* vertices) {
    switch (type) {
        case d3d::kPtPointList:
            *mode = GL_POINTS;
            *vertices = GLsizei(count);
            return true;
        case d3d::kPtLineList:
            *mode = GL_LINES;
            *vertices = GLsizei(count * 2);
            return true;
        case d3d::kPtLineStrip:
            *mode = GL_LINE_STRIP;
            *vertices = GLsizei(count + 1);
            return true;
        case d3d::kPtTriangleList:
            *mode = GL_TRIANGLES;
            *vertices = GLsizei(count * 3);
            return true;
        case d3d::kPtTriangleStrip:
            *mode = GL_TRIANGLE_STRIP;
            *vertices = GLsizei(count + 2);
            return true;
        case d3d::kPtTriangleFan:
            *mode = GL_TRIANGLE_FAN;
            *vertices = GLsizei(count + 2);
            return true;
        default:
            return false;
    }
}

}  // namespace

// The GL context must be current here, since programs, samplers and the back buffer are made at
// once. Failure is not thrown: the constructor returns early with framebuffer_ still 0, and the
// owner finds out through Ready().
Device::Device(SDL_Window* window, SDL_GLContext context, const GfxPresentParams& params)
    : window_(window), context_(context), params_(params) {
    life_->windowId = SDL_GetWindowID(window);
    Identity(world_);
    Identity(view_);
    Identity(projection_);
    viewport_ = {0, 0, params.backBufferWidth, params.backBufferHeight, 0.0f, 1.0f};
    // The states a new Direct3D device starts with.
    renderStates_[d3d::kRsZEnable] = params.enableAutoDepthStencil ? 1 : 0;
    renderStates_[d3d::kRsZWriteEnable] = 1;
    renderStates_[d3d::kRsSrcBlend] = d3d::kBlendOne;
    renderStates_[d3d::kRsDestBlend] = d3d::kBlendZero;
    renderStates_[d3d::kRsCullMode] = 3;
    renderStates_[d3d::kRsZFunc] = d3d::kCmpLessEqual;
    renderStates_[d3d::kRsAlphaFunc] = d3d::kCmpAlways;
    renderStates_[d3d::kRsTextureFactor] = 0xFFFFFFFFu;
    // Stage 0 starts by modulating the texture with the current colour and taking its alpha from
    // the texture. Stage 1 starts disabled, so it adds nothing until the caller sets it up.
    for (uint32_t s = 0; s < 2; ++s) {
        auto& st = stageStates_[s];
        st[d3d::kTssColorOp] = s == 0 ? d3d::kTopModulate : d3d::kTopDisable;
        st[d3d::kTssColorArg1] = d3d::kTaTexture;
        st[d3d::kTssColorArg2] = d3d::kTaCurrent;
        st[d3d::kTssAlphaOp] = s == 0 ? d3d::kTopSelectArg1 : d3d::kTopDisable;
        st[d3d::kTssAlphaArg1] = d3d::kTaTexture;
        st[d3d::kTssAlphaArg2] = d3d::kTaCurrent;
        st[d3d::kTssTexCoordIndex] = s;
        st[d3d::kTssAddressU] = st[d3d::kTssAddressV] = d3d::kTAddressWrap;
        st[d3d::kTssMagFilter] = st[d3d::kTssMinFilter] = d3d::kTexfPoint;
    }
    // Building the program for the starting state doubles as a check that shaders work at all. It
    // has to come after the defaults above, because CurrentKey reads them.
    if (!programs_.Find(CurrentKey())) return;
    api.GenVertexArrays(1, &vertexArray_);
    api.GenSamplers(2, samplers_);
    if (!MakeBackBuffer()) return;
    ApplySwapInterval(SwapIntervalFor(params));
    SetShownBackBuffer(int(params.backBufferWidth), int(params.backBufferHeight));
}

// GL objects are freed while the context still exists. Textures, buffers and surfaces may outlive
// the device, as they share ownership of life_.
Device::~Device() {
    if (life_->Usable()) {
        programs_.Release();
        if (vertexArray_) api.DeleteVertexArrays(1, &vertexArray_);
        if (samplers_[0]) api.DeleteSamplers(2, samplers_);
        FreeBackBuffer();
    }
    SetShownBackBuffer(0, 0);
    // From here on Usable() is false for every resource still holding this life, so their
    // destructors and unlocks skip GL calls on the deleted context.
    life_->alive = false;
    // With the display gone the context goes with the process.
    if (!IsDisplayLost()) SDL_GL_DeleteContext(context_);
}

bool Device::MakeBackBuffer() {
    // GL cannot complete a framebuffer with a zero-sized attachment, so each side is at least one
    // pixel.
    const GLsizei w = GLsizei(std::max<uint32_t>(params_.backBufferWidth, 1));
    const GLsizei h = GLsizei(std::max<uint32_t>(params_.backBufferHeight, 1));
    api.GenFramebuffers(1, &framebuffer_);
    api.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    api.GenRenderbuffers(1, &colourBuffer_);
    api.BindRenderbuffer(GL_RENDERBUFFER, colourBuffer_);
    api.RenderbufferStorage(GL_RENDERBUFFER, params_.backBufferFormat == d3d::kFmtR5G6B5 ? GL_RGB565 : GL_RGBA8, w, h);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
    if (params_.enableAutoDepthStencil) {
        api.GenRenderbuffers(1, &depthBuffer_);
        api.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        api.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
        api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    // The status check comes after both attachments are in place, since completeness depends on
    // their combination. On failure the names are released and zeroed, which the rest of the class
    // reads as having no back buffer.
    if (api.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "gfx back buffer %dx%d cannot be made\n", w, h);
        FreeBackBuffer();
        return false;
    }
    return true;
}

void Device::FreeBackBuffer() {
    if (framebuffer_) api.DeleteFramebuffers(1, &framebuffer_);
    if (colourBuffer_) api.DeleteRenderbuffers(1, &colourBuffer_);
    if (depthBuffer_) api.DeleteRenderbuffers(1, &depthBuffer_);
    // Zeroed names make a second call harmless and let other methods test for a missing
    // framebuffer or depth buffer.
    framebuffer_ = colourBuffer_ = depthBuffer_ = 0;
}

int32_t Device::TestCooperativeLevel() {
    if (lost_ == 1) return d3d::kErrDeviceLost;
    if (lost_ == 2) return d3d::kErrDeviceNotReset;
    return d3d::kOk;
}

// The loss state moves from 0 (working) to 1 (lost) to 2 (may be reset), and a successful Reset
// brings it back to 0. Passing false only has an effect in state 1, so a working device is not
// pushed into needing a reset.
void Device::ForceLost(bool lost) {
    if (lost)
        lost_ = 1;
    else if (lost_ == 1)
        lost_ = 2;
}

int32_t Device::Reset(const GfxPresentParams& params) {
    // A reset is refused while the device is still lost, or while any default-pool buffer or
    // render target surface is alive. Callers must release those first; managed resources are not
    // counted and can stay.
    if (lost_ == 1 || *live_ > 0) return d3d::kErrInvalidCall;
    params_ = params;
    FreeBackBuffer();
    // On failure lost_ keeps its value and framebuffer_ is 0, so draws return early until a later
    // Reset succeeds.
    if (!MakeBackBuffer()) return d3d::kErrNotAvailable;
    ApplySwapInterval(SwapIntervalFor(params));
    SetShownBackBuffer(int(params.backBufferWidth), int(params.backBufferHeight));
    inScene_ = false;
    lost_ = 0;
    return d3d::kOk;
}

// Scene calls must pair up: a nested BeginScene or an EndScene without a scene is an error. The
// flag does no more than that, as drawing does not check it.
int32_t Device::BeginScene() {
    if (inScene_) return d3d::kErrInvalidCall;
    inScene_ = true;
    return d3d::kOk;
}

int32_t Device::EndScene() {
    if (!inScene_) return d3d::kErrInvalidCall;
    inScene_ = false;
    return d3d::kOk;
}

void Device::ApplyViewport() {
    // The stored viewport counts y from the top, GL from the bottom. With a 480-high back buffer,
    // a viewport at y 100 and 200 high starts at GL row 480 - (100 + 200) = 180.
    const GLint y = GLint(params_.backBufferHeight) - GLint(viewport_.y + viewport_.height);
    api.Viewport(GLint(viewport_.x), y, GLsizei(viewport_.width), GLsizei(viewport_.height));
    // The scissor box is set again for each draw because Clear leaves it at its last rectangle and
    // Present switches the test off.
    api.Enable(GL_SCISSOR_TEST);
    api.Scissor(GLint(viewport_.x), y, GLsizei(viewport_.width), GLsizei(viewport_.height));
}

int32_t Device::Clear(uint32_t count, const GfxRect* rects, uint32_t flags, uint32_t colour, float z, uint32_t) {
    if (lost_ || !framebuffer_) return d3d::kErrDeviceLost;
    if (!life_->Usable()) return d3d::kErrInvalidCall;
    api.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // glClear obeys the write masks, so a draw that had depth writes off would otherwise keep the
    // depth buffer from being cleared. The next draw sets the depth mask again from its render
    // state.
    api.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    api.DepthMask(GL_TRUE);
    // The colour is packed as ARGB, one byte each: 0xFF0080FF becomes red 0, green 128/255, blue 1
    // and alpha 1.
    api.ClearColor(float((colour >> 16) & 0xFF) / 255.0f, float((colour >> 8) & 0xFF) / 255.0f,
                   float(colour & 0xFF) / 255.0f, float(colour >> 24) / 255.0f);
    api.ClearDepth(z);
    GLbitfield mask = 0;
    if (flags & d3d::kClearTarget) mask |= GL_COLOR_BUFFER_BIT;
    if ((flags & d3d::kClearZBuffer) && depthBuffer_) mask |= GL_DEPTH_BUFFER_BIT;
    // Clearing stops at the viewport, as a Direct3D clear does.
    const int32_t vx1 = int32_t(viewport_.x), vy1 = int32_t(viewport_.y);
    const int32_t vx2 = vx1 + int32_t(viewport_.width), vy2 = vy1 + int32_t(viewport_.height);
    GfxRect whole{vx1, vy1, vx2, vy2};
    // No rectangles means one pass over the whole viewport.
    const uint32_t n = count && rects ? count : 1;
    api.Enable(GL_SCISSOR_TEST);
    for (uint32_t i = 0; i < n; ++i) {
        GfxRect r = count && rects ? rects[i] : whole;
        // Each rectangle is cut to the viewport. In a 640x480 viewport at the origin, {-10, -10,
        // 50, 50} becomes {0, 0, 50, 50}, and its scissor box starts at GL row 480 - 50 = 430. One
        // lying fully outside ends up empty and is skipped, as a negative scissor size is a GL
        // error.
        r.left = std::max(r.left, vx1);
        r.top = std::max(r.top, vy1);
        r.right = std::min(r.right, vx2);
        r.bottom = std::min(r.bottom, vy2);
        if (r.left >= r.right || r.top >= r.bottom) continue;
        api.Scissor(r.left, GLint(params_.backBufferHeight) - r.bottom, r.right - r.left, r.bottom - r.top);
        api.Clear(mask);
    }
    return d3d::kOk;
}

int32_t Device::Present() {
    if (lost_) return d3d::kErrDeviceLost;
    if (!framebuffer_ || !life_->Usable()) return d3d::kErrInvalidCall;
    int dw = 0, dh = 0;
    // The drawable size is in pixels, which on a high-density display can differ from the window
    // size SDL reports.
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const int bw = int(params_.backBufferWidth), bh = int(params_.backBufferHeight);
    // Keep the back buffer's shape in a window of another shape: fit and centre it. The pointer
    // positions are mapped back through the same rectangle.
    const FitRect fit = FitBackBuffer(dw, dh, bw, bh);
    const int x = fit.x, y = fit.y, w = fit.w, h = fit.h;
    // Both the clear and the blit below are limited by the scissor box, so a box left by the last
    // draw would cut off part of the picture.
    api.Disable(GL_SCISSOR_TEST);
    api.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    api.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The whole window is painted black first, which gives the bars around a picture that does not
    // fill it.
    api.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    api.Clear(GL_COLOR_BUFFER_BIT);
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Source and target both count rows from the bottom, so no flip is needed. An unscaled copy
    // uses nearest filtering to stay exact, and a scaled one is smoothed.
    api.BlitFramebuffer(0, 0, bw, bh, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                        w == bw && h == bh ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    return d3d::kOk;
}

void Device::SetRenderState(uint32_t state, uint32_t value) {
    // States past the end of the table are ignored rather than written out of bounds.
    if (state < renderStates_.size()) renderStates_[state] = value;
}

void Device::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) {
    if (stage < 2 && type < 32) stageStates_[stage][type] = value;
}

void Device::SetTexture(uint32_t stage, GfxTexture* texture) {
    if (stage >= 2) return;
    // Only textures can be bound; a surface or a foreign object unbinds the stage.
    auto* t = texture && !texture->IsSurface() ? dynamic_cast<Texture*>(texture) : nullptr;
    textures_[stage] = t ? t->Name() : 0;
}

// Only stream 0 is kept. A null buffer, or one that is not this device's type, stores name 0, and
// draws then return without doing anything.
void Device::SetStreamSource(uint32_t stream, GfxVertexBuffer* buffer, uint32_t stride) {
    if (stream != 0) return;
    auto* b = dynamic_cast<VertexBuffer*>(buffer);
    stream_ = b ? b->store.Name() : 0;
    stride_ = stride;
}

void Device::SetIndices(GfxIndexBuffer* buffer, uint32_t baseVertex) {
    auto* b = dynamic_cast<IndexBuffer*>(buffer);
    indices_ = b ? b->store.Name() : 0;
    baseVertex_ = baseVertex;
}

// The matrix is copied, so the caller may reuse its array. An unknown selector changes nothing.
void Device::SetTransform(uint32_t which, const float m[16]) {
    float* target = which == d3d::kTsWorld        ? world_
                    : which == d3d::kTsView       ? view_
                    : which == d3d::kTsProjection ? projection_
                                                  : nullptr;
    if (target) std::memcpy(target, m, sizeof(float) * 16);
}

// For an unknown selector m is left as the caller passed it.
void Device::GetTransform(uint32_t which, float m[16]) {
    const float* source = which == d3d::kTsWorld        ? world_
                          : which == d3d::kTsView       ? view_
                          : which == d3d::kTsProjection ? projection_
                                                        : nullptr;
    if (source) std::memcpy(m, source, sizeof(float) * 16);
}

// Collects just the state that changes the shader itself. Matrices, the texture factor, blending
// and filtering stay out, since ApplyPipeline sets them without needing another program.
PipelineKey Device::CurrentKey() const {
    PipelineKey key{};
    for (uint32_t s = 0; s < 2; ++s) {
        const auto& st = stageStates_[s];
        const int32_t colour = s == 0 ? kKeyColour0 : kKeyColour1;
        const int32_t alpha = s == 0 ? kKeyAlpha0 : kKeyAlpha1;
        key[colour] = int32_t(st[d3d::kTssColorOp]);
        key[colour + 1] = int32_t(st[d3d::kTssColorArg1]);
        key[colour + 2] = int32_t(st[d3d::kTssColorArg2]);
        key[alpha] = int32_t(st[d3d::kTssAlphaOp]);
        key[alpha + 1] = int32_t(st[d3d::kTssAlphaArg1]);
        key[alpha + 2] = int32_t(st[d3d::kTssAlphaArg2]);
        // The low 16 bits hold the coordinate set, and anything other than set 1 is treated as set
        // 0.
        key[kKeyTexCoord + s] = int32_t(st[d3d::kTssTexCoordIndex] & 0xFFFF) == 1 ? 1 : 0;
        // Only whether a texture is bound matters, not which one, so changing pictures does not
        // ask for a new program.
        key[kKeyBound + s] = textures_[s] ? 1 : 0;
    }
    key[kKeySpecular] = renderStates_[d3d::kRsSpecularEnable] ? 1 : 0;
    const bool alphaTest = renderStates_[d3d::kRsAlphaTestEnable] != 0;
    key[kKeyAlphaTest] = alphaTest ? 1 : 0;
    // Without the test its comparison and reference do not matter: one program serves them all.
    key[kKeyAlphaTest + 1] = alphaTest ? int32_t(renderStates_[d3d::kRsAlphaFunc]) : 0;
    // The reference is part of the key, so each distinct value in use with the test on selects its
    // own program. Only its low byte counts: 0x180 is treated as 0x80.
    key[kKeyAlphaTest + 2] = alphaTest ? int32_t(renderStates_[d3d::kRsAlphaRef] & 0xFF) : 0;
    // A disabled stage ends the chain: what follows it is never read.
    if (key[kKeyColour0] == d3d::kTopDisable)
        for (int32_t i = kKeyColour1; i < kKeyTexCoord; ++i) key[i] = i == kKeyColour1 ? int32_t(d3d::kTopDisable) : 0;
    return key;
}

bool Device::ApplyPipeline() {
    const Program* program = programs_.Find(CurrentKey());
    if (!program) return false;
    // Present leaves the window bound for drawing, so the off-screen framebuffer has to be bound
    // again.
    api.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    ApplyViewport();
    api.UseProgram(program->name);
    float wv[16], wvp[16];
    Multiply(world_, view_, wv);
    Multiply(wv, projection_, wvp);
    // No transpose is requested: a row-major matrix for row vectors has the same memory layout as
    // the column-major matrix GL expects for column vectors.
    api.UniformMatrix4fv(program->transform, 1, GL_FALSE, wvp);
    // Direct3D of this kind puts pixel centres on whole coordinates, GL on halves. Clip space is 2
    // wide, so in a 640-wide viewport 1/640 is half a pixel; the pair means half a pixel right and
    // half a pixel down.
    api.Uniform2f(program->pixelShift, 1.0f / float(std::max<uint32_t>(viewport_.width, 1)),
                  -1.0f / float(std::max<uint32_t>(viewport_.height, 1)));
    for (uint32_t s = 0; s < 2; ++s) {
        const auto& st = stageStates_[s];
        api.ActiveTexture(GL_TEXTURE0 + s);
        // Both units are bound again for each draw, because creating or unlocking a texture
        // changes the binding of whichever unit is active.
        api.BindTexture(GL_TEXTURE_2D, textures_[s]);
        api.BindSampler(s, samplers_[s]);
        // Filters above linear, such as anisotropic, are treated as linear. No mipmap filter is
        // chosen, as the textures have a single level.
        const bool linearMin = st[d3d::kTssMinFilter] >= d3d::kTexfLinear;
        const bool linearMag = st[d3d::kTssMagFilter] >= d3d::kTexfLinear;
        api.SamplerParameteri(samplers_[s], GL_TEXTURE_MIN_FILTER, linearMin ? GL_LINEAR : GL_NEAREST);
        api.SamplerParameteri(samplers_[s], GL_TEXTURE_MAG_FILTER, linearMag ? GL_LINEAR : GL_NEAREST);
        api.SamplerParameteri(samplers_[s], GL_TEXTURE_WRAP_S, AddressMode(st[d3d::kTssAddressU]));
        api.SamplerParameteri(samplers_[s], GL_TEXTURE_WRAP_T, AddressMode(st[d3d::kTssAddressV]));
    }
    const uint32_t f = renderStates_[d3d::kRsTextureFactor];
    api.Uniform4f(program->textureFactor, float((f >> 16) & 0xFF) / 255.0f, float((f >> 8) & 0xFF) / 255.0f,
                  float(f & 0xFF) / 255.0f, float(f >> 24) / 255.0f);

    if (renderStates_[d3d::kRsAlphaBlendEnable]) {
        api.Enable(GL_BLEND);
        api.BlendFunc(BlendFactor(renderStates_[d3d::kRsSrcBlend]), BlendFactor(renderStates_[d3d::kRsDestBlend]));
    } else {
        api.Disable(GL_BLEND);
    }
    // Without a depth buffer the test stays off whatever the state says. GL also writes no depth
    // while the test is off, so the depth mask then has no effect.
    if (renderStates_[d3d::kRsZEnable] && depthBuffer_) {
        api.Enable(GL_DEPTH_TEST);
        api.DepthFunc(CompareFunc(renderStates_[d3d::kRsZFunc]));
    } else {
        api.Disable(GL_DEPTH_TEST);
    }
    api.DepthMask(renderStates_[d3d::kRsZWriteEnable] ? GL_TRUE : GL_FALSE);
    // Direct3D culls by the winding seen on a screen whose y grows downwards; ours grows upwards.
    const uint32_t cull = renderStates_[d3d::kRsCullMode];
    if (cull == 2 || cull == 3) {
        api.Enable(GL_CULL_FACE);
        api.FrontFace(GL_CCW);
        api.CullFace(cull == 3 ? GL_BACK : GL_FRONT);
    } else {
        api.Disable(GL_CULL_FACE);
    }
    if (renderStates_[d3d::kRsDitherEnable])
        api.Enable(GL_DITHER);
    else
        api.Disable(GL_DITHER);
    return true;
}

// Derives the attribute layout from the vertex format flags, walking the fields in their fixed
// order: position, normal, diffuse, specular, texture coordinates. With an untransformed position,
// a normal, a diffuse colour and one coordinate set, diffuse lies at byte 24, the coordinates at
// 28, and the vertex ends at 36. The start vertex is not added here, because the draw calls pass
// it to GL.
void Device::BindVertices(uint32_t) {
    api.BindVertexArray(vertexArray_);
    api.BindBuffer(GL_ARRAY_BUFFER, stream_);
    const GLsizei stride = GLsizei(stride_);
    size_t offset = 0;
    auto at = [](size_t o) { return reinterpret_cast<const void*>(o); };
    api.EnableVertexAttribArray(kAttrPosition);
    api.VertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    offset += (fvf_ & d3d::kFvfXyzRhw) ? 16 : 12;
    // Normals are stepped over without being bound, but their 12 bytes must be counted or all
    // later fields would be read from the wrong place.
    if (fvf_ & d3d::kFvfNormal) offset += 12;
    if (fvf_ & d3d::kFvfDiffuse) {
        api.EnableVertexAttribArray(kAttrDiffuse);
        // A packed ARGB colour lies in little-endian memory as blue, green, red, alpha, which
        // GL_BGRA puts back in order.
        api.VertexAttribPointer(kAttrDiffuse, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offset));
        offset += 4;
    } else {
        // The vertex array remembers enabled attributes between draws, so an absent field must be
        // switched off. The constant then stands in: white for diffuse, which leaves a modulated
        // texture unchanged, and zero for specular.
        api.DisableVertexAttribArray(kAttrDiffuse);
        api.VertexAttrib4f(kAttrDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (fvf_ & d3d::kFvfSpecular) {
        api.EnableVertexAttribArray(kAttrSpecular);
        api.VertexAttribPointer(kAttrSpecular, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offset));
        offset += 4;
    } else {
        api.DisableVertexAttribArray(kAttrSpecular);
        api.VertexAttrib4f(kAttrSpecular, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    const uint32_t sets = (fvf_ & d3d::kFvfTexCountMask) >> d3d::kFvfTexCountShift;
    for (uint32_t s = 0; s < 2; ++s) {
        const GLuint attr = s == 0 ? kAttrUv0 : kAttrUv1;
        // Each coordinate set is taken as two floats, 8 bytes, and sets beyond the second are not
        // bound.
        if (s < sets) {
            api.EnableVertexAttribArray(attr);
            api.VertexAttribPointer(attr, 2, GL_FLOAT, GL_FALSE, stride, at(offset));
            offset += 8;
        } else {
            api.DisableVertexAttribArray(attr);
            api.VertexAttrib4f(attr, 0.0f, 0.0f, 0.0f, 1.0f);
        }
    }
}

void Device::DrawPrimitive(uint32_t type, uint32_t startVertex, uint32_t primitiveCount) {
    GLenum mode;
    GLsizei n;
    // PrimitiveMode fills mode and n only when it succeeds, so the draw must not go on without it.
    if (lost_ || !framebuffer_ || !stream_ || !PrimitiveMode(type, primitiveCount, &mode, &n) || !life_->Usable())
        return;
    // Locked buffers write to a copy in memory, so pending changes have to reach GL before the
    // draw reads them.
    life_->UploadDirty();
    if (!ApplyPipeline()) return;
    BindVertices(startVertex);
    api.DrawArrays(mode, GLint(startVertex), n);
}

void Device::DrawIndexedPrimitive(uint32_t type, uint32_t, uint32_t, uint32_t startIndex, uint32_t primitiveCount) {
    GLenum mode;
    GLsizei n;
    if (lost_ || !framebuffer_ || !stream_ || !indices_ || !PrimitiveMode(type, primitiveCount, &mode, &n) ||
        !life_->Usable())
        return;
    life_->UploadDirty();
    if (!ApplyPipeline()) return;
    BindVertices(0);
    // The index buffer binding belongs to the vertex array, so it must follow BindVertices, which
    // binds that array.
    api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // Indices are 16-bit and GL wants a byte offset: start index 6 becomes byte 12. The base
    // vertex is added to each index as it is fetched.
    api.DrawElementsBaseVertex(mode, n, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(size_t(startIndex) * 2),
                               GLint(baseVertex_));
}

GfxTexture* Device::CreateTexture(uint32_t width, uint32_t height, uint32_t, uint32_t, uint32_t format, uint32_t pool) {
    // A format FormatOf does not know has zero bytes per texel and yields no texture.
    if (width == 0 || height == 0 || FormatOf(format).bytes == 0) return nullptr;
    if (pool == d3d::kPoolDefault) return nullptr;  // the engine keeps its pictures in the managed pool
    return new Texture(life_, width, height, format);
}

GfxVertexBuffer* Device::CreateVertexBuffer(uint32_t length, uint32_t, uint32_t, uint32_t pool) {
    if (length == 0) return nullptr;
    // Only default-pool buffers receive the live count, so only they hold up a Reset.
    return new VertexBuffer(life_, length, pool == d3d::kPoolDefault ? live_ : nullptr);
}

GfxIndexBuffer* Device::CreateIndexBuffer(uint32_t length, uint32_t, uint32_t, uint32_t pool) {
    if (length == 0) return nullptr;
    return new IndexBuffer(life_, length, pool == d3d::kPoolDefault ? live_ : nullptr);
}

// Each call makes a new surface that names the current framebuffer and raises the live count, so
// Reset fails until the surface is destroyed.
GfxTexture* Device::GetRenderTarget() {
    return new Surface(life_, live_, framebuffer_, params_.backBufferWidth, params_.backBufferHeight,
                       params_.backBufferFormat);
}

}  // namespace host::gl
