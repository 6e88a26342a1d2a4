#pragma once
#include <cstdint>

// A file name or text passed to the file and ini services: either 8-bit characters or UTF-16
// units, told apart by the wide flag.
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
};
