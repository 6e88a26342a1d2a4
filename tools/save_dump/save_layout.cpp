// The saved game's layout, read section by section: the header with the progress notices, the
// resources, cells, buildings, villagers, achievements, sciences, quest states, found-object
// counts and found objects. Integers are little-endian and sign-extended, floats 32 bits,
// strings a 16-bit length and their bytes.
#include "tools/save_dump/save_layout.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "world/map_state_fields.h"

namespace savedump {

namespace {
// The root condition has depth 0, so 33 levels are read and a 34th is refused.
constexpr int32_t kSaveConditionDepth = 32;  // deeper condition trees are a broken file
// The guess recurses one level a quest, so this limit also bounds the stack it uses.
constexpr int32_t kSaveGuessedQuests = 512;  // beyond, the quests' goods are not guessed

// A cursor over the save's bytes that appends one text field for each value it reads. A read
// returns false on failure, and callers pass that straight up, so the fields read before the
// failure stay in the result. The bytes and the result are held by reference and must outlive the
// reader.
class SaveLayoutReader {
public:
    SaveLayoutReader(const std::vector<uint8_t>& bytes, SaveReadResult& result) : bytes_(bytes), result_(result) {}

    // Builds the value low byte first, then extends the sign for widths 1 and 2: the bytes FE FF
    // at width 2 give 0xFFFE, shown as -2. When too few bytes are left, nothing is consumed or
    // added. Callers pass `out` when later reading or a label depends on the value.
    bool Int(const std::string& record, const char* field, int32_t width, int32_t* out = nullptr) {
        if (bytes_.size() - at_ < static_cast<size_t>(width)) return Ends(record, field);
        uint32_t v = 0;
        for (int32_t k = 0; k < width; ++k) v |= static_cast<uint32_t>(bytes_[at_ + k]) << (8 * k);
        at_ += static_cast<size_t>(width);
        int32_t value = static_cast<int32_t>(v);
        if (width == 1) value = static_cast<int8_t>(v);
        if (width == 2) value = static_cast<int16_t>(v);
        if (out) *out = value;
        Add(record, field, std::to_string(value), at_ - static_cast<size_t>(width));
        return true;
    }
    bool Float(const std::string& record, const char* field) {
        if (bytes_.size() - at_ < 4) return Ends(record, field);
        uint32_t v = 0;
        for (int32_t k = 0; k < 4; ++k) v |= static_cast<uint32_t>(bytes_[at_ + k]) << (8 * k);
        at_ += 4;
        float f = 0.0f;
        std::memcpy(&f, &v, sizeof f);
        char text[32];
        // Nine significant digits are enough to tell any two different finite 32-bit floats apart,
        // so comparing the text loses no difference.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
        Add(record, field, text, at_ - 4);
        result_.fields.back().isFloat = true;
        return true;
    }
    bool String(const std::string& record, const char* field) {
        if (bytes_.size() - at_ < 2) return Ends(record, field);
        const size_t start = at_;
        const int32_t length = static_cast<int16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        // A negative length is taken as an empty string: just the two length bytes are consumed.
        if (length < 0) {
            Add(record, field, "\"\"", start);
            return true;
        }
        // The cursor already stands after the length here, so the error names the byte where the
        // text should begin.
        if (bytes_.size() - at_ < static_cast<size_t>(length)) return Ends(record, field);
        std::string text = "\"";
        for (int32_t k = 0; k < length; ++k) {
            const uint8_t c = bytes_[at_ + k];
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            // Quotes, backslashes and bytes outside printable ASCII become \xNN, a newline for
            // example \x0a. A value therefore stays on one line, and its closing quote cannot be
            // mistaken for content.
            text += c >= 32 && c < 127 && c != '"' && c != '\\' ? std::string(1, static_cast<char>(c)) : hex;
        }
        at_ += static_cast<size_t>(length);
        Add(record, field, text + "\"", start);
        return true;
    }
    // A list length; a negative one breaks the layout.
    bool Count(const std::string& record, const char* field, int32_t width, int32_t* n) {
        // Counts are signed as in Int, so a one-byte count goes up to 127 and a two-byte one up to
        // 32767. The count is added as a field before the sign is checked, so a dump shows the
        // value that stopped the reading.
        if (!Int(record, field, width, n)) return false;
        if (*n >= 0) return true;
        result_.error = record + " " + field + ": a negative count";
        return false;
    }
    // A place in the file to come back to, with the fields read up to it.
    struct Mark {
        size_t offset, fields;
    };
    Mark Here() const { return {at_, result_.fields.size()}; }
    // Undoes everything a failed attempt left behind: the position, the added fields, the error
    // text and the raw flag. The mark must come from an earlier point of the same reading, since
    // shrinking the list is what removes the fields.
    void Restore(const Mark& mark) {
        at_ = mark.offset;
        result_.fields.resize(mark.fields);
        result_.error.clear();
        keptRaw_ = false;
    }
    // Names the fields from `first` on as belonging to the record.
    void Label(size_t first, const std::string& record) {
        // Names are given afterwards because an item's id or position is known only once some of
        // its fields are read. Callers take FieldCount before the item; if the item breaks off,
        // its fields keep the plain indexed name.
        for (size_t k = first; k < result_.fields.size(); ++k) result_.fields[k].record = record;
    }
    size_t FieldCount() const { return result_.fields.size(); }
    size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    // Tells an end reached by parsing from one reached by RawRest, which moves the cursor to the
    // end whatever the bytes are.
    bool KeptRaw() const { return keptRaw_; }
    // The bytes not read yet, 16 a field.
    void RawRest(const std::string& record) {
        keptRaw_ = true;
        // The cursor stays put during the loop, so the names count from the start of the rest: 40
        // bytes left give "bytes 0", "bytes 16" and "bytes 32", the last with 8 bytes.
        for (size_t from = at_; from < bytes_.size(); from += 16) {
            std::string hex;
            for (size_t k = from; k < bytes_.size() && k < from + 16; ++k) {
                char b[4];
                std::snprintf(b, sizeof b, "%02x", bytes_[k]);
                hex += b;
            }
            Add(record, ("bytes " + std::to_string(from - at_)).c_str(), hex, from);
        }
        at_ = bytes_.size();
    }

private:
    void Add(const std::string& record, const char* field, std::string value, size_t offset) {
        result_.fields.push_back({record, field, std::move(value), offset});
    }
    bool Ends(const std::string& record, const char* field) {
        // The caller has not moved the cursor past the missing value, so its position is where the
        // data ran out.
        result_.error = "the file ends inside " + record + " " + field + " at byte " + std::to_string(at_);
        return false;
    }
    const std::vector<uint8_t>& bytes_;
    SaveReadResult& result_;
    // Stays at or below the size of the bytes, since each read checks before it advances. The
    // "size minus position" tests rely on this: the subtraction is unsigned and would wrap to a
    // huge number otherwise.
    size_t at_ = 0;
    bool keptRaw_ = false;
};

std::string SaveIndexed(const char* list, int32_t k) { return std::string(list) + "[" + std::to_string(k) + "]"; }

// Reads the head table, the progress notices and the tail table, in file order. One running number
// names the records across both tables, and the notice count takes a number as well: after a head
// of 10 fields the count is "header 11" and the tail starts at "header 12". The notices themselves
// are numbered apart, from 0.
bool ReadSaveHeader(SaveLayoutReader& r) {
    int32_t number = 1;
    const auto fields = [&](const MapStateField* list, size_t n) {
        for (size_t k = 0; k < n; ++k, ++number) {
            const std::string record = "header " + std::to_string(number);
            const bool ok =
                list[k].floatField ? r.Float(record, list[k].name) : r.Int(record, list[k].name, list[k].width);
            if (!ok) return false;
        }
        return true;
    };
    if (!fields(kMapStateHead, sizeof kMapStateHead / sizeof kMapStateHead[0])) return false;
    int32_t notices = 0;
    const std::string record = "header " + std::to_string(number++);
    if (!r.Count(record, "progress notices", 4, &notices)) return false;
    for (int32_t k = 0; k < notices; ++k) {
        const std::string notice = SaveIndexed("notices", k);
        if (!r.Int(notice, "FromPopulation", 2) || !r.Int(notice, "ToPopulation", 2) || !r.Int(notice, "Kind", 1) ||
            !r.Int(notice, "Index", 1) || !r.Int(notice, "Finished", 1))
            return false;
    }
    return fields(kMapStateTail, sizeof kMapStateTail / sizeof kMapStateTail[0]);
}

bool ReadSaveResources(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("resources", "count", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k)
        if (!r.Int(SaveIndexed("resources", k), "Stock", 2)) return false;
    // The flags follow as a second array after all the stocks, so the two loops cannot be merged.
    // With 3 resources the section is 1 + 3 * 2 + 3 * 1 = 10 bytes.
    for (int32_t k = 0; k < n; ++k)
        if (!r.Int(SaveIndexed("resources", k), "ShownOnHud", 1)) return false;
    return true;
}

// A cell takes 12 bytes and 2 more for each tree, so 3 trees make 18. The tree count sits last in
// the fixed part and decides where the next cell starts.
bool ReadSaveCells(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("cells", "count", 2, &n)) return false;
    static constexpr const char* kBytes[] = {"RoadWood", "RoadStone", "ZoneTag", "Blocked", "TerrainType", "SavedByte"};
    for (int32_t k = 0; k < n; ++k) {
        const std::string cell = SaveIndexed("cells", k);
        const size_t first = r.FieldCount();
        for (const char* name : kBytes)
            if (!r.Int(cell, name, 1)) return false;
        int32_t col = 0, row = 0, trees = 0;
        if (!r.Int(cell, "Col", 1, &col) || !r.Int(cell, "Row", 1, &row) || !r.Int(cell, "MaxTrees", 1) ||
            !r.Int(cell, "BuildingId", 2) || !r.Int(cell, "trees", 1, &trees))
            return false;
        // Int has read 0xC8 as -56; the mask makes it 200 for the loop, while the dumped field
        // still shows -56. Count would have refused such a value as negative.
        trees &= 0xFF;  // the count is an unsigned byte
        for (int32_t t = 0; t < trees; ++t)
            if (!r.Int(cell, ("tree " + std::to_string(t) + " sub-column").c_str(), 1) ||
                !r.Int(cell, ("tree " + std::to_string(t) + " sub-row").c_str(), 1))
                return false;
        r.Label(first, cell + " (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    }
    return true;
}

// Reads one node and, by recursion, its whole subtree. The children come between the node's child
// count and its own remaining fields, so this order must stay. The path grows with each level,
// giving names such as "Condition.children[0].NodeType". A node without children takes at least 36
// bytes: 3 for the head, 23 for the numbers and 2 for each of 5 strings.
bool ReadSaveCondition(SaveLayoutReader& r, const std::string& record, const std::string& path, int32_t depth) {
    // Returns without setting an error; ReadSaveFields recognises this case by the empty text and
    // writes the message.
    if (depth > kSaveConditionDepth) return false;
    int32_t children = 0;
    if (!r.Int(record, (path + "NodeType").c_str(), 1) || !r.Count(record, (path + "children").c_str(), 2, &children))
        return false;
    for (int32_t k = 0; k < children; ++k)
        if (!ReadSaveCondition(r, record, path + "children[" + std::to_string(k) + "].", depth + 1)) return false;
    static constexpr struct {
        const char* name;
        int32_t width;
    } kFields[] = {{"Col", 2},       {"Row", 2},           {"TypeCode", 1},     {"DescIndex", 2}, {"MinLevel", 1},
                   {"MinCount", 2},  {"MinPopulation", 2}, {"Profession", 1},   {"MinUnits", 2},  {"ResourceKind", 1},
                   {"MinAmount", 2}, {"ScienceId", 1},     {"ScienceState", 1}, {"QuestId", 2},   {"QuestState", 1}};
    // The table's order is the file's order, so an entry moved or given another width shifts
    // everything read after it.
    for (const auto& f : kFields)
        if (!r.Int(record, (path + f.name).c_str(), f.width)) return false;
    for (const char* name : {"ObjectName", "ObjectName2", "StateName", "Note1", "Note2"})
        if (!r.String(record, (path + name).c_str())) return false;
    return true;
}

// A one-byte count and then two bytes an id, all under the caller's record, so 4 ids take 9 bytes.
bool ReadSaveIds(SaveLayoutReader& r, const std::string& record, const char* list) {
    int32_t n = 0;
    if (!r.Count(record, list, 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k)
        if (!r.Int(record, (std::string(list) + "[" + std::to_string(k) + "]").c_str(), 2)) return false;
    return true;
}

// A list of pairs after its count: (Kind, Stock) of goods, (x, y) of a path.
struct SavePairList {
    // Filled by position in ReadSaveStock and ReadSavePoints, so members must keep this order or
    // those lists change with them.
    const char* list;
    int32_t countWidth;
    const char* first;
    int32_t firstWidth;
    const char* second;
    int32_t secondWidth;
};

// Reads the count and then each pair's two values side by side, named like "Path[2].x". An empty
// list still leaves its count as a field.
bool ReadSavePairs(SaveLayoutReader& r, const std::string& record, const SavePairList& p) {
    int32_t n = 0;
    if (!r.Count(record, p.list, p.countWidth, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string at = std::string(p.list) + "[" + std::to_string(k) + "].";
        if (!r.Int(record, (at + p.first).c_str(), p.firstWidth) ||
            !r.Int(record, (at + p.second).c_str(), p.secondWidth))
            return false;
    }
    return true;
}

bool ReadSaveStock(SaveLayoutReader& r, const std::string& record, const char* list) {
    // Three kinds of goods take 1 + 3 * 3 = 10 bytes.
    return ReadSavePairs(r, record, {list, 1, "Kind", 1, "Stock", 2});
}

// Reads each building as a fixed run of fields around two variable parts: the optional condition
// and the three lists at the end. With no condition and empty lists a building takes 72 bytes. The
// Id is kept aside for the label put on all its fields at the end.
bool ReadSaveBuildings(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("buildings", "count", 2, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string b = SaveIndexed("buildings", k);
        const size_t first = r.FieldCount();
        int32_t id = 0, hasCondition = 0;
        if (!r.Int(b, "DescIndex", 2) || !r.Int(b, "Id", 2, &id) || !r.Int(b, "Col", 1) || !r.Int(b, "Row", 1) ||
            !r.Int(b, "Level", 1) || !r.Int(b, "PendingRemoval", 1) || !r.Int(b, "condition", 1, &hasCondition))
            return false;
        // The byte before says whether a tree follows, and any value but 0 means yes. No space is
        // kept for an absent condition, so the next byte is then ZoneOpening.
        if (hasCondition && !ReadSaveCondition(r, b, "Condition.", 0)) return false;
        if (!r.Int(b, "ZoneOpening", 1)) return false;
        for (const char* name : {"ZoneRadius", "ZoneSpeed", "Progress", "RunAnimTime", "WorkerAnimTime", "RunAnimAlpha",
                                 "WorkerAnimAlpha"})
            if (!r.Float(b, name)) return false;
        if (!r.Int(b, "SpriteOffsetX", 1) || !r.Int(b, "SpriteOffsetY", 1)) return false;
        for (const char* name : {"CenterX", "CenterY", "AnchorX", "AnchorY"})
            if (!r.Float(b, name)) return false;
        if (!r.Int(b, "Damaged", 1)) return false;
        for (const char* name : {"FireSpreadTimer", "FireLevel", "FireCooldown"})
            if (!r.Float(b, name)) return false;
        if (!ReadSaveIds(r, b, "Workers") || !ReadSaveIds(r, b, "Builders") || !ReadSaveStock(r, b, "HeldResources"))
            return false;
        r.Label(first, b + " (Id " + std::to_string(id) + ")");
    }
    return true;
}

bool ReadSavePoints(SaveLayoutReader& r, const std::string& record, const char* list) {
    // The count has two bytes here, unlike the one-byte count of a stock list; 3 points take 2 + 3
    // * 2 = 8 bytes.
    return ReadSavePairs(r, record, {list, 2, "x", 1, "y", 1});
}

bool ReadSaveVillagers(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("villagers", "count", 2, &n)) return false;
    // These entries give the first 50 bytes of a villager in file order. The reserved ones have to
    // be read as well, to keep the later fields in place and let a comparison see them.
    static constexpr struct {
        const char* name;
        int32_t width;
    } kHead[] = {{"FirstName", 1},
                 {"Surname", 1},
                 {"Id", 2},
                 {"Col", 1},
                 {"Row", 1},
                 {"Removed", 1},
                 {"StatusText", 1},
                 {"Strolling", 1},
                 {"PartnerId", 2},
                 {"TalkSide", 1},
                 {"TalkBubble", 1},
                 {"HomeBuildingId", 2},
                 {"WorkBuildingId", 2},
                 {"Job", 1},
                 {"Phase", 1},
                 {"StepPending", 1},
                 {"FireBuildingId", 2},
                 {"SpareBuildingId", 2},
                 {"PlaceCol", 1},
                 {"PlaceRow", 1},
                 {"PlaceSubCol", 1},
                 {"PlaceSubRow", 1},
                 {"Reserved[0]", 1},
                 {"Reserved[1]", 1},
                 {"Reserved[2]", 1},
                 {"Reserved[3]", 1},
                 {"Direction", 1},
                 {"Action", 1},
                 {"ActionCycles", 2},
                 {"OverlayDirection", 1},
                 {"OverlayAction", 1},
                 {"OverlayCycles", 2},
                 {"TargetCol", 1},
                 {"TargetRow", 1},
                 {"TargetSubCol", 1},
                 {"TargetSubRow", 1},
                 {"Reserved2[0]", 1},
                 {"Reserved2[1]", 2},
                 {"SubCol", 1},
                 {"SubRow", 1},
                 {"DescIndex", 1}};
    for (int32_t k = 0; k < n; ++k) {
        const std::string u = SaveIndexed("villagers", k);
        const size_t first = r.FieldCount();
        int32_t id = 0;
        // The match is on the whole name, so "PartnerId" does not replace the villager's own id,
        // which the label needs.
        for (const auto& f : kHead)
            if (!r.Int(u, f.name, f.width, std::strcmp(f.name, "Id") == 0 ? &id : nullptr)) return false;
        if (!ReadSaveStock(r, u, "Carried")) return false;
        // The order is the file's: ActionTime stands before ActionLength, but OverlayLength before
        // OverlayTime. Both are floats, so swapping the names would raise no error and just
        // mislabel the values.
        for (const char* name : {"BubbleAlpha", "Visibility", "JobTimer", "WalkDelay", "ActionTime", "ActionLength",
                                 "OverlayLength", "OverlayTime", "SpeedFactor", "SpeedUpTime", "X", "Y"})
            if (!r.Float(u, name)) return false;
        // Each path brings its own count, so a villager with no goods and no path points still
        // takes 50 + 1 + 48 + 2 + 2 = 103 bytes.
        if (!ReadSavePoints(r, u, "Path") || !ReadSavePoints(r, u, "SubPath")) return false;
        r.Label(first, u + " (Id " + std::to_string(id) + ")");
    }
    return true;
}

// A quest's goods (the full resource record) with its 8-bit count.
bool ReadSaveGoods(SaveLayoutReader& r, const std::string& record) {
    // An empty list still takes its count byte, so a quest with a goods list of none is one byte
    // longer than a quest without a list. Each entry takes 9 bytes of numbers and two strings,
    // more than the Kind and Stock pairs of ReadSaveStock.
    int32_t n = 0;
    if (!r.Count(record, "goods", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string at = "goods[" + std::to_string(k) + "].";
        static constexpr struct {
            const char* name;
            int32_t width;
        } kFields[] = {{"Kind", 1}, {"Stock", 2}, {"Reserved", 2}, {"Value", 1}, {"SalePrice", 1}, {"Balance", 2}};
        for (const auto& f : kFields)
            if (!r.Int(record, (at + f.name).c_str(), f.width)) return false;
        if (!r.String(record, (at + "IconName").c_str()) || !r.String(record, (at + "NameKey").c_str())) return false;
    }
    return true;
}

// Two lists in a row, each with a one-byte count: 7 bytes an achievement, then 2 bytes a science.
bool ReadSaveAchievementsAndSciences(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("achievements", "count", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string a = SaveIndexed("achievements", k);
        if (!r.Int(a, "IsMet", 1) || !r.Int(a, "IsActive", 1) || !r.Float(a, "HeldTime") || !r.Int(a, "IsGranted", 1))
            return false;
    }
    if (!r.Count("sciences", "count", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k)
        if (!r.Int(SaveIndexed("sciences", k), "Progress", 2)) return false;
    return true;
}

// The fixed part is 3 + 6 * 4 + 5 = 32 bytes, and nothing in it says whether goods follow. The
// caller has to decide that, from the given positions or by trying both.
bool ReadSaveQuestState(SaveLayoutReader& r, int32_t k, bool withGoods) {
    const std::string q = SaveIndexed("quests", k);
    if (!r.Int(q, "Progress", 2) || !r.Int(q, "IsGoalDone", 1)) return false;
    for (const char* name : {"OfferDelayLeft", "SavedValue1", "SavedValue2", "SavedValue3", "ElapsedTime", "Fade"})
        if (!r.Float(q, name)) return false;
    for (const char* name : {"IsOffered", "IsStarted", "IsFinished", "IsRemoved", "IsActive"})
        if (!r.Int(q, name, 1)) return false;
    return !withGoods || ReadSaveGoods(r, q);
}

// The generated quests' records are the description file's; a save with none reads to its end.
bool ReadSaveTail(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("generated quests", "count", 2, &n)) return false;
    // The rest is kept as hex so that it can still be dumped and compared. Returning true lets the
    // save count as complete, with the raw flag set to show that these bytes were not parsed.
    if (n > 0) {
        r.RawRest("generated quests and after");
        return true;
    }
    if (!r.Count("journal", "count", 2, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string j = SaveIndexed("journal", k);
        if (!r.Int(j, "list", 2) || !r.Int(j, "index", 2)) return false;
    }
    if (!r.Int("quest countdown", "QuestCountdown", 1) || !r.Float("quest countdown", "QuestDelay")) return false;
    // Files written before the tutorial step was kept end here.
    if (r.AtEnd()) return true;
    // The && chain keeps the file's order and stops at the first value that cannot be read.
    return r.String("tutorial", "TutorialStep") && r.Int("tutorial", "ScienceTipCapacity", 4) &&
           r.Int("tutorial", "ResourceTipCapacity", 4) && r.Float("tutorial", "ManaTipCapacity");
}
// Reads all that follows the quest states. The guess uses it as its test: a wrong choice of goods
// shifts these counts and strings, which can then turn out negative or run past the end.
bool ReadSaveAfterQuests(SaveLayoutReader& r) {
    int32_t n = 0;
    if (!r.Count("found-object kinds", "count", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k)
        if (!r.Int(SaveIndexed("found-object kinds", k), "Count", 1)) return false;
    if (!r.Count("found objects", "count", 1, &n)) return false;
    for (int32_t k = 0; k < n; ++k) {
        const std::string o = SaveIndexed("found objects", k);
        if (!r.String(o, "Key") || !r.String(o, "IconName") || !r.Int(o, "Count", 1)) return false;
    }
    return ReadSaveTail(r);
}

// Quest states k.. with every choice of which carry goods, until the file reads exactly to its
// end with nothing kept raw; a (quest, offset) that failed once is not tried again.
bool ReadSaveQuestsGuessing(SaveLayoutReader& r, int32_t k, int32_t n, std::set<std::pair<int32_t, size_t>>& failed) {
    // Raw bytes would make any choice seem to fit, so an end reached through RawRest proves
    // nothing and is refused. On failure the caller's Restore removes what was read here.
    if (k == n) return ReadSaveAfterQuests(r) && r.AtEnd() && !r.KeptRaw();
    // What follows depends only on the quest and the offset, not on the choices that led there.
    // Remembering failures therefore saves repeating them, where plain backtracking could try up
    // to 2 to the power of n combinations.
    if (failed.count({k, r.Offset()})) return false;
    const SaveLayoutReader::Mark mark = r.Here();
    // Without goods is tried first, so it wins when both readings would fit. For two quests the
    // order is: none, the second, the first, both.
    for (const bool goods : {false, true}) {
        if (ReadSaveQuestState(r, k, goods) && ReadSaveQuestsGuessing(r, k + 1, n, failed)) return true;
        // Runs after each failed try, so the second one starts from the same byte and a false
        // return leaves the reader as it was found. A success returns before it and keeps the
        // fields.
        r.Restore(mark);
    }
    failed.insert({k, mark.offset});
    return false;
}

bool ReadSaveQuestsAndAfter(SaveLayoutReader& r, const SaveLayoutContext& context) {
    int32_t n = 0;
    if (!r.Count("quests", "count", 2, &n)) return false;
    // With more quests than the limit, or with guessing off, the loop below reads by the given
    // positions at once.
    if (context.guessQuestGoods && n <= kSaveGuessedQuests) {
        const SaveLayoutReader::Mark mark = r.Here();
        std::set<std::pair<int32_t, size_t>> failed;
        if (ReadSaveQuestsGuessing(r, 0, n, failed)) return true;
        // A save with generated quests also gets here, because the guess refuses a raw tail; the
        // loop below can then read it as complete.
        r.Restore(mark);  // no choice fits: read as told, to show where it breaks
    }
    // Positions count from 0, as in "quests[3]". A listed position at or past the count is not
    // looked up.
    for (int32_t k = 0; k < n; ++k)
        if (!ReadSaveQuestState(r, k, context.questsWithGoods.count(k) > 0)) return false;
    return ReadSaveAfterQuests(r);
}

}  // namespace

// Runs the sections in file order and stops at the first that fails, since no section's start is
// known without reading the one before. The result holds the fields read up to then, so a broken
// save can still be dumped or compared that far.
SaveReadResult ReadSaveFields(const std::vector<uint8_t>& bytes, const SaveLayoutContext& context) {
    SaveReadResult result;
    SaveLayoutReader r(bytes, result);
    const bool read = ReadSaveHeader(r) && ReadSaveResources(r) && ReadSaveCells(r) &&
                      r.Int("kind 8", "Kind8Discovered", 1) && ReadSaveBuildings(r) && ReadSaveVillagers(r) &&
                      ReadSaveAchievementsAndSciences(r) && ReadSaveQuestsAndAfter(r, context);
    // The other failures write their own message, so an empty one means that ReadSaveCondition hit
    // its depth limit.
    if (!read && result.error.empty())
        result.error = "a condition nests too deep at byte " + std::to_string(r.Offset());
    if (read && !r.AtEnd()) {
        // Built before RawRest, which moves the cursor to the end and would make the message name
        // the file's size. The surplus bytes still become fields, and the return skips the line
        // that marks the result complete.
        result.error = "bytes left after the last section at byte " + std::to_string(r.Offset());
        r.RawRest("after the end");
        return result;
    }
    result.complete = read;
    return result;
}

}  // namespace savedump
