// What the player sees of a quest: the giver and the target cells out of the cloud over the closed
// zones, the giver's mark, and the tool's buildings and science named in the quest's window.
#include "tools/story/story_sight.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/tear_down_offer.h"
#include "tools/story/story_offer_goals.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_build_tabs.h"
#include "world/map_ellement.h"
#include "world/map_text_tables.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/swamp_quest.h"

namespace story {

namespace {
// The fixed givers of the quests offered at a marked building.
struct SightFixedGiver {
    // `quest` is matched against CQuest::Id and `desc` against CBuilding::DescIndex. A quest
    // listed here has its giver sought by that index alone, and its GiverTypeCode and GiverKind
    // are then not consulted.
    int32_t quest, desc;
};
constexpr SightFixedGiver kSightFixedGivers[] = {{132, 123}, {131, 137}, {110, 114}, {112, 119}};
constexpr const char* kSightGiverMarkName = "giver_mark.png";
// The cover above which a cell counts as hidden: more than half.
constexpr float kSightHiddenCover = 0.5f;
// The road quests' ends and the spiders' kinds.
constexpr int32_t kSightWoodEnd[2] = {20, 11}, kSightStoneEnd[2] = {21, 38};
constexpr int32_t kSightFirstSpider = 115, kSightLastSpider = 118;

// The goals done with a button on the screen: the kind its targets are torn down or opened, and
// the goal line its window shows. -1 for the quest's own marked kind; -2 for none.
struct SightButtonGoal {
    int32_t goal;
    // Both are building description indexes. StoryButtonFaults resolves -1 to the quest's
    // TargetDescIndex and then drops whatever is still negative, so -2 simply means that half of
    // the check does not run.
    int32_t tornDown, opened;
    const char* goalLine;
};
// Goal 10 is the one row with both buttons: its window must name tearing down the quest's own kind
// and opening kind 110. Goal 12 has only a tear-down, goals 16 and 17 only an opening.
constexpr SightButtonGoal kSightButtonGoals[] = {
    {10, -1, 110, "QUEST_START_MENU_QUEST_24"},
    {12, kSightFirstSpider, -2, "QUEST_START_MENU_QUEST_25"},
    {16, -2, 136, "QUEST_START_MENU_QUEST_27"},
    {17, -2, 138, "QUEST_START_MENU_QUEST_28"},
};
constexpr const char* kSightTearDownLabel = "BUTTON_04";
// The tip shown when a quest's tool comes with its science, and the place of the quest's story it
// must send the tool to.
struct SightToolTip {
    int32_t goal;
    const char* tip;
    // Must be written in lower case, since it is searched for in the tip after the tip has been
    // lowered.
    const char* place;
};
constexpr SightToolTip kSightToolTips[] = {{11, "IRRIGATION", "swamp"}};
// The shop's tabs: the first lists every kind, the others a kind each.
constexpr int32_t kSightShopTabs = 5;
constexpr int32_t kSightTakenKinds[2] = {110, 136};

std::string SightCell(int32_t col, int32_t row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

// The buildings a quest could link to as its giver, as the quest seeks them.
bool SightGiverCandidate(CMap& map, const CQuest& q, const CBuilding& b) {
    const int32_t type = b.GetType();
    // An explicit type code wins over GiverKind. Without one, kind 6 asks for type 6, kinds 7 to
    // 11 ask for a worker kind, and any other value falls through to types 17 and 18 at the end.
    if (q.GiverTypeCode >= 0) return type == q.GiverTypeCode;
    static constexpr int32_t kProfessions[5] = {1, 0, 2, 3, 4};
    if (q.GiverKind == 6) return type == 6;
    if (q.GiverKind >= 7 && q.GiverKind <= 11) {
        // GiverKind 7 to 11 indexes the table from 0: kind 8 reads kProfessions[1], which is 0, so
        // buildings whose WorkerKind is 0 qualify. Types 46 and 47 are left out even when their
        // worker kind fits.
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(b.DescIndex);
        return kind && kind->WorkerKind == kProfessions[q.GiverKind - 7] && type != 46 && type != 47;
    }
    return type == 17 || type == 18;
}

// Adds one 16-bit unit as one, two or three bytes. For example 0x416 is below 0x800, so it becomes
// 0xC0 | 0x10 = 0xD0 followed by 0x80 | 0x16 = 0x96.
void SightAppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Names are compared without regard to case by lowering both sides. The window is lowered once
// when it is built, so whatever is searched for in it has to pass through here as well.
std::string SightLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The quest window's own words: its title line; the goal line of its kind is shared by every quest
// of that kind and names no tool.
std::string SightWindowText(const CQuest& q, const StorySight& sight) {
    const auto at = sight.texts.find(q.TextKey);
    // A missing title yields an empty window. No name can be found in that, so the naming checks
    // built on it report their faults rather than pass.
    return at == sight.texts.end() ? std::string{} : SightLower(at->second);
}

// `window` must already be lowered; `key` is a text key, not the name itself. The match is by
// substring. An empty text has to be refused first, because searching for an empty string succeeds
// at position 0 and would count as named.
bool SightNames(const std::string& window, const StorySight& sight, const std::string& key) {
    const auto at = sight.texts.find(key);
    return at != sight.texts.end() && !at->second.empty() && window.find(SightLower(at->second)) != std::string::npos;
}

std::string SightText(const StorySight& sight, const std::string& key) {
    const auto at = sight.texts.find(key);
    // A key without a text is shown bare and a found text in quotes, so a fault message tells the
    // two cases apart.
    return at == sight.texts.end() ? key : "\"" + at->second + "\"";
}

// The label of the panel button that clears or opens a kind, as its hint names it.
const char* SightOpenLabel(int32_t descIndex, const CBuildingDesc& kind) {
    // The type is tested before the index, so a kind of type Junk gets the junk label whatever its
    // index is.
    if (kind.TypeCode == BuildingType::Junk) return "UPGRADE_BUTTON_JUNK_HINT_TEXT";
    for (int32_t taken : kSightTakenKinds)
        if (descIndex == taken) return "UPGRADE_BUTTON_TAPOK_HINT_TEXT";
    return "UPGRADE_BUTTON_TREASURE_HINT_TEXT";
}

// "<amount> <resource name>" in the window's lower case; empty without the resource's name.
std::string SightAmount(CMap& map, const StorySight& sight, int32_t amount, int32_t resourceKind) {
    const CResource* kind = map.Economy.GetResource(resourceKind);
    // A missing resource is folded into the same end iterator as a missing text, so the next line
    // handles both. The empty result is a signal to SightNameButton to skip that part of the
    // price.
    const auto name = kind ? sight.texts.find(kind->NameKey) : sight.texts.end();
    if (name == sight.texts.end() || name->second.empty()) return {};
    return std::to_string(amount) + " " + SightLower(name->second);
}

// The button's label and each part of its price must stand in the window.
void SightNameButton(std::vector<std::string>& faults, const std::string& window, const StorySight& sight,
                     const std::string& label, const std::vector<std::string>& price) {
    if (!SightNames(window, sight, label)) {
        faults.push_back("its goal is done with the button " + SightText(sight, label) +
                         ", which its window does not name");
        // One fault is enough while the button itself is unnamed; the price is looked at once the
        // label is there.
        return;
    }
    for (const std::string& part : price)
        if (!part.empty() && window.find(part) == std::string::npos)
            faults.push_back("its window does not say what the button " + SightText(sight, label) + " costs: \"" +
                             part + "\"");
}

// The sciences still to learn that the science waits for, and those they wait for in turn, each
// named in the window.
void SightNameLockingSciences(std::vector<std::string>& faults, CMap& map, const CScience& science,
                              const std::string& window, const StorySight& sight, int32_t depth) {
    // The depth limit ends the recursion should the prerequisites form a loop; nothing else here
    // remembers which sciences were visited.
    if (depth > 64) return;
    for (int32_t k = 0; k < science.Prerequisites.count; ++k) {
        const CScience* first = map.Research.FindScience(science.Prerequisites[k]);
        // A learnt science closes its branch, so what lies behind it is not examined. An id that
        // finds no science is skipped the same way.
        if (!first || first->IsResearched()) continue;
        if (!SightNames(window, sight, first->TitleKey))
            faults.push_back("its science " + SightText(sight, science.TitleKey) + " waits for the science " +
                             SightText(sight, first->TitleKey) + ", which its window does not name");
        // The walk goes on whether or not this science was named, so a gap further down the chain
        // is still reported.
        SightNameLockingSciences(faults, map, *first, window, sight, depth + 1);
    }
}

// The building kinds of the type codes that raise what the stores hold: the window names one of
// them to say how the player makes room.
bool SightNamesRaiser(CMap& map, const std::string& window, const StorySight& sight,
                      std::initializer_list<BuildingType> types) {
    // One named kind is enough, since either building makes room. A type without a description or
    // without a name key cannot satisfy the check.
    for (const BuildingType type : types) {
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(map.BuildingReg.FindBuildingDescByType(Code(type)));
        if (kind && !kind->NameKey.empty() && SightNames(window, sight, kind->NameKey)) return true;
    }
    return false;
}

// Builds the wording for a fault, such as "School" or "Academy" with each name in quotes. When no
// kind has a name key it falls back to the plain word, so the sentence still reads.
std::string SightRaiserNames(CMap& map, const StorySight& sight, std::initializer_list<BuildingType> types) {
    std::string names;
    for (const BuildingType type : types) {
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(map.BuildingReg.FindBuildingDescByType(Code(type)));
        if (kind && !kind->NameKey.empty()) names += (names.empty() ? "" : " or ") + SightText(sight, kind->NameKey);
    }
    return names.empty() ? "building" : names;
}

// The science and every science still to learn that it waits for, each once.
void SightSciencesToLearn(CMap& map, int32_t id, std::vector<const CScience*>& out, int32_t depth) {
    const CScience* s = map.Research.FindScience(id);
    // `out` is both the result and the record of visits. Finding the science there already keeps a
    // shared prerequisite from being listed twice and ends a loop; learnt and unknown sciences add
    // nothing.
    if (!s || s->IsResearched() || depth > 64 || std::find(out.begin(), out.end(), s) != out.end()) return;
    // The science is added before its prerequisites are walked. A loop leading back to it then
    // finds it in `out` and stops.
    out.push_back(s);
    for (int32_t k = 0; k < s->Prerequisites.count; ++k) SightSciencesToLearn(map, s->Prerequisites[k], out, depth + 1);
}
}  // namespace

StoryTexts ReadStoryTexts(const std::string& translationFile) {
    StoryTexts texts;
    std::ifstream in(translationFile, std::ios::binary);
    if (!in) return texts;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string line;
    auto take = [&texts](const std::string& l) {
        // The line is split at its first '=', so later ones stay part of the text. Section headers
        // and lines starting with ';' are dropped. Since sections are not kept apart, a key that
        // occurs twice keeps the text read last.
        const size_t eq = l.find('=');
        if (eq == std::string::npos || l.empty() || l[0] == '[' || l[0] == ';') return;
        texts[l.substr(0, eq)] = l.substr(eq + 1);
    };
    // Units are read low byte first, two bytes at a time; a single byte left at the end is
    // ignored. The casts through uint8_t keep bytes of 0x80 and above from being sign-extended
    // into the other half of the unit.
    for (size_t k = 0; k + 1 < bytes.size(); k += 2) {
        const uint32_t c = static_cast<uint8_t>(bytes[k]) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[k + 1]))
                                                                << 8;
        // Dropping the byte order mark keeps it out of the first key, and dropping the carriage
        // return keeps it off the end of each text.
        if (c == 0xFEFF || c == '\r') continue;
        if (c == '\n') {
            take(line);
            line.clear();
            continue;
        }
        SightAppendUtf8(line, c);
    }
    // The last line may have no newline after it, so it is taken here; an empty one is ignored.
    take(line);
    return texts;
}

