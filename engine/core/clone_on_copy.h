#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

// Members that let a record's compiler-made copy be a deep one. Each behaves as the raw pointer,
// respectively the list of raw pointers, it stands for: the holder still deletes what it points
// to (in its Clear or destructor), and storing a pointer takes no ownership. Only copying differs:
// the copy holds T::Clone() of every object, so a record holding these is copied by
// `new T(*this)`. Assigning one holder to another is refused (it would leave the old objects to
// no one).

template <typename T>
class TClonedPtr {
public:
    TClonedPtr() = default;
    TClonedPtr(T* object) : object_(object) {}
    TClonedPtr(const TClonedPtr& other) : object_(other.object_ ? other.object_->Clone() : nullptr) {}
    TClonedPtr& operator=(const TClonedPtr&) = delete;
    TClonedPtr& operator=(T* object) {
        object_ = object;
        return *this;
    }

    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

// A null element stays null in the copy.
template <typename T>
struct TClonedArray : TArray<T*> {
    TClonedArray() = default;
    TClonedArray(const TClonedArray& other) : TArray<T*>() {
        this->Reserve(other.capacity);
        for (int32_t k = 0; k < other.count; ++k) this->Add(other[k] ? other[k]->Clone() : nullptr);
    }
    TClonedArray(TClonedArray&&) noexcept = default;
    TClonedArray& operator=(const TClonedArray&) = delete;
    TClonedArray& operator=(TClonedArray&&) noexcept = default;
};
