// The texture and text registries as one snapshot: both lists in order with their name indexes,
// so that start-up neither sorts nor searches.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"

namespace {

constexpr const char* kFastLoadFile = "data\\tex_fast_load.dat";

// Low byte first and signed, whatever the machine's byte order: bytes 2C 01 give 300 and FF FF
// give -1.
int16_t ReadFastLoadI16(c_File* file) {
    uint8_t b[2] = {0, 0};
    file->ReadBytes(b, 2);
    return static_cast<int16_t>(b[0] | b[1] << 8);
}

// A length of 1 or more and that many bytes; anything else is no text.
bool ReadFastLoadString(c_File* file, std::string& out) {
    const int16_t length = ReadFastLoadI16(file);
    if (length < 1) {
        // The callers reuse one string for all items; without this an item with no text would take
        // over the text of the one before.
        out.clear();
        return false;
    }
    out.resize(static_cast<size_t>(length));
    file->ReadBytes(out.data(), length);
    return true;
}

// A count of 0 or less gives an empty index. The error test ends the loop once the file runs out,
// however large the count claims to be.
std::vector<int32_t> ReadFastLoadIndex(c_File* file) {
    const int16_t count = ReadFastLoadI16(file);
    std::vector<int32_t> index;
    if (count > 0) index.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count && !file->HasError(); ++i) index.push_back(ReadFastLoadI16(file));
    return index;
}

// The index must list every item once, in ascending byte order of the names.
template <typename NameOf>
bool FastLoadIndexValid(const std::vector<int32_t>& index, int32_t itemCount, NameOf nameOf) {
    // The right length together with no repeated item below means that every item is listed, so no
    // separate search for missing ones is needed.
    if (static_cast<int32_t>(index.size()) != itemCount) return false;
    std::vector<uint8_t> seen(static_cast<size_t>(itemCount), 0);
    for (size_t i = 0; i < index.size(); ++i) {
        const int32_t item = index[i];
        // The range is tested before the item is used to index seen or is passed to nameOf.
        if (item < 0 || item >= itemCount || seen[static_cast<size_t>(item)]) return false;
        seen[static_cast<size_t>(item)] = 1;
        // Equal names may stand side by side in either order; only a falling pair makes the index
        // invalid.
        if (i > 0 && std::strcmp(nameOf(index[i - 1]), nameOf(item)) > 0) return false;
    }
    return true;
}

// Takes the index from the file if it is valid and otherwise sorts a new one, so a bad index costs
// time but not the load. The items must already be in their final list, because nameOf reads them
// there. For items named b, a, c the rebuilt index is 1, 0, 2.
template <typename NameOf>
void SetFastLoadIndex(TArray<int32_t>& out, std::vector<int32_t> index, int32_t itemCount, NameOf nameOf,
                      const char* what, const char* path) {
    if (!FastLoadIndexValid(index, itemCount, nameOf)) {
        filesLog("%s: the %s index does not list the %d items in name order; rebuilt", path, what, itemCount);
        // The index may have any length here, so it is cut or grown to the item count and refilled
        // with 0, 1, 2 and so on before sorting. The stable sort keeps equal names in list order.
        index.resize(static_cast<size_t>(itemCount));
        for (int32_t i = 0; i < itemCount; ++i) index[static_cast<size_t>(i)] = i;
        std::stable_sort(index.begin(), index.end(),
                         [&](int32_t a, int32_t b) { return std::strcmp(nameOf(a), nameOf(b)) < 0; });
    }
    out.Clear();
    out.Reserve(itemCount);
    for (int32_t item : index) out.Add(item);
}

// Writes the low 16 bits, low byte first, to match ReadFastLoadI16. A value reads back unchanged
// only within -32768 to 32767.
void WriteFastLoadI16(c_File* file, int32_t value) {
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    file->WriteBytes(b, 2);
}

// Null and an empty text both become length 0, which ReadFastLoadString reports as no text.
void WriteFastLoadString(c_File* file, const std::string* text) {
    const int16_t length = text ? static_cast<int16_t>(text->size()) : 0;
    WriteFastLoadI16(file, length);
    if (length > 0) file->WriteBytes(text->data(), length);
}

}  // namespace

void CScene::LoadFastLoad() { LoadFastLoadFile(kFastLoadFile); }

