/*
 * Gathers csv cells into parallel columns for four groups: textures, masks, fonts and texts.
 * LoadCSV hands the store to a cCSVReader as its builder; each cell arrives in Cell, which looks
 * up the header and either opens a row or changes the last one. Rows add up over several loads
 * until Clear. The getters read a column by row index and answer an index out of range with null
 * or a default. The free functions at the end all work on the one store of GetCSVManager.
 */
#include "game/scene/csv_manager.h"

#include <cctype>
#include <cstdint>

#include "engine/core/text_utils.h"

namespace {

// What Cell switches on; kUnknown stands for a header that is not in kCsvColumnNames.
enum class CsvColumn {
    kTexture,
    kTextureAlpha,
    kTime,
    kFrameCount,
    kAlwaysLoad,
    kMaskFile,
    kMaskWidth,
    kMaskHeight,
    kMaskTime,
    kMaskFrameCount,
    kMaskAlwaysLoad,
    kFontName,
    kFontAlpha,
    kFontAlwaysLoad,
    kTextName,
    kUnknown,
};

struct CsvColumnName {
    const char* name;
    CsvColumn column;
};

// A new column needs an enum value, an entry here, a case in Cell and, for its vector, a place in
// Clear.
constexpr CsvColumnName kCsvColumnNames[] = {
    {"Texture", CsvColumn::kTexture},
    {"Texture alpha", CsvColumn::kTextureAlpha},
    {"Time", CsvColumn::kTime},
    {"Frame count", CsvColumn::kFrameCount},
    {"Always load", CsvColumn::kAlwaysLoad},
    {"Mask file", CsvColumn::kMaskFile},
    {"Mask width", CsvColumn::kMaskWidth},
    {"Mask height", CsvColumn::kMaskHeight},
    {"Mask time", CsvColumn::kMaskTime},
    {"Mask frame count", CsvColumn::kMaskFrameCount},
    {"Mask always load", CsvColumn::kMaskAlwaysLoad},
    {"Font name", CsvColumn::kFontName},
    {"Font alpha", CsvColumn::kFontAlpha},
    {"Font always load", CsvColumn::kFontAlwaysLoad},
    {"Text name", CsvColumn::kTextName},
};

CsvColumn CsvColumnOf(const char* name) {
    if (!name) return CsvColumn::kUnknown;
    for (const CsvColumnName& c : kCsvColumnNames)
        if (CompareNoCase(name, c.name) == 0) return c.column;
    return CsvColumn::kUnknown;
}

// An empty cell is kept as no value, so the getters give null for it rather than an empty string.
// The text itself must not be null.
std::optional<std::string> CsvTextOrNone(const char* text) {
    if (!*text) return std::nullopt;
    return std::string(text);
}

// The value of the group's last row; a group without rows takes nothing.
void SetLastCsvText(cCSVManager::TextColumn& column, const char* text) {
    // An empty text leaves the value as it was; of several texts for one row the last wins.
    if (!column.empty() && *text) column.back() = std::string(text);
}

// Unlike the text setter, this also takes an empty text, which parses as 0: an empty "Time" cell
// turns the default 1000 into 0.
void SetLastCsvNumber(cCSVManager::IntColumn& column, const char* text) {
    if (!column.empty()) column.back() = ParseCsvNumber(text);
}

// The pointer leads into the column's own string, so it holds only until the store is loaded into
// or cleared again; a caller that needs the text longer must copy it.
const char* CsvTextAt(const cCSVManager::TextColumn& column, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= column.size() || !column[static_cast<size_t>(i)]) return nullptr;
    return column[static_cast<size_t>(i)]->c_str();
}

int32_t CsvNumberAt(const cCSVManager::IntColumn& column, int32_t i, int32_t fallback) {
    if (i < 0 || static_cast<size_t>(i) >= column.size()) return fallback;
    return column[static_cast<size_t>(i)];
}

int32_t CsvCount(const cCSVManager::TextColumn& column) { return static_cast<int32_t>(column.size()); }

}  // namespace

