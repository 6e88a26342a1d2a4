// "data\description.dat": the world's description lists, read and written in one order, and the
// level preparation that binds their texts and pictures.
#include <algorithm>

#include "engine/diag/log.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"

namespace {
constexpr const char* kDescriptionFile = "data\\description.dat";
constexpr const char* kDiaryFontFile = "data\\font\\font_dairy.png";
// Sciences every level starts with researched.
constexpr int32_t kStartSciences[] = {1, 2, 3, 4, 26};
// The warning texts of the id table: position and key of section "GlobalText".
struct DescIdText {
    int32_t position;
    const char* key;
};
constexpr DescIdText kDescWarningTexts[] = {
    {250, "NO_MANA_MESSAGE_TEXT"},
    {251, "NO_RESOURCE_MESSAGE_TEXT"},
    {252, "CANT_PLACE_MESSAGE_TEXT"},
    {253, "NO_BUILDER_MESSAGE_TEXT"},
    {324, "SHOP_MENU_BTN_HINT_NO_CITY_HALL1"},
    {326, "LOW_UNIT_CAPACITY_BUILD1"},
    {334, "NO_PATH_MESSAGE_TEXT"},
};
// The time formats of the achievements' status lines, section "Achiv".
constexpr DescIdText kDescAchivTimeTexts[] = {
    {421, "ACHIV_TIME_TEXT_1"},
    {422, "ACHIV_TIME_TEXT_2"},
    {423, "ACHIV_TIME_TEXT_3"},
    {424, "ACHIV_TIME_TEXT_4"},
};
constexpr int32_t kDescIdTableSize = 460;

// Reads a counted list of records; false (with a log line) when the data ends inside it.
template <typename T, typename ReadRecord>
bool DescReadList(int32_t handle, int32_t countWidth, const char* what, TArray<T*>& list, ReadRecord read) {
    const int32_t n = DescReadInt(handle, countWidth);
    for (int32_t k = 0; k < n; ++k) {
        auto* record = new T();
        read(*record);
        if (DescReadFailed(handle)) {
            delete record;
            diagWarning("%s: the %s end after %d of %d records", kDescriptionFile, what, k, n);
            return false;
        }
        list.Add(record);
    }
    if (DescReadFailed(handle)) {
        diagWarning("%s: the data ends before the %s", kDescriptionFile, what);
        return false;
    }
    return true;
}

// A list whose records this program does not read yet: only an empty one can be passed.
bool DescSkipUnreadList(int32_t handle, int32_t countWidth, const char* what) {
    const int32_t n = DescReadInt(handle, countWidth);
    if (n <= 0) return !DescReadFailed(handle);
    diagWarning("%s: %d %s cannot be read; the rest of the file is left", kDescriptionFile, n, what);
    return false;
}

template <typename T, typename WriteRecord>
void DescWriteList(int32_t handle, int32_t countWidth, const TArray<T*>& list, WriteRecord write) {
    DescWriteInt(handle, list.count, countWidth);
    for (int32_t k = 0; k < list.count; ++k) write(*list[k]);
}

// The science index must hold every position once, in ascending id order; otherwise it is
// rebuilt by sorting.
void DescCheckScienceIndex(CMap& map) {
    bool valid = map.ScienceIndex.count == map.Sciences.count;
    for (int32_t k = 0; valid && k < map.ScienceIndex.count; ++k) {
        const int32_t p = map.ScienceIndex[k];
        if (p < 0 || p >= map.Sciences.count) valid = false;
        else if (k > 0 && map.Sciences[map.ScienceIndex[k - 1]]->Id >= map.Sciences[p]->Id) valid = false;
    }
    if (valid) return;
    diagWarning("%s: the science index does not order the sciences; rebuilt", kDescriptionFile);
    std::vector<int32_t> order(static_cast<size_t>(map.Sciences.count));
    for (int32_t k = 0; k < map.Sciences.count; ++k) order[static_cast<size_t>(k)] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&map](int32_t a, int32_t b) { return map.Sciences[a]->Id < map.Sciences[b]->Id; });
    map.ScienceIndex.Clear();
    for (int32_t p : order) map.ScienceIndex.Add(p);
}

bool DescReadLists(CMap& map, int32_t h) {
    if (!DescReadList(h, 1, "resources", map.Resources, [h](CResource& r) { r.Read(h); })) return false;
    if (!DescReadList(h, 2, "building kinds", map.BuildingDescs, [h](CBuildingDesc& d) { d.Load(h); })) return false;
    if (!DescReadList(h, 1, "villager kinds", map.UnitDescs, [h](CUnitDesc& d) { d.Load(h); })) return false;
    if (!DescReadList(h, 2, "map objects", map.MapHitTestDescs, [h](CMapHitTestDesc& d) { d.Load(h); })) return false;
    if (!DescSkipUnreadList(h, 2, "water waves")) return false;
    if (!DescReadList(h, 1, "achievements", map.Achievements, [h](CAchivmentDesc& a) { a.Load(h); })) return false;
    if (!DescReadList(h, 1, "sciences", map.Sciences, [h](CScience& s) { s.Load(h); })) return false;
    const int32_t n = DescReadInt(h, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t position = DescReadByte(h);
        if (!DescReadFailed(h)) map.ScienceIndex.Add(position);
    }
    DescCheckScienceIndex(map);
    if (DescReadFailed(h)) {
        diagWarning("%s: the data ends inside the science index", kDescriptionFile);
        return false;
    }
    if (!DescSkipUnreadList(h, 1, "tree kinds")) return false;
    if (!DescReadList(h, 2, "quests", map.Quests, [h](CQuest& q) { q.Load(h); })) return false;
    return DescReadList(h, 1, "found-object kinds", map.ObjectDescs, [h](CObjectDesc& o) { o.Read(h); });
}
}  // namespace

