#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/text_ref.h"

// Thin wrappers over the standard library's files. Names may use "\" or "/" and any letter case:
// a data folder made on Windows works unchanged.

// The disk path a name resolves to: separators turned into "/", and each folder and file matched
// against the real folder ignoring ASCII case when the exact spelling does not exist. A name that
// matches nothing keeps its spelling (so it can be created).
std::string fileResolveName(TextRef name);
// Forgets the cached folder listings (the next lookup lists the folders again).
void fileForgetListings();

// Modes: 1 read, 2 write, any other value read and write. Disk only, never the pack archive.
// Writing through an open file is not atomic: files the game keeps are written with fileWriteAll.
std::FILE* fileOpen(TextRef name, int32_t mode);
int32_t fileClose(std::FILE* file);
int32_t fileSize(std::FILE* file);
int32_t fileSeek(std::FILE* file, int32_t offset);
int32_t fileRead(std::FILE* file, void* buffer, int32_t count);
int32_t fileWrite(std::FILE* file, const void* buffer, int32_t count);
int32_t fileEof(std::FILE* file);
// 1 when the pack holds the name or the disk file opens for reading.
int32_t fileExists(TextRef name);
// The whole file, pack first, then disk; names ending in "z" are unpacked. Returns the length and
// a block in *out to be released with memFree; 0 (and null) when it cannot be read.
int32_t fileReadAll(TextRef name, uint8_t** out);
// Replaces the disk file with the bytes (a temporary file in the same folder, then a rename).
// Returns the bytes written, or 0 with a log line when the file could not be written.
int32_t fileWriteAll(TextRef name, const void* buffer, int32_t count);
// The same with a plain answer, for callers that may write an empty file: true when written.
bool fileReplace(TextRef name, const void* buffer, int32_t count);
int32_t fileDelete(TextRef name);
// Gives a disk file a new name, spelled as given; 0 when the new name is taken or the rename fails.
int32_t fileRename(TextRef from, TextRef to);
// Called with the disk path of every file that fileOpen or fileReadAll opens from the disk, and
// the mode (1 read); null stops the calls. A developer hook: measurements list what a run reads.
using FileOpenObserver = void (*)(const char* path, int32_t mode);
void fileSetOpenObserver(FileOpenObserver observer);
void ConvertSlashes(char* text);
