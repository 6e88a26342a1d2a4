// The player's achievement progress file: the population, the statistics counters, the state of
// every achievement and the found-object counts, kept from level to level.
#include <cstdint>
#include <string>

#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "world/map.h"
#include "world/map_field.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/object_desc.h"
#include "world/records/record_io.h"

namespace {

// Lists longer than this cannot be told by the signed count byte.
constexpr int32_t kAchivListLimit = 127;

// The sixteen statistics in file order, with their widths (2 for 16 bits, 1 for a byte).
struct AchivStatField {
    // Gives a reference to the counter inside the given map, so the same table serves both writing
    // and reading.
    int32_t& (*field)(CMap&);
    int32_t width;
    const char* name;
};
// The order and widths are the file's layout, as nothing in the file names a field. Moving an
// entry or changing its width makes everything after it in an existing file read wrongly.
constexpr AchivStatField kAchivStats[] = {
    {&MapField<&CMap::Economy, &MapEconomy::Population>, 2, "population"},
    {&MapField<&CMap::Stats, &MapStats::QuestsCompletedCount>, 2, "quests completed"},
    {&MapField<&CMap::Stats, &MapStats::QuestsMetOnOfferCount>, 2, "quests offered"},
    {&MapField<&CMap::Stats, &MapStats::TreesGrownCount>, 2, "trees felled"},
    {&MapField<&CMap::Stats, &MapStats::SpareStatCount>, 2, "spare statistic"},
    {&MapField<&CMap::Stats, &MapStats::JunkClearedCount>, 2, "junk cleared"},
    {&MapField<&CMap::Stats, &MapStats::ObjectsOpenedCount>, 2, "objects opened"},
    {&MapField<&CMap::Stats, &MapStats::HandGatherCount>, 2, "hand gathering"},
    {&MapField<&CMap::Stats, &MapStats::RepairedCount>, 2, "buildings repaired"},
    {&MapField<&CMap::Stats, &MapStats::FiresPutOutCount>, 2, "fires put out"},
    {&MapField<&CMap::Stats, &MapStats::BuiltBuildingCount>, 2, "buildings built"},
    {&MapField<&CMap::Stats, &MapStats::RoadCellCount>, 2, "road cells"},
    {&MapField<&CMap::Stats, &MapStats::RevoltActive>, 1, "revolt"},
    {&MapField<&CMap::Stats, &MapStats::SwampCellCount>, 2, "swamp cells"},
    {&MapField<&CMap::Stats, &MapStats::Terrain14CellCount>, 2, "lava cells"},
    {&MapField<&CMap::Stats, &MapStats::UnresearchedCount>, 1, "unresearched"},
};

// The value cut to what the field's width holds, with a log line when it had to be cut.
int32_t SaturateAchivField(int32_t value, int32_t width, const char* name) {
    // Width 1 holds -128 to 127 and width 2 holds -32768 to 32767. A count of 40000 is kept as
    // 32767, where a plain cast would wrap it to -25536.
    const int32_t high = width == 1 ? 127 : 32767, low = -high - 1;
    if (value >= low && value <= high) return value;
    const int32_t kept = value > high ? high : low;
    filesLog("achievement progress: %s %d kept as %d", name, value, kept);
    return kept;
}

void WriteAchivField(c_File* file, int32_t value, int32_t width, const char* name) {
    value = SaturateAchivField(value, width, name);
    if (width == 1)
        file->WriteI8(static_cast<int8_t>(value));
    else
        file->WriteI16(static_cast<int16_t>(value));
}

// The result serves both as the count byte and as the bound of the writing loop, so the two agree
// even when a list is cut.
int32_t CutAchivList(int32_t count, const char* name) {
    if (count <= kAchivListLimit) return count;
    filesLog("achievement progress: only the first %d of %d %s are kept", kAchivListLimit, count, name);
    return kAchivListLimit;
}

// Reads one field; false once the file has ended, and the value is then not to be used.
bool ReadAchivField(c_File* file, int32_t width, int32_t* value) {
    // The 16 bits are read unsigned and cast back to signed, so a stored 0xFFFF comes back as -1.
    const int32_t v = width == 1 ? file->ReadI8() : static_cast<int16_t>(file->ReadU16());
    // The error is asked for after the read and before the value is stored, so the caller's
    // variable is untouched on failure.
    if (file->HasError()) return false;
    *value = v;
    return true;
}

}  // namespace

