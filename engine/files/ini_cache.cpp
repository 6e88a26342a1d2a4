/*
 * Answers settings lookups from whole ini files held in memory as 16-bit units. A call gets a slot
 * from iniOpen, finds the position after the section header, then the position of the key's value,
 * and reads or edits the text there. Edits are written to the disk at once through iniFlush, which
 * also drops the section index because positions may have moved; a failed write leaves the slot
 * marked unsaved for a later try. A slot pointer holds good until another iniOpen, which may shift
 * the slots, and returned strings live in a ring of four buffers.
 */
#include "engine/files/ini_cache.h"

#include <cstdio>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/file_names.h"
#include "engine/files/pack_archive.h"
#include "engine/platform/window.h"

namespace {

// One counter serves both rings, so narrow and wide calls use up each other's turns. A returned
// pointer stays good for the next three calls that take a buffer; the integer and float getters
// and setters take one too.
struct IniState {
    IniCacheSlot slots[kIniCacheSlots];  // slot 9 the most recently loaded
    std::string values[4];
    std::u16string valuesW[4];
    int counter = 0;
};
IniState g_ini;

int NextValueBuffer() {
    g_ini.counter = (g_ini.counter + 1) % 4;
    return g_ini.counter;
}

bool IsBlank(char16_t c) { return c == ' ' || c == '\t'; }
bool IsBreak(char16_t c) { return c == '\r' || c == '\n'; }
uint32_t Upper(uint32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool IsEmptyText(const char* s) { return !s || !*s; }

int32_t Length(const IniCacheSlot* s) { return static_cast<int32_t>(s->text.size()); }

// Blanks and line breaks are skipped together, so scans land on the first visible character of a
// line: indentation and empty lines need no handling elsewhere.
int32_t SkipBlanksAndBreaks(const std::u16string& t, int32_t p) {
    auto n = static_cast<int32_t>(t.size());
    while (p < n && (IsBlank(t[static_cast<size_t>(p)]) || IsBreak(t[static_cast<size_t>(p)]))) ++p;
    return p;
}

int32_t EndOfLine(const std::u16string& t, int32_t p) {
    auto n = static_cast<int32_t>(t.size());
    while (p < n && !IsBreak(t[static_cast<size_t>(p)])) ++p;
    return p;
}

int32_t NextLine(const std::u16string& t, int32_t p) { return SkipBlanksAndBreaks(t, EndOfLine(t, p)); }

std::u16string Widen(const char* s) { return s ? WidenText(s) : std::u16string(); }

// The low bytes of every unit, NULs included (a file may hold them).
std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += static_cast<char>(c & 0xFF);
    return out;
}

// The bytes FF FE select little-endian UTF-16 and are not kept in the text; Encode puts them back.
// Other files get one unit per byte, so text in an 8-bit encoding returns to the disk unchanged.
// FF FE 41 00 decodes to "A".
void Decode(IniCacheSlot* s, const uint8_t* bytes, int32_t n) {
    s->text.clear();
    s->wide = n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (s->wide) {
        if (n & 1) filesLog("%s: UTF-16 text of odd length %d, last byte ignored", Narrow(s->path).c_str(), n);
        // Testing i + 1 keeps the pair inside the block when the length is odd.
        for (int32_t i = 2; i + 1 < n; i += 2) s->text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    } else {
        for (int32_t i = 0; i < n; ++i) s->text += static_cast<char16_t>(bytes[i]);
    }
}

// The reverse of Decode. In a slot that is not wide the high byte of a unit is lost, so the wide
// flag has to be set before units above 255 are stored.
std::string Encode(const IniCacheSlot* s) {
    std::string out;
    if (s->wide) {
        out.reserve(s->text.size() * 2 + 2);
        out += '\xFF';
        out += '\xFE';
        for (char16_t c : s->text) {
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
    } else {
        out = Narrow(s->text);
    }
    return out;
}

// Settings paths under "data" are kept in lower case, as the data folder's names are.
std::u16string SlotPath(TextRef path) {
    std::u16string p;
    int32_t n = path.Length();
    for (int32_t i = 0; i < n; ++i) p += static_cast<char16_t>(path.CharAt(i));
    // These four letters decide for the whole path: "Data/Game.ini" is kept as "data/game.ini",
    // while "Game.ini" keeps its capitals.
    if (p.size() >= 4 && Upper(p[0]) == 'D' && Upper(p[1]) == 'A' && Upper(p[2]) == 'T' && Upper(p[3]) == 'A')
        for (char16_t& c : p)
            if (c >= 'A' && c <= 'Z') c = static_cast<char16_t>(c - 'A' + 'a');
    return p;
}

// The last chance for changes whose earlier write failed: one more flush, then the slot is emptied
// whatever the outcome. It has to run before a slot is reused.
void ResetSlot(IniCacheSlot* s) {
    if (s->unsaved && !s->path.empty() && !iniFlush(s))
        filesLog("%s: changes could not be written and are lost", Narrow(s->path).c_str());
    *s = IniCacheSlot();
}

// An empty section name means the top of the file, where keys stand before the first header.
// iniFindSection itself answers -1 for an empty name.
int32_t SectionStart(IniCacheSlot* s, const char* section) {
    return IsEmptyText(section) ? 0 : iniFindSection(s, section);
}

// A section, key or value that would change the shape of the file is refused.
bool WritableNames(const IniCacheSlot* s, const char* section, const char* key) {
    // A leading blank would be skipped on reading, a leading "[" would read as a header, "=" would
    // end the key early, and a break would split the line. A "]" would likewise close the section
    // name too soon.
    if (IsEmptyText(key) || IsBlank(static_cast<unsigned char>(key[0])) || key[0] == '[' ||
        std::strpbrk(key, "=\r\n") || (section && std::strpbrk(section, "]\r\n"))) {
        filesLog("%s: refused to write key \"%s\" of section \"%s\"", Narrow(s->path).c_str(), key ? key : "",
                 section ? section : "");
        return false;
    }
    return true;
}

bool WritableValue(const IniCacheSlot* s, const std::u16string& value, const char* key) {
    for (char16_t c : value) {
        if (IsBreak(c)) {
            filesLog("%s: refused a value with a line break for key \"%s\"", Narrow(s->path).c_str(), key);
            return false;
        }
    }
    return true;
}

// Adds or replaces one key and writes the file. The names and the value must have passed the two
// checks above. When the write fails the result is 0, yet the new value stays in memory and later
// reads return it.
int32_t SetValue(IniCacheSlot* s, const char* section, const char* key, const std::u16string& value) {
    std::u16string& t = s->text;
    int32_t sec = SectionStart(s, section);
    if (sec < 0) {
        // A last line without its line break would swallow the header.
        if (!t.empty() && !IsBreak(t.back())) t += u"\r\n";
        t += u"[" + Widen(section) + u"]\r\n";
        // The index is dropped so that the new header is found by scanning the text.
        s->sections.Free();
        sec = iniFindSection(s, section);
        if (sec < 0) return 0;
    }
    int32_t at = iniFindKey(s, sec, key);
    if (at < 0) {
        // The new key becomes the first line of the section.
        int32_t p = IsEmptyText(section) ? 0 : EndOfLine(t, sec);
        p = SkipBlanksAndBreaks(t, p);
        t.insert(static_cast<size_t>(p), Widen(key) + u"=" + value + u"\r\n");
    } else {
        // The old value, its line break and any blank lines after it.
        int32_t end = SkipBlanksAndBreaks(t, EndOfLine(t, at));
        // In "x=1\r\n\r\ny=2" the value at 2 is replaced up to 7, giving "x=5\r\ny=2". Anything
        // after a tab on the old line goes too, although reads stop at the tab.
        t.replace(static_cast<size_t>(at), static_cast<size_t>(end - at), value + u"\r\n");
    }
    s->hasText = true;
    return iniFlush(s);
}

}  // namespace

// Returns the slot that holds the file, loading it when needed. A hit does not move the slot, so
// files leave the cache in order of loading, not of use. In debug mode the search is skipped and
// the file is read afresh on each call.
IniCacheSlot* iniOpen(TextRef path) {
    if (!IsDebugMode()) {
        for (int i = kIniCacheSlots - 1; i >= 0; --i) {
            IniCacheSlot& s = g_ini.slots[i];
            if (!s.path.empty() && TextRef(s.path.c_str()).Compare(path) == 0) return &s;
        }
    }
    // Slot 0 holds the oldest load; its unsaved changes must be written before the shift
    // overwrites it.
    ResetSlot(&g_ini.slots[0]);
    for (int i = 0; i + 1 < kIniCacheSlots; ++i) g_ini.slots[i] = std::move(g_ini.slots[i + 1]);
    IniCacheSlot& s = g_ini.slots[kIniCacheSlots - 1];
    // Clears what the move left behind, so no old text, index or flag carries over.
    s = IniCacheSlot();
    s.path = SlotPath(path);
    uint8_t* bytes = nullptr;
    int32_t n = fileReadAll(s.path.c_str(), &bytes);
    // A file that cannot be read still takes a slot with its path and empty text. Later lookups
    // then find that slot, and a later write creates the file.
    if (bytes) {
        s.hasText = true;
        Decode(&s, bytes, n);
        memFree(bytes);
    }
    return &s;
}

// Returns the position just after the "]", or -1. The index is asked first; its positions hold as
// long as the text does not change.
int32_t iniFindSection(IniCacheSlot* slot, const char* name) {
    if (IsEmptyText(name)) return -1;
    for (int32_t i = 0; i < slot->sections.Count(); ++i) {
        const IniSectionRef& r = slot->sections.items[i];
        if (CompareNoCase(r.name, name) == 0) return r.position;
    }
    const std::u16string& t = slot->text;
    auto n = static_cast<int32_t>(t.size());
    auto len = static_cast<int32_t>(std::strlen(name));
    for (int32_t p = SkipBlanksAndBreaks(t, 0); p < n; p = NextLine(t, p)) {
        // The length test guarantees that the closing bracket's place is inside the text, so the
        // comparison below needs no bounds check.
        if (t[static_cast<size_t>(p)] != '[' || p + 1 + len >= n) continue;
        int32_t i = 0;
        while (i < len && Upper(t[static_cast<size_t>(p + 1 + i)]) == Upper(static_cast<unsigned char>(name[i]))) ++i;
        // The bracket must follow at once, so "main" does not match "[mainmenu]".
        if (i < len || t[static_cast<size_t>(p + 1 + len)] != ']') continue;
        // A name cut to fit the index would answer for a shorter section sharing its start, so
        // only names that fit whole are remembered; longer ones are scanned for every time.
        if (len < static_cast<int32_t>(sizeof(IniSectionRef::name))) {
            IniSectionRef r;
            r.position = p + len + 2;
            CopyText(r.name, name, sizeof r.name);
            *slot->sections.At(slot->sections.Count()) = r;
        }
        // For "[main]" at 0 this is 0 + 4 + 2 = 6, the two being the brackets.
        return p + len + 2;
    }
    return -1;
}

// Returns where the value begins, or -1. A start of -1 from a failed section search may be passed
// straight in.
int32_t iniFindKey(IniCacheSlot* slot, int32_t start, const char* key) {
    if (IsEmptyText(key) || start < 0) return -1;
    const std::u16string& t = slot->text;
    auto n = static_cast<int32_t>(t.size());
    auto len = static_cast<int32_t>(std::strlen(key));
    for (int32_t p = SkipBlanksAndBreaks(t, start); p < n; p = NextLine(t, p)) {
        // The next header ends the section. From start 0 this limits the search to keys above the
        // first header.
        if (t[static_cast<size_t>(p)] == '[') return -1;
        int32_t i = 0;
        while (i < len && p + i < n &&
               Upper(t[static_cast<size_t>(p + i)] & 0xFF) == Upper(static_cast<unsigned char>(key[i])))
            ++i;
        if (i < len) continue;
        int32_t q = p + len;
        while (q < n && IsBlank(t[static_cast<size_t>(q)])) ++q;
        // What follows the key must be blanks and then "=", so "speed" does not match "speedx=1".
        if (q >= n || t[static_cast<size_t>(q)] != '=') continue;
        while (q < n && (t[static_cast<size_t>(q)] == '=' || IsBlank(t[static_cast<size_t>(q)]))) ++q;
        // Extra "=" signs and blanks have been passed, so "speed == 5" yields the position of the
        // 5. A key with no value gives the line break or the end of the text, which still counts
        // as found.
        return q;
    }
    return -1;
}

namespace {
// The value at a position: after an optional opening quote, up to a line break, a tab or the end.
std::u16string ValueAt(const IniCacheSlot* s, int32_t p) {
    const std::u16string& t = s->text;
    auto n = Length(s);
    if (p < n && t[static_cast<size_t>(p)] == '"') ++p;
    int32_t e = p;
    while (e < n && !IsBreak(t[static_cast<size_t>(e)]) && t[static_cast<size_t>(e)] != '\t') ++e;
    return t.substr(static_cast<size_t>(p), static_cast<size_t>(e - p));
}
}  // namespace

const char* iniGetString(TextRef file, const char* section, const char* key, const char* def) {
    IniCacheSlot* s = iniOpen(file);
    int32_t at = iniFindKey(s, SectionStart(s, section), key);
    // A missing key returns the caller's own pointer and takes no buffer; a key with an empty
    // value returns an empty string instead.
    if (at < 0) return def;
    std::string& buf = g_ini.values[NextValueBuffer()];
    buf = Narrow(ValueAt(s, at));
    return buf.c_str();
}

const char16_t* iniGetStringW(TextRef file, const char* section, const char* key, const char16_t* def) {
    if (IsEmptyText(key)) return def;
    IniCacheSlot* s = iniOpen(file);
    int32_t at = iniFindKey(s, SectionStart(s, section), key);
    if (at < 0) return def;
    std::u16string& buf = g_ini.valuesW[NextValueBuffer()];
    buf = ValueAt(s, at);
    return buf.c_str();
}

// Reads blanks, one sign and decimal digits, stopping at the first other character: "12abc" gives
// 12 and text without digits gives 0. "4294967297" wraps to 1.
int32_t iniParseInt(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    uint32_t v = 0;  // wraps like the 32-bit original rather than overflowing
    for (; *text >= '0' && *text <= '9'; ++text) v = v * 10u + static_cast<uint32_t>(*text - '0');
    return static_cast<int32_t>(negative ? 0u - v : v);
}

// Digits after the point are gathered as a whole number and divided once: "-1.25" becomes 1 + 25 /
// 100, then the sign is applied. Exponents are not read, so "1e3" gives 1.
float iniParseFloat(const char* text) {
    if (!text) return 0.0f;
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    double whole = 0.0;
    for (; *text >= '0' && *text <= '9'; ++text) whole = whole * 10.0 + (*text - '0');
    double fraction = 0.0, scale = 1.0;
    if (*text == '.')
        for (++text; *text >= '0' && *text <= '9'; ++text) {
            fraction = fraction * 10.0 + (*text - '0');
            scale *= 10.0;
        }
    double v = whole + fraction / scale;
    return static_cast<float>(negative ? -v : v);
}

// Follows the same grammar as iniParseFloat and returns where the number stops, or null when there
// are no digits. This tells a real 0 from text that is no number: "-." gives null, ".5" and "5."
// are accepted.
const char* iniFloatEnd(const char* text) {
    if (!text) return nullptr;
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == '+' || *text == '-') ++text;
    bool digits = false;
    for (; *text >= '0' && *text <= '9'; ++text) digits = true;
    if (*text == '.')
        for (++text; *text >= '0' && *text <= '9'; ++text) digits = true;
    return digits ? text : nullptr;
}