bool StoryGiverMarkPictureFound(const std::string& runDir) {
    bool found = false;
    // The interface table is walked in full and entries are picked by the ending of their path, so
    // the folder in front of the file name may change. With several matching entries, one existing
    // picture is enough.
    ForEachMapIdPicture([&](const char* file, int32_t) {
        std::string path = file;
        if (path.size() < std::char_traits<char>::length(kSightGiverMarkName) ||
            path.compare(path.size() - std::char_traits<char>::length(kSightGiverMarkName), std::string::npos,
                         kSightGiverMarkName) != 0)
            return;
        // The table's paths may use backslashes; they are turned round so the path can be joined
        // to the run folder on any platform.
        std::replace(path.begin(), path.end(), '\\', '/');
        // The overload with an error code does not throw, so a path that cannot be examined counts
        // as not found.
        std::error_code ec;
        found = found || std::filesystem::exists(runDir + "/" + path, ec);
    });
    return found;
}

bool StoryUnderCloud(const CMap& map, int32_t openZone, int32_t col, int32_t row) {
    const MapGrid& grid = map.Grid;
    const CMapEllement* target = grid.GetEllement(col, row);
    // A cell outside the grid is not hidden. A cell that is itself closed is hidden at once,
    // without measuring; the rest of the function is about open cells near closed ones.
    if (!target) return false;
    if (target->ZoneTag > openZone) return true;
    // Each closed cell covers an ellipse of half a cell fully and fades out to three times that,
    // centred a quarter of a cell above its middle; the distances are measured in half cell heights.
    const Vector2f at = grid.CellToScreen(col, row);
    const float w = static_cast<float>(grid.CellWidth) * 0.5f, h = static_cast<float>(grid.CellHeight) * 0.5f;
    // Both sizes are divisors below. Written as a negated comparison, the test also catches a
    // value that is not a number.
    if (!(w > 0.0f) || !(h > 0.0f)) return false;
    float cover = 0.0f;
    for (int32_t r = row - 8; r <= row + 8; ++r)
        for (int32_t c = col - 3; c <= col + 3; ++c) {
            const CMapEllement* cell = grid.GetEllement(c, r);
            if (!cell || cell->ZoneTag <= openZone) continue;
            const Vector2f p = grid.CellToScreen(c, r);
            // Scaling the horizontal distance by h / w turns the ellipse into a circle measured in
            // h. Half of h is a quarter of the cell's height, which lifts the centre of the cover.
            const float dx = (at.x - p.x) * h / w, dy = at.y - (p.y - h * 0.5f);
            // A squared distance: 1 is the edge of the full cover and 9 is three times as far,
            // where the cover ends.
            const float d = (dx * dx + dy * dy) / (h * h);
            // Worked through: d = 3 gives k = 1 - 2/8 = 0.75, squared about 0.56, which is hidden.
            // d = 5 gives k = 0.5, squared 0.25, which is not. The limit lies near d = 3.34.
            const float k = d <= 1.0f ? 1.0f : d <= 9.0f ? 1.0f - (d - 1.0f) / 8.0f : 0.0f;
            // The strongest single cover counts. Covers of neighbouring closed cells are not added
            // up, so many faint ones do not hide a cell together.
            cover = std::max(cover, k * k);
        }
    return cover > kSightHiddenCover;
}

