/*
 * Keeps binary files open behind integer handles: OpenFile puts the file object in the scene's
 * list, reads and writes look it up there, and CloseFile or Clear deletes it. The scene owns the
 * objects; callers hold only the number.
 */
#include "engine/files/file_object.h"
#include "game/scene/scene.h"

int32_t CScene::OpenFile(const char* path, int32_t mode, int32_t userFolder) {
    auto* file = new c_File();
    if (!file->Open(path, mode == 1 ? 1 : 0, userFolder ? 1 : 0)) {
        delete file;
        return 0;
    }
    files.Add(file);
    // One mark serves the whole scene, so opening another file for reading also drops what was
    // marked for the previous one.
    if (mode == 1) damagedRead_ = false;
    return file->Handle();
}

c_File* CScene::FindFile(int32_t handle) {
    if (handle <= 0) return nullptr;
    // A reader asks for its one handle once a number: the last one found answers at once.
    if (lastFoundFile_ && lastFoundFile_->Handle() == handle) return lastFoundFile_;
    for (int32_t i = 0; i < files.count; ++i)
        if (files[i] && files[i]->Handle() == handle) return lastFoundFile_ = files[i];
    return nullptr;
}

// An unknown handle leaves the destination untouched and reports nothing.
void CScene::ReadFile(int32_t handle, void* destination, int32_t count) {
    if (c_File* file = FindFile(handle)) file->ReadBytes(destination, count);
}

void CScene::WriteFile(int32_t handle, const void* source, int32_t count) {
    if (c_File* file = FindFile(handle)) file->WriteBytes(source, count);
}

int32_t CScene::CloseFile(int32_t handle) {
    if (handle <= 0) return 0;
    for (int32_t i = 0; i < files.count; ++i) {
        if (!files[i] || files[i]->Handle() != handle) continue;
        // A file opened for writing reaches the disk now.
        const int32_t written = files[i]->Close();
        // FindFile dereferences this pointer before it searches, so it must not outlive the
        // object.
        if (files[i] == lastFoundFile_) lastFoundFile_ = nullptr;
        delete files[i];
        files.RemoveAt(i);
        return written;
    }
    return 0;
}