// Traced on " -45x": the blank is skipped, the sign noted, the value grows from 4 to 45, the x
// ends the loop and the result is -45.
int32_t ParseCsvNumber(const char* text) {
    if (!text) return 0;
    while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = false;
    // The increment steps past either sign, but only a minus makes the number negative.
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // The cap is one above INT32_MAX so that "-2147483648" keeps its exact value. It also
        // holds the 64-bit value small, so a digit run of any length cannot overflow it.
        if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
    }
    if (negative) value = -value;
    // Only a positive number can still be too large here: "2147483648" comes out as 2147483647.
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// Opening a row pushes a value onto every column of its group, so the columns stay equally long
// and one index reads the same row in each of them. The later cells only overwrite these defaults:
// "Texture" with a.png and then "Time" with 250 leaves a.png, no alpha, 250, 1 frame and
// always-load 0.
void cCSVManager::Cell(const char* column, const char* text) {
    // A "Texture" cell dropped here opens no row, so a "Time" cell that follows still goes to the
    // row before it.
    if (!text || *text == ';') return;
    switch (CsvColumnOf(column)) {
        // This column must come before the others of its group within a csv line; a value that
        // arrives earlier lands on the previous row, or nowhere when there is none yet.
        case CsvColumn::kTexture:
            textureName_.push_back(CsvTextOrNone(text));
            textureAlpha_.push_back(std::nullopt);
            textureTime_.push_back(1000);
            textureFrameCount_.push_back(1);
            textureAlwaysLoad_.push_back(0);
            break;
        case CsvColumn::kTextureAlpha:
            SetLastCsvText(textureAlpha_, text);
            break;
        case CsvColumn::kTime:
            SetLastCsvNumber(textureTime_, text);
            break;
        case CsvColumn::kFrameCount:
            SetLastCsvNumber(textureFrameCount_, text);
            break;
        case CsvColumn::kAlwaysLoad:
            SetLastCsvNumber(textureAlwaysLoad_, text);
            break;
        // Opens a mask row in the same way; the size stays 0 x 0 until its own cells arrive.
        case CsvColumn::kMaskFile:
            maskFile_.push_back(CsvTextOrNone(text));
            maskWidth_.push_back(0);
            maskHeight_.push_back(0);
            maskTime_.push_back(1000);
            maskFrameCount_.push_back(1);
            maskAlwaysLoad_.push_back(0);
            break;
        case CsvColumn::kMaskWidth:
            SetLastCsvNumber(maskWidth_, text);
            break;
        case CsvColumn::kMaskHeight:
            SetLastCsvNumber(maskHeight_, text);
            break;
        case CsvColumn::kMaskTime:
            SetLastCsvNumber(maskTime_, text);
            break;
        case CsvColumn::kMaskFrameCount:
            SetLastCsvNumber(maskFrameCount_, text);
            break;
        case CsvColumn::kMaskAlwaysLoad:
            SetLastCsvNumber(maskAlwaysLoad_, text);
            break;
        case CsvColumn::kFontName:
            fontName_.push_back(CsvTextOrNone(text));
            fontAlpha_.push_back(std::nullopt);
            fontAlwaysLoad_.push_back(0);
            break;
        case CsvColumn::kFontAlpha:
            SetLastCsvText(fontAlpha_, text);
            break;
        case CsvColumn::kFontAlwaysLoad:
            SetLastCsvNumber(fontAlwaysLoad_, text);
            break;
        // The text group has this one column, so there is nothing else to keep in step.
        case CsvColumn::kTextName:
            textName_.push_back(CsvTextOrNone(text));
            break;
        case CsvColumn::kUnknown:
            break;
    }
}

// New rows go after those of earlier files. The last row of each group stays open to change, so a
// value cell that comes before any opening cell in this file still alters the row left by the file
// before.
void cCSVManager::LoadCSV(const char* path) {
    cCSVReader reader;
    reader.ReadFile(path, this);
    reader.Free();
}

// Every column has to be emptied here. One left out would keep its old rows, and its values would
// then sit at other indices than the names they belong to.
void cCSVManager::Clear() {
    for (TextColumn* c : {&textureName_, &textureAlpha_, &maskFile_, &fontName_, &fontAlpha_, &textName_}) c->clear();
    for (IntColumn* c : {&textureTime_, &textureFrameCount_, &textureAlwaysLoad_, &maskWidth_, &maskHeight_, &maskTime_,
                         &maskFrameCount_, &maskAlwaysLoad_, &fontAlwaysLoad_})
        c->clear();
}

