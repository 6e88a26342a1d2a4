#pragma once
#include <cassert>
#include <cstdint>
#include <utility>

// A list of records handed out by index: access past the end grows it to capacity / 2 + index + 1
// and extends `count`. The block is always fully constructed. Elements move by move-assignment,
// so a record that owns data (a pack entry's buffer) is never owned twice.
template <typename T>
struct TList {
    T* items = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;

    explicit TList(int32_t n = 0) {
        Init(n);
        count = 0;
    }
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    ~TList() { Free(); }

    void Init(int32_t n) {
        delete[] items;
        items = nullptr;
        count = 0;
        capacity = n > 0 ? n : 0;
        if (n > 0) items = new T[n];
    }

    // keep < 0 keeps every element in use; callers only grow the list.
    void SetCapacity(int32_t n, int32_t keep = -1) {
        if (n <= 0) {
            Free();
            return;
        }
        if (keep < 0) keep = count;
        if (keep > n) keep = n;
        T* block = new T[n];
        for (int32_t i = 0; i < keep; ++i) block[i] = std::move(items[i]);
        delete[] items;
        items = block;
        capacity = n;
        if (count > n) count = n;
    }

    T* At(int32_t index) {
        assert(index >= 0);
        if (index >= capacity) SetCapacity(capacity / 2 + index + 1, capacity);
        if (index >= count) count = index + 1;
        return items + index;
    }
    T& operator[](int32_t index) { return *At(index); }

    // The vacated last slot is reset to an empty element.
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= count) return;
        for (int32_t i = index; i + 1 < count; ++i) items[i] = std::move(items[i + 1]);
        --count;
        items[count] = T();
    }

    int32_t Count() const { return count; }

    void Free() {
        delete[] items;
        items = nullptr;
        count = 0;
        capacity = 0;
    }
};
