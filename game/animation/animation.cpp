/*
 * Keeps the ordered list of an animation's top-level objects, which the animation owns and
 * deletes. Searches by name or serial ask each listed object in turn, so they can also reach
 * objects nested below it, while indexes refer to the top level alone. Edits by pointer are turned
 * into an index first and then share the index checks.
 */
#include "game/animation/animation.h"

#include "engine/core/matrix3.h"
#include "game/animation/animation_object.h"

C_Animation::C_Animation(const char* name) : fileName(name ? name : "") {
    stops.Reserve(100);
    objects.Reserve(5);
}

C_Animation::~C_Animation() { DeleteObjects(); }

void C_Animation::DeleteObjects() {
    for (int32_t i = 0; i < objects.count; ++i) delete objects[i];
    objects.Clear();
}

void C_Animation::SetFileName(const char* name) { fileName = name ? name : ""; }

C_AnimationObject* C_Animation::FindObject(const char* objectName) const {
    for (int32_t i = 0; i < objects.count; ++i)
        if (C_AnimationObject* found = objects[i]->FindByName(objectName)) return found;
    return nullptr;
}

C_AnimationObject* C_Animation::FindObjectBySerial(int32_t serial) const {
    for (int32_t i = 0; i < objects.count; ++i)
        if (C_AnimationObject* found = objects[i]->FindBySerial(serial)) return found;
    return nullptr;
}

// Compares the listed objects only, so a nested object that FindObjectBySerial can return gives -1
// here.
int32_t C_Animation::IndexOfObjectBySerial(int32_t serial) const {
    for (int32_t i = 0; i < objects.count; ++i)
        if (objects[i]->serial == serial) return i;
    return -1;
}

C_AnimationObject* C_Animation::GetObject(int32_t index) const {
    return index >= 0 && index < objects.count ? objects[index] : nullptr;
}

C_AnimationObject* C_Animation::CreateObject() const { return new C_AnimationObject(); }

namespace {
int32_t AnimationIndexOf(const TArray<C_AnimationObject*>& list, const C_AnimationObject* object) {
    for (int32_t i = 0; i < list.count; ++i)
        if (list[i] == object) return i;
    return -1;
}
}  // namespace

int32_t C_Animation::AddObject(C_AnimationObject* object) { return InsertObject(objects.count, object); }

// An index equal to the count appends. An object already listed is refused, because DeleteObjects
// would otherwise delete it twice.
int32_t C_Animation::InsertObject(int32_t index, C_AnimationObject* object) {
    if (!object || index < 0 || index > objects.count || AnimationIndexOf(objects, object) >= 0) return -1;
    return objects.InsertAt(index, object);
}

int32_t C_Animation::SwapObjects(int32_t first, int32_t second) {
    if (!GetObject(first) || !GetObject(second)) return kResultFail;
    C_AnimationObject* kept = objects[first];
    objects[first] = objects[second];
    objects[second] = kept;
    return 0;
}

// An unlisted pointer becomes index -1, which SwapObjects rejects with kResultFail.
int32_t C_Animation::SwapObjectPointers(C_AnimationObject* first, C_AnimationObject* second) {
    return SwapObjects(AnimationIndexOf(objects, first), AnimationIndexOf(objects, second));
}

// The object is taken out but not deleted, so the caller becomes responsible for it;
// DeleteObjectAt destroys it as well.
int32_t C_Animation::RemoveObjectAt(int32_t index) {
    if (!GetObject(index)) return kResultFail;
    objects.RemoveAt(index);
    return 0;
}

int32_t C_Animation::DeleteObjectAt(int32_t index) {
    C_AnimationObject* object = GetObject(index);
    if (!object) return kResultFail;
    objects.RemoveAt(index);
    delete object;
    return 0;
}

// The top level is tried first; only then is each object asked to delete the target from among its
// descendants, stopping at the first that succeeds.
int32_t C_Animation::DeleteObject(C_AnimationObject* object) {
    if (!object) return kResultFail;
    const int32_t index = AnimationIndexOf(objects, object);
    if (index >= 0) return DeleteObjectAt(index);
    for (int32_t i = 0; i < objects.count; ++i)
        if (objects[i]->DeleteDescendant(object)) return 0;
    return kResultFail;
}
