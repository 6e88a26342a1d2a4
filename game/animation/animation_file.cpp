/*
 * Moves an animation between its disk file and its objects by way of a byte buffer: an object
 * count followed by each object's own data. Load and Save handle the file, while LoadFromBytes and
 * SaveToBytes handle the format, so they also work without one.
 */
#include <cstdio>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/animation/anm_stream.h"

bool C_Animation::LoadFromBytes(const uint8_t* data, size_t size) {
    DeleteObjects();
    AnmReader in(data, size);
    const int32_t count = in.ReadI32();
    for (int32_t i = 0; i < count && !in.Failed(); ++i) {
        auto* object = new C_AnimationObject();
        const int32_t result = object->Read(&in);
        // The object is listed even when its read failed, so that DeleteObjects below can free it.
        objects.Add(object);
        if (result != 0) break;
    }
    if (!in.Failed()) return true;
    DeleteObjects();
    return false;
}

int32_t C_Animation::Load() {
    DeleteObjects();
    if (fileName.empty() || !fileExists(fileName.c_str())) return 0;
    std::FILE* f = fileOpen(fileName.c_str(), 1);
    if (!f) return 0;
    const int32_t size = fileSize(f);
    std::vector<uint8_t> bytes(static_cast<size_t>(size > 0 ? size : 0));
    const int32_t read = bytes.empty() ? 0 : fileRead(f, bytes.data(), size);
    fileClose(f);
    // After a short read the buffer shrinks to the bytes that arrived, so the parser does not take
    // the zero filling for data.
    bytes.resize(static_cast<size_t>(read > 0 ? read : 0));
    if (!LoadFromBytes(bytes.data(), bytes.size()))
        filesLog("%s: the animation ends early or is damaged; it stays empty", fileName.c_str());
    return 0;
}

std::vector<uint8_t> C_Animation::SaveToBytes() const {
    AnmWriter out;
    out.WriteI32(objects.count);
    for (int32_t i = 0; i < objects.count; ++i) objects[i]->Write(&out);
    return out.bytes;
}

int32_t C_Animation::Save() {
    if (fileName.empty()) return 0;
    const std::vector<uint8_t> bytes = SaveToBytes();
    fileWriteAll(fileName.c_str(), bytes.data(), static_cast<int32_t>(bytes.size()));
    return 0;
}
