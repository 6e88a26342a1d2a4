/*
 * Holds one science of the research tree: its stored record, its texts for the science window and
 * the test whether it may be researched now. Load empties the object and refills it from the
 * record, after which InitTexts has to run to turn the loaded keys into scene ids and laid-out
 * lines. CanResearch reads the world's population and the other sciences, and changes nothing.
 */
#include "world/records/science.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_fonts.h"
#include "world/map_research.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_fields.h"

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
    // Clear runs again on the next Load and in the destructor, so the pointer must not keep the
    // freed condition.
    Condition = nullptr;
    Prerequisites.Clear();
    Dependents.Clear();
}

template <typename Self, typename Io>
void CScience::VisitFields(Self& s, Io& io) {
    io.Int(s.Id, 1);
    // The auto* lets the same loop serve Load and the const Write, where the pointers are to const
    // numbers. The order of the six is the file order.
    for (auto* number : {&s.Spare1, &s.Spare2, &s.PointsCost, &s.GoldCost, &s.Progress, &s.MinPopulation})
        io.Int(*number, 2);
    io.Ints(s.Prerequisites, 1, 1);
    io.Ints(s.Dependents, 1, 1);
    io.Condition(s.Condition);
    io.String(s.Note);
    io.String(s.IconName);
    io.String(s.TitleKey);
    io.String(s.DescKey);
}

void CScience::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

int32_t CScience::Write(int32_t handle) const {
    if (handle < 1) return 0;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
    return 1;
}

CScience* CScience::Clone() const { return new CScience(*this); }

void CScience::InitTexts() {
    IconId = -1;
    TitleTextId = -1;
    DescTextId = -1;
    if (g_pScene) {
        if (!IconName.empty()) IconId = g_pScene->FindOrAddTexture(IconName.c_str(), 1);
        if (!TitleKey.empty()) TitleTextId = g_pScene->FindText(TitleKey.c_str(), "Science", 1);
        if (!DescKey.empty()) DescTextId = g_pScene->FindText(DescKey.c_str(), "Science", 1);
    }
    // Old lines go before the early return below, so a science without a description ends with no
    // lines and scale 0.8.
    DescLines.Free();
    DescScale = 0.8f;
    if (DescTextId < 0 || !g_pScene) return;
    const int32_t kx = ScreenScaleWidth() / 1024, ky = ScreenScaleHeight() / 768;
    g_pScene->LayoutTextBox(g_pScene->GetText(DescTextId), &DescLines, &DescScale, g_pMap ? WorldFonts().DiaryFont : -1,
                            static_cast<float>(350 * kx), static_cast<float>(88 * ky), 0.8f);
}

// Tests the cheap conditions first and the condition object last. Neither the gold cost nor the
// points cost is checked here, so the caller must see to payment.
int32_t CScience::CanResearch() const {
    if (IsResearched()) return 0;
    const float shown = g_pMap ? WorldEconomy().ShownPopulation : 0.0f;
    // Compares with the shown population, which may be a fraction: a minimum of 10 still refuses
    // at 9.5.
    if (static_cast<float>(MinPopulation) > shown) return 0;
    for (int32_t k = 0; k < Prerequisites.count; ++k) {
        const CScience* p = g_pMap ? WorldResearch().FindScience(Prerequisites[k]) : nullptr;
        // A prerequisite id that finds no science doesn't block the research.
        if (p && !p->IsResearched()) return 0;
    }
    return Condition ? (Condition->Evaluate() ? 1 : 0) : 1;
}

void CScience::CollectConditionIds(TArray<int32_t>* ids) const {
    if (!ids) return;
    ids->Clear();
    if (Condition) Condition->CollectIds(ids);
}
