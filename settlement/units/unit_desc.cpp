// A villager kind: its record in the description file, its copy and its pictures.
#include "settlement/units/unit_desc.h"

#include "game/scene/scene.h"
#include "settlement/units/unit_action_desc.h"
#include "world/records/desc_fields.h"

namespace {
// Actions past this number are not reachable by number; they read as action 0.
constexpr int32_t kUnitDescLastAction = 17;

int32_t UnitDescPicture(const std::string& name) {
    // An empty name or a missing scene gives -1, the same value as a picture not yet registered.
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
    // The actions are owned through plain pointers, so they are deleted here and not just dropped
    // from the array.
    DeleteAllAndClear(Actions);
}

template <typename Self, typename Io>
void CUnitDesc::VisitFields(Self& u, Io& io) {
    io.Int(u.Profession, 1);
    io.Int(u.IsMale, 1);
    // An action's position in this list is its number, so reordering the list changes which record
    // each action plays.
    io.Records(u.Actions, 1, &CUnitActionDesc::Load, &CUnitActionDesc::Save);
    io.String(u.Name);
    io.String(u.IconName);
    io.String(u.PictureName);
    io.String(u.SmallIconName);
}

void CUnitDesc::Load(int32_t handle) {
    if (handle < 1) return;
    // Clearing first also resets the picture ids, so LoadSprites has to run again after a reload.
    Clear();
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CUnitDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

// The array clones its actions along with the kind, so each copy deletes its own; the caller owns
// the result.
CUnitDesc* CUnitDesc::Clone() const { return new CUnitDesc(*this); }

void CUnitDesc::LoadSprites() {
    SmallIconId = UnitDescPicture(SmallIconName);
    IconId = UnitDescPicture(IconName);
    PictureId = UnitDescPicture(PictureName);
    for (int32_t k = 0; k < Actions.count; ++k)
        if (Actions[k]) Actions[k]->LoadSprites();
}

// Fetches the images by the ids that LoadSprites stored, so it has to run after it.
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
    // Actions 18 to 22 have no record of their own. StandStill, number 22, therefore reads the
    // record of Stand, as do Inside, Enter, Leave and Rest.
    if (index > kUnitDescLastAction) index = 0;
    return index < Actions.count ? Actions[index] : nullptr;
}
