#pragma once
#include <cstdint>
#include <cstring>

#include "engine/core/tarray.h"

// A name index: item indices kept in ascending byte order of their items' names (unsigned bytes,
// no case folding). `nameOf`(item index) gives the item's name or null.
//
// The search halves the range and moves a bound onto the middle, or onto the other bound when
// only one step is left; it ends when the middle stops moving. An equal name is inserted just
// before the equal entry found; an item without a name stops the search and appends.

// Position in `index` at which a new name keeps the order.
template <typename NameOf>
int32_t NameIndexInsertPosition(const TArray<int32_t>& index, const char* name, NameOf nameOf) {
    const int32_t n = index.count;
    if (n == 0) return 0;
    int32_t low = 0, high = n - 1, middle = high / 2;
    for (;;) {
        const char* other = nameOf(index[middle]);
        if (!other || !name) return n;
        const int c = std::strcmp(name, other);
        if (c == 0) return middle;
        if (c > 0) {
            low = high - middle <= 1 ? high : middle;
        } else {
            high = middle - low <= 1 ? low : middle;
        }
        const int32_t next = (low + high) / 2;
        if (next == middle) return c > 0 ? middle + 1 : middle;
        middle = next;
    }
}

// The item index of a name, or -1.
template <typename NameOf>
int32_t NameIndexFind(const TArray<int32_t>& index, const char* name, NameOf nameOf) {
    const int32_t n = index.count;
    if (n == 0 || !name || !*name) return -1;
    int32_t low = 0, high = n - 1, middle = high / 2;
    for (;;) {
        if (middle < 0 || middle >= n) return -1;
        const char* other = nameOf(index[middle]);
        if (!other) return -1;
        const int c = std::strcmp(name, other);
        if (c == 0) return index[middle];
        if (c > 0) {
            low = high - middle <= 1 ? high : middle;
        } else {
            high = middle - low <= 1 ? low : middle;
        }
        const int32_t next = (low + high) / 2;
        if (next == middle) return -1;
        middle = next;
    }
}

template <typename NameOf>
void NameIndexInsert(TArray<int32_t>& index, int32_t item, const char* name, NameOf nameOf) {
    index.InsertAt(NameIndexInsertPosition(index, name, nameOf), item);
}
