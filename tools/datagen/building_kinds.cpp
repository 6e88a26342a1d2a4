// The 140 building kinds of the demo data, every index filled, with the type codes and indexes the
// rules name; and their texts.
#include <cstdio>
#include <string>

#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "tools/datagen/building_names.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"
#include "world/records/condition_desc.h"
#include "world/records/resource.h"

namespace datagen {

namespace {
constexpr int32_t kKindCount = 140;
// A zone opener with no zone of its own: once built it goes, and buildings 121 and 122 follow it.
constexpr int32_t kKindOpenerWithoutZone = 109;
// A hut whose first level shows its flames without fire spots.
constexpr int32_t kKindWithoutFireSpots = 46;
// The special objects 111 to 113 cover the plots of the buildings they reveal.
constexpr int32_t kKindRevealed[3] = {3, 12, 5};

// Indexes 0 to 46: one kind of nearly every code in the order of the codes.
constexpr int32_t kKindFirstBlock[] = {0,  1,  2,  14, 3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32,
                                       33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 40, 54, 47, 1};
// Indexes 62 to 109 cycle through the ordinary codes.
constexpr int32_t kKindOrdinary[] = {0,  1,  2,  3,  4,  8,  10, 11, 12, 13, 14, 19, 20, 21, 22, 23,
                                     24, 26, 27, 28, 29, 30, 31, 32, 36, 41, 42, 43, 44, 45, 15, 16};

struct KindFlow {
    int32_t type;
    int32_t inKind, inAmount, outKind, outAmount;
};
// What one worker takes and gives per cycle; -1 is nothing. The woodcutters (8) fell trees for
// the village's wood; the toolmakers (10) turn some of it into the tools the academy teaches with.
constexpr KindFlow kKindFlows[] = {
    {8, -1, 0, 9, 3},   {10, 9, 1, 5, 1},   {11, -1, 0, 0, 2},  {12, -1, 0, 1, 2},   {13, 1, 1, 3, 1},
    {17, -1, 0, 15, 2}, {18, 7, 1, 15, 3},  {19, -1, 0, 13, 2}, {20, 7, 1, 4, 1},    {21, -1, 0, 2, 2},
    {22, -1, 0, 6, 2},  {23, -1, 0, 16, 2}, {24, 5, 1, 16, 3},  {26, -1, 0, 7, 2},   {27, 9, 2, 10, 2},
    {28, -1, 0, 11, 2}, {29, 11, 1, 12, 1}, {30, 13, 1, 8, 1},  {31, -1, 0, 3, 1},   {36, 1, 1, 3, 2},
    {46, -1, 0, 13, 3}, {47, -1, 0, 13, 4}, {38, -1, 0, 9, 10}, {39, -1, 0, 13, 20},
};

static_assert(kKindFirstBlock[kDemoObeliskKind] == BuildingType::Obelisk, "the sleeping stone is an obelisk");
static_assert(kKindCount == kBuildingNameCount, "a name for every kind");

int32_t KindTypeAt(int32_t index) {
    constexpr int32_t first = static_cast<int32_t>(sizeof kKindFirstBlock / sizeof kKindFirstBlock[0]);
    if (index < first) return kKindFirstBlock[index];
    if (index == kDemoOldAltarKind) return kDemoRuinType;
    if (index <= 55) return index % 2 == 1 ? 17 : 18;  // temple ground
    if (index <= 61) return 48 + (index - 56);
    if (index == 99 || index == 121 || index == 122) return 14;
    if (index == kKindOpenerWithoutZone) return Code(BuildingType::ZoneOpener);
    if (index == kDemoVillageJunkKind) return Code(BuildingType::Junk);
    if (index <= 109)
        return kKindOrdinary[(index - 62) % static_cast<int32_t>(sizeof kKindOrdinary / sizeof kKindOrdinary[0])];
    if (index == 110 || index == 120 || index == 138) return Code(BuildingType::Junk);
    if (index >= 124 && index <= 135) return Code(BuildingType::AchievementReward);
    if (index == 139) return Code(BuildingType::AchievementReward);
    return Code(BuildingType::SpecialObject);  // 111-119, 123, 136, 137
}

bool KindIsDwelling(int32_t t) { return t >= 0 && t <= 4; }
bool KindIsRoad(int32_t t) { return t >= 33 && t <= 35; }
bool KindIsFixture(int32_t t) {
    return t == BuildingType::Junk || t == BuildingType::SpecialObject || t == BuildingType::Obelisk ||
           (t >= 48 && t <= 53) || KindIsRoad(t) || t == BuildingType::ZoneOpener || t == kDemoRuinType;
}

// The figures of the story that no builder opens: the quest givers, who leave when their quest is
// over, and the four spiders, which only the hand tears down. A level to open them by would let
// builders carry a giver off before its quest is offered, or a spider for wood and stone.
bool KindIsStoryFigure(int32_t index) {
    return index == 114 || (index >= 115 && index <= 118) || index == 119 || index == 123 || index == 137;
}

int32_t KindLevelCount(int32_t index, int32_t t) {
    if (KindIsStoryFigure(index)) return 1;
    // Junk and objects are placed at level 0 and opened by the upgrade to level 1; a met obelisk
    // grows to its open look.
    if (t == BuildingType::Junk || t == BuildingType::SpecialObject || t == BuildingType::Obelisk) return 2;
    if (KindIsRoad(t) || t == BuildingType::ZoneOpener || t == BuildingType::AchievementReward ||
        t == BuildingType::ForestClearing || t == kDemoRuinType)
        return 1;
    if (t >= 48 && t <= 53) return 2;
    return 3;
}

// Kinds without a science of their own name science 1, which every tribe knows from the start:
// only kinds whose science is known are marked new when the population reaches them.
int32_t KindScience(int32_t t) {
    if (t == 17 || t == 18) return 3;
    if (t == 28 || t == 29) return 4;
    if (t == 19) return 5;
    if (t == 24 || t == 37) return 7;
    if (t >= 48 && t <= 53) return 11;
    if (KindIsFixture(t) || t == BuildingType::AchievementReward) return -1;
    return 1;
}

bool KindHasThreshold(int32_t index, int32_t t) { return index >= 12 && index < 110 && !KindIsFixture(t); }

// The population a kind waits for: none for the first twelve kinds, the fixtures and the kinds the
// rules place; then steps of 5 from 10 to 205 in index order, the kinds of a science known from the
// start (1 to 4) and those of a science still to learn each counted on their own, so that every
// population notice brings new kinds to the shop.
// The old altar keeps the place in that count of the altar it once was, so that every kind after it
// comes at the population it always came at.
int32_t KindThreshold(int32_t index, int32_t t) {
    if (!KindHasThreshold(index, t)) return 0;
    const bool known = KindScience(t) <= 4;
    int32_t rank = 0;
    for (int32_t k = 12; k < index; ++k) {
        const int32_t other = KindTypeAt(k);
        const bool counted = KindHasThreshold(k, other) || k == kDemoOldAltarKind;
        const bool otherKnown = k == kDemoOldAltarKind || KindScience(other) <= 4;
        if (counted && otherKnown == known) ++rank;
    }
    return 10 + 5 * (rank % 40);
}

void KindAddFlow(CBuildingLevelDesc& level, int32_t t, int32_t l) {
    // A junk pile gives its goods when it is cleared (the level it is cleared to), never while it
    // stands: the hand of god over a standing pile clears it rather than gathering from it.
    if (t == 38 && l == 0) return;
    for (const KindFlow& f : kKindFlows) {
        if (f.type != t) continue;
        if (f.inKind >= 0) level.Consumption.Add(new CResource(f.inKind, f.inAmount));
        level.Production.Add(new CResource(f.outKind, f.outAmount + l));
        if (t == 38) level.Production.Add(new CResource(13, 5));  // junk also leaves some gold
    }
}

CBuildingAnimation* KindAnimation(const BuildingLook& look, int32_t k, bool windowed) {
    auto* a = new CBuildingAnimation();
    a->FrameCount = kBuildingAnimFrames;
    a->SpriteName = kBuildingAnimPicture;
    a->RefWidth = static_cast<float>((look.plotW + look.plotH) * 64);
    a->RefHeight = static_cast<float>((look.plotW + look.plotH) * 32 + look.wallHeight);
    a->OffsetX = a->RefWidth * (0.25f + 0.1f * static_cast<float>(k));
    a->OffsetY = a->RefHeight * 0.3f;
    a->Duration = 2.0f;
    a->StartTime = 0.5f * static_cast<float>(k);
    a->FadeIn = k % 2;
    a->FadeOut = k % 2;
    if (windowed) {
        a->HasWindow = 1;
        a->WindowStart = 1.0f;
        a->WindowEnd = 3.0f;
    }
    if (k == 0) {
        a->SoundName = "anim_hammer";
        a->SoundDelay = 0.2f;
    }
    return a;
}

CBuildingAnimation* KindSpot(const BuildingLook& look) {
    auto* a = new CBuildingAnimation();
    a->FrameCount = kBuildingSpotFrames;
    a->SpriteName = kBuildingSpotPicture;
    a->RefWidth = static_cast<float>((look.plotW + look.plotH) * 64);
    a->RefHeight = static_cast<float>((look.plotW + look.plotH) * 32 + look.wallHeight);
    a->OffsetX = a->RefWidth * 0.5f + 20.0f;
    a->OffsetY = a->RefHeight - 40.0f;
    a->Duration = 1.0f;
    return a;
}

// The door at the front corner of the core: it opens from 2 s to 4 s of the run clock, over the
// villagers standing before it.
CBuildingAnimation* KindDoor(const BuildingLook& look) {
    auto* a = new CBuildingAnimation();
    a->FrameCount = kBuildingDoorFrames;
    a->SpriteName = kBuildingDoorPicture;
    a->RefWidth = static_cast<float>((look.plotW + look.plotH) * 64);
    a->RefHeight = static_cast<float>((look.plotW + look.plotH) * 32 + look.wallHeight);
    const float frontX = static_cast<float>(look.plotH * 64 + (look.coreW - look.coreH) * 64);
    const float frontY = static_cast<float>(look.wallHeight + (look.coreW + look.coreH) * 32);
    a->OffsetX = frontX - 10.0f;
    a->OffsetY = frontY - 32.0f;
    a->HasWindow = 1;
    a->WindowStart = 2.0f;
    a->WindowEnd = 4.0f;
    a->StartTime = 1.0f;
    a->Duration = 4.0f;
    return a;
}

CBuildingLevelDesc* KindLevel(int32_t index, int32_t t, int32_t l, const BuildingLook& look) {
    auto* level = new CBuildingLevelDesc();
    const int32_t profession = GetBuildingTypeInfo(t).profession;
    level->AccessType = profession >= 0 ? (l < 2 ? l : 2) : 0;
    level->WorkerCapacity = KindIsDwelling(t)            ? 3 + 2 * l
                            : profession >= 0            ? 1 + l
                            : t == BuildingType::Theatre ? 3
                                                         : 0;
    // A road piece is placed whatever builders are idle, but a site only grows by its builders' work:
    // one builder comes and lays each piece.
    level->BuilderCapacity = KindIsRoad(t) ? 1 : 1 + (l > 0 ? 1 : 0);
    level->Work = KindIsRoad(t) ? 1.0f : KindIsFixture(t) ? 5.0f : 10.0f + 10.0f * static_cast<float>(l);
    if (index == 35 && l == 0) level->Work = 40.0f;
    if (index == 99 && l == 0) level->Work = 25.0f;
    if (profession >= 0) {
        level->WorkActionTime = 3.0f;
        level->WorkerAnimPeriod = 4.0f;
        level->RunAnimPeriod = 6.0f;
    }
    if (KindIsRoad(t)) {
        level->BuildCost.Add(new CResource(t == 34 ? 11 : 9, 1));
    } else {
        level->BuildCost.Add(new CResource(9, 10 + 5 * l + index % 7));
        if (l > 0) level->BuildCost.Add(new CResource(11, 5 * l));
        if (t >= 48 && t <= 53) level->BuildCost.Add(new CResource(13, 200));
    }
    KindAddFlow(*level, t, l);
    if (level->WorkerCapacity > 0) {
        // Work places (where new residents appear) on the plot's outer ring of sub-cells away from
        // the origin, where a villager may stand.
        level->WorkCells.Add(Point2i(look.plotW - 1, 0));
        level->WorkSubCells.Add(Point2i(kDemoInnerCount - 1, 2));
        level->WorkCells.Add(Point2i(look.plotW - 1, look.plotH - 1));
        level->WorkSubCells.Add(Point2i(1, kDemoInnerCount - 1));
    }
    const float pw = static_cast<float>((look.plotW + look.plotH) * 64);
    const float ph = static_cast<float>((look.plotW + look.plotH) * 32 + look.wallHeight);
    if (!KindIsRoad(t) && !(index == kKindWithoutFireSpots && l == 0)) {
        const float spots[4][3] = {{0.3f, 0.5f, 0.8f}, {0.6f, 0.4f, 1.0f}, {0.5f, 0.7f, 1.2f}, {0.4f, 0.3f, 0.9f}};
        for (int32_t k = 0; k < 3 + (l > 0 ? 1 : 0); ++k) {
            level->FireSpots.Add(Vector2f(pw * spots[k][0], ph * spots[k][1]));
            level->FireSpotScales.Add(spots[k][2]);
        }
    }
    const int32_t workerParts = t >= 20 && t <= 22 ? 5 : t == BuildingType::Theatre ? 3 : profession >= 0 ? 1 : 0;
    for (int32_t k = 0; k < workerParts; ++k) level->WorkerAnimations.Add(KindAnimation(look, k, k == 1));
    if (profession >= 0) {
        // A workshop's first run part is its work spot, whose frames are the stages of the work.
        level->RunAnimations.Add(t >= 20 && t <= 22 ? KindSpot(look) : KindAnimation(look, 0, false));
        level->RunAnimations.Add(KindDoor(look));
    }
    return level;
}

std::string KindKey(int32_t index) {
    char key[32];
    std::snprintf(key, sizeof key, "BUILDING_%03d", index);
    return key;
}

// The sleeping stone wakes once its quest is taken and the rubble at its foot is cleared: waking it
// is the player's doing, never the village's growth alone.
CConditionDesc* KindObeliskCondition() {
    auto* taken = new CConditionDesc();
    taken->QuestId = kDemoObeliskQuest;
    taken->QuestState = 1;
    auto* cleared = new CConditionDesc();
    cleared->StateName = "NO_JUNK_AT";
    cleared->Col = kDemoObeliskRubbleCol;
    cleared->Row = kDemoObeliskRubbleRow;
    auto* both = new CConditionDesc();
    both->NodeType = 3;
    both->Children.Add(taken);
    both->Children.Add(cleared);
    return both;
}

CBuildingDesc* MakeKind(int32_t index) {
    const int32_t t = KindTypeAt(index);
    const BuildingLook& look = BuildingLookOfType(t);
    auto* kind = new CBuildingDesc();
    const int32_t profession = GetBuildingTypeInfo(t).profession;
    kind->WorkerKind = KindIsDwelling(t) ? t : profession;
    kind->PlotWidth = look.plotW;
    kind->PlotHeight = look.plotH;
    kind->CoreWidth = look.coreW;
    kind->CoreHeight = look.coreH;
    const bool fixture = KindIsFixture(t) || t == BuildingType::CityHall;
    kind->CanBeMoved = fixture ? 0 : 1;
    kind->CanBeDestroyed =
        t == BuildingType::Junk || t == BuildingType::SpecialObject || t == BuildingType::Obelisk ? 0 : 1;
    // The four guardians of the south can be torn down by the hand, at a high price in mana.
    if (index >= 115 && index <= 118) kind->CanBeDestroyed = 1;
    kind->CanBurn = KindIsFixture(t) || t == BuildingType::ForestClearing ? 0 : 1;
    kind->CanBeDamaged = kind->CanBurn;
    kind->PopulationThreshold = KindThreshold(index, t);
    kind->ScienceId = KindScience(t);
    kind->TypeCode = t;
    if (t == BuildingType::Obelisk) {
        kind->ZoneTag = 1;
        kind->FocusX = 600;
        kind->FocusY = 900;
        kind->Condition = KindObeliskCondition();
        kind->TitleKey = KindKey(index) + "_TITLE";
    } else if (t == BuildingType::ZoneOpener && index != kKindOpenerWithoutZone) {
        kind->ZoneTag = 2;
        kind->FocusX = 400;
        kind->FocusY = 3200;
    }
    if (index >= 111 && index <= 113) {
        const BuildingLook& covered = BuildingLookOfType(KindTypeAt(kKindRevealed[index - 111]));
        kind->PlotWidth = covered.plotW;
        kind->PlotHeight = covered.plotH;
        kind->CoreWidth = covered.coreW;
        kind->CoreHeight = covered.coreH;
    }
    const int32_t levels = KindLevelCount(index, t);
    for (int32_t l = 0; l < levels; ++l) kind->Levels.Add(KindLevel(index, t, l, look));
    char internal[32];
    std::snprintf(internal, sizeof internal, "kind_%03d", index);
    kind->InternalName = internal;
    kind->NameKey = KindKey(index);
    return kind;
}

std::u16string KindWide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
}  // namespace

void MakeBuildingKinds(TArray<CBuildingDesc*>& kinds) {
    for (int32_t index = 0; index < kKindCount; ++index) kinds.Add(MakeKind(index));
    // Every level's pictures are named after its kind, level and plot.
    NameBuildingPictures(kinds);
}

std::u16string BuildingKindTexts() {
    std::u16string t = u"\r\n[BuildingText]\r\n";
    for (int32_t index = 0; index < kKindCount; ++index) {
        const std::string key = KindKey(index);
        t += KindWide(key + "=" + BuildingKindName(index)) + u"\r\n";
        // A reward kind's sentence is also its found object's (section "Object"): the same text.
        t += KindWide(key + "_DESC=" + BuildingKindSentence(index)) + u"\r\n";
        if (KindTypeAt(index) == BuildingType::Obelisk) t += KindWide(key + "_TITLE=The sleeping stone") + u"\r\n";
    }
    t += u"\r\n[BuildingType]\r\n";
    for (int32_t type = 0; type < kBuildingTypeCount; ++type) {
        char key[32];
        std::snprintf(key, sizeof key, "BUILDING_TYPE_NAME_%02d", type);
        t += KindWide(std::string(key) + "=" + BuildingTypeName(type)) + u"\r\n";
    }
    return t;
}

std::u16string BuildingRewardObjectTexts() {
    std::u16string t;
    for (int32_t index = 124; index <= 135; ++index) {
        const std::string key = KindKey(index);
        t += KindWide(key + "_NAME=" + BuildingKindName(index)) + u"\r\n";
        t += KindWide(key + "_DESC=" + BuildingKindSentence(index)) + u"\r\n";
    }
    return t;
}

}  // namespace datagen