int32_t iniGetInt(TextRef file, const char* section, const char* key, int32_t def) {
    // The null default tells a missing key from a present one: a key with an empty value gives 0,
    // not def.
    const char* v = iniGetString(file, section, key, nullptr);
    return v ? iniParseInt(v) : def;
}

float iniGetFloat(TextRef file, const char* section, const char* key, float def) {
    const char* v = iniGetString(file, section, key, nullptr);
    return v ? iniParseFloat(v) : def;
}

int32_t iniSetString(TextRef file, const char* section, const char* key, const char* value) {
    IniCacheSlot* s = iniOpen(file);
    std::u16string v = Widen(value);
    // Both checks come before any change, so a refused write leaves text and file alone. A null
    // value was widened to an empty one and is stored as "key=".
    if (!WritableNames(s, section, key) || !WritableValue(s, v, key)) return 0;
    return SetValue(s, section, key, v);
}

int32_t iniSetStringW(TextRef file, const char* section, const char* key, const char16_t* value) {
    IniCacheSlot* s = iniOpen(file);
    std::u16string v = value ? value : u"";
    if (!WritableNames(s, section, key) || !WritableValue(s, v, key)) return 0;
    // The file stays UTF-16 from now on.
    s->wide = true;
    return SetValue(s, section, key, v);
}