std::vector<std::string> StoryGiverFaults(CMap& map, const CQuest& q, int32_t openZone, const StorySight& sight) {
    std::vector<std::string> faults;
    // The other offer modes are not judged here, so they return no faults even when the mark has
    // no picture.
    if (q.OfferMode != 2) return faults;
    if (!sight.giverMarkPicture)
        faults.push_back("the mark over its giver has no picture: nothing shows where the quest waits");
    int32_t fixed = -1;
    for (const SightFixedGiver& g : kSightFixedGivers)
        if (g.quest == q.Id) fixed = g.desc;
    // A quest that states no giver in any of the three ways has no building to look for. A fault
    // about the missing picture is still returned.
    if (fixed < 0 && q.GiverTypeCode < 0 && q.GiverKind < 0) return faults;
    // The two flags separate the three failures reported at the end: no candidate at all,
    // candidates that cannot carry the mark, and candidates that can but are hidden.
    bool any = false, linkable = false;
    std::string hidden;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || (fixed >= 0 ? b->DescIndex != fixed : !SightGiverCandidate(map, q, *b))) continue;
        any = true;
        // The fixed giver is taken as it stands; another must be built and whole to carry the mark.
        if (fixed < 0 && (!b->IsBuilt() || b->IsOnFire() || b->IsDamaged())) continue;
        linkable = true;
        // The closed zone is tested before the cloud because StoryUnderCloud is also true for a
        // closed cell; in the other order the message about being out of reach would not appear.
        const CMapEllement* cell = map.Grid.GetEllement(b->Col, b->Row);
        if (cell && cell->ZoneTag > openZone)
            hidden = "its giver at " + SightCell(b->Col, b->Row) + " stands in a zone not open yet: out of reach";
        else if (StoryUnderCloud(map, openZone, b->Col, b->Row))
            hidden = "its giver at " + SightCell(b->Col, b->Row) + " stands under the cloud over the closed zones";
        else
            return faults;  // one giver in sight will do
        // For a fixed giver the first building of its kind decides, even if another one stands in
        // sight. Other givers are searched until one is visible, and `hidden` then keeps the
        // message of the last one tried.
        if (fixed >= 0) break;
    }
    // The last branch needs no test for an empty message: a linkable giver either filled `hidden`
    // or ended the function.
    if (!any)
        faults.push_back("no giver stands for it: no building carries its mark");
    else if (!linkable)
        faults.push_back("its giver is not built or is damaged or burning: it cannot carry the quest's mark");
    else
        faults.push_back(hidden);
    return faults;
}

