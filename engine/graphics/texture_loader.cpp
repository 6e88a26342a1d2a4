/*
 * Fills a texture record from its stored pixels or its picture files. Old pieces are released
 * first; then an XML description next to the colour file, if usable, lists the frames and their
 * pieces, while a plain picture is placed whole and cut into frames afterwards. Both file routes
 * decode, choose a format, place and then upload, because the upload needs the position that
 * placement wrote into the piece. Each route deletes the images it decoded.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/graphics/gr_state.h"
#include "engine/graphics/image_loading.h"
#include "engine/graphics/path_names.h"
#include "engine/graphics/texture_loader.h"
#include "engine/graphics/xml_doc.h"
#include "engine/platform/window.h"

namespace {

int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

// At least one of the images must be present. A separate alpha image or a 32-bit picture counts as
// having alpha; the colour image's own transparency is passed on separately.
const TextureFormat* FormatFor(const cFileImage* colour, const cFileImage* alpha, int32_t quality) {
    const cFileImage* p = colour ? colour : alpha;
    const int32_t hasAlpha = alpha != nullptr || p->bitsPerPixel == 32;
    const int32_t own = colour && colour->HasFlags(cFileImage::kOwnTransparency) ? 1 : 0;
    return grTexFormatFor(p->bitsPerPixel, hasAlpha, own, quality);
}

// Part n of a record: the colour path without its extension, two digits of n, the extension.
std::string PartFileName(const std::string& colourFile, int32_t part) {
    const std::string ext = PathExtension(colourFile.c_str());
    const std::string stem = PathStripExtension(colourFile.c_str());
    char digits[8];
    // Part 7 gives "_07"; only the last two digits are kept, so 123 gives "_23".
    std::snprintf(digits, sizeof digits, "_%d%d", (part / 10) % 10, part % 10);
    return stem + digits + ext;
}

void LoadPlain(TextureRecord* record, int32_t quality) {
    cFileImage *colour = nullptr, *alpha = nullptr;
    if (imgLoadWithAlpha(record->colourFile.c_str(), record->alphaFile.c_str(), &colour, &alpha) != 0) {
        ShowMessage(record->colourFile.c_str(), "file not found", 0, "picture not found");
        return;
    }
    cFileImage* p = colour ? colour : alpha;
    const int32_t pw = Abs(p->width), ph = Abs(p->height);
    // A picture that did not decode has no size; the record stays empty.
    if (pw > 0 && ph > 0) {
        // Read before the next line cuts the list to one frame; a frame count already set on the
        // record may exceed the file's.
        const int32_t frames = std::max(p->frameCount, static_cast<int32_t>(record->frames.size()));
        record->frames.assign(1, TextureFrame{});
        // A size already on the record is kept; only a zero side is taken from the picture.
        if (record->width == 0) record->width = record->rectRight = static_cast<int16_t>(pw);
        if (record->height == 0) record->height = record->rectBottom = static_cast<int16_t>(ph);
        const TextureFormat* format = FormatFor(colour, alpha, quality);
        const TexArea area{0, 0, pw, ph * p->frameCount};
        // A non-zero result means no texture of exactly this size could be made, for instance for
        // a width of 100. The picture then goes into atlas space with a border of one texel.
        if (texPlaceDedicated(0, 0, record, format, area) != 0) texPlaceImage(0, 0, record, format, area, 1, 1, 1);
        // Must come before the upload, which reads its texels from this same image.
        if (colour && colour->bitsPerPixel > 23 && format->bytesPerPixel < 3)
            colour->ReduceDepth(format->redBits, format->greenBits, format->blueBits);
        // A picture too large for one atlas was cut into several pieces, all of them in frame 0.
        for (const TexturePiece& piece : record->frames[0]) texUploadPiece(piece, alpha, colour);
        // Without alpha bits in the texture every texel samples full alpha.
        record->opaque =
            format->alphaBits == 0 ||
            (!alpha && colour && !colour->HasFlags(cFileImage::kOwnTransparency) && colour->AlphaAllFull());
        // Comes after the upload, since it cuts frame 0 into bands and replaces the pieces the
        // loop above walks.
        grSetFrames(record, std::max<int32_t>(p->periodMs, record->periodMs), frames);
    }
    delete colour;
    delete alpha;
}

// As read below, a piece node holds its offset in the part picture (attributes 1 and 2), its size
// (3 and 4), its position in the frame (6 and 7), the record's size (8 and 9) and the part number
// (10).
void LoadDescribed(TextureRecord* record, const XmlDoc& doc, int32_t quality) {
    const XmlNode* anim = doc.Top().children.empty() ? nullptr : &doc.Top().children[0];
    const int32_t frameCount = anim ? static_cast<int32_t>(anim->children.size()) : 0;
    // A period already on the record wins. Otherwise the time per frame is multiplied up: 5 frames
    // of 40 give 200.
    const int32_t period = record->periodMs ? record->periodMs : (anim ? doc.AttrInt(*anim, 3) * frameCount : 0);
    grSetFrames(record, period, frameCount);
    const int32_t m = grState().maxTextureSize;
    int32_t prevPart = -1, originX = 0, originY = 0;
    DeviceTexture* prevTexture = nullptr;
    for (int32_t i = 0; i < frameCount; ++i) {
        const XmlNode& frameNode = anim->children[static_cast<size_t>(i)];
        const int32_t pieceCount = static_cast<int32_t>(frameNode.children.size());
        record->FrameAt(i).resize(static_cast<size_t>(pieceCount));
        for (int32_t j = 0; j < pieceCount; ++j) {
            const XmlNode& node = frameNode.children[static_cast<size_t>(j)];
            if (record->width == 0) record->width = record->rectRight = static_cast<int16_t>(doc.AttrInt(node, 8));
            if (record->height == 0) record->height = record->rectBottom = static_cast<int16_t>(doc.AttrInt(node, 9));
            const int32_t part = doc.AttrInt(node, 10);
            // Only the part just before is remembered: the order 1, 1, 2, 1 loads part 1 twice.
            if (part == prevPart) {
                record->frames[i][j].SetTexture(prevTexture);
            } else {
                cFileImage *colour = nullptr, *alpha = nullptr;
                int32_t missing =
                    imgLoadWithAlpha(record->colourFile.c_str(), record->alphaFile.c_str(), &colour, &alpha);
                // The numbered part file is tried only when the plain colour name fails to load.
                if (missing) {
                    const std::string partFile = PartFileName(record->colourFile, part);
                    missing = imgLoadWithAlpha(partFile.c_str(), record->alphaFile.c_str(), &colour, &alpha);
                }
                const cFileImage* p = colour ? colour : alpha;
                const int32_t pw = p ? Abs(p->width) : 0, ph = p ? Abs(p->height) : 0;
                if (missing) {
                    ShowMessage(record->colourFile.c_str(), "file not found", 0, "picture not found");
                } else if (pw > 0 && ph > 0 && pw <= m && ph <= m) {
                    // Part pictures must fit one device texture: larger ones are left without texels.
                    const TextureFormat* format = FormatFor(colour, alpha, quality);
                    // A border is used only where it fits: with a limit of 1024, a width of 1022
                    // gets one and 1023 does not, so the part is never split into tiles. Nothing
                    // is reserved yet, because each piece claims its own rectangle further down.
                    texPlaceImage(i, j, record, format, TexArea{0, 0, pw, ph}, m - pw >= 2 ? 1 : 0, m - ph >= 2 ? 1 : 0,
                                  0);
                    // At this point the piece still covers the whole part; its rectangle is
                    // narrowed only after the upload.
                    texUploadPiece(record->frames[i][j], alpha, colour);
                    // Offsets in the description are relative to the part, so its place in the
                    // texture is kept for the following pieces that share it.
                    originX = record->frames[i][j].texLeft;
                    originY = record->frames[i][j].texTop;
                }
                delete colour;
                delete alpha;
            }
            TexturePiece& piece = record->frames[i][j];
            const int32_t column = doc.AttrInt(node, 1) + originX, row = doc.AttrInt(node, 2) + originY;
            const int32_t w = doc.AttrInt(node, 3), h = doc.AttrInt(node, 4);
            // A negative size means a mirrored piece whose offset is its far edge: column 40 with
            // width -16 gives texels 24 to 40 and mirrorX 1.
            piece.mirrorX = w < 0 ? 1 : 0;
            piece.texLeft = static_cast<uint16_t>(w < 0 ? column + w : column);
            piece.texRight = static_cast<uint16_t>(w < 0 ? column : column + w);
            piece.mirrorY = h < 0 ? 1 : 0;
            piece.texTop = static_cast<uint16_t>(h < 0 ? row + h : row);
            piece.texBottom = static_cast<uint16_t>(h < 0 ? row : row + h);
            piece.x = static_cast<int16_t>(doc.AttrInt(node, 6));
            piece.y = static_cast<int16_t>(doc.AttrInt(node, 7));
            // Claims the piece with its border, the same rectangle that ReleasePieces later gives
            // back.
            if (piece.texture && piece.texture->map)
                piece.texture->ReserveArea(piece.texLeft - piece.borderX, piece.texTop - piece.borderY,
                                           piece.texRight + piece.borderX, piece.texBottom + piece.borderY);
            prevPart = part;
            prevTexture = piece.texture;
        }
    }
}

}  // namespace

void texLoadFiles(TextureRecord* record, int32_t quality) {
    if (!record || record->colourFile.empty()) return;
    // A quality registered for this name's hash overrides the caller's.
    quality = grQualityFor(record->hash, quality);
    const char* colour = record->colourFile.c_str();
    XmlDoc doc;
    // A jpg or pvr picture takes the plain route even when a description with its name loads.
    const bool described = doc.Load(ChangeExtension(colour, "xml").c_str()) != 0 && !HasExtension(colour, "jpg") &&
                           !HasExtension(colour, "pvr");
    if (described)
        LoadDescribed(record, doc, quality);
    else
        LoadPlain(record, quality);
}

// Stored pixels take precedence over files. There is no return value, so LoadShared recognises a
// failed load by a width or height of zero.
void texLoad(TextureRecord* record, int32_t quality) {
    if (!record) return;
    ReleasePieces(record);
    // The described route never sets this, so such a record stays non-opaque.
    record->opaque = false;
    if (!record->pixels.empty())
        texUploadPixels(record, nullptr);
    else if (!record->colourFile.empty())
        texLoadFiles(record, quality);
    if (record->width == 0) ShowMessage(record->colourFile.c_str(), "file not found", 0, "picture not found");
}
