#include <string>

#include "game/animation/animation.h"
#include "game/scene/name_index.h"

C_AnimationList::C_AnimationList() {
    items.Reserve(100);
    nameIndex.Reserve(100);
}

C_AnimationList::~C_AnimationList() { Clear(); }

int32_t C_AnimationList::Add(const char* fileName) {
    auto* animation = new C_Animation(fileName);
    const int32_t item = items.count;
    items.Add(animation);
    const auto nameOf = [this](int32_t i) { return items[i] ? items[i]->name.c_str() : nullptr; };
    if (animation->name.empty())
        nameIndex.Add(item);
    else
        NameIndexInsert(nameIndex, item, animation->name.c_str(), nameOf);
    return item;
}

int32_t C_AnimationList::Find(const char* fileName) const {
    if (!fileName || !*fileName || nameIndex.count == 0) return -1;
    std::string lower(fileName);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return NameIndexFind(nameIndex, lower.c_str(),
                         [this](int32_t i) { return items[i] ? items[i]->name.c_str() : nullptr; });
}

C_Animation* C_AnimationList::FindAnimation(const char* fileName) const { return Get(Find(fileName)); }

C_Animation* C_AnimationList::Get(int32_t index) const {
    return index >= 0 && index < items.count ? items[index] : nullptr;
}

void C_AnimationList::Remove(int32_t index) {
    if (index < 0 || index >= items.count) return;
    delete items[index];
    items.RemoveAt(index);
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
    nameIndex.Clear();
}
