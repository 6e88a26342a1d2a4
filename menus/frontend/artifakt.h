#pragma once
#include <cstdint>

class CParticleEffect;

// One artifact of the artifacts screen: its place, its texts, whether the player owns it, its
// sparkle glow and the state of its hint.
class CArtifakt {
public:
    static constexpr int32_t kCount = 11;

    CArtifakt() = default;
    CArtifakt(const CArtifakt&) = delete;
    CArtifakt& operator=(const CArtifakt&) = delete;
    // Deletes the glow.
    virtual ~CArtifakt();

    // Takes the place of the artifact `index` (indexes past the table keep 0, 0), the texts of the
    // object key (section "Object": "<key>_NAME", "<key>_DESC_BIG", and the two texts of a locked
    // artifact) and whether the world holds the object.
    void Init(int32_t index, const char* key);

    CParticleEffect* glow = nullptr;
    int32_t nameText = -1;
    int32_t descText = -1;
    int32_t lockedNameText = -1;
    int32_t lockedDescText = -1;
    float x = 0.0f, y = 0.0f;  // top-left corner of the picture, in screen pixels
    int32_t owned = 0;
    int32_t hover = -1;      // -1 not under the pointer, 0 under it and locked, 1 under it and owned
    int32_t hintState = 0;   // 0 hidden, 1 appearing, 2 shown or vanishing
    float hintAlpha = 0.0f;  // 0..1
};

// The object key and the owned and locked pictures of artifact i (0 .. kCount - 1).
struct ArtifactEntry {
    const char* key;
    const char* ownedPicture;
    const char* lockedPicture;
    float x, y;  // in the 1024 x 768 layout
};
extern const ArtifactEntry kArtifactEntries[CArtifakt::kCount];
