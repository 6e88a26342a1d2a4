/*
 * Owns the animations and finds them by name through a separate index. The arrays items and keys_
 * run in parallel, while nameIndex holds item numbers arranged for lookup by the lower-cased keys.
 * Adding and removing must therefore change all three together.
 */
#include <string>

#include "game/animation/animation.h"
#include "game/scene/name_index.h"

namespace {

// Only A to Z are changed, whatever the locale: "Run.ANM" becomes "run.anm", and other bytes stay
// as they are.
std::string AnimationListKey(const char* name) {
    std::string key(name ? name : "");
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

}  // namespace

C_AnimationList::C_AnimationList() {
    items.Reserve(100);
    nameIndex.Reserve(100);
    keys_.Reserve(100);
}

C_AnimationList::~C_AnimationList() { Clear(); }

int32_t C_AnimationList::Add(const char* fileName) {
    auto* animation = new C_Animation(fileName);
    const int32_t item = items.count;
    items.Add(animation);
    // The key has to be stored before NameIndexInsert runs, because the callback given to it looks
    // names up in keys_.
    keys_.Add(AnimationListKey(fileName));
    if (keys_[item].empty())
        nameIndex.Add(item);
    else
        NameIndexInsert(nameIndex, item, keys_[item].c_str(), [this](int32_t i) { return keys_[i].c_str(); });
    return item;
}

int32_t C_AnimationList::Find(const char* fileName) const {
    if (!fileName || !*fileName || nameIndex.count == 0) return -1;
    const std::string key = AnimationListKey(fileName);
    return NameIndexFind(nameIndex, key.c_str(), [this](int32_t i) { return keys_[i].c_str(); });
}

// A failed search gives -1, which Get turns into null.
C_Animation* C_AnimationList::FindAnimation(const char* fileName) const { return Get(Find(fileName)); }

C_Animation* C_AnimationList::Get(int32_t index) const {
    return index >= 0 && index < items.count ? items[index] : nullptr;
}

void C_AnimationList::Remove(int32_t index) {
    if (index < 0 || index >= items.count) return;
    delete items[index];
    items.RemoveAt(index);
    keys_.RemoveAt(index);
    // Items after the removed one move down by one, so their numbers in the index must follow:
    // removing item 1 turns 2, 0, 1 into 1, 0. The position does not advance after a removal,
    // since the next entry has slid into it.
    for (int32_t i = 0; i < nameIndex.count;) {
        if (nameIndex[i] == index) {
            nameIndex.RemoveAt(i);
            continue;
        }
        if (nameIndex[i] > index) --nameIndex[i];
        ++i;
    }
}

void C_AnimationList::Clear() {
    for (int32_t i = 0; i < items.count; ++i) delete items[i];
    items.Clear();
    keys_.Clear();
    nameIndex.Clear();
}

// Load comes first because it replaces the objects that the later steps work on. Those steps run
// even for a file that could not be read, as Load returns 0 in that case too.
void C_AnimationList::ReloadAll() {
    for (int32_t i = 0; i < items.count; ++i) {
        C_Animation* animation = items[i];
        animation->Load();
        animation->LoadResources();
        animation->CollectSoundKeys();
        animation->CollectStopKeys();
    }
}

void C_AnimationList::SaveAll() {
    for (int32_t i = 0; i < items.count; ++i) items[i]->Save();
}
