/*
 * Provides an owning array that grows on access. At and operator[] call SetSize when the index
 * reaches count, so even a read past the end enlarges the array. Each change of size moves the
 * kept elements to a new block, which invalidates pointers and references obtained earlier.
 */
#pragma once
#include <cassert>
#include <cstdint>
#include <utility>

// An array whose block always holds exactly `count` elements; access past the end grows it.
template <typename T>
struct TFixArray {
    T* items = nullptr;
    int32_t count = 0;

    TFixArray() = default;
    TFixArray(const TFixArray& other) { CopyFrom(other); }
    TFixArray(TFixArray&& other) noexcept : items(other.items), count(other.count) {
        other.items = nullptr;
        other.count = 0;
    }
    TFixArray& operator=(const TFixArray& other) {
        // Without this test a self-assignment would free the elements before copying them.
        if (this != &other) {
            Free();
            CopyFrom(other);
        }
        return *this;
    }
    TFixArray& operator=(TFixArray&& other) noexcept {
        if (this != &other) {
            Free();
            items = other.items;
            count = other.count;
            other.items = nullptr;
            other.count = 0;
        }
        return *this;
    }
    ~TFixArray() { Free(); }

    // Elements past the old count are left default-initialised: callers store into them at once.
    void SetSize(int32_t n) {
        if (n <= 0) {
            delete[] items;
            items = nullptr;
            count = 0;
            return;
        }
        // An unchanged size keeps the block, so existing pointers stay valid.
        if (n == count) return;
        T* block = new T[n];
        int32_t keep = count < n ? count : n;
        for (int32_t i = 0; i < keep; ++i) block[i] = std::move(items[i]);
        delete[] items;
        items = block;
        count = n;
    }

    T* At(int32_t index) {
        assert(index >= 0);
        // With count 3, At(5) makes a block of six and moves three elements; for a plain type such
        // as int, slots 3 to 5 hold no defined value until stored into.
        if (index >= count) SetSize(index + 1);
        return items + index;
    }
    T& operator[](int32_t index) { return *At(index); }

    int32_t& Count() { return count; }
    int32_t Count() const { return count; }
    void Free() { SetSize(0); }

private:
    // Expects items to be null, as in a new object or after Free, since a block still held here
    // would leak.
    void CopyFrom(const TFixArray& other) {
        if (other.count > 0) {
            items = new T[other.count];
            for (int32_t i = 0; i < other.count; ++i) items[i] = other.items[i];
        }
        count = other.count;
    }
};
