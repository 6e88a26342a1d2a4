/*
 * Reads and writes achievement descriptions, looks up their texts and picture, and follows their
 * progress. Load and Save run through one field visitor, which keeps the file order in a single
 * place; ResolveTexts needs the keys Load has read. ResetProgress arms the achievement from its
 * InitiallyActive flag, after which Update compares the world counter with the goal on each step
 * until it is met. Meeting it switches the follow-ups on, while the reward itself is left to
 * Grant.
 */
#include "world/records/achivment_desc.h"

#include <cmath>
#include <string>

#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"
#include "world/map_access.h"
#include "world/map_achievements.h"
#include "world/map_economy.h"
#include "world/map_records.h"
#include "world/map_stats.h"
#include "world/records/desc_io.h"
#include "world/records/record_io.h"

// The order and byte widths here are the file format for both directions; moving a field or
// changing a width makes existing files unreadable.
template <typename Self, typename Io>
void CAchivmentDesc::VisitFields(Self& a, Io& io) {
    io.Int(a.Kind, 1);
    io.Int(a.Target, 2);
    io.Int(a.Id, 2);
    io.Int(a.InitiallyActive, 1);
    io.Int(a.PopulationBonus, 2);
    io.Float(a.HoldTime);
    // An i8 count of i16 ids; more than 127 are not written.
    int32_t followUps = a.FollowUpIds.count > 127 ? 127 : a.FollowUpIds.count;
    // When reading, this replaces followUps with the count in the file, so the old list's length
    // no longer matters. Clearing the list next keeps a second Load from appending to the first
    // one's ids.
    io.Int(followUps, 1);
    if constexpr (Io::kReading) a.FollowUpIds.Clear();
    for (int32_t k = 0; k < followUps; ++k) {
        int32_t id = Io::kReading ? 0 : a.FollowUpIds[k];
        io.Int(id, 2);
        if constexpr (Io::kReading) a.FollowUpIds.Add(id);
    }
    io.String(a.Note);
    io.String(a.PictureName);
    io.String(a.TextKey);
    io.String(a.DescKey);
}

void CAchivmentDesc::Load(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldReader reader(file);
    VisitFields(*this, reader);
}

void CAchivmentDesc::Save(int32_t handle) {
    c_File* file = g_pScene ? g_pScene->FindFile(handle) : nullptr;
    if (!file) return;
    RecordFieldWriter writer(file);
    VisitFields(*this, writer);
}

void CAchivmentDesc::ResolveTexts() {
    // All indexes are reset first, so a missing scene or an empty key leaves -1 instead of an
    // index from an earlier call.
    TitleTextId = DoneTextId = StatusTextId = DescTextId = PictureId = -1;
    if (!g_pScene) return;
    // One key gives three texts: "X" looks up X, X_DONE and X_STATUS.
    if (!TextKey.empty()) {
        TitleTextId = g_pScene->FindText(TextKey.c_str(), "Achiv", 1);
        DoneTextId = g_pScene->FindText((TextKey + "_DONE").c_str(), "Achiv", 1);
        StatusTextId = g_pScene->FindText((TextKey + "_STATUS").c_str(), "Achiv", 1);
    }
    if (!DescKey.empty()) DescTextId = g_pScene->FindText(DescKey.c_str(), "Achiv", 1);
    if (!PictureName.empty()) PictureId = g_pScene->FindOrAddTexture(PictureName.c_str(), 1);
}

int32_t CAchivmentDesc::GetCounter() const {
    if (!g_pMap) return 0;
    const MapStats& stats = WorldStats();
    switch (Kind) {
        case 0:
            return stats.TreesGrownCount;
        case 1:
            return stats.BuiltBuildingCount;
        case 2:
            return stats.RoadCellCount;
        case 3:
            return stats.QuestsMetOnOfferCount;
        case 4:
            return stats.JunkClearedCount;
        case 5:
            return stats.ObjectsOpenedCount;
        case 6:
            return stats.SpareStatCount;
        case 7:
            return stats.HandGatherCount;
        case 8:
            return stats.RevoltActive;
        case 9:
            return stats.SwampCellCount;
        case 10:
            return stats.Terrain14CellCount;
        case 11:
            return stats.RepairedCount;
        case 12:
            return stats.FiresPutOutCount;
        case 13:
            return stats.UnresearchedCount;
        default:
            return 0;
    }
}

void CAchivmentDesc::ResetProgress() {
    IsMet = 0;
    HeldTime = 0.0f;
    IsActive = InitiallyActive;
    IsGranted = 0;
}

float CAchivmentDesc::KeepLoadedHeldTime(float held, const char* what) const {
    // The step that reaches the time asked meets the achievement: the held time keeps having
    // passed it by that step. Without a time asked nothing is held.
    const float most = HoldTime > 0.0f ? HoldTime + kSceneLongestWorldStep : 0.0f;
    return DescClampSaved(held, 0.0f, most, what, 0.0f);
}

int32_t CAchivmentDesc::Update(float dt) {
    if (!IsActive || IsMet) return 1;
    const int32_t counter = GetCounter();
    // For these kinds the goal is a counter down at zero, and Target is not read. GetStatusText
    // holds the same list and must change along with this one.
    const bool gone = Kind == 8 || Kind == 9 || Kind == 10 || Kind == 13;
    if (gone ? counter <= 0 : counter >= Target) {
        IsMet = 1;
        if (HoldTime > 0.0f) {
            // IsMet was set provisionally and is taken back until the time is reached. With
            // HoldTime 10 and steps of 4 the held time runs 4, 8, 12, so the third step meets it.
            // Without a hold time the first step does.
            HeldTime += dt;
            if (HoldTime > HeldTime) IsMet = 0;
        }
    } else {
        // The goal has to hold without a break: one step off it starts the time again from zero.
        HeldTime = 0.0f;
    }
    if (!IsMet) return 1;
    if (g_pMap) {
        MapRecords& records = WorldRecords();
        for (int32_t k = 0; k < FollowUpIds.count; ++k)
            if (CAchivmentDesc* next = records.FindAchivmentDesc(FollowUpIds[k])) next->IsActive = 1;
        if (PopulationBonus > 0 && g_pScene) {
            const int32_t population = WorldEconomy().Population;
            // The screen gets the population before and after the bonus, for example 100 and 150
            // for a bonus of 50. Population is not changed here.
            g_pScene->AddProgressScreen(population, population + PopulationBonus, 3, Id);
        }
    }
    // A met achievement stops being watched, so later steps return at the top and the follow-ups
    // are not switched on twice.
    IsActive = 0;
    return 1;
}

void CAchivmentDesc::Grant() {
    if (IsGranted) return;
    // Marked before the reward is applied, so a second call, even one made while the reward runs,
    // does nothing.
    IsGranted = 1;
    if (g_pMap) ApplyAchievementReward(*g_pMap, Id);
}

CAchivmentDesc* CAchivmentDesc::Clone() const { return new CAchivmentDesc(*this); }
