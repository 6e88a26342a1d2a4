#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A list of records that reuses emptied slots: a removed record leaves a null slot, so the
// slots of the others stay put, and the next Add fills the lowest empty slot.
template <class T>
class RecordSlots {
public:
    explicit RecordSlots(int32_t capacity) { items_.reserve(static_cast<size_t>(capacity)); }

    int32_t Add(T* record) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) {
                items_[i] = record;
                return static_cast<int32_t>(i);
            }
        }
        // Grow by half, as the engine's lists always did.
        if (items_.size() == items_.capacity()) items_.reserve(items_.capacity() + items_.capacity() / 2 + 1);
        items_.push_back(record);
        return static_cast<int32_t>(items_.size() - 1);
    }
    // Empties the slot holding the record; the record itself is left alone.
    T* Remove(const T* record) {
        const int32_t i = IndexOf(record);
        if (i < 0) return nullptr;
        T* r = items_[static_cast<size_t>(i)];
        items_[static_cast<size_t>(i)] = nullptr;
        return r;
    }
    int32_t IndexOf(const T* record) const {
        if (!record) return -1;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == record) return static_cast<int32_t>(i);
        return -1;
    }
    // Slots in use, emptied ones included.
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    T* At(int32_t slot) const {
        return slot >= 0 && slot < Count() ? items_[static_cast<size_t>(slot)] : nullptr;
    }
    void Put(int32_t slot, T* record) { items_[static_cast<size_t>(slot)] = record; }
    // Forgets every slot and the storage; the records are the owner's to destroy first.
    void Reset(int32_t capacity) {
        std::vector<T*>().swap(items_);
        items_.reserve(static_cast<size_t>(capacity));
    }

private:
    std::vector<T*> items_;
};
