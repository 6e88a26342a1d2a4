#pragma once

// A particle file opened by the particle kit.
class PyroFile {
public:
    virtual ~PyroFile() = default;
    // Makes the file ready to play.
    virtual void Prepare() = 0;
    // Gives the file's graphics back; the owner deletes the object afterwards.
    virtual void Release() = 0;
};

// Opens a particle file by path through the kit's library object; null when it cannot be opened
// or while the kit is not loaded.
PyroFile* pyroLoadFile(const char* path);
