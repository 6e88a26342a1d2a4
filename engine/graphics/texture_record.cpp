/*
 * Keeps the shared list of texture records and controls how long they live. Loading by name either
 * adds a reference to a registered record or registers a new one and fills it; freeing drops a
 * reference and destroys the record once none is left. Names match regardless of ASCII case and
 * slash direction, with a hash as a quick filter. The remaining code manages frames and pieces,
 * whose texture shares and atlas blocks must both be given back, and quality overrides by name.
 */
#include "engine/graphics/texture_record.h"

#include <cstring>

namespace {

TextureRecordList g_records(200);

// The hash is the one HashName gives for the colour file, as texLoadFiles looks it up by the
// record's hash.
struct QualityPair {
    int32_t quality;
    uint32_t hash;
};
std::vector<QualityPair> g_qualities;

// Changes only A to Z, so the result does not depend on the locale and other bytes pass through as
// they are.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The 32-bit MurmurHash2. Words are assembled byte by byte, which gives the same hash on any byte
// order and needs no aligned data.
uint32_t Murmur2(const uint8_t* data, uint32_t len, uint32_t seed) {
    const uint32_t m = 0x5BD1E995;
    uint32_t h = seed ^ len;
    while (len >= 4) {
        uint32_t k = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                     static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
        k *= m;
        k ^= k >> 24;
        k *= m;
        h *= m;
        h ^= k;
        data += 4;
        len -= 4;
    }
    // Folds in the one to three bytes left over: a length of 7 takes one full word, then enters at
    // case 3 and falls through.
    switch (len) {
        case 3:
            h ^= static_cast<uint32_t>(data[2]) << 16;
            [[fallthrough]];
        case 2:
            h ^= static_cast<uint32_t>(data[1]) << 8;
            [[fallthrough]];
        case 1:
            h ^= data[0];
            h *= m;
    }
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}

// Also gives back the atlas blocks and texture shares, so a record must end here and not by a bare
// delete once it has pieces.
void DestroyRecord(TextureRecord* record) {
    if (record->IsFont()) fontFreeTables(static_cast<FontRecord*>(record));
    ReleasePieces(record);
    delete record;
}

// The shared record of a colour file; `created` tells whether this call made and loaded it.
TextureRecord* LoadShared(TextureRecord* fresh, const char* colourFile, const char* alphaFile, bool* created) {
    *created = false;
    // This function takes over `fresh` on every path: it is deleted when the name is empty or
    // already known, and registered otherwise.
    if (!colourFile || !*colourFile) {
        delete fresh;
        return nullptr;
    }
    if (TextureRecord* found = grFindTexture(colourFile)) {
        delete fresh;
        return grAddRef(found);
    }
    *created = true;
    // Registering comes before loading because texLoad reads the file names and the hash from the
    // record.
    TextureRecord* record = grRegisterTexture(fresh, colourFile, alphaFile);
    texLoad(record, 0);
    if (record->width == 0 || record->height == 0) {
        grFreeTexture(record);
        return nullptr;
    }
    return record;
}

}  // namespace

TextureRecordList& grTextureRecords() { return g_records; }

// Grows the list as needed; the index must not be negative. Growth may move the frames, so a
// reference obtained earlier must not be used after it.
TextureFrame& TextureRecord::FrameAt(int32_t index) {
    if (index >= static_cast<int32_t>(frames.size())) frames.resize(static_cast<size_t>(index) + 1);
    return frames[static_cast<size_t>(index)];
}

TexturePiece& TextureRecord::PieceAt(int32_t frame, int32_t index) {
    TextureFrame& f = FrameAt(frame);
    if (index >= static_cast<int32_t>(f.size())) f.resize(static_cast<size_t>(index) + 1);
    return f[static_cast<size_t>(index)];
}

void TexturePiece::SetTexture(DeviceTexture* t) {
    // The new share is taken before the old one is dropped, so setting the same texture again
    // cannot release its last share in between.
    grAddTextureShare(t);
    DeviceTexture* old = texture;
    texture = t;
    grReleaseTextureShare(old);
}

