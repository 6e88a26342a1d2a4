// A building kind: its record in the description file, its copy, texts and pictures.
#include "settlement/buildings/building_desc.h"

#include <cstdio>

#include "game/scene/scene.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_fields.h"

namespace {
constexpr const char* kBuildingTextSection = "BuildingText";
constexpr const char* kBuildingTypeSection = "BuildingType";

// Gives -1 both for an empty key and while there is no scene, so InitTexts can store the result
// unchecked and GetNameText needs to test just the sign of the id.
int32_t KindDescText(const std::string& key, const char* section) {
    return g_pScene && !key.empty() ? g_pScene->FindText(key.c_str(), section, 1) : -1;
}

int32_t KindDescPicture(const std::string& name) {
    return g_pScene && !name.empty() ? g_pScene->FindOrAddTexture(name.c_str(), 1) : -1;
}
}  // namespace

CBuildingDesc::CBuildingDesc() { Levels.Reserve(3); }

CBuildingDesc::~CBuildingDesc() {
    Clear();
    Levels.Free();
}

void CBuildingDesc::Clear() {
    delete Condition;
    // Load clears a description that may already be filled and the destructor clears once more, so
    // the pointer must not keep its old value after the delete.
    Condition = nullptr;
    InternalName.clear();
    NameKey.clear();
    TitleKey.clear();
    CardPictureName.clear();
    CardPicture2Name.clear();
    DeleteAllAndClear(Levels);
    // Since Load starts with Clear, the ids are -1 after each read, and InitTexts has to follow
    // before GetNameText can return a name.
    NameTextId = DescTextId = TitleTextId = TypeNameTextId = -1;
    CardPictureId = CardPicture2Id = -1;
    FocusX = FocusY = 0;
    ZoneTag = 0;
    PlacedCount = IsNew = NewSeen = 0;
}

// Self is deduced as const from Save and as mutable from Load, so one field list serves both
// directions. Moving or adding a line changes what is read and what is written together, and
// records written with the old order no longer match.
template <typename Self, typename Io>
void CBuildingDesc::VisitFields(Self& d, Io& io) {
    for (auto* flag :
         {&d.WorkerKind, &d.PlotWidth, &d.PlotHeight, &d.CanBeMoved, &d.CanBeDestroyed, &d.CanBurn, &d.CanBeDamaged})
        io.Int(*flag, 1);
    io.Int(d.PopulationThreshold, 2);
    io.Int(d.ZoneTag, 1);
    io.Condition(d.Condition);
    for (auto* number : {&d.ScienceId, &d.CoreWidth, &d.CoreHeight, &d.TypeCode}) io.Int(*number, 1);
    io.Records(d.Levels, 1, &CBuildingLevelDesc::Load, &CBuildingLevelDesc::Save);
    io.String(d.InternalName);
    io.String(d.NameKey);
    io.Int(d.FocusX, 2);
    io.Int(d.FocusY, 2);
    io.String(d.TitleKey);
    io.String(d.CardPictureName);
    io.String(d.CardPicture2Name);
}

void CBuildingDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CBuildingDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

// The memberwise copy also takes the resolved text and picture ids and the run-time counts, so a
// clone starts with the PlacedCount and IsNew of its source.
CBuildingDesc* CBuildingDesc::Clone() const { return new CBuildingDesc(*this); }

CBuildingLevelDesc* CBuildingDesc::GetLevelDesc(int32_t level) const {
    return level >= 0 && level < Levels.count ? Levels[level] : nullptr;
}

const char16_t* CBuildingDesc::GetNameText() const {
    return NameTextId >= 0 && g_pScene ? g_pScene->GetText(NameTextId) : nullptr;
}

void CBuildingDesc::InitTexts() {
    TitleTextId = KindDescText(TitleKey, kBuildingTextSection);
    NameTextId = KindDescText(NameKey, kBuildingTextSection);
    CardPictureId = KindDescPicture(CardPictureName);
    CardPicture2Id = KindDescPicture(CardPicture2Name);
    char typeKey[32];
    // TypeCode 7 gives "BUILDING_TYPE_NAME_07". The prefix has 19 characters and an int32_t prints
    // in at most 11, so 32 bytes hold every value with its terminator.
    std::snprintf(typeKey, sizeof typeKey, "BUILDING_TYPE_NAME_%02i", TypeCode);
    TypeNameTextId = KindDescText(typeKey, kBuildingTypeSection);
    // The emptiness test has to come before the suffix is added: "_DESC" alone is not empty, so
    // KindDescText would look it up instead of returning -1.
    DescTextId = NameKey.empty() ? -1 : KindDescText(NameKey + "_DESC", kBuildingTextSection);
    for (int32_t k = 0; k < Levels.count; ++k)
        if (Levels[k]) Levels[k]->LoadSprites();
}

void CBuildingDesc::PreloadSprites() {
    for (int32_t k = 0; k < Levels.count; ++k)
        if (Levels[k]) Levels[k]->PreloadSprites();
}

int32_t CBuildingDesc::HasWorkPlace(int32_t level, int32_t dx, int32_t dy, int32_t x, int32_t y) const {
    const CBuildingLevelDesc* l = GetLevelDesc(level);
    return l ? l->HasWorkPlace(dx, dy, x, y) : 0;
}

void CBuildingDesc::RandomWorkPlace(int32_t level, Point2i* cell, Point2i* subCell) const {
    if (const CBuildingLevelDesc* l = GetLevelDesc(level)) l->RandomWorkPlace(cell, subCell);
}