std::vector<std::string> StoryTargetFaults(CMap& map, CQuest& q, int32_t openZone) {
    std::vector<std::string> faults;
    std::vector<std::pair<int32_t, int32_t>> cells;
    // First the cells are gathered according to the goal, then all are put to the same cloud test.
    // Goals that ask for no known cell gather none and so give no fault.
    switch (q.GoalKind) {
        case 8:
            cells.emplace_back(kSightWoodEnd[0], kSightWoodEnd[1]);
            break;
        case 9:
            cells.emplace_back(kSightStoneEnd[0], kSightStoneEnd[1]);
            break;
        case 11:
            // The column and row limits are only the frame of the search; InSwampQuestArea decides
            // which of those cells belong, and the ones that are no longer swamp are left out.
            for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
                for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row) {
                    const CMapEllement* cell = map.Grid.GetEllement(col, row);
                    if (InSwampQuestArea(col, row) && cell && cell->TerrainType == Terrain::Swamp)
                        cells.emplace_back(col, row);
                }
            break;
        default:
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
                const CBuilding* b = map.BuildingReg.Buildings[k];
                if (!b) continue;
                // The spiders are matched by a range of indexes that includes both ends. For the
                // other targets the index must be set, since a negative TargetDescIndex means
                // there is no kind to match.
                const bool target =
                    (q.GoalKind == 12 && b->DescIndex >= kSightFirstSpider && b->DescIndex <= kSightLastSpider) ||
                    ((q.GoalKind == 10 || q.TargetIsObelisk()) && q.TargetDescIndex >= 0 &&
                     b->DescIndex == q.TargetDescIndex);
                if (target) cells.emplace_back(b->Col, b->Row);
            }
            break;
    }
    std::string hidden;
    int32_t count = 0;
    for (const auto& [col, row] : cells)
        if (StoryUnderCloud(map, openZone, col, row)) {
            // The counter runs over every hidden cell while the text takes the first four. With
            // six hidden, the message says 6, lists four cells and ends with ", ...".
            if (count++ < 4) hidden += (hidden.empty() ? "" : ", ") + SightCell(col, row);
        }
    if (count > 0)
        faults.push_back(std::to_string(count) + " of the cells it asks the player to act on lie under the cloud (" +
                         hidden + (count > 4 ? ", ..." : "") + ")");
    return faults;
}