// The file holds the text index, the texts, the texture index and the textures, each led by its
// count. This order and the fields of each item must stay in step with SaveFastLoadFile. Returns 1
// once both registries are replaced, and 0 when they are left as they were.
int32_t CScene::LoadFastLoadFile(const char* path) {
    const int32_t handle = OpenFile(path, 1, 0);
    if (handle <= 0) return 0;
    c_File* file = FindFile(handle);

    // Read into lists of their own first: a file that ends early changes nothing.
    TArray<CGlobalText*> newTexts;
    std::vector<int32_t> newTextIndex = ReadFastLoadIndex(file);
    const int16_t textCount = ReadFastLoadI16(file);
    newTexts.Reserve(textCount > 0 ? textCount : 0);
    std::string key, section;
    for (int32_t i = 0; i < textCount && !file->HasError(); ++i) {
        ReadFastLoadString(file, key);
        const bool hasSection = ReadFastLoadString(file, section);
        auto* text = new CGlobalText(key.c_str(), hasSection ? section.c_str() : nullptr);
        newTexts.Add(text);
        text->LoadText();
    }

    TArray<C_Texture*> newTextures;
    std::vector<int32_t> newTextureIndex = ReadFastLoadIndex(file);
    const int16_t textureCount = ReadFastLoadI16(file);
    newTextures.Reserve(textureCount > 0 ? textureCount : 0);
    std::string name, alpha;
    for (int32_t i = 0; i < textureCount && !file->HasError(); ++i) {
        ReadFastLoadString(file, name);
        const bool hasAlpha = ReadFastLoadString(file, alpha);
        const int16_t alwaysLoad = ReadFastLoadI16(file);
        const int16_t frameCount = ReadFastLoadI16(file);
        const int16_t period = ReadFastLoadI16(file);
        newTextures.Add(
            new C_Texture(name.c_str(), hasAlpha ? alpha.c_str() : nullptr, alwaysLoad, frameCount, period));
    }
    // The error state is taken while the file is still open, since the handle is given up on the
    // next line.
    const bool truncated = file->HasError();
    CloseFile(handle);
    if (truncated) {
        filesLog("%s: the file ends early; not used", path);
        // The items were made with new above and belong to these lists alone, so they are deleted
        // here.
        DeleteAllAndClear(newTexts);
        DeleteAllAndClear(newTextures);
        return 0;
    }

    // From here on the load can no longer be refused. Until SetFastLoadIndex has run, textIndex
    // still holds positions in the old list, so no name may be looked up in between.
    DeleteAllAndClear(texts);
    std::swap(texts, newTexts);
    SetFastLoadIndex(
        textIndex, std::move(newTextIndex), texts.count, [this](int32_t i) { return texts[i]->key.c_str(); }, "text",
        path);
    // The same order as for the texts: delete the old items, swap the lists, then set the index
    // that reads the new names.
    DeleteAllAndClear(textures);
    std::swap(textures, newTextures);
    SetFastLoadIndex(
        textureIndex, std::move(newTextureIndex), textures.count,
        [this](int32_t i) { return textures[i]->file.c_str(); }, "texture", path);
    return 1;
}

void CScene::SaveFastLoad() { SaveFastLoadFile(kFastLoadFile); }

// Each index goes out ahead of its list, as the loader reads them. It is written as it stands, so
// it has to be in name order already for the loader to take it without sorting.
int32_t CScene::SaveFastLoadFile(const char* path) {
    const int32_t handle = OpenFile(path, 2, 0);
    if (handle <= 0) return 0;
    c_File* file = FindFile(handle);
    WriteFastLoadI16(file, textIndex.count);
    for (int32_t i = 0; i < textIndex.count; ++i) WriteFastLoadI16(file, textIndex[i]);
    WriteFastLoadI16(file, texts.count);
    for (int32_t i = 0; i < texts.count; ++i) {
        WriteFastLoadString(file, &texts[i]->key);
        WriteFastLoadString(file, texts[i]->hasSection ? &texts[i]->section : nullptr);
    }
    WriteFastLoadI16(file, textureIndex.count);
    for (int32_t i = 0; i < textureIndex.count; ++i) WriteFastLoadI16(file, textureIndex[i]);
    WriteFastLoadI16(file, textures.count);
    for (int32_t i = 0; i < textures.count; ++i) {
        const C_Texture* t = textures[i];
        WriteFastLoadString(file, &t->file);
        WriteFastLoadString(file, t->alpha.empty() ? nullptr : &t->alpha);
        WriteFastLoadI16(file, t->alwaysLoad);
        WriteFastLoadI16(file, t->frameCount);
        WriteFastLoadI16(file, t->period);
    }
    // The caller gets the result of this Close, so it is fetched before CloseFile gives up the
    // handle.
    const int32_t written = file->Close();
    CloseFile(handle);
    return written;
}
