/*
 * Lists the files held in open archives by name and lends out their bytes by reference count.
 * packOpen walks an archive's directory and adds its entries; packRead loads an entry on first use
 * and shares that block with later callers; memFree ends each loan through packReleaseBuffer.
 * Entries, archives and blocks that outlived their entry share the state in g_pack. An archive's
 * file stays open as long as its entries are listed, because packRead seeks into it.
 */
#include "engine/files/pack_archive.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/core/tlist.h"

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/file_names.h"
#include "engine/files/ini_cache.h"

namespace {

struct Archive {
    char path[256] = {};
    std::FILE* file = nullptr;
    uint32_t length = 0;
    bool cut = false;  // its directory ends before the archive does
};

struct Orphan {
    uint8_t* data;
    uint32_t size;
    uint32_t holders;
};

struct PackState {
    TList<PackEntry> entries{100};
    TList<Archive> archives{1};
    // Shared blocks whose entry went away while they still had holders: freed by the last memFree.
    std::vector<Orphan> orphans;
    // The first archive asked for that could not be opened.
    std::string unopened;
};
PackState g_pack;

// Well above the 255 characters an entry can store, so a name of 256 to 1023 bytes is read to its
// end and skipped with the directory still in step.
constexpr uint32_t kMaxNameBytes = 1024;

enum class Walk { kOpen, kClose, kCount };

// Lets go of an entry's data without freeing bytes a caller still uses. Held data moves to the
// orphans with its count, so a block with useCount 2 still takes two memFree calls.
void ReleaseData(PackEntry& e) {
    if (e.data && e.useCount > 0) {
        g_pack.orphans.push_back({e.data, e.size, e.useCount});
    } else {
        std::free(e.data);
    }
    e.data = nullptr;
    e.useCount = 0;
}

// Reads the directory of an archive. A record that runs past the end of the archive ends the
// directory with a log line; the records before it stay usable, and the archive counts as cut.
int32_t ReadDirectory(Archive& a, Walk mode) {
    std::FILE* f = a.file;
    std::fseek(f, 0, SEEK_SET);
    int version = std::fgetc(f);
    // Offset 0 was the version byte. p mirrors the file position by hand, so code that reads a
    // byte here must advance p too.
    uint32_t p = 1;
    int32_t count = 0;
    while (p < a.length) {
        uint8_t head[4];
        if (a.length - p < 4 || std::fread(head, 1, 4, f) != 4) {
            filesLog("%s: entry head at offset %u cut short", a.path, p);
            a.cut = true;
            break;
        }
        p += 4;
        // Little-endian: 10 27 00 00 gives 16 + 39 * 256 = 10000. The top byte is made unsigned
        // first, since 128 or more shifted by 24 does not fit a signed int.
        uint32_t size = head[0] | head[1] << 8 | head[2] << 16 | static_cast<uint32_t>(head[3]) << 24;
        std::string name;
        bool ended = false, truncated = false;
        while (name.size() < kMaxNameBytes) {
            int c = std::fgetc(f);
            if (c == EOF) {
                truncated = true;
                break;
            }
            ++p;
            if (c == 0) {
                ended = true;
                break;
            }
            name += c == '\\' ? '/' : static_cast<char>(c);
        }
        if (truncated) {
            filesLog("%s: entry name at offset %u has no end", a.path, p);
            a.cut = true;
            break;
        }
        // A name without its zero byte: reading goes on as if a new record began here.
        if (!ended) continue;
        // The pad depends on the offset in the archive. For a record at 1 the head ends at 5; "ab"
        // and its zero end at 8, no pad; "abc" ends at 9, so one byte is skipped.
        if (version >= 2 && (p & 1)) {
            std::fgetc(f);
            ++p;
        }
        // Subtracts because p + size could wrap in 32 bits. With length 100 and size 20, data
        // starting at 80 passes and at 81 ends the walk.
        if (size > a.length || p > a.length - size) {
            filesLog("%s: entry \"%s\" of %u bytes runs past the end", a.path, name.c_str(), size);
            a.cut = true;
            break;
        }
        if (name.size() > 255) {
            filesLog("%s: entry name of %zu characters skipped", a.path, name.size());
        } else if (mode == Walk::kOpen) {
            // The first entry of a name wins, so an archive opened earlier hides equal names in
            // later ones.
            if (packFind(name.c_str()) < 0) {
                PackEntry e;
                std::memcpy(e.name, name.c_str(), name.size() + 1);
                e.file = f;
                e.offset = p;
                e.size = size;
                *g_pack.entries.At(g_pack.entries.Count()) = e;
            }
        } else if (mode == Walk::kClose) {
            int32_t i = packFind(name.c_str());
            // The listed entry of this name may come from another archive; the file handle tells
            // them apart.
            if (i >= 0 && g_pack.entries.items[i].file == f) {
                ReleaseData(g_pack.entries.items[i]);
                g_pack.entries.RemoveAt(i);
            }
        }
        // Counts records, including names too long to list and names already taken.
        ++count;
        p += size;
        std::fseek(f, static_cast<long>(p), SEEK_SET);
    }
    return count;
}

int32_t FindArchive(TextRef path) {
    for (int32_t i = 0; i < g_pack.archives.Count(); ++i)
        if (TextRef(g_pack.archives.items[i].path).Compare(path) == 0) return i;
    return -1;
}

bool EndsInZ(const char* name) {
    size_t n = std::strlen(name);
    return n > 0 && name[n - 1] == 'z';
}

}  // namespace

