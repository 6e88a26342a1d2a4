/*
 * Loads particle files into emitters with their pictures and makes live emitter instances from
 * them. The library, its files and its textures share one KitContext, which holds the host table,
 * the current device, the vertex buffer and the instance counter. LoadPyroFile reads and parses
 * through the host and keeps each picture as plain pixels; the device texture comes later, on the
 * first Get. A device must therefore be set with SetDevice before a new texture can be made.
 */
#include "particlekit/kit_library.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "particlekit/emitter_instance.h"

namespace pyrokit {

namespace {

namespace gfx = PyroParticles::PyroGraphics;

constexpr uint32_t kDotSide = 32;
constexpr int32_t kMaxPictureSide = 1024;

// 32-bit FNV-1a over the name's bytes, wrapping modulo 2^32. The cast keeps bytes above 127 from
// being sign-extended.
uint32_t KitNameHash(const char* name) {
    uint32_t h = 2166136261u;
    for (; *name; ++name) h = (h ^ static_cast<uint8_t>(*name)) * 16777619u;
    return h;
}

}  // namespace

// The dot is white throughout and only alpha shapes it, falling as (1 - d) squared to 0 at the
// rim. With side 32, pixel (15, 15) has d near 0.044 and alpha 233; the corner (0, 0) has d near
// 1.37 and alpha 0.
std::vector<uint8_t> SoftDotPicture(uint32_t side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    const float centre = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
            rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    }
    return rgba;
}

// Makes the texture on first use and returns the kept one afterwards. The pixels stay in rgba_, so
// a later call can try again after a failure or make the texture anew after Release.
gfx::ITexture* KitTexture::Get() {
    if (texture_ || !context_->device) return texture_;
    gfx::IDevice* device = context_->device;
    gfx::CBitmap* bitmap = nullptr;
    if (device->CreateBitmap(&bitmap, rgba_.data(), width_, height_, 0) != 0 || !bitmap) return nullptr;
    gfx::ITexture* texture = nullptr;
    if (device->CreateTexture(&texture, bitmap, 0) == 0) texture_ = texture;
    // The bitmap only points at the pixels in rgba_, so deleting it leaves them intact.
    delete bitmap;
    return texture_;
}

void KitTexture::Release() {
    delete texture_;
    texture_ = nullptr;
}

int32_t KitFile::CreateTextures() {
    int32_t result = 0;
    // One failure does not stop the loop: the other emitters still get their textures.
    for (const auto& e : emitters_)
        if (e->texture && !e->texture->Get()) result = -1;
    return result;
}

void KitFile::DestroyTextures() {
    // Emitters may share a texture; releasing it a second time only deletes null.
    for (const auto& e : emitters_)
        if (e->texture) e->texture->Release();
}

PyroParticles::IPyroFileEmitter* KitFile::GetFileEmitter(int32_t index) {
    if (index < 0 || index >= GetNumEmitters()) return nullptr;
    return emitters_[static_cast<size_t>(index)].get();
}

PyroParticles::IPyroEmitter* KitFile::CreateEmitter(const char* name) {
    if (!name) return nullptr;
    // The first emitter of that name wins when a file holds duplicates.
    for (const auto& e : emitters_) {
        if (e->settings.name != name) continue;
        // The counter goes up before use and its multiplier is odd, so successive instances of one
        // emitter get different seeds.
        const uint32_t seed = KitNameHash(name) ^ (++context_->instancesMade * 0x9E3779B9u);
        return new EmitterInstance(e, context_, seed);
    }
    return nullptr;
}

KitLibrary::KitLibrary(const PyroHostTable& host) : context_(std::make_shared<KitContext>()) { context_->host = host; }

// Files may still hold the context, so the buffer is deleted and the device cleared for them too.
KitLibrary::~KitLibrary() { SetDevice(nullptr); }

void KitLibrary::SetDevice(gfx::IDevice* device) {
    delete context_->vertices;
    context_->vertices = nullptr;
    context_->device = device;
    if (device && device->CreateVertexBuffer2(&context_->vertices, gfx::kVertexBufferBytes, 0, 0, 0) != 0)
        context_->vertices = nullptr;
}

std::shared_ptr<KitTexture> KitLibrary::LoadPicture(const std::string& path, const char* fileName) {
    const PyroHostTable& host = context_->host;
    if (!path.empty()) {
        int32_t w = 0, h = 0;
        uint8_t* rgba = nullptr;
        if (host.readPicture(path.c_str(), &w, &h, &rgba) && rgba && w > 0 && h > 0 && w <= kMaxPictureSide &&
            h <= kMaxPictureSide) {
            // The pixels are copied so that the host's buffer can go back to the host at once.
            std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            host.freePicture(rgba);
            return std::make_shared<KitTexture>(context_, std::move(pixels), static_cast<uint32_t>(w),
                                                static_cast<uint32_t>(h));
        }
        // A picture that decoded but has a refused size still has to be freed.
        if (rgba) host.freePicture(rgba);
        char line[512];
        std::snprintf(line, sizeof line, "%s: picture %s unreadable, a plain dot drawn instead", fileName,
                      path.c_str());
        context_->Log(line);
    }
    return std::make_shared<KitTexture>(context_, SoftDotPicture(kDotSide), kDotSide, kDotSide);
}

PyroParticles::IPyroFile* KitLibrary::LoadPyroFile(const char* path) {
    if (!path || !*path) return nullptr;
    const PyroHostTable& host = context_->host;
    uint8_t* bytes = nullptr;
    const int32_t size = host.readFile(path, &bytes);
    if (size <= 0 || !bytes) {
        if (bytes) host.freeFile(bytes);
        char line[512];
        std::snprintf(line, sizeof line, "%s: particle file not found", path);
        context_->Log(line);
        return nullptr;
    }
    EffectFileSettings settings;
    const bool ok =
        ParseEffectFile(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size), path, host.log, &settings);
    // Freed before the result is tested, so a file that fails to parse gives its bytes back too.
    host.freeFile(bytes);
    if (!ok) return nullptr;
    // Emitters naming the same picture share one texture.
    std::map<std::string, std::shared_ptr<KitTexture>> pictures;
    std::vector<std::shared_ptr<EmitterData>> emitters;
    for (EmitterSettings& s : settings.emitters) {
        auto data = std::make_shared<EmitterData>();
        std::shared_ptr<KitTexture>& picture = pictures[s.texture];
        // The picture is looked up and loaded before the settings are moved from, while s.texture
        // still holds its name.
        if (!picture) picture = LoadPicture(s.texture, path);
        data->texture = picture;
        data->settings = std::move(s);
        emitters.push_back(std::move(data));
    }
    return new KitFile(context_, std::move(emitters));
}

PyroParticles::IPyroParticleLibrary* CreateKitLibrary(uint32_t version, uint32_t, const PyroHostTable* host) {
    // The size is tested before the function pointers, since a shorter table might not reach that
    // far. A longer one is accepted.
    if (version != kPyroKitVersion || !host || host->size < sizeof(PyroHostTable) || !host->readFile ||
        !host->freeFile || !host->readPicture || !host->freePicture)
        return nullptr;
    return new KitLibrary(*host);
}

void DestroyKitLibrary(PyroParticles::IPyroParticleLibrary* library) { delete library; }

}  // namespace pyrokit
