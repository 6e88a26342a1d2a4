#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/device_texture.h"
#include "engine/graphics/record_slots.h"

// One rectangle of a picture frame stored in a device texture.
struct TexturePiece {
    uint8_t borderX = 0, borderY = 0;  // texels kept on each side, copied from the neighbours
    uint8_t mirrorX = 0, mirrorY = 0;  // texels stored mirrored
    int16_t x = 0, y = 0;              // top-left corner within the frame
    uint16_t texLeft = 0, texTop = 0, texRight = 0, texBottom = 0;  // right, bottom exclusive
    DeviceTexture* texture = nullptr;

    int32_t Width() const { return texRight - texLeft; }
    int32_t Height() const { return texBottom - texTop; }
    // Moves the piece's share from the texture it held to the new one.
    void SetTexture(DeviceTexture* t);
};

using TextureFrame = std::vector<TexturePiece>;

// A shared, reference-counted picture: found by name, cut into frames of pieces.
struct TextureRecord {
    static constexpr int16_t kFontFlag = 1;

    int16_t width = 0, height = 0;  // frame size; 0 until loaded
    int32_t refCount = 1;
    std::string name;             // registry name; empty for records loaded by file name
    std::string colourFile;       // lower-cased; empty when none
    std::string alphaFile;        // lower-cased; empty when none
    std::vector<uint8_t> pixels;  // records made from memory: red, green, blue, alpha bytes
    int16_t flags = 0;
    std::vector<TextureFrame> frames;
    uint16_t periodMs = 0;  // one pass through all frames; 0 = still
    int16_t rectLeft = 0, rectTop = 0;
    int16_t rectRight = 0, rectBottom = 0;  // size of the whole picture, all frames
    uint32_t hash = 0;
    // Loaded from a picture whose every texel has full alpha: drawn under full alpha with normal
    // blending it would put its texels down as they are.
    bool opaque = false;

    TextureRecord() = default;
    TextureRecord(const TextureRecord&) = delete;
    TextureRecord& operator=(const TextureRecord&) = delete;
    virtual ~TextureRecord() = default;

    bool IsFont() const { return (flags & kFontFlag) != 0; }
    // The name the record is looked up by: the registry name, else the colour file.
    const std::string& LookupName() const { return name.empty() ? colourFile : name; }
    // Frame and piece access that grows the arrays up to the index.
    TextureFrame& FrameAt(int32_t index);
    TexturePiece& PieceAt(int32_t frame, int32_t index);
};

// The frame a picture shows at a time (see grFrameOfTime); null when it has no such frame.
const TextureFrame* grFrameAtTime(const TextureRecord* record, int32_t timeMs);

struct FontGlyphPosition {
    uint16_t x = 0, y = 0;
};
struct FontGlyphMetrics {
    uint16_t width = 0;
    float before = 0.0f, after = 0.0f;
};

// A bitmap font: a texture record with glyph tables read from the metrics file next to the
// picture. Once the metrics are read, periodMs holds the style count, rectRight the space width
// and rectBottom the line height.
struct FontRecord : TextureRecord {
    int32_t tableSize = 0;
    int32_t glyphCount = 0;
    std::vector<FontGlyphPosition> glyphPositions;
    std::vector<FontGlyphMetrics> glyphMetrics;

    FontRecord() { flags |= kFontFlag; }
};

using TextureRecordList = RecordSlots<TextureRecord>;

// The engine's list of picture and font records (200 slots at start). Slot 0 holds the screen
// record once the device exists.
TextureRecordList& grTextureRecords();

// Name hashing and comparison: ASCII case and the kind of slash do not matter.
uint32_t HashName(const char* name);
int32_t CompareNames(const char* a, const char* b);
void StrLowerAscii(char* text);
// Stores a copy of the text (at most 65534 characters), or empties the field for null.
void SetTextField(std::string& field, const char* text);

TextureRecord* grFindTexture(const char* name);
TextureRecord* grLoadTexture(const char* colourFile, const char* alphaFile);
FontRecord* grLoadFont(const char* colourFile, const char* alphaFile);
TextureRecord* grAddRef(TextureRecord* record);
void grFreeTexture(TextureRecord* record);
void grFreeResource(void* record);
void grSetFrames(TextureRecord* record, int32_t periodMs, int32_t frameCount);
int32_t grGetAnimPeriod(const TextureRecord* record);
int32_t grGetFrameCount(const TextureRecord* record);
// The frame height of a record, 0 for none.
int32_t TextureHeight(const TextureRecord* record);

// Gives every piece's texels and share back to its device texture; the frames stay, empty.
void ReleasePieces(TextureRecord* record);
// Registers a new record in the list with its lower-cased file names and hash, unloaded.
TextureRecord* grRegisterTexture(TextureRecord* record, const char* colourFile, const char* alphaFile);
// The load quality that overrides the given one for a record's hash, and adding such a pair.
int32_t grQualityFor(uint32_t hash, int32_t quality);
void grAddQuality(int32_t quality, uint32_t hash);
// Resource ini files (not used by the game): each section names a picture or font ("name",
// "alpha", "font", "quality", "length" frames, "time" ms) registered under the section's name;
// font = 2 only sets the load quality of that name.
void grLoadResourceIni(const char* path);
void grFreeResourceIni(const char* path);

// Releases every record at shutdown, referenced or not, and frees the list's storage.
struct CBaseCounterManager {
    static void Report(TextureRecordList& list);
};

// Fills a record from its files or its pixel copy (texture loader).
void texLoad(TextureRecord* record, int32_t quality);
// The font's metrics file and tables (bitmap fonts).
void fontLoadMetrics(FontRecord* font);
void fontFreeTables(FontRecord* font);
