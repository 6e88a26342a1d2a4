#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/csv_reader.h"

// The column store behind the csv resource lists. Every known column keeps one value per row of
// its group; the first column of a group ("Texture", "Mask file", "Font name", "Text name") opens
// a row and the other columns of the group set the values of the group's last row. Column names
// match without regard to ASCII case; cells of other columns are ignored.
class cCSVManager : public cCSVBuilder {
public:
    ~cCSVManager() override = default;
    void EndRow() override {}
    // A null text, or one that starts with ";", is ignored.
    void Cell(const char* column, const char* text) override;

    // Reads one disk file into the store (the store is not cleared first).
    void LoadCSV(const char* path);
    void Clear();

    int32_t TextureCount() const;
    const char* TextureName(int32_t i) const;
    const char* TextureAlpha(int32_t i) const;
    int32_t TextureTime(int32_t i) const;
    int32_t TextureFrameCount(int32_t i) const;
    int32_t TextureAlwaysLoad(int32_t i) const;
    int32_t MaskCount() const;
    const char* MaskFile(int32_t i) const;
    int32_t MaskWidth(int32_t i) const;
    int32_t MaskHeight(int32_t i) const;
    int32_t MaskTime(int32_t i) const;
    int32_t MaskFrameCount(int32_t i) const;
    int32_t MaskAlwaysLoad(int32_t i) const;
    int32_t FontCount() const;
    const char* FontName(int32_t i) const;
    const char* FontAlpha(int32_t i) const;
    int32_t FontAlwaysLoad(int32_t i) const;
    int32_t TextCount() const;
    const char* TextName(int32_t i) const;

    using TextColumn = std::vector<std::optional<std::string>>;
    using IntColumn = std::vector<int32_t>;

private:
    TextColumn textureName_, textureAlpha_;
    IntColumn textureTime_, textureFrameCount_, textureAlwaysLoad_;
    TextColumn maskFile_;
    IntColumn maskWidth_, maskHeight_, maskTime_, maskFrameCount_, maskAlwaysLoad_;
    TextColumn fontName_, fontAlpha_;
    IntColumn fontAlwaysLoad_;
    TextColumn textName_;
};

// The one column store, made on first use.
cCSVManager* GetCSVManager();

// A csv number: leading white space, an optional sign, then digits up to the first other
// character; 0 without digits. Numbers beyond 32 bits stop at the nearest 32-bit value.
int32_t ParseCsvNumber(const char* text);

// The store through free functions.
void CSVClear();
void CSVLoad(const char* path);
int32_t CSVTextureCount();
const char* CSVTextureName(int32_t i);
const char* CSVTextureAlpha(int32_t i);
int32_t CSVTextureTime(int32_t i);
int32_t CSVTextureFrameCount(int32_t i);
int32_t CSVTextureAlwaysLoad(int32_t i);
int32_t CSVFontCount();
const char* CSVFontName(int32_t i);
const char* CSVFontAlpha(int32_t i);
int32_t CSVFontAlwaysLoad(int32_t i);
int32_t CSVTextCount();
const char* CSVTextName(int32_t i);
int32_t CSVMaskCount();
const char* CSVMaskFile(int32_t i);
int32_t CSVMaskWidth(int32_t i);
int32_t CSVMaskHeight(int32_t i);
int32_t CSVMaskTime(int32_t i);
int32_t CSVMaskFrameCount(int32_t i);
int32_t CSVMaskAlwaysLoad(int32_t i);