int32_t iniSetInt(TextRef file, const char* section, const char* key, int32_t value) {
    std::string& buf = g_ini.values[NextValueBuffer()];
    buf = std::to_string(value);
    return iniSetString(file, section, key, buf.c_str());
}

int32_t iniSetFloat(TextRef file, const char* section, const char* key, float value) {
    char text[64];
    // Six decimals are written, so 0.5 becomes "0.500000". The largest float has 39 digits before
    // the point, which fits the 64 bytes with its sign and fraction.
    FormatString(text, sizeof text, "%f", static_cast<double>(value));
    std::string& buf = g_ini.values[NextValueBuffer()];
    buf = text;
    return iniSetString(file, section, key, buf.c_str());
}

int32_t iniHasSection(TextRef file, const char* section) { return iniFindSection(iniOpen(file), section) >= 0 ? 1 : 0; }

// Fills the buffer with names that each end in a zero, then one more zero: sections "a" and "bc"
// give a 0 b c 0 0. Returns how many names were stored.
int32_t iniGetSectionNames(TextRef file, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    IniCacheSlot* s = iniOpen(file);
    const std::u16string& t = s->text;
    auto n = Length(s);
    size_t used = 0;
    int32_t count = 0;
    for (int32_t p = SkipBlanksAndBreaks(t, 0); p < n; p = NextLine(t, p)) {
        if (t[static_cast<size_t>(p)] != '[') continue;
        int32_t e = p + 1;
        while (e < n && t[static_cast<size_t>(e)] != ']' && !IsBreak(t[static_cast<size_t>(e)])) ++e;
        // A "[" line without its "]" names no section.
        if (e >= n || t[static_cast<size_t>(e)] != ']') continue;
        auto len = static_cast<size_t>(e - p - 1);
        // The 2 covers the name's own zero and the final one, so "ab" just fits a 4-byte buffer.
        // Stopping here keeps the final write in range.
        if (used + len + 2 > size) {
            filesLog("%s: section list longer than %zu bytes, the rest left out", Narrow(s->path).c_str(), size);
            break;
        }
        for (size_t i = 0; i < len; ++i) buffer[used++] = static_cast<char>(t[static_cast<size_t>(p) + 1 + i] & 0xFF);
        buffer[used++] = 0;
        ++count;
    }
    buffer[used] = 0;
    return count;
}

