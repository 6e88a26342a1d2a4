#pragma once
#include <cassert>
#include <cstdint>
#include <utility>

// The growable array behind almost every list of objects, records and values. Capacity doubles
// on Add; InsertAt in the middle grows by exactly one element. Element access is checked against
// `count` by asserts only (the sanitizer build); other builds leave it unchecked.
// The whole block is constructed when made and destroyed when released, so object elements
// beyond `count` live as long as the block does.
template <typename T>
struct TArray {
    T* items = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;

    TArray() = default;
    TArray(const TArray& other) { CopyFrom(other); }
    TArray(TArray&& other) noexcept { Steal(other); }
    TArray& operator=(const TArray& other) {
        if (this != &other) {
            Free();
            CopyFrom(other);
        }
        return *this;
    }
    TArray& operator=(TArray&& other) noexcept {
        if (this != &other) {
            Free();
            Steal(other);
        }
        return *this;
    }
    ~TArray() { Free(); }

    // Never shrinks; the elements in use keep their order.
    void Reserve(int32_t n) {
        if (n <= capacity) return;
        T* block = new T[n];
        for (int32_t i = 0; i < count; ++i) block[i] = std::move(items[i]);
        delete[] items;
        items = block;
        capacity = n;
    }

    void Grow() { Reserve(capacity == 0 ? 1 : 2 * capacity); }

    void Add(const T& element) {
        if (count >= capacity) {
            // The element may live in the block that growing releases.
            T copy = element;
            Grow();
            items[count] = std::move(copy);
        } else {
            items[count] = element;
        }
        ++count;
    }

    // Index == count appends; any other index outside 0..count-1 is refused with -1.
    int32_t InsertAt(int32_t index, const T& element) {
        if (index == count) {
            Add(element);
            return count - 1;
        }
        if (index < 0 || index > count) return -1;
        T copy = element;
        Reserve(count + 1);
        for (int32_t i = count; i > index; --i) items[i] = std::move(items[i - 1]);
        items[index] = std::move(copy);
        ++count;
        return index;
    }

    // The block stays; the removed element is not destroyed (an owner deletes pointed-to objects).
    int32_t RemoveAt(int32_t index) {
        if (index < 0 || index >= count) return -1;
        for (int32_t i = index; i + 1 < count; ++i) items[i] = std::move(items[i + 1]);
        --count;
        return index;
    }

    int32_t Count() const { return count; }
    void Clear() { count = 0; }
    T* At(int32_t index) {
        assert(index >= 0 && index < count);
        return items + index;
    }
    const T* At(int32_t index) const {
        assert(index >= 0 && index < count);
        return items + index;
    }
    T& operator[](int32_t index) {
        assert(index >= 0 && index < count);
        return items[index];
    }
    const T& operator[](int32_t index) const {
        assert(index >= 0 && index < count);
        return items[index];
    }

    void Free() {
        delete[] items;
        items = nullptr;
        capacity = 0;
        count = 0;
    }

private:
    void CopyFrom(const TArray& other) {
        if (other.capacity > 0) {
            items = new T[other.capacity];
            for (int32_t i = 0; i < other.count; ++i) items[i] = other.items[i];
        }
        capacity = other.capacity;
        count = other.count;
    }
    void Steal(TArray& other) {
        items = other.items;
        capacity = other.capacity;
        count = other.count;
        other.items = nullptr;
        other.capacity = 0;
        other.count = 0;
    }
};

// Deletes every element of a list of owned pointers and empties the list (its storage stays).
template <typename T>
void DeleteAllAndClear(TArray<T*>& list) {
    for (int32_t i = 0; i < list.count; ++i) delete list[i];
    list.Clear();
}
