#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/matrix3.h"
#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "game/animation/animation_keys.h"
#include "game/scene/resource_descs.h"

struct TextureRecord;
struct FontRecord;

// The tracks of an object, numbered in the order the object keeps them. The file and the
// gathering of stops and cues visit them in another order, kAnimFileTrackOrder.
enum AnimTrack : int32_t {
    kAnimTrackPosition = 0,
    kAnimTrackSize = 1,
    kAnimTrackScale = 2,
    kAnimTrackOpacity = 3,
    kAnimTrackColor = 4,
    kAnimTrackRotation = 5,
    kAnimTrackFramePhase = 6,
    kAnimTrackCount = 7
};
inline constexpr AnimTrack kAnimFileTrackOrder[kAnimTrackCount] = {
    kAnimTrackPosition, kAnimTrackSize,       kAnimTrackScale, kAnimTrackOpacity,
    kAnimTrackRotation, kAnimTrackFramePhase, kAnimTrackColor};

// The 8-bit hit-test mask of an object's picture: width x (height x frames) bytes, the frames
// stacked top to bottom, a byte above 10 solid. A missing file leaves it all transparent.
class C_MaskDesc : public CAnimationMaskDesc {
public:
    C_MaskDesc(const char* maskName, int32_t width, int32_t height, int32_t frameCount, int32_t periodMs)
        : CAnimationMaskDesc(maskName, width, height, 0, frameCount, periodMs) {}

    void Load() { LoadData(); }
};

// The animation module's horizontal mirror factor: 1, or -1 while a mirrored scene is played.
int32_t AnimationMirror();
// Sets the factor for its lifetime and puts 1 back afterwards.
class ScopedAnimationMirror {
public:
    explicit ScopedAnimationMirror(int32_t factor);
    ~ScopedAnimationMirror();
    ScopedAnimationMirror(const ScopedAnimationMirror&) = delete;
    ScopedAnimationMirror& operator=(const ScopedAnimationMirror&) = delete;
};

// Lays a text out into lines that fill a w x h box, starting from scale c and shrinking it until
// the lines fit. 1 when the text fits at a scale of at least 1.
int32_t WrapTextLines(const std::u16string& text, std::vector<std::u16string>& lines, float* scale,
                      const FontRecord* font, float w, float h, float c);
// WrapTextLines, with "<>" starting a new paragraph, and a layout balanced to the box's shape when
// the text does not fit.
void FitTextToBox(const std::u16string& text, std::vector<std::u16string>& lines, float* scale, const FontRecord* font,
                  float w, float h, float c);

// One node of an animation: a picture (optionally in frames, with a hit-test mask), a text box,
// or both, placed by its seven key tracks relative to its parent.
class C_AnimationObject {
public:
    C_AnimationObject();
    virtual ~C_AnimationObject();
    C_AnimationObject(const C_AnimationObject&) = delete;
    C_AnimationObject& operator=(const C_AnimationObject&) = delete;

    // --- File (animation_object_file.cpp) ---
    // Reads one object record and its children; 0, or E_FAIL when the data ends early or is damaged.
    int32_t Read(AnmReader* in, int32_t depth = 0);
    int32_t Write(AnmWriter* out) const;

    // --- Tracks (animation_object_tracks.cpp) ---
    Vector2f EvalPosition(float t) const;
    Vector2f EvalSize(float t) const;
    float EvalScale(float t) const;
    float EvalOpacity(float t) const;
    float EvalRotation(float t) const;
    float EvalFramePhase(float t) const;
    uint32_t EvalColor(float t) const;
    int32_t FindKeyIndex(int32_t track, float t) const;
    int32_t KeyCount(int32_t track) const;
    float GetEndTime() const;
    // Editing; the track is an AnimTrack.
    C_AnimationKey* GetKey(int32_t track, int32_t index) const;
    int32_t SetKeyValue(int32_t track, int32_t index, Vector2f value);
    int32_t SetKeyValue(int32_t track, int32_t index, float value);
    int32_t SetKeyValue(int32_t track, int32_t index, uint32_t color);
    int32_t AddKeyAt(int32_t track, float t);
    void AddKeysAt(float t);
    // The first key of a track is never removed. 0, or E_FAIL.
    int32_t RemoveKey(int32_t track, int32_t index);
    int32_t RemoveKeyAt(int32_t track, float t);
    void RemoveKeysAt(float t);
    // Calls f(key) for every key of every track in the file's order.
    template <typename F>
    void ForEachKeyInFileOrder(F f) const;

