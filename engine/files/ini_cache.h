#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/text_ref.h"
#include "engine/core/tfix_array.h"

// The ini cache: the last ten ini files loaded, kept as their text. Each read searches the text for
// the section and the key; each write edits the text and writes the whole file back. Files are
// 8-bit (one byte a character) or UTF-16 little-endian with the byte-order mark.
//
// Values come back in one of four rotating buffers: a value stays valid until four more values
// have been produced by any reader or number writer.

struct IniSectionRef {
    int32_t position = 0;  // character position just after the "]" of the header
    char name[28] = {};    // longer names are not indexed: they are scanned for every time
};

struct IniCacheSlot {
    std::u16string path;   // empty for a free slot
    bool hasText = false;  // false when the file was missing
    bool wide = false;     // the file is UTF-16
    // The characters: the bytes of an 8-bit file, or the UTF-16 units after the byte-order mark.
    std::u16string text;
    TFixArray<IniSectionRef> sections;
    // The last write-back failed: the text holds changes the file does not.
    bool unsaved = false;
};

constexpr int kIniCacheSlots = 10;

IniCacheSlot* iniOpen(TextRef path);
int32_t iniFindSection(IniCacheSlot* slot, const char* name);
int32_t iniFindKey(IniCacheSlot* slot, int32_t start, const char* key);

const char* iniGetString(TextRef file, const char* section, const char* key, const char* def);
// A null or empty section searches the lines before the first section.
const char16_t* iniGetStringW(TextRef file, const char* section, const char* key, const char16_t* def);
int32_t iniGetInt(TextRef file, const char* section, const char* key, int32_t def);
float iniGetFloat(TextRef file, const char* section, const char* key, float def);
int32_t iniParseInt(const char* text);
float iniParseFloat(const char* text);
// Where the number iniParseFloat reads in the text ends; null when the text holds no digit before
// anything else (a word, "nan", a sign alone or nothing), which iniParseFloat reads as 0.
const char* iniFloatEnd(const char* text);

// Writers return 1 when the file was written, 0 (with a log line) when it was not: a section, key
// or value that would break the file (a line break; "]" in a section; "=" in a key) is refused,
// and a failed write leaves the change in the cache, marked unsaved, to be tried again.
int32_t iniSetString(TextRef file, const char* section, const char* key, const char* value);
int32_t iniSetStringW(TextRef file, const char* section, const char* key, const char16_t* value);
int32_t iniSetInt(TextRef file, const char* section, const char* key, int32_t value);
int32_t iniSetFloat(TextRef file, const char* section, const char* key, float value);

int32_t iniHasSection(TextRef file, const char* section);
// Every section name in file order, each followed by a zero byte, the list ended by an empty name.
// Names that do not fit in the buffer are left out with a log line. Returns the number of names.
int32_t iniGetSectionNames(TextRef file, char* buffer, size_t size);
int32_t iniDeleteSection(TextRef file, const char* section);
// Rewrites in UTF-8 every line of an 8-bit file that is not UTF-8, reading its bytes as Latin-1 (the
// names earlier versions wrote); UTF-16 files are left as they are. Returns the lines rewritten.
int32_t iniUpgradeLatin1Lines(TextRef file);
int32_t iniClear(TextRef file);
int32_t iniFlush(IniCacheSlot* slot);
void iniFreeAll();