// Counts rows, including those opened by an empty cell, so TextureName can give null for an index
// below the count.
int32_t cCSVManager::TextureCount() const { return CsvCount(textureName_); }
const char* cCSVManager::TextureName(int32_t i) const { return CsvTextAt(textureName_, i); }
const char* cCSVManager::TextureAlpha(int32_t i) const { return CsvTextAt(textureAlpha_, i); }
// The fallbacks here and below repeat the defaults that Cell gives a new row; change both
// together.
int32_t cCSVManager::TextureTime(int32_t i) const { return CsvNumberAt(textureTime_, i, 1000); }
int32_t cCSVManager::TextureFrameCount(int32_t i) const { return CsvNumberAt(textureFrameCount_, i, 1); }
int32_t cCSVManager::TextureAlwaysLoad(int32_t i) const { return CsvNumberAt(textureAlwaysLoad_, i, 0); }
int32_t cCSVManager::MaskCount() const { return CsvCount(maskFile_); }
const char* cCSVManager::MaskFile(int32_t i) const { return CsvTextAt(maskFile_, i); }
int32_t cCSVManager::MaskWidth(int32_t i) const { return CsvNumberAt(maskWidth_, i, 0); }
int32_t cCSVManager::MaskHeight(int32_t i) const { return CsvNumberAt(maskHeight_, i, 0); }
int32_t cCSVManager::MaskTime(int32_t i) const { return CsvNumberAt(maskTime_, i, 1000); }
int32_t cCSVManager::MaskFrameCount(int32_t i) const { return CsvNumberAt(maskFrameCount_, i, 1); }
int32_t cCSVManager::MaskAlwaysLoad(int32_t i) const { return CsvNumberAt(maskAlwaysLoad_, i, 0); }
int32_t cCSVManager::FontCount() const { return CsvCount(fontName_); }
const char* cCSVManager::FontName(int32_t i) const { return CsvTextAt(fontName_, i); }
const char* cCSVManager::FontAlpha(int32_t i) const { return CsvTextAt(fontAlpha_, i); }
int32_t cCSVManager::FontAlwaysLoad(int32_t i) const { return CsvNumberAt(fontAlwaysLoad_, i, 0); }
int32_t cCSVManager::TextCount() const { return CsvCount(textName_); }
const char* cCSVManager::TextName(int32_t i) const { return CsvTextAt(textName_, i); }

// The static is built on the first call and belongs to this function, so callers must not delete
// the pointer.
cCSVManager* GetCSVManager() {
    static cCSVManager manager;
    return &manager;
}

// A fresh list needs this before CSVLoad, which otherwise adds to what is there.
void CSVClear() { GetCSVManager()->Clear(); }
void CSVLoad(const char* path) { GetCSVManager()->LoadCSV(path); }
int32_t CSVTextureCount() { return GetCSVManager()->TextureCount(); }
const char* CSVTextureName(int32_t i) { return GetCSVManager()->TextureName(i); }
const char* CSVTextureAlpha(int32_t i) { return GetCSVManager()->TextureAlpha(i); }
int32_t CSVTextureTime(int32_t i) { return GetCSVManager()->TextureTime(i); }
int32_t CSVTextureFrameCount(int32_t i) { return GetCSVManager()->TextureFrameCount(i); }
int32_t CSVTextureAlwaysLoad(int32_t i) { return GetCSVManager()->TextureAlwaysLoad(i); }
int32_t CSVFontCount() { return GetCSVManager()->FontCount(); }
const char* CSVFontName(int32_t i) { return GetCSVManager()->FontName(i); }
const char* CSVFontAlpha(int32_t i) { return GetCSVManager()->FontAlpha(i); }
int32_t CSVFontAlwaysLoad(int32_t i) { return GetCSVManager()->FontAlwaysLoad(i); }
int32_t CSVTextCount() { return GetCSVManager()->TextCount(); }
const char* CSVTextName(int32_t i) { return GetCSVManager()->TextName(i); }
int32_t CSVMaskCount() { return GetCSVManager()->MaskCount(); }
const char* CSVMaskFile(int32_t i) { return GetCSVManager()->MaskFile(i); }
int32_t CSVMaskWidth(int32_t i) { return GetCSVManager()->MaskWidth(i); }
int32_t CSVMaskHeight(int32_t i) { return GetCSVManager()->MaskHeight(i); }
int32_t CSVMaskTime(int32_t i) { return GetCSVManager()->MaskTime(i); }
int32_t CSVMaskFrameCount(int32_t i) { return GetCSVManager()->MaskFrameCount(i); }
int32_t CSVMaskAlwaysLoad(int32_t i) { return GetCSVManager()->MaskAlwaysLoad(i); }