std::vector<std::string> StoryToolNameFaults(CMap& map, const CQuest& q, int32_t scienceId, const StorySight& sight) {
    std::vector<std::string> faults;
    CScience* science = map.Research.FindScience(scienceId);
    // Once the science is learnt the tool waits for nothing, so neither its buildings nor the tip
    // are checked.
    if (!science || science->IsResearched()) return faults;
    const std::string window = SightWindowText(q, sight);
    // The window of a research quest shows its science itself.
    if (q.GoalKind != 3 && !SightNames(window, sight, science->TitleKey))
        faults.push_back("its tool waits for the science " + SightText(sight, science->TitleKey) +
                         ", which its window does not name");
    for (const SightToolTip& t : kSightToolTips) {
        const auto tip = sight.texts.find(t.tip);
        if (t.goal == q.GoalKind &&
            (tip == sight.texts.end() || SightLower(tip->second).find(t.place) == std::string::npos))
            faults.push_back("the tip shown when its tool comes (" + SightText(sight, t.tip) +
                             ") does not send the tool to the " + t.place);
    }
    // A research quest's science may wait for others still to learn: the window names each of them.
    if (q.GoalKind == 3) SightNameLockingSciences(faults, map, *science, window, sight, 0);
    TArray<int32_t> kinds;
    // Collects the building kinds the science depends on. Each must either stand built on the map
    // or be named in the window together with the shop tab that sells it.
    science->CollectConditionIds(&kinds);
    for (int32_t k = 0; k < kinds.count; ++k) {
        bool standing = false;
        // A building still under construction does not count as standing. Any one finished
        // building of the kind does, and ends the search.
        for (int32_t b = 0; b < map.BuildingReg.Buildings.count && !standing; ++b)
            standing = map.BuildingReg.Buildings[b] && map.BuildingReg.Buildings[b]->DescIndex == kinds[k] &&
                       map.BuildingReg.Buildings[b]->IsBuilt();
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(kinds[k]);
        if (standing || !kind) continue;
        if (!SightNames(window, sight, kind->NameKey)) {
            faults.push_back("its tool waits for a building " + SightText(sight, kind->NameKey) + " (for the science " +
                             SightText(sight, science->TitleKey) + "), which its window does not name");
            // The tab is of no use to a player who was not told the building, so the missing name
            // is reported alone.
            continue;
        }
        // The shop's first tab lists every kind on many pages: the window names the tab of its
        // own kind that sells it.
        std::string tabs;
        bool tabNamed = false;
        // The text keys count tabs from 1, hence tab 1 here is looked up as SHOP_MENU_TAB_HINT_2.
        // A kind sold in several tabs passes as soon as one of them is named.
        for (int32_t tab = 1; tab < kSightShopTabs && !tabNamed; ++tab) {
            TArray<int32_t> listed;
            GetBuildTabList(map, tab, &listed);
            bool sold = false;
            for (int32_t i = 0; i < listed.count && !sold; ++i) sold = listed[i] == kinds[k];
            if (!sold) continue;
            const std::string key = "SHOP_MENU_TAB_HINT_" + std::to_string(tab + 1);
            tabNamed = SightNames(window, sight, key);
            tabs += (tabs.empty() ? "" : " or ") + SightText(sight, key);
        }
        // An empty list means none of these tabs sells the building, and then no tab can be
        // demanded of the window.
        if (!tabNamed && !tabs.empty())
            faults.push_back("its window does not say in which shop tab the building " +
                             SightText(sight, kind->NameKey) + " is sold: " + tabs);
    }
    return faults;
}

