#pragma once
#include <zlib.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Builds pack archive bytes: a version byte, then (uint32 size, name, zero, pad from version 2
// on when the data would start at an odd offset, data) per entry.
inline std::string PackBytes(uint8_t version, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out(1, static_cast<char>(version));
    for (const auto& [name, data] : entries) {
        auto size = static_cast<uint32_t>(data.size());
        for (int i = 0; i < 4; ++i) out += static_cast<char>(size >> (8 * i));
        out += name;
        out += '\0';
        if (version >= 2 && (out.size() & 1)) out += '\0';
        out += data;
    }
    return out;
}

// The compressed form of a file: 8 bytes not read, the stated size as 8 ASCII characters, then
// the zlib stream.
inline std::string ZBytes(const std::string& content, const char* statedSize = nullptr) {
    uLongf room = compressBound(static_cast<uLong>(content.size()));
    std::string stream(room, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &room, reinterpret_cast<const Bytef*>(content.data()),
             static_cast<uLong>(content.size()));
    stream.resize(room);
    char head[17];
    if (statedSize) {
        std::snprintf(head, sizeof head, "KHZ1    %-8.8s", statedSize);
    } else {
        std::snprintf(head, sizeof head, "KHZ1    %08zu", content.size());
    }
    return std::string(head, 16) + stream;
}
