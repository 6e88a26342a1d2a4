#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/core/text_ref.h"

// The pack archive: one file holding many data files under their relative names. Version byte,
// then entries of (uint32 data size, name ended by a zero byte, a pad byte to an even offset from
// version 2 on, data). Names ending in "z" hold a zlib stream behind a 16-byte head whose bytes 8
// to 15 give the unpacked size in ASCII digits.

struct PackEntry {
    char name[256] = {};  // "\" stored as "/"
    uint8_t* data = nullptr;
    std::FILE* file = nullptr;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint8_t useCount = 0;
};

// The engine's allocation. memFree gives a shared pack buffer back to its entry and frees any
// other block. Blocks from memAlloc start zeroed.
void* memAlloc(size_t size);
void memFree(void* block);
// The same allocation as memAlloc, whatever the memory-debug setting says.
void* memAllocDebug(size_t size);

// Opens the archive named by "game.ini" [main] pack (none when empty).
void packInit();
void packOpen(TextRef path);
void packClose(TextRef path);
// Reads an open archive's directory without changing anything; returns the number of entries.
int32_t packWalk(const char* path);
// The name of an open archive whose directory ends before the archive does (cut short or
// damaged: the entries after the break are missing), else of one asked for that did not open;
// empty when every archive asked for opened and reads to its end.
const char* packDamagedArchive();
// The name of the first open archive; empty when none is open. The format holds no count of its
// entries, so an archive cut exactly between two records reads as a whole, shorter one: the files
// a caller needs and misses in it are the only sign.
const char* packOpenArchive();
int32_t packFind(TextRef name);
// The entry's bytes: shared for plain entries, a fresh block for "z" entries; 0 when missing,
// empty or unreadable.
int32_t packRead(TextRef name, uint8_t** out);
int32_t packReleaseBuffer(const void* block);
void packFreeAll();
int32_t packEntryCount();
const PackEntry* packEntryAt(int32_t index);

// Unpacks a compressed file image into a new block (n + 256 bytes for the stated size n). Returns
// the unpacked length; 0 with a log line naming `what` when the head, the size or the stream is bad.
int32_t unpackZ(const uint8_t* src, int32_t length, uint8_t** out, const char* what = "");

// Walks the pack entries (a developer check; it prints nothing).
void fileDbgOut();
