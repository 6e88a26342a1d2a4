#include "world/records/science.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_io.h"

CScience::CScience() {
    Prerequisites.Reserve(2);
    Dependents.Reserve(3);
}

CScience::~CScience() { Clear(); }

void CScience::Clear() {
    Note.clear();
    IconName.clear();
    TitleKey.clear();
    DescKey.clear();
    DescLines.Free();
    delete Condition;
    Condition = nullptr;
    Prerequisites.Clear();
    Dependents.Clear();
}

void CScience::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    Id = DescReadInt(handle, 1);
    Spare1 = DescReadInt(handle, 2);
    Spare2 = DescReadInt(handle, 2);
    PointsCost = DescReadInt(handle, 2);
    GoldCost = DescReadInt(handle, 2);
    Progress = DescReadInt(handle, 2);
    MinPopulation = DescReadInt(handle, 2);
    for (TArray<int32_t>* list : {&Prerequisites, &Dependents}) {
        const int32_t n = DescReadInt(handle, 1);
        for (int32_t k = 0; k < n && !DescReadFailed(handle); ++k) list->Add(DescReadInt(handle, 1));
    }
    Condition = LoadOptionalCondition(handle);
    Note = DescReadString(handle);
    IconName = DescReadString(handle);
    TitleKey = DescReadString(handle);
    DescKey = DescReadString(handle);
}

int32_t CScience::Write(int32_t handle) const {
    if (handle < 1) return 0;
    DescWriteInt(handle, Id, 1);
    DescWriteInt(handle, Spare1, 2);
    DescWriteInt(handle, Spare2, 2);
    DescWriteInt(handle, PointsCost, 2);
    DescWriteInt(handle, GoldCost, 2);
    DescWriteInt(handle, Progress, 2);
    DescWriteInt(handle, MinPopulation, 2);
    for (const TArray<int32_t>* list : {&Prerequisites, &Dependents}) {
        DescWriteInt(handle, list->count, 1);
        for (int32_t k = 0; k < list->count; ++k) DescWriteInt(handle, (*list)[k], 1);
    }
    SaveOptionalCondition(handle, Condition);
    DescWriteString(handle, Note);
    DescWriteString(handle, IconName);
    DescWriteString(handle, TitleKey);
    DescWriteString(handle, DescKey);
    return 1;
}

CScience* CScience::Clone() const {
    auto* s = new CScience();
    s->Id = Id;
    s->Note = Note;
    s->Spare1 = Spare1;
    s->Spare2 = Spare2;
    s->IconName = IconName;
    s->IconId = IconId;
    s->TitleKey = TitleKey;
    s->TitleTextId = TitleTextId;
    s->DescKey = DescKey;
    s->DescTextId = DescTextId;
    s->DescLines = DescLines;
    s->DescScale = DescScale;
    s->PointsCost = PointsCost;
    s->GoldCost = GoldCost;
    s->Progress = Progress;
    s->MinPopulation = MinPopulation;
    for (int32_t k = 0; k < Prerequisites.count; ++k) s->Prerequisites.Add(Prerequisites[k]);
    for (int32_t k = 0; k < Dependents.count; ++k) s->Dependents.Add(Dependents[k]);
    if (Condition) s->Condition = Condition->Clone();
    return s;
}

void CScience::InitTexts() {
    IconId = -1;
    TitleTextId = -1;
    DescTextId = -1;
    if (g_pScene) {
        if (!IconName.empty()) IconId = g_pScene->FindOrAddTexture(IconName.c_str(), 1);
        if (!TitleKey.empty()) TitleTextId = g_pScene->FindText(TitleKey.c_str(), "Science", 1);
        if (!DescKey.empty()) DescTextId = g_pScene->FindText(DescKey.c_str(), "Science", 1);
    }
    DescLines.Free();
    DescScale = 0.8f;
    if (DescTextId < 0 || !g_pScene) return;
    const int32_t kx = ScreenScaleWidth() / 1024, ky = ScreenScaleHeight() / 768;
    g_pScene->LayoutTextBox(g_pScene->GetText(DescTextId), &DescLines, &DescScale, g_pMap ? g_pMap->DiaryFont : -1,
                            static_cast<float>(350 * kx), static_cast<float>(88 * ky), 0.8f);
}

int32_t CScience::CanResearch() const {
    if (IsResearched()) return 0;
    const float shown = g_pMap ? g_pMap->ShownPopulation : 0.0f;
    if (static_cast<float>(MinPopulation) > shown) return 0;
    for (int32_t k = 0; k < Prerequisites.count; ++k) {
        const CScience* p = g_pMap ? g_pMap->FindScience(Prerequisites[k]) : nullptr;
        if (p && !p->IsResearched()) return 0;
    }
    return Condition ? (Condition->Evaluate() ? 1 : 0) : 1;
}

void CScience::CollectConditionIds(TArray<int32_t>* ids) const {
    if (!ids) return;
    ids->Clear();
    if (Condition) Condition->CollectIds(ids);
}