std::vector<std::string> StoryButtonFaults(CMap& map, const CQuest& q, const StorySight& sight) {
    std::vector<std::string> faults;
    const SightButtonGoal* goal = nullptr;
    for (const SightButtonGoal& g : kSightButtonGoals)
        if (g.goal == q.GoalKind) goal = &g;
    if (!goal) return faults;
    std::string window = SightWindowText(q, sight);
    // Here the goal line belongs to the window as well, unlike in the other checks, which read the
    // title alone. The space keeps the last word of the title from running into the first word of
    // the line.
    if (const auto line = sight.texts.find(goal->goalLine); line != sight.texts.end())
        window += " " + SightLower(line->second);
    // The quest's own kind may be unset too. That leaves a negative index, and the tear-down
    // button is then skipped.
    const int32_t torn = goal->tornDown == -1 ? q.TargetDescIndex : goal->tornDown;
    if (const CBuildingDesc* kind = torn >= 0 ? map.BuildingReg.GetBuildingDesc(torn) : nullptr)
        SightNameButton(faults, window, sight, kSightTearDownLabel,
                        {SightAmount(map, sight, TearDownManaCost(torn, kind), kResourceMana)});
    if (const CBuildingDesc* kind = goal->opened >= 0 ? map.BuildingReg.GetBuildingDesc(goal->opened) : nullptr) {
        int32_t builders = 0;
        TArray<CResource*> cost;
        // Asks for the price of level 1 at factor 1.0, which is the cost of opening or clearing.
        // The builders come back as a number and the goods as a list of resources.
        GetLevelCost(map, goal->opened, 1, &builders, &cost, 1.0f);
        std::vector<std::string> price;
        // The number and the word must stand together in the window, as in "2 builders". A count
        // of zero is not demanded.
        if (builders > 0) price.push_back(std::to_string(builders) + " builders");
        for (int32_t k = 0; k < cost.count; ++k) {
            if (cost[k]) price.push_back(SightAmount(map, sight, cost[k]->Stock, cost[k]->Kind));
            // The listed resources belong to the caller, so each is deleted here once its amount
            // has been turned into text.
            delete cost[k];
        }
        cost.Free();
        SightNameButton(faults, window, sight, SightOpenLabel(goal->opened, *kind), price);
    }
    return faults;
}

