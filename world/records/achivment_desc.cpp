#include "world/records/achivment_desc.h"

#include <string>

#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/records/record_io.h"

void CAchivmentDesc::Load(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    Kind = file->ReadI8();
    Target = static_cast<int16_t>(file->ReadU16());
    Id = static_cast<int16_t>(file->ReadU16());
    InitiallyActive = file->ReadI8();
    PopulationBonus = static_cast<int16_t>(file->ReadU16());
    HoldTime = ReadRecordFloat(file);
    FollowUpIds.Clear();
    const int8_t followUps = file->ReadI8();
    for (int32_t k = 0; k < followUps; ++k) FollowUpIds.Add(static_cast<int16_t>(file->ReadU16()));
    Note = ReadCountedString(file);
    PictureName = ReadCountedString(file);
    TextKey = ReadCountedString(file);
    DescKey = ReadCountedString(file);
}

void CAchivmentDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    file->WriteI8(static_cast<int8_t>(Kind));
    file->WriteI16(static_cast<int16_t>(Target));
    file->WriteI16(static_cast<int16_t>(Id));
    file->WriteI8(static_cast<int8_t>(InitiallyActive));
    file->WriteI16(static_cast<int16_t>(PopulationBonus));
    WriteRecordFloat(file, HoldTime);
    const int32_t followUps = FollowUpIds.count > 127 ? 127 : FollowUpIds.count;
    file->WriteI8(static_cast<int8_t>(followUps));
    for (int32_t k = 0; k < followUps; ++k) file->WriteI16(static_cast<int16_t>(FollowUpIds[k]));
    WriteCountedString(file, Note);
    WriteCountedString(file, PictureName);
    WriteCountedString(file, TextKey);
    WriteCountedString(file, DescKey);
}

void CAchivmentDesc::ResolveTexts() {
    TitleTextId = DoneTextId = StatusTextId = DescTextId = PictureId = -1;
    if (!g_pScene) return;
    if (!TextKey.empty()) {
        TitleTextId = g_pScene->FindText(TextKey.c_str(), "Achiv", 1);
        DoneTextId = g_pScene->FindText((TextKey + "_DONE").c_str(), "Achiv", 1);
        StatusTextId = g_pScene->FindText((TextKey + "_STATUS").c_str(), "Achiv", 1);
    }
    if (!DescKey.empty()) DescTextId = g_pScene->FindText(DescKey.c_str(), "Achiv", 1);
    if (!PictureName.empty()) PictureId = g_pScene->FindOrAddTexture(PictureName.c_str(), 1);
}

int32_t CAchivmentDesc::GetCounter() const {
    const CMap* map = g_pMap;
    if (!map) return 0;
    switch (Kind) {
        case 0: return map->TreesGrownCount;
        case 1: return map->BuiltBuildingCount;
        case 2: return map->RoadCellCount;
        case 3: return map->QuestsMetOnOfferCount;
        case 4: return map->JunkClearedCount;
        case 5: return map->ObjectsOpenedCount;
        case 6: return map->SpareStatCount;
        case 7: return map->HandGatherCount;
        case 8: return map->RevoltActive;
        case 9: return map->SwampCellCount;
        case 10: return map->Terrain14CellCount;
        case 11: return map->RepairedCount;
        case 12: return map->FiresPutOutCount;
        case 13: return map->UnresearchedCount;
        default: return 0;
    }
}

void CAchivmentDesc::ResetProgress() {
    IsMet = 0;
    HeldTime = 0.0f;
    IsActive = InitiallyActive;
    IsGranted = 0;
}

int32_t CAchivmentDesc::Update(float dt) {
    if (!IsActive || IsMet) return 1;
    const int32_t counter = GetCounter();
    const bool gone = Kind == 8 || Kind == 9 || Kind == 10 || Kind == 13;
    if (gone ? counter <= 0 : counter >= Target) {
        IsMet = 1;
        if (HoldTime > 0.0f) {
            HeldTime += dt;
            if (HoldTime > HeldTime) IsMet = 0;
        }
    } else {
        HeldTime = 0.0f;
    }
    if (!IsMet) return 1;
    CMap* map = g_pMap;
    for (int32_t k = 0; k < FollowUpIds.count && map; ++k)
        if (CAchivmentDesc* next = map->FindAchivmentDesc(FollowUpIds[k])) next->IsActive = 1;
    if (PopulationBonus > 0 && g_pScene && map)
        g_pScene->AddProgressScreen(map->Population, map->Population + PopulationBonus, 3, Id);
    IsActive = 0;
    return 1;
}

void CAchivmentDesc::Grant() {
    if (IsGranted) return;
    IsGranted = 1;
    if (g_pMap) g_pMap->ApplyAchievementReward(Id);
}

CAchivmentDesc* CAchivmentDesc::Clone() const {
    auto* a = new CAchivmentDesc();
    a->Note = Note;
    a->IsGranted = IsGranted;
    a->TitleTextId = TitleTextId;
    a->TextKey = TextKey;
    a->DoneTextId = DoneTextId;
    a->DescTextId = DescTextId;
    a->StatusTextId = StatusTextId;
    a->DescKey = DescKey;
    a->PictureId = PictureId;
    a->PictureName = PictureName;
    a->PopulationBonus = PopulationBonus;
    a->Kind = Kind;
    a->Target = Target;
    a->Id = Id;
    a->InitiallyActive = InitiallyActive;
    a->HoldTime = HoldTime;
    a->HeldTime = HeldTime;
    for (int32_t k = 0; k < FollowUpIds.count; ++k) a->FollowUpIds.Add(FollowUpIds[k]);
    a->IsMet = IsMet;
    a->IsActive = IsActive;
    return a;
}
