// "data\description.dat", written by the world's own description writer from records made here,
// with the resource icons and map-object pictures it names and their texts.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "tools/datagen/art_badges.h"
#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/map_setup.h"
#include "world/records/condition_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/water.h"

namespace datagen {

namespace {
struct DescResourceKind {
    const char* key;
    const char16_t* name;
    int32_t salePrice;
};
// Kinds 0 to 16 in order: 0, 1, 3, 6 are food, 13 gold, 14 food as a whole, 15 mana, 16 science.
constexpr DescResourceKind kDescResources[17] = {
    {"RES_FISH", u"Fish", 2},     {"RES_MILK", u"Milk", 2},       {"RES_CLAY", u"Clay", 3},
    {"RES_BREAD", u"Bread", 3},   {"RES_CLOTH", u"Cloth", 4},     {"RES_TOOLS", u"Tools", 5},
    {"RES_MEAT", u"Meat", 4},     {"RES_HERBS", u"Herbs", 2},     {"RES_RELIC", u"Relic", 9},
    {"RES_WOOD", u"Wood", 1},     {"RES_PLANKS", u"Planks", 2},   {"RES_STONE", u"Stone", 2},
    {"RES_BRICKS", u"Bricks", 3}, {"RES_GOLD", u"Gold", 1},       {"RES_FOOD", u"Food", 1},
    {"RES_MANA", u"Mana", 1},     {"RES_SCIENCE", u"Science", 1},
};

struct DescMapObject {
    const char* picture;
    const char* key;
    const char16_t* text;
    float x, y;
};
constexpr DescMapObject kDescMapObjects[2] = {
    {"data\\map\\object_well.png", "MAP_OBJECT_OLD_WELL_TEXT", u"An old well", 420.0f, 610.0f},
    {"data\\map\\object_statue.png", "MAP_OBJECT_STATUE_TEXT", u"A weathered statue", 980.0f, 840.0f},
};

// The trade treaties sell what the storage cannot hold; a found VORNAK or CORVAN earns a
// discount on the more-games screen.
constexpr const char* kDescObjects[] = {"OBJECT_RING",    "OBJECT_SCEPTER", "OBJECT_GOLD_MINE", "CRYSTALL",
                                        "TRADE_TREATY_1", "TRADE_TREATY_2", "VORNAK",           "CORVAN"};
// What the player reads for each of them, in the same order.
constexpr const char16_t* kDescObjectNames[] = {u"Ring of oaths",  u"Scepter of the hills", u"Gold mine",
                                                u"Crystal",        u"Trade treaty",         u"Sea trade treaty",
                                                u"Vornak's token", u"Corvan's token"};
static_assert(sizeof kDescObjectNames / sizeof kDescObjectNames[0] == sizeof kDescObjects / sizeof kDescObjects[0]);
// And what their found-object window says of them.
constexpr const char16_t* kDescObjectTexts[] = {u"An old ring on which the tribe's first oaths were sworn.",
                                                u"The scepter of the hill chiefs, a gift of the farmers.",
                                                u"A vein of gold in the rock: the village's gold grows.",
                                                u"A crystal from a fallen star.",
                                                u"The traders buy what the stores cannot hold.",
                                                u"The ships carry away what the stores cannot hold.",
                                                u"Vornak's token: a third off the voyage to the northern isles.",
                                                u"Corvan's token: a third off the journey to the red desert."};
static_assert(sizeof kDescObjectTexts / sizeof kDescObjectTexts[0] == sizeof kDescObjects / sizeof kDescObjects[0]);
// The other artifacts and the opened soldier, whose names come with their screens' texts.
constexpr const char* kDescMoreObjects[] = {
    "OBJECT_DIADEM", "OBJECT_NECKLACE",   "OBJECT_FLASK",      "OBJECT_GAUNTLETS",  "OBJECT_URN",
    "OBJECT_SWORD",  "OBJECT_ARTEFACT_1", "OBJECT_ARTEFACT_2", "OBJECT_ARTEFACT_3", "SOLDIER"};

struct DescTreeKind {
    int32_t kind;
    const char* standing;
    const char* felling;
    float width, height;
};
constexpr DescTreeKind kDescTrees[] = {
    {0, "data\\tree\\oak.png", "data\\tree\\oak_fall.png", 48.0f, 64.0f},
    {1, "data\\tree\\fir.png", "data\\tree\\fir_fall.png", 48.0f, 64.0f},
};

struct DescWave {
    float x, y, minPause, maxPause;
    const char* animation;
};
constexpr DescWave kDescWaves[] = {
    {600.0f, 40.0f, 4.0f, 9.0f, "data\\wave\\wave1.anm"},
    {1500.0f, 70.0f, 6.0f, 12.0f, "data\\wave\\wave2.anm"},
};

struct DescScienceSpec {
    int32_t id;
    int32_t cost;
    int32_t prerequisite;  // -1 none
    const char16_t* title;
    const char16_t* text;  // what the science brings
};
// The science whose condition uses every part of a condition leaf somewhere.
constexpr int32_t kDescTangledScience = 14;
constexpr DescScienceSpec kDescSciences[] = {
    {1, 0, -1, u"Village life", u"The first skills of the tribe: houses, workshops and farms."},
    {2, 20, -1, u"Crafts", u"Better tools and skilled hands."},
    {3, 30, 2, u"Worship", u"Altars where the priests pray for mana."},
    {4, 40, 2, u"Mining", u"Quarries and brickworks: stone and bricks for the village."},
    {5, 60, 3, u"Trade", u"Markets where the traders sell goods for gold."},
    {7, 80, 4, u"Building craft", u"Buildings can be raised to a higher level."},
    {11, 90, 5, u"Great works", u"The wonders of the island, for the whole tribe to build."},
    {14, 70, 5, u"Fine arts", u"Fountains, statues and flower beds for the village."},
    {15, 50, 3, u"Wooden roads", u"Roads of planks between the buildings."},
    {16, 100, 7, u"Architecture", u"Buildings can be raised to their highest level."},
    {26, 10, -1, u"Tribal lore", u"What every villager knows from childhood."},
    {28, 65, 15, u"Irrigation", u"Reed channels that carry water to dry or swampy land."},
    {29, 45, 4, u"Stone roads", u"Paved roads: the fastest way through the village."},
    {45, 150, 16, u"Wisdom of the ancients", u"The last secret of the tribe."},
};
std::string DescDiskPath(const Context& ctx, const char* dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

std::u16string DescWide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string DescIconName(int32_t kind) {
    char name[48];
    std::snprintf(name, sizeof name, "data\\interface\\res_%02d.png", kind);
    return name;
}

// Leaves: a stock test, a science test, a found-object test and a named state; under any-of and
// all-of nodes with a negated building test, so that every part of a leaf is used somewhere.
CConditionDesc* DescScienceCondition() {
    auto* all = new CConditionDesc();
    all->NodeType = 3;
    auto* stock = new CConditionDesc();
    stock->ResourceKind = 9;
    stock->MinAmount = 10;
    stock->MinPopulation = 5;
    all->Children.Add(stock);
    auto* any = new CConditionDesc();
    any->NodeType = 2;
    auto* science = new CConditionDesc();
    science->ScienceId = 2;
    science->ScienceState = 1;
    any->Children.Add(science);
    auto* object = new CConditionDesc();
    object->ObjectName = "OBJECT_RING";
    object->Note1 = "ring found";
    any->Children.Add(object);
    all->Children.Add(any);
    auto* noBuildings = new CConditionDesc();
    noBuildings->NodeType = 1;
    noBuildings->TypeCode = 38;
    noBuildings->MinLevel = 1;
    noBuildings->MinCount = 3;
    all->Children.Add(noBuildings);
    auto* rest = new CConditionDesc();
    rest->DescIndex = 4;
    rest->Profession = 1;
    rest->MinUnits = 2;
    rest->QuestId = 101;
    rest->QuestState = 1;
    rest->StateName = "NO_JUNK_AT";
    rest->Col = 6;
    rest->Row = 16;
    rest->ObjectName = "OBJECT_SCEPTER";
    rest->ObjectName2 = "OBJECT_RING";
    rest->Note2 = "junk left";
    auto* either = new CConditionDesc();
    either->NodeType = 2;
    either->Children.Add(rest);
    auto* fire = new CConditionDesc();
    fire->NodeType = 1;
    fire->StateName = "IS_FIRE";
    either->Children.Add(fire);
    all->Children.Add(either);
    return all;
}

// The kind that irrigation waits for: a deep well, which the shop sells once the village has grown.
// (A dwelling would never do: the shop sells none.)
constexpr int32_t kDescIrrigationWaitsFor = 16;

// One building of the kind must stand.
CConditionDesc* DescBuildingCondition() {
    auto* leaf = new CConditionDesc();
    leaf->DescIndex = kDescIrrigationWaitsFor;
    leaf->MinCount = 1;
    return leaf;
}

void DescFillWorld(CMap& map) {
    map.Reset();
    for (int32_t k = 0; k < 17; ++k) {
        auto* r = new CResource(k, k == 0 || k == 9 || k == 13 ? 20 : 0);
        r->SalePrice = kDescResources[k].salePrice;
        r->Value = k == 13 ? 1 : 2;
        r->IconName = DescIconName(k);
        r->NameKey = kDescResources[k].key;
        map.Economy.Resources.Add(r);
    }
    for (const DescMapObject& o : kDescMapObjects) {
        auto* d = new CMapHitTestDesc();
        d->X = o.x;
        d->Y = o.y;
        d->PictureName = o.picture;
        d->TextKey = o.key;
        map.HitTesting.MapHitTestDescs.Add(d);
    }
    for (const DescScienceSpec& s : kDescSciences) {
        auto* science = new CScience();
        science->Id = s.id;
        science->PointsCost = s.cost;
        // As much gold as points, which the market's trade earns while the schools teach; science
        // 15 asks no gold, so that a plate shows a gold cost of 0.
        science->GoldCost = s.id == 15 ? 0 : s.cost;
        science->MinPopulation = s.id == 11 ? 50 : 0;
        if (s.prerequisite >= 0) science->Prerequisites.Add(s.prerequisite);
        char key[32];
        std::snprintf(key, sizeof key, "SCIENCE_%02d", s.id);
        science->TitleKey = key;
        science->DescKey = std::string(key) + "_DESC";
        char icon[48];
        std::snprintf(icon, sizeof icon, "data\\interface\\science_%02d.png", s.id);
        science->IconName = icon;
        // The tangled condition sits on a science off the way to the upgrades: science 7, which
        // every upgrade needs, only waits for its prerequisite.
        if (s.id == kDescTangledScience) science->Condition = DescScienceCondition();
        if (s.id == 28) science->Condition = DescBuildingCondition();
        map.Research.AddScience(science);
    }
    map.Research.BuildScienceGraph();
    MakeBuildingKinds(map.BuildingReg.BuildingDescs);
    MakeVillagerKinds(map.UnitReg.UnitDescs);
    for (const char* key : kDescObjects)
        map.Records.ObjectDescs.Add(new CObjectDesc(key, "data\\interface\\object.png"));
    for (const char* key : kDescMoreObjects)
        map.Records.ObjectDescs.Add(new CObjectDesc(key, "data\\interface\\object.png"));
    // The flask's block: once found, putting out a fire costs its full price again.
    map.Records.ObjectDescs.Add(new CObjectDesc("BLOCK_OBJECT_FLASK", "data\\interface\\object.png"));
    for (const DescTreeKind& t : kDescTrees) {
        auto* tree = new CTreeDesc();
        tree->Kind = t.kind;
        tree->StandingName = t.standing;
        tree->FellingName = t.felling;
        tree->PivotOffsetX = 4.0f;
        tree->PivotOffsetY = -6.0f;
        tree->AnchorX = -t.width / 2.0f;
        tree->AnchorY = -t.height + 6.0f;
        tree->ReferenceWidth = t.width;
        tree->ReferenceHeight = t.height;
        map.TreeKinds.TreeDescs.Add(tree);
    }
    for (const DescWave& w : kDescWaves) {
        auto* wave = new CWaterWave();
        wave->x = w.x;
        wave->y = w.y;
        wave->minPause = w.minPause;
        wave->maxPause = w.maxPause;
        wave->animationName = w.animation;
        map.Scenery.WaterWaves.Add(wave);
    }
    FillDemoAchievements(map);
    FillDemoQuests(map);
    // What the reader derives (mirrored villager directions, the starting sciences) is written as
    // the reader leaves it, so that a file read and written again keeps its bytes.
    PrepareLevel(map);
}
bool DescWriteFile(const std::string& path) {
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 2, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const int32_t written = SaveDescriptions(*g_pMap, handle);
    g_pScene->CloseFile(handle);
    if (!written) std::fprintf(stderr, "%s: the world refused the write\n", path.c_str());
    return written != 0;
}

bool DescReadsBack() {
    CMap& map = *g_pMap;
    return map.Economy.Resources.count == 17 && map.HitTesting.MapHitTestDescs.count == 2 &&
           map.Research.Sciences.count == static_cast<int32_t>(sizeof kDescSciences / sizeof kDescSciences[0]) &&
           map.Research.FindScience(kDescTangledScience) && map.Research.FindScience(kDescTangledScience)->Condition &&
           map.Records.Achievements.count >= 6 && map.QuestLog.FindQuestById(133) && map.QuestLog.FindQuestById(125) &&
           map.QuestLog.FindQuestById(125)->Condition && map.BuildingReg.BuildingDescs.count == 140 &&
           map.UnitReg.UnitDescs.count >= 5 && map.TreeKinds.TreeDescs.count >= 1 && map.Scenery.WaterWaves.count >= 1;
}
}  // namespace

std::u16string ScienceTitle(int32_t id) {
    for (const DescScienceSpec& s : kDescSciences)
        if (s.id == id) return s.title;
    return u"";
}

std::u16string DescriptionTexts() {
    std::u16string t = u"\r\n[ResourceName]\r\n";
    for (const DescResourceKind& r : kDescResources)
        t += std::u16string(r.key, r.key + std::char_traits<char>::length(r.key)) + u"=" + r.name + u"\r\n";
    t += u"RESOURCE_NAME_UNKNOWN=Not found yet\r\n";
    t += u"\r\n[MapObject]\r\n";
    for (const DescMapObject& o : kDescMapObjects)
        t += std::u16string(o.key, o.key + std::char_traits<char>::length(o.key)) + u"=" + o.text + u"\r\n";
    t += WorldViewMapObjectTexts();
    t += u"\r\n[Object]\r\n";
    for (size_t n = 0; n < sizeof kDescObjects / sizeof kDescObjects[0]; ++n) {
        const char* key = kDescObjects[n];
        const std::u16string k(key, key + std::char_traits<char>::length(key));
        t += k + u"_NAME=" + kDescObjectNames[n] + u"\r\n" + k + u"_DESC=" + kDescObjectTexts[n] + u"\r\n";
    }
    for (const char* key : kDescMoreObjects) {
        const std::string k = key;
        if (k != "OBJECT_FLASK" && k != "SOLDIER") t += DescWide(k + "_DESC=An old treasure of the island.\r\n");
    }
    t += u"OBJECT_FLASK_DESC=While the tribe keeps it, the hand puts out any fire for 1 mana.\r\n"
         u"BLOCK_OBJECT_FLASK_NAME=Dry flask\r\n"
         u"BLOCK_OBJECT_FLASK_DESC=The flask ran dry: putting out a fire costs its full price again.\r\n";
    t += BuildingRewardObjectTexts();
    t += QuestObjectTexts();
    t += IdTableObjectTexts();
    t += ArtifactObjectTexts(kDescObjects, static_cast<int32_t>(sizeof kDescObjects / sizeof kDescObjects[0]));
    t += u"\r\n[Science]\r\n";
    for (const DescScienceSpec& s : kDescSciences) {
        char key[32];
        std::snprintf(key, sizeof key, "SCIENCE_%02d", s.id);
        const std::u16string k(key, key + std::char_traits<char>::length(key));
        t += k + u"=" + s.title + u"\r\n" + k + u"_DESC=" + s.text + u"\r\n";
    }
    return t + QuestAchievementTexts() + BuildingKindTexts();
}

bool WriteDescriptions(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    bool ok = true;
    for (int32_t k = 0; k < 17; ++k)
        ok = SavePng(DescDiskPath(ctx, DescIconName(k).c_str()), ResourceIcon(k, kResourceIconSide), true) && ok;
    for (const DescScienceSpec& s : kDescSciences) {
        char icon[48];
        std::snprintf(icon, sizeof icon, "data\\interface\\science_%02d.png", s.id);
        ok = SavePng(DescDiskPath(ctx, icon), ScienceBadge(s.id, 48), true) && ok;
    }
    ok = SavePng(DescDiskPath(ctx, "data\\interface\\object.png"), FoundObjectBadge(32), true) && ok;
    ok = SavePng(DescDiskPath(ctx, kDescMapObjects[0].picture), OldWellPicture(64), true) && ok;
    ok = SavePng(DescDiskPath(ctx, kDescMapObjects[1].picture), WeatheredStatuePicture(56), true) && ok;

    // Built and written, read back with the game's reader and written again: the same bytes. The
    // start saves come from the world read back, so their indexes agree with the file.
    DescFillWorld(*g_pMap);
    const std::string path = ctx.runDir + "/data/description.dat";
    const std::string again = ctx.runDir + "/data/description.check";
    ok = DescWriteFile(path) && ok;
    g_pMap->Reset();
    const int32_t check = g_pScene->OpenFile(path.c_str(), 1, 0);
    if (check > 0) {
        LoadDescriptions(*g_pMap, check);
        g_pScene->CloseFile(check);
    }
    if (!DescReadsBack() || !DescWriteFile(again) || !SameFileBytes(path, again)) {
        std::fprintf(stderr, "%s does not read back as written\n", path.c_str());
        ok = false;
    }
    std::remove(again.c_str());
    ok = WriteStartSaves(ctx) && ok;
    g_pMap->Reset();
    // The check registered the records' texts and pictures with the scene.
    g_pScene->Clear();
    return ok;
}

}  // namespace datagen
