#pragma once
#include <cstdint>

#include "engine/core/tslot_list.h"

// The engine's slot list of records with the access its owners need here: a removed record
// leaves a null slot so the others keep theirs, At answers null past the slots in use, and
// Reset forgets the slots without deleting what they held (the owner destroys its records in
// its own order: pieces first, then the textures they share).
template <class T>
class RecordSlots {
public:
    explicit RecordSlots(int32_t capacity) { list_.Init(capacity); }
    RecordSlots(const RecordSlots&) = delete;
    RecordSlots& operator=(const RecordSlots&) = delete;

    int32_t Add(T* record) { return list_.Add(record); }
    T* Remove(const T* record) { return record ? list_.Remove(const_cast<T*>(record)) : nullptr; }
    int32_t IndexOf(const T* record) const { return record ? list_.IndexOf(record) : -1; }
    // Slots in use, emptied ones included.
    int32_t Count() const { return list_.Count(); }
    T* At(int32_t slot) const { return slot >= 0 && slot < list_.Count() ? list_.At(slot) : nullptr; }
    void Put(int32_t slot, T* record) { list_.items[slot] = record; }
    void Reset(int32_t capacity) {
        for (int32_t i = 0; i < list_.count; ++i) list_.items[i] = nullptr;
        list_.Free();
        if (capacity > 0) list_.Init(capacity);
    }

private:
    TSlotList<T> list_;
};