// "Art/A.png" and "art\a.PNG" give the same hash. A null or empty name gives 0.
uint32_t HashName(const char* name) {
    if (!name || !*name) return 0;
    // Names longer than a path buffer are hashed by their first 259 characters.
    char buffer[260];
    uint32_t len = 0;
    for (; name[len] && len < sizeof(buffer) - 1; ++len) {
        const char c = LowerAscii(name[len]);
        buffer[len] = c == '/' ? '\\' : c;
    }
    return Murmur2(reinterpret_cast<const uint8_t*>(buffer), len, 12345);
}

// Returns 0 for equal names and 1 otherwise, also when either is null. It gives no order, so it
// cannot serve for sorting.
int32_t CompareNames(const char* a, const char* b) {
    if (!a || !b) return 1;
    for (;; ++a, ++b) {
        char ca = LowerAscii(*a), cb = LowerAscii(*b);
        if (ca == '/') ca = '\\';
        if (cb == '/') cb = '\\';
        if (ca != cb) return 1;
        if (!ca) return 0;
    }
}

void StrLowerAscii(char* text) {
    if (!text) return;
    for (; *text; ++text) *text = LowerAscii(*text);
}

void SetTextField(std::string& field, const char* text) {
    if (!text) {
        field.clear();
        return;
    }
    // Text beyond 65534 characters is cut off.
    field.assign(text, strnlen(text, 65534));
}

TextureRecord* grFindTexture(const char* name) {
    const uint32_t hash = HashName(name);
    for (int32_t i = 0; i < g_records.Count(); ++i) {
        TextureRecord* r = g_records.At(i);
        // The hash only rules records out quickly; the comparison below decides, since different
        // names can share a hash.
        if (!r || r->hash != hash) continue;
        const std::string& own = r->LookupName();
        if (!own.empty() && CompareNames(own.c_str(), name) == 0) return r;
    }
    return nullptr;
}

TextureRecord* grRegisterTexture(TextureRecord* record, const char* colourFile, const char* alphaFile) {
    g_records.Add(record);
    SetTextField(record->colourFile, colourFile);
    SetTextField(record->alphaFile, alphaFile);
    // Lowercasing in place is possible because it never changes the length.
    StrLowerAscii(record->colourFile.data());
    StrLowerAscii(record->alphaFile.data());
    // HashName folds case itself, so hashing the name as given matches later lookups in any case.
    record->hash = HashName(colourFile);
    return record;
}

TextureRecord* grLoadTexture(const char* colourFile, const char* alphaFile) {
    bool created = false;
    return LoadShared(new TextureRecord(), colourFile, alphaFile, &created);
}

FontRecord* grLoadFont(const char* colourFile, const char* alphaFile) {
    bool created = false;
    TextureRecord* record = LoadShared(new FontRecord(), colourFile, alphaFile, &created);
    // A name first loaded as a picture is not a font; it is not handed out as one.
    if (record && !record->IsFont()) {
        // Gives back the reference that LoadShared has just added to the existing picture.
        grFreeTexture(record);
        return nullptr;
    }
    auto* font = static_cast<FontRecord*>(record);
    // Metrics are read only by the call that created the record; later loads share them.
    if (font && created) fontLoadMetrics(font);
    return font;
}

TextureRecord* grAddRef(TextureRecord* record) {
    if (record) ++record->refCount;
    return record;
}

void grFreeTexture(TextureRecord* record) {
    // The list is checked before the record is read, so a pointer no longer registered is ignored.
    if (!record || g_records.IndexOf(record) < 0) return;
    if (--record->refCount > 0) return;
    // Leaves the list first, so no lookup can find a record that is being destroyed.
    g_records.Remove(record);
    DestroyRecord(record);
}

void grFreeResource(void* record) { grFreeTexture(static_cast<TextureRecord*>(record)); }

int32_t grGetAnimPeriod(const TextureRecord* record) { return record ? record->periodMs : 0; }

int32_t grGetFrameCount(const TextureRecord* record) {
    return record ? static_cast<int32_t>(record->frames.size()) : 0;
}

int32_t TextureHeight(const TextureRecord* record) { return record ? record->height : 0; }

