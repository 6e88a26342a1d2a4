// A building kind: its record in the description file, its copy, texts and pictures.
#include "settlement/buildings/building_desc.h"

#include <cstdio>

#include "game/scene/scene.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_io.h"

namespace {
constexpr const char* kBuildingTextSection = "BuildingText";
constexpr const char* kBuildingTypeSection = "BuildingType";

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
    Condition = nullptr;
    InternalName.clear();
    NameKey.clear();
    TitleKey.clear();
    CardPictureName.clear();
    CardPicture2Name.clear();
    DeleteAllAndClear(Levels);
    NameTextId = DescTextId = TitleTextId = TypeNameTextId = -1;
    CardPictureId = CardPicture2Id = -1;
    FocusX = FocusY = 0;
    ZoneTag = 0;
    PlacedCount = IsNew = NewSeen = 0;
}

void CBuildingDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    WorkerKind = DescReadInt(handle, 1);
    PlotWidth = DescReadInt(handle, 1);
    PlotHeight = DescReadInt(handle, 1);
    CanBeMoved = DescReadInt(handle, 1);
    CanBeDestroyed = DescReadInt(handle, 1);
    CanBurn = DescReadInt(handle, 1);
    CanBeDamaged = DescReadInt(handle, 1);
    PopulationThreshold = DescReadInt(handle, 2);
    ZoneTag = DescReadInt(handle, 1);
    Condition = LoadOptionalCondition(handle);
    ScienceId = DescReadInt(handle, 1);
    CoreWidth = DescReadInt(handle, 1);
    CoreHeight = DescReadInt(handle, 1);
    TypeCode = DescReadInt(handle, 1);
    const int32_t levels = DescReadInt(handle, 1);
    for (int32_t k = 0; k < levels; ++k) {
        auto* level = new CBuildingLevelDesc();
        level->Load(handle);
        Levels.Add(level);
    }
    InternalName = DescReadString(handle);
    NameKey = DescReadString(handle);
    FocusX = DescReadInt(handle, 2);
    FocusY = DescReadInt(handle, 2);
    TitleKey = DescReadString(handle);
    CardPictureName = DescReadString(handle);
    CardPicture2Name = DescReadString(handle);
}

void CBuildingDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescWriteInt(handle, WorkerKind, 1);
    DescWriteInt(handle, PlotWidth, 1);
    DescWriteInt(handle, PlotHeight, 1);
    DescWriteInt(handle, CanBeMoved, 1);
    DescWriteInt(handle, CanBeDestroyed, 1);
    DescWriteInt(handle, CanBurn, 1);
    DescWriteInt(handle, CanBeDamaged, 1);
    DescWriteInt(handle, PopulationThreshold, 2);
    DescWriteInt(handle, ZoneTag, 1);
    SaveOptionalCondition(handle, Condition);
    DescWriteInt(handle, ScienceId, 1);
    DescWriteInt(handle, CoreWidth, 1);
    DescWriteInt(handle, CoreHeight, 1);
    DescWriteInt(handle, TypeCode, 1);
    DescWriteInt(handle, Levels.count, 1);
    for (int32_t k = 0; k < Levels.count; ++k) Levels[k]->Save(handle);
    DescWriteString(handle, InternalName);
    DescWriteString(handle, NameKey);
    DescWriteInt(handle, FocusX, 2);
    DescWriteInt(handle, FocusY, 2);
    DescWriteString(handle, TitleKey);
    DescWriteString(handle, CardPictureName);
    DescWriteString(handle, CardPicture2Name);
}

CBuildingDesc* CBuildingDesc::Clone() const {
    auto* c = new CBuildingDesc();
    c->WorkerKind = WorkerKind;
    c->PlotWidth = PlotWidth;
    c->PlotHeight = PlotHeight;
    c->CoreWidth = CoreWidth;
    c->CoreHeight = CoreHeight;
    c->CanBeMoved = CanBeMoved;
    c->CanBeDestroyed = CanBeDestroyed;
    c->CanBurn = CanBurn;
    c->CanBeDamaged = CanBeDamaged;
    c->PopulationThreshold = PopulationThreshold;
    c->ScienceId = ScienceId;
    c->ZoneTag = ZoneTag;
    c->FocusX = FocusX;
    c->FocusY = FocusY;
    c->Condition = Condition ? Condition->Clone() : nullptr;
    c->TypeCode = TypeCode;
    for (int32_t k = 0; k < Levels.count; ++k) c->Levels.Add(Levels[k] ? Levels[k]->Clone() : nullptr);
    c->InternalName = InternalName;
    c->NameKey = NameKey;
    c->TitleKey = TitleKey;
    c->CardPictureName = CardPictureName;
    c->CardPicture2Name = CardPicture2Name;
    c->NameTextId = NameTextId;
    c->DescTextId = DescTextId;
    c->TitleTextId = TitleTextId;
    c->TypeNameTextId = TypeNameTextId;
    c->CardPictureId = CardPictureId;
    c->CardPicture2Id = CardPicture2Id;
    c->PlacedCount = PlacedCount;
    c->IsNew = IsNew;
    c->NewSeen = NewSeen;
    return c;
}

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
    std::snprintf(typeKey, sizeof typeKey, "BUILDING_TYPE_NAME_%02i", TypeCode);
    TypeNameTextId = KindDescText(typeKey, kBuildingTypeSection);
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
