#pragma once
#include <cassert>
#include <cstdint>

// The engine's lists of owned records (textures, device textures, sounds). Add reuses the first
// emptied slot; Remove empties a slot without moving the others. The list owns what it holds:
// records must come from `new`, and Free deletes every record still in a slot.
template <typename T>
struct TSlotList {
    T** items = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;

    TSlotList() = default;
    TSlotList(const TSlotList&) = delete;
    TSlotList& operator=(const TSlotList&) = delete;
    ~TSlotList() { Free(); }

    void Init(int32_t n) {
        Free();
        if (n <= 0) return;
        capacity = n;
        items = new T*[n]();
        count = 0;
    }

    int32_t Add(T* record) {
        for (int32_t i = 0; i < count; ++i) {
            if (!items[i]) {
                items[i] = record;
                return i;
            }
        }
        if (count >= capacity) {
            // Grows by half; a list with fewer than two slots still gains room.
            int32_t n = capacity + capacity / 2;
            if (n <= count) n = count + 1;
            SetCapacity(n, capacity);
        }
        items[count] = record;
        return count++;
    }

    // Empties the first slot holding the record and hands it back; the record is not released.
    T* Remove(T* record) {
        int32_t i = IndexOf(record);
        if (i < 0) return nullptr;
        items[i] = nullptr;
        return record;
    }

    int32_t IndexOf(const T* record) const {
        for (int32_t i = 0; i < count; ++i)
            if (items[i] == record) return i;
        return -1;
    }

    void SetCapacity(int32_t n, int32_t keep = -1) {
        if (n <= 0) {
            Free();
            return;
        }
        if (keep < 0) keep = count;
        if (keep > n) keep = n;
        T** block = new T*[n]();
        for (int32_t i = 0; i < keep; ++i) block[i] = items[i];
        delete[] items;
        items = block;
        capacity = n;
        if (count > n) count = n;
    }

    T* At(int32_t index) const {
        assert(index >= 0 && index < count);
        return items[index];
    }
    T* operator[](int32_t index) const {
        assert(index >= 0 && index < count);
        return items[index];
    }
    int32_t Count() const { return count; }

    void Free() {
        for (int32_t i = 0; i < count; ++i) delete items[i];
        delete[] items;
        items = nullptr;
        count = 0;
        capacity = 0;
    }
};
