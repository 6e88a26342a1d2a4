#pragma once
#include <cstdint>
#include <string>

// A kind of object the player can find on the map ("OBJECT_" and a name), with how many were
// found; some of them are artifacts.
class CObjectDesc {
public:
    CObjectDesc() = default;
    // Each string is copied when it is not empty.
    CObjectDesc(const char* key, const char* iconName);
    virtual ~CObjectDesc() = default;

    // The file record: the key, then the icon name. Reading decides the artifact flag again.
    void Read(int32_t handle);
    void Write(int32_t handle);
    // The count, as one signed byte.
    void ReadCount(int32_t handle);
    void WriteCount(int32_t handle);
    // The icon and the "<key>_NAME" and "<key>_DESC" texts of section "Object".
    void ResolveTexts();
    // Whether the key names one of the eleven artifacts; decided once and kept.
    int32_t IsArtifact();

    std::string Key;  // empty when none
    std::string IconName;
    int32_t IconId = -1;
    int32_t NameTextId = -1;
    int32_t DescTextId = -1;
    int32_t Count = 0;
    int32_t ArtifactFlag = -1;  // -1 not yet decided, 0 no, 1 yes
};
