#pragma once
#include <cstdint>
#include <string>

struct CHitTestDesc;

// A clickable picture painted on the map (hit-test kind 7), tested pixel by pixel and highlighted
// when hovered.
class CMapHitTestDesc {
public:
    CMapHitTestDesc() = default;
    virtual ~CMapHitTestDesc() = default;

    // A point in map coordinates on a solid pixel of the picture: the entry becomes kind 7 with
    // this record as its object. 0 without an entry or a loaded picture.
    virtual int32_t HitTest(int32_t px, int32_t py, CHitTestDesc* out);
    // The picture once more over itself, added, brighter with the strength; 1.
    virtual int32_t DrawHighlight(float strength);
    // The file record: f32 x, f32 y, the picture name, the text key.
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    virtual void ResolveTexts();

    float X = 0.0f, Y = 0.0f;  // map position of the picture's top-left corner
    std::string PictureName;
    int32_t PictureId = -1;
    std::string TextKey;  // section "MapObject"
    int32_t TextId = -1;
};
