#pragma once
#include <cstdint>
#include <string>

// A kind of object the player can find on the map, with how many were found.
class CObjectDesc {
public:
    CObjectDesc(const char* key, const char* pictureName);
    virtual ~CObjectDesc() = default;

    // The picture and the name and description texts from the scene.
    void ResolveTexts();
    // 1 for the kinds that are artifacts; decided once and kept in `artifact`.
    int32_t IsArtifact();

    std::string key;  // begins with "OBJECT_"; empty when none
    std::string pictureName;
    int32_t picture = -1;
    int32_t nameText = -1;
    int32_t descText = -1;
    int32_t count = 0;
    int32_t artifact = -1;  // -1 not yet decided, 0 no, 1 yes
};