int32_t iniDeleteSection(TextRef file, const char* section) {
    IniCacheSlot* s = iniOpen(file);
    int32_t sec = iniFindSection(s, section);
    if (sec < 0) return 0;
    std::u16string& t = s->text;
    auto n = Length(s);
    // Steps back over the name and both brackets: "[main]" at 10 has its position at 16, and 16 -
    // 4 - 2 = 10.
    int32_t start = sec - static_cast<int32_t>(std::strlen(section)) - 2;
    // Skips whole lines up to the next one that starts with "[", or to the end, so the blank lines
    // before that header go as well.
    int32_t end = NextLine(t, sec);
    while (end < n && t[static_cast<size_t>(end)] != '[') end = NextLine(t, end);
    t.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    return iniFlush(s);
}

// Returns how many lines were changed. Lines are judged one at a time, so a file mixing both
// encodings keeps its UTF-8 lines and has just the others converted. Wide or unread files are left
// alone.
int32_t iniUpgradeLatin1Lines(TextRef file) {
    IniCacheSlot* s = iniOpen(file);
    if (!s->hasText || s->wide) return 0;
    const std::u16string& t = s->text;
    std::u16string upgraded;
    int32_t changed = 0;
    for (size_t p = 0; p < t.size();) {
        size_t e = p;
        while (e < t.size() && !IsBreak(t[e])) ++e;
        while (e < t.size() && IsBreak(t[e])) ++e;
        // The line is taken with its breaks, so line endings survive the conversion.
        const std::string line = Narrow(t.substr(p, e - p));
        if (IsUtf8(line)) {
            upgraded += t.substr(p, e - p);
        } else {
            upgraded += Widen(Latin1ToUtf8(line).c_str());
            ++changed;
        }
        p = e;
    }
    // With nothing to convert the file is not rewritten.
    if (changed == 0) return 0;
    s->text = upgraded;
    const int32_t written = iniFlush(s);
    filesLog("%s: %d line(s) of Latin-1 text rewritten in UTF-8%s", Narrow(s->path).c_str(), changed,
             written ? "" : " (not written yet)");
    return changed;
}

// Empties the file on the disk and forgets the slot, unsaved changes included. As the slot loses
// its path even after a failed write, the next iniOpen reads the disk again.
int32_t iniClear(TextRef file) {
    IniCacheSlot* s = iniOpen(file);
    bool ok = fileReplace(s->path.c_str(), "", 0);
    *s = IniCacheSlot();
    return ok ? 1 : 0;
}

// Writes the slot's whole text. The index goes first, before the outcome is known, because the
// text in memory has changed even when the write fails.
int32_t iniFlush(IniCacheSlot* slot) {
    slot->sections.Free();
    std::string bytes = Encode(slot);
    if (fileReplace(slot->path.c_str(), bytes.data(), static_cast<int32_t>(bytes.size()))) {
        slot->unsaved = false;
        return 1;
    }
    slot->unsaved = true;
    return 0;
}

// Gives unsaved slots a last write and empties the cache. The value buffers are untouched, so
// strings returned earlier stay readable.
void iniFreeAll() {
    for (IniCacheSlot& s : g_ini.slots) ResetSlot(&s);
}