    // --- Resources, search and children (animation_object.cpp) ---
    void LoadPicture();
    void LoadText();
    void LoadResources();
    Vector2f GetSize() const;
    C_AnimationObject* FindByName(const char* objectName);
    C_AnimationObject* FindBySerial(int32_t objectSerial);
    C_AnimationObject* GetChild(int32_t index) const;
    int32_t GetChildCount() const { return children.count; }
    // Deletes a descendant found at any depth; 1 when found.
    int32_t DeleteDescendant(C_AnimationObject* object);
    // Takes the child into this object's list; it belongs to this object from then on.
    void AddChild(C_AnimationObject* child);

    // --- Drawing, cues and hit test (animation_object_draw.cpp) ---
    void UpdateTransform(float t);
    void Draw(float t, float alpha, float x, float y);
    int32_t HitTest(float px, float py, float t, float alpha, float ox, float oy);
    // Cached times -1 for the object and its descendants, so the next draw evaluates again and
    // starts again every cue up to its time.
    void ResetTime();
    Vector2f GetPositionAt(float t);
    Vector2f GetAxisXAt(float t);
    Vector2f GetAxisYAt(float t);
    float GetRotationAt(float t);
    float GetScaleAt(float t);
    float GetAlphaAt(float t);
    uint32_t GetColorAt(float t);
    Vector2f GetSizeAt(float t);
    float GetWidthAt(float t);
    float GetHeightAt(float t);
    float GetFramePhaseAt(float t) const { return EvalFramePhase(t); }
    // The frame time (ms) the frame-phase track selects at t.
    int32_t FrameTimeAt(float t) const;
    void CollectSoundKeys();
    void StopSoundsBefore(float t);
    int32_t HasLongCueBetween(float t0, float t1) const;

    int32_t objectId = -1;
    std::string name;
    int32_t hitTestable = 0;
    TArray<C_SoundKey*> soundKeys;
    int32_t serial = 0;
    float cachedTime = -1.0f;
    float cueTime = -1.0f;  // the time up to which the cues were started
    float originX = 0.0f, originY = 0.0f;
    Matrix3f transform;
    Matrix3f inverse;
    float totalScale = 1.0f;
    uint32_t color = 0x00FFFFFFu;
    float totalOpacity = 1.0f;
    float drawnWidth = 10.0f, drawnHeight = 10.0f;
    C_AnimationObject* parent = nullptr;
    int32_t pictureBlend = 1;
    std::string pictureFile;
    int32_t frameCount = 1;
    TextureRecord* picture = nullptr;
    std::string maskFile;
    C_MaskDesc* mask = nullptr;
    FontRecord* font = nullptr;
    std::string textKey;
    int32_t textBlend = 1;
    float boxWidth = 10.0f, boxHeight = 10.0f;
    std::vector<std::u16string> textLines;
    float fitScale = 1.0f;
    std::string fontFile;
    int32_t alignX = 0, alignY = 0;
    TArray<C_AnimationObject*> children;
    TArray<C_VectorKey*> positionKeys;
    TArray<C_VectorKey*> sizeKeys;
    TArray<C_FloatKey*> scaleKeys;
    TArray<C_FloatKey*> opacityKeys;
    TArray<C_ColorKey*> colorKeys;
    TArray<C_FloatKey*> rotationKeys;
    TArray<C_FloatKey*> framePhaseKeys;

private:
    // Cached times -1 for the object and its descendants, cues untouched.
    void InvalidateTransform();
    void ReleaseContents();
    void FreePicture();
    void FreeText();
    void DrawPicture(uint32_t colourWord, Vector2f p, float angle, float t);
    void DrawText(uint32_t colourWord, Vector2f p);
    void StartCues(float from, float t, Vector2f at);
};

template <typename F>
void C_AnimationObject::ForEachKeyInFileOrder(F f) const {
    const auto visit = [&f](const auto& track) {
        for (int32_t i = 0; i < track.count; ++i) f(*track[i]);
    };
    visit(positionKeys);
    visit(sizeKeys);
    visit(scaleKeys);
    visit(opacityKeys);
    visit(rotationKeys);
    visit(framePhaseKeys);
    visit(colorKeys);
}
