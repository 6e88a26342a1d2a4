#include "settlement/units/unit_action_desc.h"

#include "game/scene/scene.h"
#include "world/records/desc_io.h"

CUnitActionDesc::~CUnitActionDesc() {
    for (int32_t d = 0; d < 8; ++d) FrameCount[d] = 0;
}

CUnitActionDesc* CUnitActionDesc::Clone() const { return new CUnitActionDesc(*this); }

void CUnitActionDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Kind = DescReadInt(handle, 1);
    Cycles = DescReadInt(handle, 2);
    Length = DescReadFloat(handle);
    for (int32_t d = 0; d < 8; ++d) {
        Mirrored[d] = DescReadInt(handle, 1);
        FrameCount[d] = DescReadInt(handle, 1);
        PictureName[d] = DescReadString(handle);
    }
}

void CUnitActionDesc::Save(int32_t handle) {
    if (handle < 1) return;
    DescWriteInt(handle, Kind, 1);
    DescWriteInt(handle, Cycles, 2);
    DescWriteFloat(handle, Length);
    for (int32_t d = 0; d < 8; ++d) {
        DescWriteInt(handle, Mirrored[d], 1);
        DescWriteInt(handle, FrameCount[d], 1);
        DescWriteString(handle, PictureName[d]);
    }
}

void CUnitActionDesc::LoadSprites() {
    for (int32_t d = 0; d < 8; ++d) {
        Mirrored[d] = 0;
        PictureId[d] = g_pScene && !PictureName[d].empty()
                           ? g_pScene->FindOrAddTexture(PictureName[d].c_str(), FrameCount[d])
                           : -1;
    }
    const int32_t pairs[3][2] = {{1, 7}, {2, 6}, {3, 5}};
    for (const auto& p : pairs) {
        const int32_t a = p[0], b = p[1];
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
