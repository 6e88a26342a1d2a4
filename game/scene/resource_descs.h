#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct TextureRecord;
struct FontRecord;
namespace PyroParticles {
class IPyroFile;
}

// The descriptors of the scene's registries. A descriptor keeps names and parameters; the
// picture, font, mask bytes or particle file behind it is loaded on first use and can be released
// again without losing its index.

// An 8-bit hit-test mask: one byte per pixel, the frames stacked top to bottom. A byte above 10
// is solid for the point test.
class CAnimationMaskDesc {
public:
    CAnimationMaskDesc(const char* maskName, int32_t width, int32_t height, int32_t alwaysLoad, int32_t frameCount,
                       int32_t periodMs);
    virtual ~CAnimationMaskDesc() = default;

    // Reads the mask file (no header: rows of width bytes) once; a missing or short file leaves
    // zeros. A mask whose size is not positive or too large gets no bytes and never hits.
    void LoadData();
    void Unload();
    int32_t HitTest(int32_t x, int32_t y, int32_t timeMs);
    int32_t HitTestRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t timeMs);
    int32_t HitTestAtPhase(int32_t x, int32_t y, float phase);
    int32_t HitTestRectAtPhase(int32_t x, int32_t y, int32_t w, int32_t h, float phase);
    // The frame shown at a time; a negative time counts as its absolute value.
    int32_t FrameAt(int32_t timeMs) const;
    // The time of a fraction of the period, truncated.
    int32_t TimeAtPhase(float phase) const;

    std::string name;
    std::unique_ptr<uint8_t[]> bytes;  // width x rows, or null until loaded
    int32_t width = 0;
    int32_t height = 0;  // of one frame
    int32_t rows = 0;    // height x frame count
    int32_t period = 0;  // milliseconds for all frames
    int32_t frameCount = 0;
    int32_t alwaysLoad = 0;
};

// A picture, possibly animated, with the hit-test mask found beside it.
class C_Texture {
public:
    C_Texture(const char* fileName, const char* alphaName, int32_t alwaysLoad, int32_t frameCount, int32_t periodMs);
    virtual ~C_Texture();
    C_Texture(const C_Texture&) = delete;
    C_Texture& operator=(const C_Texture&) = delete;

    // Loads the picture and looks for its mask: the file name up to its first "." plus "raw".
    void Load();
    // Releases the picture and the mask's bytes; a picture that could not be loaded is looked for
    // again on its next use.
    void Unload();
    // The picture for use: loaded on first use. A file that cannot be loaded is looked for once,
    // not again on every use (each frame, for each building showing it), until it is unloaded.
    TextureRecord* Use();
    int32_t HitTest(int32_t x, int32_t y, int32_t timeMs);
    int32_t HitTestAtPhase(int32_t x, int32_t y, float phase);

    std::string file;
    std::string alpha;  // empty when none
    TextureRecord* picture = nullptr;
    int32_t period = 1000;
    int32_t frameCount = 1;
    int32_t alwaysLoad = 0;
    bool loadFailed = false;
    std::unique_ptr<CAnimationMaskDesc> mask;
};

// The mask name of a picture: the name up to and including its first "." followed by "raw"
// ("data\a.b\c.png" gives "data\a.raw"); empty when the name has no ".".
std::string MaskNameFor(const std::string& pictureName);

class CFont {
public:
    CFont(const char* fontName, const char* alphaName, int32_t alwaysLoad);
    virtual ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    void Load();
    void Unload();

    std::string name;
    std::string alpha;  // empty when none
    FontRecord* font = nullptr;
    int32_t alwaysLoad = 0;
};

// A text of "data\translation.ini" by key and section.
class CGlobalText {
public:
    CGlobalText(const char* key, const char* section);
    virtual ~CGlobalText() = default;

    // Looks the translation up again; a missing or empty one leaves no text.
    void LoadText();

    std::string key;
    std::string section;
    bool hasSection = false;
    std::u16string text;
    bool hasText = false;
};

class CParticleDesc {
public:
    explicit CParticleDesc(const char* fileName);
    virtual ~CParticleDesc();
    CParticleDesc(const CParticleDesc&) = delete;
    CParticleDesc& operator=(const CParticleDesc&) = delete;

    // Opens the file through the particle kit (nothing while the kit is not loaded) and makes its
    // textures.
    void Load();
    // Gives the file's textures back, then deletes it.
    void Unload();

    std::string name;
    PyroParticles::IPyroFile* file = nullptr;
};
