// A saved game's fields as text, and two saves compared field by field.
#include <algorithm>

#include "tools/save_dump/save_layout.h"

namespace savedump {

std::string DumpSaveFields(const std::vector<SaveField>& fields) {
    std::string text;
    for (const SaveField& f : fields) text += f.record + " " + f.field + " = " + f.value + "\n";
    return text;
}

// Pairs fields by position, not by name, so one extra field in the middle makes the later pairs
// count as different too unless they happen to match. Values are compared as text.
SaveDifference CompareSaveFields(const std::vector<SaveField>& reference, const std::vector<SaveField>& other) {
    SaveDifference d;
    const size_t common = std::min(reference.size(), other.size());
    for (size_t k = 0; k < common; ++k) {
        const SaveField& a = reference[k];
        const SaveField& b = other[k];
        if (a.record == b.record && a.field == b.field && a.value == b.value) continue;
        ++d.count;
        // Later differences are only counted; the first one is the useful clue, since a shift can
        // cause the rest.
        if (!d.first.empty()) continue;
        if (a.record == b.record && a.field == b.field)
            d.first = a.record + " " + a.field + " " + a.value + " -> " + b.value;
        else
            d.first = a.record + " " + a.field + " = " + a.value + " where the other has " + b.record + " " + b.field +
                      " = " + b.value;
    }
    const size_t longer = std::max(reference.size(), other.size());
    // Fields without a partner count one each: with 5 against 7 fields and one mismatch among the
    // first 5, the count is 1 + 2 = 3.
    d.count += static_cast<int32_t>(longer - common);
    if (d.first.empty() && longer > common) {
        const bool referenceLonger = reference.size() > other.size();
        const SaveField& extra = referenceLonger ? reference[common] : other[common];
        d.first = std::string(referenceLonger ? "only the reference has " : "only the other has ") + extra.record +
                  " " + extra.field + " = " + extra.value;
    }
    return d;
}

}  // namespace savedump
