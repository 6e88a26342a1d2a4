#pragma once
#include <cstdint>

// A file name or text passed to the file and ini services: either 8-bit characters or UTF-16
// units, told apart by the wide flag (0 narrow, 1 UTF-16). A null pointer reads as an empty text.
struct TextRef {
    const void* ptr = nullptr;
    int32_t wide = 0;

    TextRef() = default;
    TextRef(const char* s) : ptr(s), wide(0) {}
    TextRef(const char16_t* s) : ptr(s), wide(1) {}

    bool IsEmpty() const {
        if (!ptr) return true;
        return wide ? static_cast<const char16_t*>(ptr)[0] == 0 : static_cast<const char*>(ptr)[0] == 0;
    }

    void SetWide(const char16_t* s) {
        ptr = s;
        wide = 1;
    }

    const char* Narrow() const { return wide ? nullptr : static_cast<const char*>(ptr); }
    const char16_t* Wide() const { return wide ? static_cast<const char16_t*>(ptr) : nullptr; }

    // The 8-bit character (as its unsigned byte value) or the UTF-16 unit at the index.
    int32_t CharAt(int32_t index) const;
    // Characters up to the terminating 0.
    int32_t Length() const;
    // At most n - 1 characters and a terminator; a UTF-16 text keeps the low byte of each unit.
    void CopyNarrow(char* dst, int32_t n) const;
    // The text as UTF-16 with its terminator (8-bit texts widened); dst must have room.
    void CopyToWide(char16_t* dst) const;
    // The same, bounded: at most n - 1 units and a terminator.
    void CopyToWide(char16_t* dst, int32_t n) const;

    // 0 when both hold the same number of characters and every pair matches after turning a-z
    // into A-Z, with "/" counting as "\"; the two may differ in width. 1 otherwise.
    int32_t Compare(const TextRef& other) const;
    int32_t CompareWide(const char16_t* other) const { return Compare(TextRef(other)); }
    int32_t CompareNarrow(const char* other) const { return Compare(TextRef(other)); }
};