// Empties each frame but keeps the number of frames, which LoadPlain reads when a record is loaded
// again.
void ReleasePieces(TextureRecord* record) {
    if (!record) return;
    for (TextureFrame& frame : record->frames) {
        for (TexturePiece& p : frame) {
            DeviceTexture* t = p.texture;
            if (!t) continue;
            // The block includes the border around the piece and is freed while the piece still
            // holds its share of the texture.
            if (!t->IsSurface())
                t->ReleaseArea(p.texLeft - p.borderX, p.texTop - p.borderY, p.texRight + p.borderX,
                               p.texBottom + p.borderY);
            p.SetTexture(nullptr);
        }
        frame.clear();
    }
}

// On a record without frames this only sets their number. Otherwise it cuts the existing pieces
// into equal horizontal bands, one for each frame, without touching any texels.
void grSetFrames(TextureRecord* record, int32_t periodMs, int32_t frameCount) {
    if (!record) return;
    record->periodMs = static_cast<uint16_t>(periodMs);
    if (record->frames.empty()) {
        if (frameCount > 0) record->frames.resize(static_cast<size_t>(frameCount));
        return;
    }
    // A count below one would divide the picture by zero; the frames are kept as they are.
    if (frameCount < 1 || frameCount == static_cast<int32_t>(record->frames.size())) return;

    // Divides the full height in rectBottom, not `height`, which an earlier split may have reduced
    // already. The remainder is lost: 100 rows in 3 frames give 33 each.
    const int32_t fh = record->rectBottom / frameCount;
    const int32_t width = record->width;
    record->height = static_cast<int16_t>(fh);
    std::vector<TextureFrame> fresh(static_cast<size_t>(frameCount));
    for (int32_t i = 0; i < frameCount; ++i) {
        const int32_t bandTop = i * fh, bandBottom = (i + 1) * fh;
        for (const TextureFrame& old : record->frames) {
            for (const TexturePiece& p : old) {
                const int32_t right = p.x + p.Width(), bottom = p.y + p.Height();
                // Leaves out pieces that lie wholly above or below this band or start beyond the
                // picture's width.
                if (p.x >= width || right == 0 || p.y >= bandBottom || bottom <= bandTop) continue;
                TexturePiece q;
                q.borderX = p.borderX;
                q.borderY = p.borderY;
                q.x = p.x;
                q.texLeft = p.texLeft;
                if (p.y >= bandTop) {
                    q.y = static_cast<int16_t>(p.y - bandTop);
                    q.texTop = p.texTop;
                } else {
                    q.y = 0;
                    // A piece starting above the band is entered part way down: with bands of 64,
                    // a piece at y 0, 128 high and at texel row 10, gives band 1 the rows 74 to
                    // 138.
                    q.texTop = static_cast<uint16_t>(p.texTop + bandTop - p.y);
                }
                q.texRight = right < width ? p.texRight : static_cast<uint16_t>(p.texLeft + width - p.x);
                q.texBottom = bottom < bandBottom ? p.texBottom : static_cast<uint16_t>(p.texTop + bandBottom - p.y);
                // The new pieces take their shares before the old ones are dropped below, so the
                // texture stays in use throughout.
                q.SetTexture(p.texture);
                fresh[static_cast<size_t>(i)].push_back(q);
            }
        }
    }
    // The texels and map blocks stay in use by the new pieces; only the old shares go.
    for (TextureFrame& old : record->frames)
        for (TexturePiece& p : old) p.SetTexture(nullptr);
    record->frames.swap(fresh);
}

// The first pair with this hash wins, so adding another for the same name changes nothing.
int32_t grQualityFor(uint32_t hash, int32_t quality) {
    for (const QualityPair& q : g_qualities)
        if (q.hash == hash) return q.quality;
    return quality;
}

// The table is read while a picture loads, so a pair has to be added before that.
void grAddQuality(int32_t quality, uint32_t hash) { g_qualities.push_back(QualityPair{quality, hash}); }

void CBaseCounterManager::Report(TextureRecordList& list) {
    // A record still referenced here is a leak; the engine's trace sink that would name it
    // writes nothing in this build, so the records are simply released.
    for (int32_t i = 0; i < list.Count(); ++i) {
        TextureRecord* r = list.At(i);
        if (!r) continue;
        // The slot is emptied before the record goes, so the list never holds a pointer to a
        // destroyed record. Reference counts are not consulted, and pointers still held elsewhere
        // become invalid.
        list.Put(i, nullptr);
        DestroyRecord(r);
    }
    list.Reset(0);
}