void* memAlloc(size_t size) { return std::calloc(size ? size : 1, 1); }

void* memAllocDebug(size_t size) { return memAlloc(size); }

// Blocks from packRead must come back this way, since a plain free would pull them from under
// other holders.
void memFree(void* block) {
    if (!block) return;
    if (packReleaseBuffer(block)) return;
    std::free(block);
}

void packInit() {
    const char* name = iniGetString("game.ini", "main", "pack", "");
    if (name && *name) packOpen(name);
}

void packOpen(TextRef path) {
    if (path.IsEmpty()) return;
    if (FindArchive(path) >= 0) return;
    std::FILE* f = fileOpen(path, 1);
    if (!f) {
        filesLog("pack %s: cannot open", DiskNameBytes(path).c_str());
        if (g_pack.unopened.empty()) g_pack.unopened = DiskNameBytes(path);
        return;
    }
    Archive a;
    std::string name = DiskNameBytes(path);
    std::snprintf(a.path, sizeof a.path, "%s", name.c_str());
    a.file = f;
    a.length = static_cast<uint32_t>(fileSize(f));
    // The walk below gets the stored record, not the local copy, because it sets the cut flag on
    // the one it is given.
    Archive& opened = *g_pack.archives.At(g_pack.archives.Count());
    opened = a;
    // Not even its version byte: an archive cut to nothing.
    opened.cut = opened.length == 0;
    if (opened.length != 0) ReadDirectory(opened, Walk::kOpen);
}

// The walk reads the open file and removes the entries that use its handle, so it has to run
// before fclose.
void packClose(TextRef path) {
    int32_t i = FindArchive(path);
    if (i < 0) return;
    Archive& a = g_pack.archives.items[i];
    if (a.length != 0) ReadDirectory(a, Walk::kClose);
    std::fclose(a.file);
    g_pack.archives.RemoveAt(i);
}

int32_t packWalk(const char* path) {
    int32_t i = FindArchive(path);
    if (i < 0 || g_pack.archives.items[i].length == 0) return 0;
    return ReadDirectory(g_pack.archives.items[i], Walk::kCount);
}

const char* packDamagedArchive() {
    for (int32_t i = 0; i < g_pack.archives.Count(); ++i)
        if (g_pack.archives.items[i].cut) return g_pack.archives.items[i].path;
    return g_pack.unopened.c_str();
}

const char* packOpenArchive() { return g_pack.archives.Count() > 0 ? g_pack.archives.items[0].path : ""; }

int32_t packFind(TextRef name) {
    if (name.IsEmpty()) return -1;
    for (int32_t i = 0; i < g_pack.entries.Count(); ++i)
        if (TextRef(g_pack.entries.items[i].name).Compare(name) == 0) return i;
    return -1;
}

// The caller gives the block back with memFree. Holders of a plain entry share one block, so a
// change made by one is seen by the others until the last of them frees it.
int32_t packRead(TextRef name, uint8_t** out) {
    *out = nullptr;
    int32_t i = packFind(name);
    if (i < 0) return 0;
    PackEntry& e = g_pack.entries.items[i];
    // An empty entry is as good as a missing one: the disk file of that name is used instead.
    if (e.size == 0) return 0;
    if (e.data && e.useCount == 255) {
        // The count is one byte: one more holder gets its own copy rather than wrapping it.
        auto* copy = static_cast<uint8_t*>(memAlloc(e.size));
        if (!copy) return 0;
        std::memcpy(copy, e.data, e.size);
        *out = copy;
        return static_cast<int32_t>(e.size);
    }
    if (!e.data) {
        auto* block = static_cast<uint8_t*>(memAlloc(e.size));
        // e.data is set only after a full read, so a failed load leaves the entry unloaded and the
        // next call tries again.
        if (!block || std::fseek(e.file, static_cast<long>(e.offset), SEEK_SET) != 0 ||
            std::fread(block, 1, e.size, e.file) != e.size) {
            filesLog("pack entry %s: cannot read %u bytes", e.name, e.size);
            std::free(block);
            return 0;
        }
        e.data = block;
        e.useCount = 1;
    } else {
        ++e.useCount;
    }
    // The packed bytes are needed only while unpacking: memFree drops the hold taken above, and
    // the caller owns the separate unpacked block. On failure n is 0 and unpackZ has left *out
    // null.
    if (EndsInZ(e.name)) {
        int32_t n = unpackZ(e.data, static_cast<int32_t>(e.size), out, e.name);
        memFree(e.data);
        return n;
    }
    *out = e.data;
    return static_cast<int32_t>(e.size);
}

