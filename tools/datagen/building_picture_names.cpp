// The families of building type codes and the names of every level's pictures of every kind.
#include "tools/datagen/building_picture_names.h"

#include <algorithm>
#include <cstdio>

#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"

namespace datagen {

namespace {
// Short names: every level of every kind has pictures of its own, and the mask list that names
// them all is bounded in size.
constexpr const char* kNamesFamilyNames[kFamilyCount] = {"ho", "ha", "st", "wo", "fa", "we", "al", "ma",
                                                         "sc", "mi", "ml", "de", "ro", "th", "ju", "fi",
                                                         "ob", "po", "wn", "ga", "tr", "cl", "ru"};

// The pictures shared by kinds of one family, plot, core and height: the scaffolding of any level.
std::string NamesSharedStem(const BuildingShape& s) {
    // The stem holds neither type code nor level, so kinds that agree on family, sizes and
    // headroom share one set of stage pictures. The four sizes run together without separators, so
    // names stay distinct only while each size is a single digit: a dwelling with plot 2 by 2,
    // core 2 by 2 and headroom 40 gives data\b\ho2222_40.
    char stem[96];
    std::snprintf(stem, sizeof stem, "data\\b\\%s%d%d%d%d_%d", BuildingFamilyName(BuildingFamilyOf(s.typeCode)),
                  s.plotW, s.plotH, s.coreW, s.coreH, s.headroom);
    return stem;
}
}  // namespace

// Every code gets a family: those not listed, such as 8, 10 or 13, as well as negative ones and
// those above 55, fall through to the workshop. A new type code therefore needs a case here unless
// workshop scaffolding suits it.
int32_t BuildingFamilyOf(int32_t t) {
    if (t >= 0 && t <= 5) return kFamilyDwelling;
    switch (t) {
        case 6:
            return kFamilyHall;
        case 7:
            return kFamilyStore;
        case 25:
            return kFamilyRuin;
        case 9:
            return kFamilyClearing;
        case 11:
        case 12:
        case 14:
        case 21:
            return kFamilyFarm;
        case 15:
        case 16:
            return kFamilyWell;
        case 17:
        case 18:
            return kFamilyAltar;
        case 19:
            return kFamilyMarket;
        case 23:
        case 24:
            return kFamilySchool;
        case 28:
            return kFamilyMine;
        case 31:
            return kFamilyMill;
        case 32:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
            return kFamilyDecor;
        case 33:
        case 34:
        case 35:
            return kFamilyRoad;
        case 37:
            return kFamilyTheatre;
        case 38:
            return kFamilyJunk;
        case 39:
            return kFamilySpecial;
        case 40:
            return kFamilyObelisk;
        case 46:
        case 47:
            return kFamilyPort;
        case 54:
            return kFamilyGate;
        case 55:
            return kFamilyTrophy;
        default:
            break;
    }
    if (t >= 48 && t <= 53) return kFamilyWonder;
    return kFamilyWorkshop;
}

// The name table is indexed by the BuildingFamily value, so its entries must keep the enum's
// order. A family out of range yields "work", which differs from the workshop's own "wo".
const char* BuildingFamilyName(int32_t family) {
    return family >= 0 && family < kFamilyCount ? kNamesFamilyNames[family] : "work";
}

// Sizes are raised to at least 1 and headroom to at least 8, so a kind with zero sizes still gets
// a picture with some area. A wall height of 64 gives a headroom of one cell height. The level is
// only copied: sizes and headroom come from the kind and are the same at every level.
BuildingShape BuildingShapeOf(const CBuildingDesc& kind, int32_t index, int32_t level) {
    const int32_t headroom = BuildingLookOfType(kind.TypeCode).wallHeight * kDemoCellHeight / 64;
    return {kind.TypeCode,
            index,
            level,
            std::max(kind.PlotWidth, 1),
            std::max(kind.PlotHeight, 1),
            std::max(kind.CoreWidth, 1),
            std::max(kind.CoreHeight, 1),
            std::max(headroom, 8),
            kind.CanBeDamaged != 0};
}

constexpr int32_t kTrophyTypeCode = 55;

bool BuildingDrawnPerKind(int32_t typeCode) { return typeCode == 38 || typeCode == 39 || typeCode == 55; }

// WriteBuildingPictures draws each distinct name once and skips repeats, so two shapes given the
// same name share the picture of whichever comes first. Type 7 at level 2 gives data\b\t07_2.png,
// and its damaged picture t07_2d.png; kind 12 of type 38 gives k012_2.png instead.
std::string BuildingLevelPictureName(const BuildingShape& s, int32_t part) {
    char name[96];
    switch (part) {
        case kPartBuilt:
        case kPartDamaged: {
            // A kind that is never damaged shows its whole body in the damaged picture's place.
            const bool damaged = part == kPartDamaged && s.damageable;
            if (BuildingDrawnPerKind(s.typeCode))
                std::snprintf(name, sizeof name, "data\\b\\k%03d_%d%s.png", s.kindIndex, s.level, damaged ? "d" : "");
            else
                std::snprintf(name, sizeof name, "data\\b\\t%02d_%d%s.png", s.typeCode, s.level, damaged ? "d" : "");
            return name;
        }
        // Card names carry no level, since one card stands for all levels of a kind. The second
        // card only adds a "g": c07.png and c07g.png.
        case kPartCard:
        case kPartCard2:
            // Each trophy has a card of its own, showing its own prize and plinth.
            if (s.typeCode == kTrophyTypeCode)
                std::snprintf(name, sizeof name, "data\\b\\ck%03d%s.png", s.kindIndex, part == kPartCard2 ? "g" : "");
            else
                std::snprintf(name, sizeof name, "data\\b\\c%02d%s.png", s.typeCode, part == kPartCard2 ? "g" : "");
            return name;
        case kPartSite:
            std::snprintf(name, sizeof name, "data\\b\\p%d%d.png", s.plotW, s.plotH);
            return name;
        default:
            // The number after "s" is the part's distance from kPartSite, the same number
            // PaintBuildingStage is given, so the stage parts must stay in step with kPartSite in
            // their enum.
            return NamesSharedStem(s) + "s" + std::to_string(part - kPartSite) + ".png";
    }
}

// Builds its names from the same shapes as WriteBuildingPictures, so the names stored in the kinds
// match the files on disk. Names drawn per kind contain the list index, so both must see the kinds
// in the same order.
void NameBuildingPictures(TArray<CBuildingDesc*>& kinds) {
    for (int32_t k = 0; k < kinds.count; ++k) {
        CBuildingDesc* kind = kinds[k];
        // A null entry is skipped but still uses up its index, which keeps the numbers of later
        // kinds in place.
        if (!kind) continue;
        const BuildingShape first = BuildingShapeOf(*kind, k, 0);
        kind->CardPictureName = BuildingLevelPictureName(first, kPartCard);
        kind->CardPicture2Name = BuildingLevelPictureName(first, kPartCard2);
        for (int32_t l = 0; l < kind->Levels.count; ++l) {
            CBuildingLevelDesc* level = kind->Levels[l];
            if (!level) continue;
            const BuildingShape s = BuildingShapeOf(*kind, k, l);
            level->SpriteName = BuildingLevelPictureName(s, kPartBuilt);
            level->SiteSpriteName = BuildingLevelPictureName(s, kPartSite);
            level->Stage1SpriteName = BuildingLevelPictureName(s, kPartStage1);
            level->Stage2SpriteName = BuildingLevelPictureName(s, kPartStage2);
            level->Stage3SpriteName = BuildingLevelPictureName(s, kPartStage3);
            // For a kind that cannot be damaged this equals SpriteName, so no second file is
            // needed.
            level->DamagedSpriteName = BuildingLevelPictureName(s, kPartDamaged);
        }
    }
}

}  // namespace datagen
