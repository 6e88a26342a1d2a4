#pragma once
#include <SDL.h>

#include <array>
#include <memory>

#include "host/gfx_device.h"
#include "host/gfx_gl_resources.h"
#include "host/gfx_gl_shader.h"

// The OpenGL 3.3 core device. The frame is drawn into an off-screen back buffer of the size and
// depth the present parameters ask for (16-bit modes render into a 5-6-5 buffer); Present copies it
// into the window, keeping its aspect ratio, and swaps.
namespace host::gl {

class Device final : public GfxDevice {
public:
    Device(SDL_Window* window, SDL_GLContext context, const GfxPresentParams& params);
    ~Device() override;
    bool Ready() const { return framebuffer_ != 0 && programs_.Count() != 0; }

    int32_t TestCooperativeLevel() override;
    int32_t Reset(const GfxPresentParams& params) override;
    int32_t BeginScene() override;
    int32_t EndScene() override;
    int32_t Clear(uint32_t count, const GfxRect* rects, uint32_t flags, uint32_t colour, float z,
                  uint32_t stencil) override;
    int32_t Present() override;
    void SetRenderState(uint32_t state, uint32_t value) override;
    void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) override;
    void SetTexture(uint32_t stage, GfxTexture* texture) override;
    void SetVertexShader(uint32_t fvf) override { fvf_ = fvf; }
    void SetStreamSource(uint32_t stream, GfxVertexBuffer* buffer, uint32_t stride) override;
    void SetIndices(GfxIndexBuffer* buffer, uint32_t baseVertex) override;
    void SetTransform(uint32_t which, const float matrix[16]) override;
    void GetTransform(uint32_t which, float matrix[16]) override;
    void SetViewport(const GfxViewport& viewport) override { viewport_ = viewport; }
    void DrawPrimitive(uint32_t type, uint32_t startVertex, uint32_t primitiveCount) override;
    void DrawIndexedPrimitive(uint32_t type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                              uint32_t primitiveCount) override;
    GfxTexture* CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, uint32_t format,
                              uint32_t pool) override;
    GfxVertexBuffer* CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, uint32_t pool) override;
    GfxIndexBuffer* CreateIndexBuffer(uint32_t length, uint32_t usage, uint32_t format, uint32_t pool) override;
    GfxTexture* GetRenderTarget() override;
    void ForceLost(bool lost) override;

private:
    bool MakeBackBuffer();
    void FreeBackBuffer();
    // The program for the current state, bound with its uniforms, and the fixed-function state;
    // false when no program could be made for it.
    bool ApplyPipeline();
    PipelineKey CurrentKey() const;
    void BindVertices(uint32_t firstVertexForAttributes);
    void ApplyViewport();

    SDL_Window* window_;
    SDL_GLContext context_;
    Life life_ = std::make_shared<ContextLife>();
    std::shared_ptr<int32_t> live_ = std::make_shared<int32_t>(0);
    GfxPresentParams params_;
    ProgramSet programs_;
    GLuint vertexArray_ = 0;
    GLuint samplers_[2] = {0, 0};
    GLuint framebuffer_ = 0, colourBuffer_ = 0, depthBuffer_ = 0;
    int32_t lost_ = 0;
    bool inScene_ = false;

    std::array<uint32_t, 256> renderStates_{};
    std::array<std::array<uint32_t, 32>, 2> stageStates_{};
    // GL names, not objects: a texture or buffer may be deleted while the device still names it.
    GLuint textures_[2] = {0, 0};
    uint32_t fvf_ = 0;
    GLuint stream_ = 0;
    uint32_t stride_ = 0;
    GLuint indices_ = 0;
    uint32_t baseVertex_ = 0;
    float world_[16], view_[16], projection_[16];
    GfxViewport viewport_;
};

}  // namespace host::gl