std::vector<std::string> StorySwampEdgeFaults(CMap& map, const CQuest& q, const StorySight& sight) {
    std::vector<std::string> faults;
    if (q.GoalKind != 11) return faults;
    // A wet cell takes a channel only while a cell sharing a side with it is dry ground (or a dug
    // channel): the cells with none wait for the channels around them.
    const auto wet = [](const CMapEllement& cell) {
        return cell.TerrainType == Terrain::Swamp || cell.TerrainType == Terrain::Lava;
    };
    int32_t inner = 0;
    for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
        for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row) {
            const CMapEllement* cell = map.Grid.GetEllement(col, row);
            if (!InSwampQuestArea(col, row) || !cell || !wet(*cell)) continue;
            bool footing = false;
            for (const auto& [i, j] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // OffsetCell turns a step across one of the four sides into grid coordinates; the
                // neighbour is not found by adding to the column and row directly. One outside the
                // map gives no footing.
                const Point2i at = map.Grid.OffsetCell(col, row, i, j);
                const CMapEllement* side = map.Grid.GetEllement(at.x, at.y);
                footing = footing || (side && !wet(*side) && side->IsWalkableTerrain());
            }
            if (!footing) ++inner;
        }
    // The word is looked for in the lowered title, so "Edge" passes as well. A swamp in which each
    // wet cell touches dry ground needs no such hint.
    if (inner > 0 && SightWindowText(q, sight).find("edge") == std::string::npos)
        faults.push_back(std::to_string(inner) +
                         " of its swamp's wet cells share no side with dry ground, so they take a channel only "
                         "beside a dug one, and its window does not say the channels start at the swamp's edge");
    return faults;
}

