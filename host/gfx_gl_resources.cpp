/*
 * Holds the GL-backed textures, buffers and render target surfaces, keeping their contents in
 * ordinary memory so that callers can lock them. Texture writes go to GL at unlock, while buffer
 * writes are merged into one range and queued on the shared ContextLife until UploadDirty sends
 * them before a draw. A surface works the other way, reading the framebuffer back when locked.
 * Resources can outlive the device, so unlocks, uploads and destructors ask ContextLife whether GL
 * can still be called.
 */
#include "host/gfx_gl_resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "host/display_loss.h"

namespace host::gl {

// The window is looked up by id instead of through a kept pointer, since SDL returns null for the
// id of a destroyed window.
bool ContextLife::Usable() const { return alive && !IsDisplayLost() && SDL_GetWindowFromID(windowId) != nullptr; }

// Upload does not change the list, so it can run inside the loop. It also empties each buffer's
// dirty range, which must go together with clearing the list: Unlock queues a buffer only when its
// range is empty.
void ContextLife::UploadDirty() {
    for (BufferStore* b : dirty) b->Upload();
    dirty.clear();
}

// Maps each format to its texel size and GL upload layout. The last field marks formats without
// usable alpha, whose spare bits could hold anything; the Texture constructor makes them read as
// opaque.
FormatInfo FormatOf(uint32_t f) {
    switch (f) {
        case d3d::kFmtA8R8G8B8:
            return {4, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, false};
        case d3d::kFmtX8R8G8B8:
            return {4, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true};
        case d3d::kFmtR8G8B8:
            return {3, GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE, true};
        case d3d::kFmtR5G6B5:
            return {2, GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, true};
        case d3d::kFmtA4R4G4B4:
            return {2, GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false};
        case d3d::kFmtA1R5G5B5:
            return {2, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false};
        case d3d::kFmtX1R5G5B5:
            return {2, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true};
        default:
            return {};
    }
}

// Members initialise in declaration order, so info_ has to be declared ahead of texels_, whose
// size depends on it. The vector starts zeroed, so the first upload has defined contents.
Texture::Texture(Life life, uint32_t width, uint32_t height, uint32_t format)
    : life_(std::move(life)),
      width_(width),
      height_(height),
      format_(format),
      info_(FormatOf(format)),
      texels_(size_t(width) * height * info_.bytes) {
    api.GenTextures(1, &name_);
    api.BindTexture(GL_TEXTURE_2D, name_);
    // Only level 0 exists, and saying so makes the texture complete whichever filter is used.
    api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (info_.alphaIsOne) api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    // Rows are packed without padding. A 5-texel row of 3-byte texels takes 15 bytes, where GL's
    // default alignment of 4 would step 16.
    api.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    api.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info_.internalFormat), static_cast<GLsizei>(width),
                   static_cast<GLsizei>(height), 0, info_.format, info_.type, texels_.data());
}

Texture::~Texture() {
    if (life_->Usable() && name_) api.DeleteTextures(1, &name_);
}

// Hands out a pointer into the memory copy, so earlier contents are still there to read. Empty or
// out-of-range rectangles and a second lock return null. The pitch covers a full row even for a
// partial lock: with 64 texels of 4 bytes it is 256, and a rectangle at left 8, top 2 starts at
// byte (2 * 64 + 8) * 4 = 544.
void* Texture::Lock(const GfxRect* rect, int32_t* pitch, uint32_t) {
    if (isLocked_) return nullptr;
    GfxRect r{0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > r.right || rect->bottom > r.bottom ||
            rect->left >= rect->right || rect->top >= rect->bottom)
            return nullptr;
        r = *rect;
    }
    locked_ = r;
    isLocked_ = true;
    if (pitch) *pitch = static_cast<int32_t>(width_ * info_.bytes);
    return texels_.data() + (size_t(r.top) * width_ + size_t(r.left)) * info_.bytes;
}

void Texture::Unlock() {
    if (!isLocked_) return;
    // The lock ends even when GL is gone, so the texture can be locked again.
    isLocked_ = false;
    if (!life_->Usable()) return;
    const GfxRect& r = locked_;
    api.BindTexture(GL_TEXTURE_2D, name_);
    api.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Tells GL to step by full texture rows while it reads the narrower rectangle. It is put back
    // to 0 afterwards because the setting is shared by all uploads in the context.
    api.PixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(width_));
    api.TexSubImage2D(GL_TEXTURE_2D, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, info_.format, info_.type,
                      texels_.data() + (size_t(r.top) * width_ + size_t(r.left)) * info_.bytes);
    api.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

Surface::Surface(Life life, std::shared_ptr<int32_t> live, GLuint framebuffer, uint32_t width, uint32_t height,
                 uint32_t format)
    : life_(std::move(life)),
      live_(std::move(live)),
      framebuffer_(framebuffer),
      width_(width),
      height_(height),
      format_(format) {
    // While it exists the surface counts as a default-pool object, which blocks the device's
    // Reset.
    ++*live_;
}