// Writes the statistics, then three lists, each led by a count byte: achievements, object counts
// and found objects. LoadAchivProgress must read the same sequence. Without a scene or a file for
// the handle nothing is written.
void CMap::SaveAchivProgress(int32_t handle) {
    if (handle < 1 || !g_pScene) return;
    c_File* file = g_pScene->FindFile(handle);
    if (!file) return;
    for (const AchivStatField& stat : kAchivStats) {
        // The accessor's address tells the population's entry apart; its value comes from
        // GetSavedPopulation instead of the field itself.
        const int32_t value = stat.field == &MapField<&CMap::Economy, &MapEconomy::Population>
                                  ? Economy.GetSavedPopulation()
                                  : stat.field(*this);
        WriteAchivField(file, value, stat.width, stat.name);
    }
    const int32_t achievements = CutAchivList(Records.Achievements.count, "achievements");
    file->WriteI8(static_cast<int8_t>(achievements));
    for (int32_t k = 0; k < achievements; ++k) {
        // A null entry still writes a full record of zeros, because the reader expects as many
        // records as the count byte says and matches them to achievements by position.
        const CAchivmentDesc* a = Records.Achievements[k];
        file->WriteI8(static_cast<int8_t>(a ? SaturateAchivField(a->IsMet, 1, "done flag") : 0));
        file->WriteI8(static_cast<int8_t>(a ? SaturateAchivField(a->IsActive, 1, "active flag") : 0));
        WriteRecordFloat(file, a ? a->HeldTime : 0.0f);
        file->WriteI8(static_cast<int8_t>(a ? SaturateAchivField(a->IsGranted, 1, "granted flag") : 0));
    }
    const int32_t descs = CutAchivList(Records.ObjectDescs.count, "object counts");
    file->WriteI8(static_cast<int8_t>(descs));
    for (int32_t k = 0; k < descs; ++k)
        WriteAchivField(file, Records.ObjectDescs[k] ? Records.ObjectDescs[k]->Count : 0, 1, "object count");
    const int32_t found = CutAchivList(Records.FoundObjects.count, "found objects");
    file->WriteI8(static_cast<int8_t>(found));
    for (int32_t k = 0; k < found; ++k) {
        const CObjectDesc* object = Records.FoundObjects[k];
        // Found objects are written with their key and icon, since loading creates them anew; the
        // two lists before them are matched to existing entries by position.
        WriteCountedString(file, object ? object->Key : std::string());
        WriteCountedString(file, object ? object->IconName : std::string());
        WriteAchivField(file, object ? object->Count : 0, 1, "found object count");
    }
}

// Returns 0 only when there is no file to read, and then the world is left as it was. A file that
// ends early still returns 1 with what was read.
int32_t CMap::LoadAchivProgress(int32_t handle) {
    if (handle < 1 || !g_pScene) return 0;
    c_File* file = g_pScene->FindFile(handle);
    if (!file) return 0;
    // Clearing comes before reading, so entries the file doesn't reach end with a count of 0.
    for (int32_t k = 0; k < Records.ObjectDescs.count; ++k)
        if (Records.ObjectDescs[k]) Records.ObjectDescs[k]->Count = 0;
    // The list owns its objects, so they are deleted before the pointers are dropped.
    for (int32_t k = 0; k < Records.FoundObjects.count; ++k) delete Records.FoundObjects[k];
    Records.FoundObjects.Clear();

    bool whole = true;
    for (const AchivStatField& stat : kAchivStats) {
        int32_t value = 0;
        // The first failed read clears the flag, which also skips every later section. The
        // statistics not yet reached keep their present values.
        if (!(whole = ReadAchivField(file, stat.width, &value))) break;
        stat.field(*this) = value;
        // The shown population is a separate float that the shop compares with each kind's
        // threshold, so it has to follow the loaded number.
        if (stat.field == &MapField<&CMap::Economy, &MapEconomy::Population>)
            Economy.ShownPopulation = static_cast<float>(value);
    }
    // Done even when the statistics were cut short, so an achievement without a complete record in
    // the file starts from its reset state.
    for (int32_t k = 0; k < Records.Achievements.count; ++k)
        if (Records.Achievements[k]) Records.Achievements[k]->ResetProgress();

    int32_t count = 0;
    if (whole && (whole = ReadAchivField(file, 1, &count))) {
        for (int32_t k = 0; k < count && whole; ++k) {
            int32_t done = 0, active = 0, granted = 0;
            whole = ReadAchivField(file, 1, &done) && ReadAchivField(file, 1, &active);
            const float held = whole ? ReadRecordFloat(file) : 0.0f;
            // The float's read reports no failure itself, so the file's error state is checked
            // before going on.
            whole = whole && !file->HasError() && ReadAchivField(file, 1, &granted);
            // Records beyond the present list are still read, then dropped, to keep the next
            // section aligned. With 30 in the file and 27 in the list, the last 3 are passed over.
            CAchivmentDesc* a = k < Records.Achievements.count ? Records.Achievements[k] : nullptr;
            // Nothing is stored until the whole record has been read, so an achievement never gets
            // half of one.
            if (!whole || !a) continue;
            a->IsMet = done;
            a->IsActive = active;
            const std::string what = "achievement progress: achievement " + std::to_string(k) + " hold time";
            a->HeldTime = a->KeepLoadedHeldTime(held, what.c_str());
            a->IsGranted = granted;
            a->ResolveTexts();
        }
    }
    if (whole && (whole = ReadAchivField(file, 1, &count))) {
        for (int32_t k = 0; k < count && whole; ++k) {
            int32_t value = 0;
            if (!(whole = ReadAchivField(file, 1, &value))) break;
            // The value has been consumed by now, so skipping a missing entry doesn't shift those
            // after it.
            if (k >= Records.ObjectDescs.count || !Records.ObjectDescs[k]) continue;
            Records.ObjectDescs[k]->Count = value;
            Records.ObjectDescs[k]->ResolveTexts();
        }
    }
    if (whole && (whole = ReadAchivField(file, 1, &count))) {
        for (int32_t k = 0; k < count && whole; ++k) {
            const std::string key = ReadCountedString(file);
            const std::string picture = ReadCountedString(file);
            int32_t value = 0;
            if (!(whole = !file->HasError() && ReadAchivField(file, 1, &value))) break;
            // Created only after its record is complete; the list then owns it until the next load
            // deletes it.
            auto* object = new CObjectDesc(key.c_str(), picture.c_str());
            object->Count = value;
            object->ResolveTexts();
            Records.FoundObjects.Add(object);
        }
    }
    if (!whole) filesLog("achievement progress: the file ends early; the values read so far are kept");
    return 1;
}
