#pragma once
#include <cstdint>
#include <string>

// One villager action: for each of the eight directions a picture (or its mirror partner's),
// played Cycles times over Length seconds.
class CUnitActionDesc {
public:
    explicit CUnitActionDesc(int32_t kind = 0) : Kind(kind) {}
    virtual ~CUnitActionDesc();
    CUnitActionDesc(const CUnitActionDesc&) = default;
    CUnitActionDesc& operator=(const CUnitActionDesc&) = default;

    CUnitActionDesc* Clone() const;
    // The file record: i8 kind, i16 cycles, f32 length, then per direction i8 mirrored,
    // i8 frame count and the picture name.
    void Load(int32_t handle);
    void Save(int32_t handle);
    // Registers the pictures; the pairs (1, 7), (2, 6), (3, 5) lend a picture drawn mirrored to a
    // partner without one.
    void LoadSprites();
    void PreloadSprites();

    // --- Directions with a picture (unit_action_directions.cpp); 0 up, clockwise to 7 up-left ---
    // One of the directions with a picture, drawn from the main seed; 0 when none has one.
    int32_t RandomDirection() const;
    // The neighbour d - 1, else d + 1, with a picture; else a random one.
    int32_t NearDirection(int32_t d) const;
    // d itself, else the nearest with a picture (d - k before d + k); else a random one.
    int32_t GetDirection(int32_t d) const;
    // The first with a picture going back from d - 1 round to d; else a random one.
    int32_t PrevDirection(int32_t d) const;

    int32_t Kind = 0;
    std::string PictureName[8];
    int32_t PictureId[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t Mirrored[8] = {};
    int32_t FrameCount[8] = {};
    int32_t Cycles = 1;
    float Length = 1.0f;

private:
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& a, Io& io);
};
