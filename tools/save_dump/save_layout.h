#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A saved game read field by field, by a reader of its own that knows the file's layout but
// none of the game's records: a developer's view of what a save holds, and of where two saves
// part.
namespace savedump {

// One value of the file: the record it belongs to ("header 27", "villagers[4] (Id 7)"), the
// field's name and its value as text (floats with all their digits).
struct SaveField {
    std::string record;
    std::string field;
    std::string value;
    size_t offset = 0;     // of its first byte in the file
    bool isFloat = false;  // a 32-bit float
};

// What the layout cannot tell by itself.
struct SaveLayoutContext {
    // Positions in the quest list whose state record carries its goods (caravan and ship goals).
    std::set<int32_t> questsWithGoods;
    // Unknown: the reader takes the choice of quests with goods that reads the file exactly to
    // its end (the first such, trying fewer goods first), else reads as `questsWithGoods` says.
    bool guessQuestGoods = false;
};

struct SaveReadResult {
    std::vector<SaveField> fields;
    bool complete = false;  // every byte was read as a field of the layout
    std::string error;      // why not
};

// Reads the file's bytes. A file that ends early or breaks the layout gives the fields read up to
// there and the reason; the generated quests and what follows them are kept as raw bytes.
SaveReadResult ReadSaveFields(const std::vector<uint8_t>& bytes, const SaveLayoutContext& context);

// One line a field: "<record> <field> = <value>".
std::string DumpSaveFields(const std::vector<SaveField>& fields);

struct SaveDifference {
    int32_t count = 0;  // fields that differ, plus those only one side has
    std::string first;  // "villagers[4] (Id 7) Phase 2 -> 3"; empty when equal
};

// The fields of the reference against those of another save, in file order.
SaveDifference CompareSaveFields(const std::vector<SaveField>& reference, const std::vector<SaveField>& other);

}  // namespace savedump
