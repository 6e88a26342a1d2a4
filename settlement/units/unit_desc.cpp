// A villager kind: its record in the description file, its copy and its pictures.
#include "settlement/units/unit_desc.h"

#include "game/scene/scene.h"
#include "settlement/units/unit_action_desc.h"
#include "world/records/desc_io.h"

namespace {
// Actions past this number are not reachable by number; they read as action 0.
constexpr int32_t kUnitDescLastAction = 17;

int32_t UnitDescPicture(const std::string& name) {
    return g_pScene && !name.empty() ? g_pScene->FindOrAddTexture(name.c_str(), 1) : -1;
}
}  // namespace

CUnitDesc::CUnitDesc() { Actions.Reserve(20); }

CUnitDesc::~CUnitDesc() {
    Clear();
    Actions.Free();
}

void CUnitDesc::Clear() {
    Name.clear();
    IconName.clear();
    PictureName.clear();
    SmallIconName.clear();
    IconId = PictureId = SmallIconId = -1;
    DeleteAllAndClear(Actions);
}

void CUnitDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    Profession = DescReadInt(handle, 1);
    IsMale = DescReadInt(handle, 1);
    const int32_t n = DescReadInt(handle, 1);
    for (int32_t k = 0; k < n; ++k) {
        auto* action = new CUnitActionDesc(0);
        action->Load(handle);
        Actions.Add(action);
    }
    Name = DescReadString(handle);
    IconName = DescReadString(handle);
    PictureName = DescReadString(handle);
    SmallIconName = DescReadString(handle);
}

void CUnitDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescWriteInt(handle, Profession, 1);
    DescWriteInt(handle, IsMale, 1);
    DescWriteInt(handle, Actions.count, 1);
    for (int32_t k = 0; k < Actions.count; ++k) Actions[k]->Save(handle);
    DescWriteString(handle, Name);
    DescWriteString(handle, IconName);
    DescWriteString(handle, PictureName);
    DescWriteString(handle, SmallIconName);
}

CUnitDesc* CUnitDesc::Clone() const {
    auto* c = new CUnitDesc();
    c->Profession = Profession;
    c->IsMale = IsMale;
    c->IconId = IconId;
    c->PictureId = PictureId;
    c->SmallIconId = SmallIconId;
    c->Name = Name;
    c->IconName = IconName;
    c->PictureName = PictureName;
    c->SmallIconName = SmallIconName;
    for (int32_t k = 0; k < Actions.count; ++k) c->Actions.Add(Actions[k] ? Actions[k]->Clone() : nullptr);
    return c;
}

void CUnitDesc::LoadSprites() {
    SmallIconId = UnitDescPicture(SmallIconName);
    IconId = UnitDescPicture(IconName);
    PictureId = UnitDescPicture(PictureName);
    for (int32_t k = 0; k < Actions.count; ++k)
        if (Actions[k]) Actions[k]->LoadSprites();
}

void CUnitDesc::PreloadSprites() {
    if (!g_pScene) return;
    g_pScene->GetTextureImage(SmallIconId);
    g_pScene->GetTextureImage(IconId);
    g_pScene->GetTextureImage(PictureId);
    for (int32_t k = 0; k < Actions.count; ++k)
        if (Actions[k]) Actions[k]->PreloadSprites();
}

CUnitActionDesc* CUnitDesc::GetAction(int32_t index) const {
    if (index < 0) return nullptr;
    if (index > kUnitDescLastAction) index = 0;
    return index < Actions.count ? Actions[index] : nullptr;
}