Surface::~Surface() { --*live_; }

void* Surface::Lock(const GfxRect* rect, int32_t* pitch, uint32_t) {
    if (!life_->Usable()) return nullptr;
    // Read as 32-bit or 16-bit texels of the surface's format; the GL rows run bottom to top.
    const bool sixteen = format_ == d3d::kFmtR5G6B5;
    const uint32_t bytes = sixteen ? 2 : 4;
    std::vector<uint8_t> flipped(size_t(width_) * height_ * bytes);
    // Every queued draw lands before the read: a software rasteriser still working on its threads
    // otherwise hands out a frame with the last draws missing.
    api.Finish();
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows are read without padding, which matters for 16-bit rows of odd width.
    api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api.ReadPixels(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), sixteen ? GL_RGB : GL_BGRA,
                   sixteen ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_INT_8_8_8_8_REV, flipped.data());
    // The pixels stay in a member, so the returned pointer holds until the next lock or the end of
    // the surface.
    pixels_.resize(flipped.size());
    const size_t row = size_t(width_) * bytes;
    for (uint32_t y = 0; y < height_; ++y)
        std::memcpy(pixels_.data() + y * row, flipped.data() + (height_ - 1 - y) * row, row);
    if (pitch) *pitch = static_cast<int32_t>(row);
    size_t offset = rect ? size_t(rect->top) * row + size_t(rect->left) * bytes : 0;
    return pixels_.data() + offset;
}

// A null live count marks a buffer that does not hold up a Reset. Storage is allocated at full
// length now, so later partial uploads have room to land.
BufferStore::BufferStore(Life life, uint32_t length, std::shared_ptr<int32_t> live)
    : life_(std::move(life)), bytes_(length), live_(std::move(live)) {
    if (live_) ++*live_;
    api.GenBuffers(1, &name_);
    api.BindBuffer(GL_COPY_WRITE_BUFFER, name_);
    api.BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(length), nullptr, GL_DYNAMIC_DRAW);
}

BufferStore::~BufferStore() {
    if (live_) --*live_;
    auto& dirty = life_->dirty;
    // The queue holds plain pointers, so a buffer destroyed with writes pending must take itself
    // out or UploadDirty would call into freed memory.
    dirty.erase(std::remove(dirty.begin(), dirty.end(), this), dirty.end());
    if (life_->Usable() && name_) api.DeleteBuffers(1, &name_);
}

void* BufferStore::Lock(uint32_t offset, uint32_t size, uint32_t flags) {
    if (locked_ || offset > bytes_.size()) return nullptr;
    // Size 0 means everything from the offset to the end. The offset was checked first, so the
    // subtraction cannot wrap.
    if (size == 0) size = static_cast<uint32_t>(bytes_.size()) - offset;
    // The sum is widened where size_t is 64-bit: offset 16 with size 0xFFFFFFF8 would wrap to 8 in
    // 32 bits and pass.
    if (size_t(offset) + size > bytes_.size()) return nullptr;
    lockOffset_ = offset;
    lockSize_ = size;
    lockFlags_ = flags;
    locked_ = true;
    return bytes_.data() + offset;
}

void BufferStore::Unlock() {
    if (!locked_) return;
    locked_ = false;
    // An empty lock is not queued, since an empty range is what marks a buffer as absent from the
    // list.
    if (lockSize_ == 0) return;
    // Many small writes (a quad per sprite) become one upload before the next draw.
    if (dirtyEnd_ == dirtyBegin_) {
        dirtyBegin_ = lockOffset_;
        dirtyEnd_ = lockOffset_ + lockSize_;
        life_->dirty.push_back(this);
    } else {
        // Ranges merge into one span: writes to bytes 0-64 and 256-320 upload 0-320. The bytes
        // between come from the memory copy, so they carry their current values.
        dirtyBegin_ = std::min(dirtyBegin_, lockOffset_);
        dirtyEnd_ = std::max(dirtyEnd_, lockOffset_ + lockSize_);
    }
    if (lockFlags_ & d3d::kLockDiscard) discard_ = true;
}

void BufferStore::Upload() {
    if (dirtyEnd_ > dirtyBegin_ && life_->Usable()) {
        // Uploads go through the copy target, which no draw state depends on.
        api.BindBuffer(GL_COPY_WRITE_BUFFER, name_);
        // A discarding lock lets the driver hand out fresh storage instead of waiting for the GPU.
        if (discard_)
            api.BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), nullptr, GL_DYNAMIC_DRAW);
        api.BufferSubData(GL_COPY_WRITE_BUFFER, dirtyBegin_, dirtyEnd_ - dirtyBegin_, bytes_.data() + dirtyBegin_);
    }
    // The range is emptied even when the upload was skipped, so the next write queues the buffer
    // again.
    dirtyBegin_ = dirtyEnd_ = 0;
    discard_ = false;
}

}  // namespace host::gl