std::vector<std::string> StoryStoreRoomFaults(CMap& map, const CQuest& q, const StorySight& sight) {
    std::vector<std::string> faults;
    // These are the goals whose RequiredResources are compared with the stores; for other goals
    // the list is not read.
    if (q.GoalKind != 0 && q.GoalKind != 6 && q.GoalKind != 14 && q.GoalKind != 15) return faults;
    const std::string window = SightWindowText(q, sight);
    for (int32_t k = 0; k < q.RequiredResources.count; ++k) {
        const CResource* r = q.RequiredResources[k];
        if (!r) continue;
        const bool science = r->Kind == kResourceScience;
        const int32_t room = science ? StoryScienceRoom(map) : StoryStoreRoom(map, r->Kind);
        // A negative room marks kinds that have no limit to compare with. An amount equal to the
        // room still fits: with room for 500, asking for 500 passes and 501 needs the hint.
        if (room < 0 || r->Stock <= room) continue;
        const std::string amount = std::to_string(r->Stock) + " of kind " + std::to_string(r->Kind);
        // Science points have their own stores, so a Hangar named in the window does not answer
        // for them, nor a School for goods.
        if (science) {
            if (!SightNamesRaiser(map, window, sight, {BuildingType::School, BuildingType::Academy}))
                faults.push_back("it asks for " + amount + ", more than the stores hold when it comes (" +
                                 std::to_string(room) + "), and its window names no " +
                                 SightRaiserNames(map, sight, {BuildingType::School, BuildingType::Academy}) +
                                 " that holds more");
        } else if (!SightNamesRaiser(map, window, sight, {BuildingType::Hangar})) {
            faults.push_back("it asks for " + amount + ", more than the stores hold when it comes (" +
                             std::to_string(room) + "), and its window does not name the " +
                             SightRaiserNames(map, sight, {BuildingType::Hangar}) + " that holds more");
        }
    }
    return faults;
}

std::vector<std::string> StoryScienceRoomFaults(CMap& map, const CQuest& q, int32_t scienceId,
                                                const StorySight& sight) {
    std::vector<std::string> faults;
    std::vector<const CScience*> learnt;
    // Gathers the science itself and its unlearnt prerequisites, as the player must pay for all of
    // them. A learnt or unknown id leaves the list empty and the quest without faults.
    SightSciencesToLearn(map, scienceId, learnt, 0);
    const int32_t room = StoryScienceRoom(map);
    const std::string window = SightWindowText(q, sight);
    const std::initializer_list<BuildingType> raisers = {BuildingType::School, BuildingType::Academy};
    // Each science is weighed on its own against the room, not as a sum, because the points are
    // spent science by science. Three costing 40 each pass with room for 50, while a single one
    // costing 60 needs the hint.
    for (const CScience* s : learnt)
        if (s->PointsCost > room && !SightNamesRaiser(map, window, sight, raisers))
            faults.push_back("it has the player research " + SightText(sight, s->TitleKey) + " (" +
                             std::to_string(s->PointsCost) + " science points), more than the stores hold when it " +
                             "comes (" + std::to_string(room) + "), and its window names no " +
                             SightRaiserNames(map, sight, raisers) + " that holds more");
    return faults;
}

}  // namespace story