// Returns 1 when the block must stay for other holders, 0 when the caller is to free it, also for
// blocks that did not come from a pack. With two holders the first call lowers useCount to 1 and
// returns 1; the second clears e.data, so that a later packRead loads afresh, and returns 0.
int32_t packReleaseBuffer(const void* block) {
    auto* b = static_cast<const uint8_t*>(block);
    for (int32_t i = 0; i < g_pack.entries.Count(); ++i) {
        PackEntry& e = g_pack.entries.items[i];
        if (!e.data || b < e.data || b >= e.data + e.size) continue;
        if (e.useCount > 0) --e.useCount;
        if (e.useCount > 0) return 1;
        e.data = nullptr;
        return 0;
    }
    for (size_t i = 0; i < g_pack.orphans.size(); ++i) {
        Orphan& o = g_pack.orphans[i];
        if (b < o.data || b >= o.data + o.size) continue;
        if (--o.holders > 0) return 1;
        g_pack.orphans.erase(g_pack.orphans.begin() + static_cast<std::ptrdiff_t>(i));
        return 0;
    }
    return 0;
}

// The orphans are kept: blocks still held join them here and wait for their holders' memFree
// calls.
void packFreeAll() {
    for (int32_t i = 0; i < g_pack.entries.Count(); ++i) ReleaseData(g_pack.entries.items[i]);
    g_pack.entries.Init(100);
    for (int32_t i = 0; i < g_pack.archives.Count(); ++i) std::fclose(g_pack.archives.items[i].file);
    g_pack.archives.Init(1);
    g_pack.unopened.clear();
}

int32_t packEntryCount() { return g_pack.entries.Count(); }

const PackEntry* packEntryAt(int32_t index) {
    if (index < 0 || index >= packEntryCount()) return nullptr;
    return &g_pack.entries.items[index];
}

int32_t unpackZ(const uint8_t* src, int32_t length, uint8_t** out, const char* what) {
    *out = nullptr;
    if (!src || length < 16) {
        filesLog("%s: compressed data of %d bytes has no head", what, length);
        return 0;
    }
    // The stated size: leading blanks, an optional sign, digits, within bytes 8 to 15.
    int i = 8;
    while (i < 16 && (src[i] == ' ' || src[i] == '\t')) ++i;
    bool negative = false;
    if (i < 16 && (src[i] == '+' || src[i] == '-')) negative = src[i++] == '-';
    // For "   12345" in bytes 8 to 15 the blanks move i to 11 and the five digits give n = 12345.
    int64_t n = 0;
    bool digits = false;
    for (; i < 16 && src[i] >= '0' && src[i] <= '9'; ++i, digits = true) n = n * 10 + (src[i] - '0');
    if (negative) n = -n;
    // Eight digits at most: the block never exceeds 100 MB.
    if (!digits || n <= 0) {
        filesLog("%s: compressed data states a bad size", what);
        return 0;
    }
    auto* block = static_cast<uint8_t*>(memAlloc(static_cast<size_t>(n) + 256));
    if (!block) {
        filesLog("%s: no memory for %lld bytes", what, static_cast<long long>(n));
        return 0;
    }
    // Goes in as the space allowed, leaving out the 256 spare bytes, which stay zero behind the
    // data. Comes back as the length really unpacked, which may be less than n.
    uLongf room = static_cast<uLongf>(n);
    int rc = uncompress(block, &room, src + 16, static_cast<uLong>(length - 16));
    if (rc != Z_OK) {
        // Z_BUF_ERROR: the stream is longer than stated or cut short; either way the text is wrong.
        filesLog("%s: compressed data is damaged (%s)", what, zError(rc));
        std::free(block);
        return 0;
    }
    *out = block;
    return static_cast<int32_t>(room);
}

void fileDbgOut() {
    char scratch[4096];
    size_t used = 0;
    for (int32_t i = 0; i < g_pack.entries.Count(); ++i) {
        const PackEntry& e = g_pack.entries.items[i];
        int n = std::snprintf(scratch + used, sizeof scratch - used, "%s\n", e.name);
        // A line takes at most 257 bytes with its zero, so starting over at 0 once fewer than
        // about 300 are left keeps the next name whole.
        used = n > 0 && used + static_cast<size_t>(n) < sizeof scratch - 300 ? used + static_cast<size_t>(n) : 0;
    }
}
