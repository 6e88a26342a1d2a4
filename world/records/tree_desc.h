#pragma once
#include <cstdint>
#include <string>

// A kind of tree: its standing picture (4 growth frames) and felling picture (the falling trunk
// and the stump), with the points of the picture the tree stands and turns about.
class CTreeDesc {
public:
    CTreeDesc() = default;
    virtual ~CTreeDesc() { Clear(); }

    CTreeDesc* Clone() const;
    // Clears the record, then reads kind, six floats and the two picture names.
    void Load(int32_t handle);
    void Save(int32_t handle);
    // The two pictures from the scene, registered with 4 and 2 frames when new.
    void ResolvePictures();
    // Loads both pictures now.
    void PreloadSprites();
    void Clear();

    int32_t Kind = 0;
    std::string StandingName;
    int32_t StandingPicture = -1;
    std::string FellingName;
    int32_t FellingPicture = -1;
    float PivotOffsetX = 0.0f, PivotOffsetY = 0.0f;
    float AnchorX = 0.0f, AnchorY = 0.0f;
    float ReferenceWidth = 0.0f, ReferenceHeight = 0.0f;

private:
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& tree, Io& io);
};