int32_t CMap::LoadDescriptions(int32_t handle) {
    if (handle <= 0) return 0;
    Reset();
    PassabilityDirty = 1;
    CloudLayerDirty = 1;
    DescReadLists(*this, handle);
    return PrepareLevel();
}

void CMap::ReadDescriptionFile() {
    if (!g_pScene) return;
    const int32_t handle = g_pScene->OpenFile(kDescriptionFile, 1, 0);
    if (handle <= 0) {
        diagWarning("%s cannot be opened; the world has no descriptions", kDescriptionFile);
        return;
    }
    LoadDescriptions(handle);
    g_pScene->CloseFile(handle);
}

int32_t CMap::SaveDescriptions(int32_t handle) {
    if (handle <= 0) return 0;
    const int32_t h = handle;
    DescWriteList(h, 1, Resources, [h](CResource& r) { r.Write(h); });
    DescWriteList(h, 2, BuildingDescs, [h](CBuildingDesc& d) { d.Save(h); });
    DescWriteList(h, 1, UnitDescs, [h](CUnitDesc& d) { d.Save(h); });
    DescWriteList(h, 2, MapHitTestDescs, [h](CMapHitTestDesc& d) { d.Save(h); });
    DescWriteInt(h, 0, 2);  // water waves
    DescWriteList(h, 1, Achievements, [h](CAchivmentDesc& a) { a.Save(h); });
    DescWriteList(h, 1, Sciences, [h](CScience& s) { s.Write(h); });
    DescWriteInt(h, ScienceIndex.count, 1);
    for (int32_t k = 0; k < ScienceIndex.count; ++k) DescWriteInt(h, ScienceIndex[k], 1);
    DescWriteInt(h, 0, 1);  // tree kinds
    DescWriteList(h, 2, Quests, [h](CQuest& q) { q.Save(h); });
    DescWriteList(h, 1, ObjectDescs, [h](CObjectDesc& o) { o.Write(h); });
    return 1;
}

int32_t CMap::WriteDescriptionFile() {
    if (!g_pScene) return 0;
    const int32_t handle = g_pScene->OpenFile(kDescriptionFile, 2, 0);
    if (handle <= 0) return 0;
    SaveDescriptions(handle);
    g_pScene->CloseFile(handle);
    return 1;
}

int32_t CMap::PrepareLevel() {
    DiaryFont = g_pScene ? g_pScene->FindFont(kDiaryFontFile) : -1;
    for (int32_t k = 0; k < Resources.count; ++k)
        if (Resources[k]) Resources[k]->ResolveTexts();
    for (int32_t k = 0; k < MapHitTestDescs.count; ++k)
        if (MapHitTestDescs[k]) MapHitTestDescs[k]->ResolveTexts();
    for (int32_t k = 0; k < UnitDescs.count; ++k)
        if (UnitDescs[k]) UnitDescs[k]->LoadSprites();
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k]) BuildingDescs[k]->InitTexts();
    for (int32_t k = 0; k < ObjectDescs.count; ++k)
        if (ObjectDescs[k]) ObjectDescs[k]->ResolveTexts();
    for (int32_t k = 0; k < Sciences.count; ++k)
        if (Sciences[k]) Sciences[k]->InitTexts();
    for (int32_t k = 0; k < Achievements.count; ++k)
        if (Achievements[k]) Achievements[k]->ResolveTexts();
    for (const TArray<CQuest*>* quests : {&Quests, &SpawnedQuests})
        for (int32_t k = 0; k < quests->count; ++k)
            if ((*quests)[k]) (*quests)[k]->InitTexts();
    for (int32_t id : kStartSciences)
        if (CScience* s = FindScience(id)) s->Progress = s->PointsCost;
    MapIdTable.Clear();
    for (int32_t k = 0; k < kDescIdTableSize; ++k) MapIdTable.Add(-1);
    if (g_pScene)
    {
        for (const DescIdText& t : kDescWarningTexts) MapIdTable[t.position] = g_pScene->FindText(t.key, "GlobalText", 1);
        for (const DescIdText& t : kDescAchivTimeTexts) MapIdTable[t.position] = g_pScene->FindText(t.key, "Achiv", 1);
    }
    UpdateBlockedCells();
    return 1;
}
