#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

class CBuilding;
class CBuildingAnimation;
class CBuildingDesc;
class CBuildingLevelDesc;
class CEffect;
struct TextureRecord;

// What the building's draw passes and hit tests share: the pass values, the current picture, the
// timing of an animated part and the work-spot layout of the workshops.

inline constexpr uint32_t kBuildingWordNormal = 0x65010404;
inline constexpr uint32_t kBuildingWordAdditive = 0x25010402;
inline constexpr float kBuildingHighlight = 0.15f;
inline constexpr float kBuildingFireMaximum = 50.0f;

// The values every pass computes once.
struct BuildingPassLook {
    float a = 1.0f;            // pass alpha
    uint32_t alphaByte = 255;  // a x 255, truncated
    int32_t d = 0;             // fire darkening
    uint32_t body = 0xFFFFFFFFu;
    float anchorX = 0.0f, anchorY = 0.0f;  // screen anchor: camera + anchor + sprite offset
};

// A colour channel from a float: truncated and held to 0..255.
uint32_t BuildingByte(float v);
uint32_t BuildingArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b);
uint32_t BuildingGrey(int32_t g);

// The pass values for the building and the pass argument; the anchor uses the sprite offsets last
// copied.
BuildingPassLook BuildingLookOf(const CBuilding& building, float alpha);
// The scene's picture of the id, or null.
TextureRecord* BuildingPicture(int32_t id);
// The id of the picture the building shows: the built or damaged one, or the construction stage
// (the previous level's last stage for a level without stages); -1 for none.
int32_t BuildingCurrentSpriteId(const CBuilding& building, const CBuildingDesc& desc, const CBuildingLevelDesc& level,
                                bool damagedPicture);

// A whole-building picture bottom-centred on the anchor, red-tinted in a blocked area (red) or
// plain with the glow.
void BuildingDrawWhole(const CBuilding& building, const BuildingPassLook& look, TextureRecord* picture, uint32_t colour,
                       bool redTint);

// The whole percent of the work done, never rounded up; 0 to 100.
int32_t BuildingLabelPercent(float done, float total);
// "n %" for a progress of n percent: one or two digits, or 100.
std::u16string BuildingProgressLabel(int32_t n);
// The label centred on (x, y) in the scene's font 1.
void BuildingDrawProgressLabel(int32_t n, float x, float y, uint32_t colour);
void BuildingDrawEffects(const TArray<CEffect*>& effects, float a);

// Where an animated part stands in its active time at clock t: local time, fade and frame time.
struct BuildingPartTime {
    float local = 0.0f;
    float fade = 1.0f;
    int32_t frameMs = 0;
};
// False outside the part's active time.
bool BuildingPartTiming(const CBuildingAnimation& part, float t, BuildingPartTime* out);
// 1 while a windowed part's clock lies in its window.
bool BuildingPartInWindow(const CBuildingAnimation& part, float t);

// How one animated part is drawn.
struct BuildingPartDraw {
    float clock = 0.0f;                  // the channel clock
    float intensity = 1.0f;              // the channel intensity f
    bool bodyPass = false;               // the later body pass: only windowed parts inside their window
    bool forceNormal = false;            // the normal word and an alpha colour whatever the part says
    bool redTint = true;                 // a blocked area tints it red
    float shiftX = 0.0f, shiftY = 0.0f;  // added to the part's position
    bool useLocalTime = false;           // the clock is already the part's local time
};
// The top-left corner of a part on a body of bw x bh whose anchor is (anchorX, anchorY), its
// offsets authored against the part's reference size.
void BuildingPartCorner(const CBuildingAnimation& part, float anchorX, float anchorY, float bw, float bh, float* x,
                        float* y);
void BuildingDrawPart(const CBuilding& building, const BuildingPassLook& look, const CBuildingAnimation& part, float bw,
                      float bh, const BuildingPartDraw& how);

// The work-spot layout of one worker of a workshop (type codes 20 to 22) at action time T.
inline constexpr int32_t kWorkSpotMax = 3;
inline constexpr int32_t kWorkSpotExtraCap = 1000;
struct WorkSpotLayout {
    int32_t reps = 0;  // spots
    int32_t extra = 0;
    float stage[kWorkSpotMax] = {-1.0f, -1.0f, -1.0f};
    int32_t step = -1;  // the worker part playing now, or -1
    float stepTime = 0.0f;
    int32_t stepSpot = 0;
};
// Rewrites the level's WorkActionTime.
void BuildingLayoutWorkSpots(CBuildingLevelDesc& level, float T, WorkSpotLayout* out);
// The shift of spot r of worker slot w.
void BuildingWorkSpotShift(int32_t w, int32_t r, float* x, float* y);
// The worker villager in slot w when it is at work in the building with an action time of 0 or
// more; its action time in *T.
bool BuildingWorkerAtWork(const CBuilding& building, int32_t w, float* T);

// The icon of the row over a building: a villager kind of its worker profession picked at random
// (the hangar, the city hall and the warehouse fall back to another profession, the city hall's
// row then lower); -1 for none.
int32_t BuildingIconPick(const CBuilding& building, int32_t type, bool* lowered);
// 1 while the building shows its countdown badge; the world timer of its kind in *timer.
int32_t BuildingBadgeTimer(const CBuilding& building, int32_t type, float* timer);
// A picture of the scene at (left, top) in map pixels under the map point: inside its rectangle
// and on a solid pixel of its mask at the time.
bool BuildingHitPicture(int32_t pictureId, float left, float top, int32_t x, int32_t y, int32_t timeMs);
