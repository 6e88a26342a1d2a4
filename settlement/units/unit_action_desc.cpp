/*
 * Moves one action record between file and memory and turns its eight picture names into texture
 * ids. Load and Save both run through VisitFields, so the field order is set in one place and a
 * change there changes the file format. LoadSprites needs the names and frame counts from Load,
 * and PreloadSprites needs the ids that LoadSprites fills in.
 */
#include "settlement/units/unit_action_desc.h"

#include "game/scene/scene.h"
#include "world/records/desc_fields.h"

CUnitActionDesc::~CUnitActionDesc() {
    for (int32_t d = 0; d < 8; ++d) FrameCount[d] = 0;
}

CUnitActionDesc* CUnitActionDesc::Clone() const { return new CUnitActionDesc(*this); }

template <typename Self, typename Io>
void CUnitActionDesc::VisitFields(Self& a, Io& io) {
    io.Int(a.Kind, 1);
    io.Int(a.Cycles, 2);
    io.Float(a.Length);
    for (int32_t d = 0; d < 8; ++d) {
        io.Int(a.Mirrored[d], 1);
        io.Int(a.FrameCount[d], 1);
        io.String(a.PictureName[d]);
    }
}

void CUnitActionDesc::Load(int32_t handle) {
    if (handle < 1) return;
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CUnitActionDesc::Save(int32_t handle) {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

void CUnitActionDesc::LoadSprites() {
    for (int32_t d = 0; d < 8; ++d) {
        // The flag read from the record is dropped here and worked out again from which pictures
        // exist.
        Mirrored[d] = 0;
        PictureId[d] = g_pScene && !PictureName[d].empty()
                           ? g_pScene->FindOrAddTexture(PictureName[d].c_str(), FrameCount[d])
                           : -1;
    }
    const int32_t pairs[3][2] = {{1, 7}, {2, 6}, {3, 5}};
    for (const auto& p : pairs) {
        const int32_t a = p[0], b = p[1];
        // With a picture for 6 but none for 2, direction 2 takes the id of 6 and is flagged
        // mirrored. Directions 0 and 4 have no partner and stay at -1 without a picture.
        if (PictureId[a] < 0 && PictureId[b] >= 0) {
            PictureId[a] = PictureId[b];
            Mirrored[a] = 1;
        } else if (PictureId[b] < 0 && PictureId[a] >= 0) {
            PictureId[b] = PictureId[a];
            Mirrored[b] = 1;
        }
    }
}

void CUnitActionDesc::PreloadSprites() {
    if (!g_pScene) return;
    for (int32_t d = 0; d < 8; ++d) g_pScene->GetTextureImage(PictureId[d]);
}
