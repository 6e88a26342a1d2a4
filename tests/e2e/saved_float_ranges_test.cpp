// A save whose floats are absurd: the game's own save with one float field at a time (in every
// record that has it) set to 3e38, NaN, -3e38 and +inf in turn, loaded as the game loads a save.
// Every float then lies within the range its rule gives it, and one that is not a number takes its
// start value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "settlement/units/unit_job_rules.h"
#include "tests/e2e/e2e_support.h"
#include "tools/save_dump/save_layout.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_achievements.h"
#include "world/map_buildings.h"
#include "world/map_grid.h"
#include "world/map_mana.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/rule_constants.h"

namespace {
// The game's clock as DemoLevelTest sets it up for these tests, in milliseconds.
constexpr uint64_t kRangesStartMs = 8000000;
// One step of play, in milliseconds. Update takes it as seconds (50 / 1000 = 0.05) and
// AdvanceClock as it is, so the 400 steps of the first test make 20 seconds of world time.
constexpr int32_t kRangesStepMs = 50;

// A file that cannot be opened gives an empty vector and no error, so a caller notices only
// through its own checks on the size or the layout.
std::vector<uint8_t> ReadRangesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The iterators read raw bytes and skip no white space. The braces still pick the vector's
    // constructor from two iterators, since an iterator does not convert to a byte.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters because the same case file is written again for each poison: a shorter file
// must not keep the tail of a longer one. The stream closes on return, so the bytes are out before
// the game opens the file.
void WriteRangesFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SavedFloatRangesTest : public DemoLevelTest {
protected:
    SavedFloatRangesTest() : DemoLevelTest(u"saved float ranges", kRangesStartMs) {}

    // Mode 1 opens for reading here, as mode 2 does for writing in the tests. ASSERT_GT needs a
    // function that returns nothing, and on failure it leaves this helper only: the test is marked
    // failed but its body goes on.
    static void LoadRangesSave(const std::string& path) {
        const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
        ASSERT_GT(handle, 0);
        g_pMap->LoadState(handle);
        g_pScene->CloseFile(handle);
    }
};

// The range a saved float keeps after a load, as its rule gives it: the record's other fields (as
// saved again) and the world's descriptions at hand.
struct FloatRange {
    // Both ends belong to the range, so 0 .. 0 accepts zero alone.
    float low, high;
};
using FloatFields = std::map<std::string, float>;
using RangeOf = FloatRange (*)(int32_t index, const FloatFields& record);

// The list position in a record name: 3 for "buildings[3] (Id 12)", 0 without one.
int32_t RecordIndex(const std::string& record) {
    const size_t open = record.find('[');
    // atoi stops at the closing bracket, so the Id after it plays no part. The result is a place
    // in the list, which the achievement and quest ranges use to index the world's own lists.
    return open == std::string::npos ? 0 : std::atoi(record.c_str() + open + 1);
}

// How far an animation clock runs: the period, or without one where the parts end.
float ClockReach(const CBuildingLevelDesc* level, bool run) {
    // Without a level there is no animation to time, and the range shrinks to 0 .. 0.
    if (!level) return 0.0f;
    return run ? BuildingAnimClockReach(level->RunAnimations, level->RunAnimPeriod)
               : BuildingAnimClockReach(level->WorkerAnimations, level->WorkerAnimPeriod);
}

// The fields come from the save written after the load, so the level is the one the game settled
// on. Numbers pass through float, which holds whole numbers exactly up to 2^24, and at() throws if
// the record lacks the field. A description that is not found gives null, which callers must
// handle.
const CBuildingLevelDesc* SavedBuildingLevel(const FloatFields& b) {
    CBuildingDesc* desc = WorldBuildingReg().GetBuildingDesc(static_cast<int32_t>(b.at("DescIndex")));
    return desc ? desc->GetLevelDesc(static_cast<int32_t>(b.at("Level"))) : nullptr;
}

// A map position: anywhere on the map, a cell's margin around it.
FloatRange MapX(int32_t, const FloatFields&) {
    const MapGrid& g = WorldGrid();
    // With cells 64 wide and a map 100 cells across this gives -128 .. 6528.
    return {-2.0f * g.CellWidth, static_cast<float>((g.MapWidth + 2) * g.CellWidth)};
}
FloatRange MapY(int32_t, const FloatFields&) {
    const MapGrid& g = WorldGrid();
    // This takes a whole cell height for each row. The villager check in saved_floats_test.cpp
    // takes half of one, so that check is the stricter of the two for Y.
    return {-2.0f * g.CellHeight, static_cast<float>((g.MapHeight + 2) * g.CellHeight)};
}

// How far the camera reaches from the map's corner on one axis: the map's size, or the screen's
// where that is larger.
float CameraReach(bool alongX) {
    // The camera's position is zero or negative, so the table uses this reach with a minus sign. A
    // map 3000 wide on a screen of 1920 gives -3000 .. 0; on a screen of 3840 it gives -3840 .. 0.
    const Vector2f extent = WorldGrid().PixelExtent();
    return std::max(alongX ? extent.x : extent.y,
                    static_cast<float>(alongX ? ScreenScaleWidth() : ScreenScaleHeight()));
}

// The keys must match what RangeKind builds, and a saved float without an entry fails the test, so
// a new float field in the save needs a line here. The table is built once, but its entries are
// functions run at each check, so the limits follow the rules and the world as they are at that
// moment. The lambdas capture nothing, which lets them convert to the plain function pointer
// RangeOf.
const std::map<std::string, RangeOf>& SavedFloatRanges() {
    static const std::map<std::string, RangeOf> ranges = {
        {"header speed bonus",
         [](int32_t, const FloatFields&) {
             // The flag picks the ceiling: true for speed, false for storage. Speed has 1 as its
             // lowest value, storage has 0.
             return FloatRange{1.0f, AchievementBonusCeiling(true)};
         }},
        {"header storage bonus",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, AchievementBonusCeiling(false)};
         }},
        {"header cycle timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.ProductionCycleLength};
         }},
        {"header research timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.ResearchTime};
         }},
        {"header second research timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.ResearchTime};
         }},
        {"header trade timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.TradeArrivalTime};
         }},
        {"header ship timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.TradeArrivalTime};
         }},
        {"header ship fade",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"header camera x",
         [](int32_t, const FloatFields&) {
             return FloatRange{-CameraReach(true), 0.0f};
         }},
        {"header camera y",
         [](int32_t, const FloatFields&) {
             return FloatRange{-CameraReach(false), 0.0f};
         }},
        {"header camera minimum x",
         [](int32_t, const FloatFields&) {
             return FloatRange{-CameraReach(true), 0.0f};
         }},
        {"header camera minimum y",
         [](int32_t, const FloatFields&) {
             return FloatRange{-CameraReach(false), 0.0f};
         }},
        // Any target right of or below the map's corner is none.
        {"header camera target x",
         [](int32_t, const FloatFields&) {
             // Infinity is still refused, as it compares greater than the largest finite float.
             // 3e38 lies below that limit of about 3.4e38 and passes.
             return FloatRange{-CameraReach(true), std::numeric_limits<float>::max()};
         }},
        {"header camera target y",
         [](int32_t, const FloatFields&) {
             return FloatRange{-CameraReach(false), std::numeric_limits<float>::max()};
         }},
        {"header mana",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0e6f};
         }},
        {"header mana maximum",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0e6f};
         }},
        {"header fire disaster timer",
         [](int32_t, const FloatFields&) {
             // The longest delay is the minimum plus the whole range: 60 and 30 would give 0 ..
             // 90.
             return FloatRange{0.0f, g_ruleConstants.FireDisasterDelayMin + g_ruleConstants.FireDisasterDelayRange};
         }},
        {"header damage disaster timer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, g_ruleConstants.DamageDisasterDelayMin + g_ruleConstants.DamageDisasterDelayRange};
         }},
        {"buildings ZoneRadius",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 10.0f};
         }},
        {"buildings ZoneSpeed",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 100.0f};
         }},
        {"buildings Progress",
         [](int32_t, const FloatFields& b) {
             // The upper end is the work the building's own level asks for, or 1 when its
             // description or level is not found.
             const CBuildingLevelDesc* level = SavedBuildingLevel(b);
             return FloatRange{0.0f, level ? level->Work : 1.0f};
         }},
        {"buildings RunAnimTime",
         [](int32_t, const FloatFields& b) {
             return FloatRange{0.0f, ClockReach(SavedBuildingLevel(b), true)};
         }},
        {"buildings WorkerAnimTime",
         [](int32_t, const FloatFields& b) {
             return FloatRange{0.0f, ClockReach(SavedBuildingLevel(b), false)};
         }},
        {"buildings RunAnimAlpha",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"buildings WorkerAnimAlpha",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"buildings CenterX", MapX},
        {"buildings CenterY", MapY},
        {"buildings AnchorX", MapX},
        {"buildings AnchorY", MapY},
        {"buildings FireSpreadTimer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kFireDamageRules.SpreadPeriod};
         }},
        {"buildings FireLevel",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kFireDamageRules.FullLevel};
         }},
        {"buildings FireCooldown",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kFireDamageRules.Cooldown};
         }},
        {"villagers BubbleAlpha",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"villagers Visibility",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"villagers JobTimer",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kWorkPeriod};
         }},
        {"villagers WalkDelay",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kWalkStartDelayMax};
         }},
        {"villagers ActionTime",
         [](int32_t, const FloatFields& u) {
             // The limit comes from the same villager's ActionLength as saved again, and is at
             // least 1: a length of 2.5 gives 0 .. 2.5, a length of 0 gives 0 .. 1.
             return FloatRange{0.0f, std::max(u.at("ActionLength"), 1.0f)};
         }},
        {"villagers ActionLength",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kWorkPeriod};
         }},
        {"villagers OverlayLength",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, kWorkPeriod};
         }},
        {"villagers OverlayTime",
         [](int32_t, const FloatFields& u) {
             // One longest world step is added, so a clock that ran past its end within a single
             // update still counts as in range.
             return FloatRange{0.0f, std::max(u.at("OverlayLength"), 1.0f) + kSceneLongestWorldStep};
         }},
        {"villagers SpeedFactor",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 10.0f};
         }},
        {"villagers SpeedUpTime",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 3600.0f};
         }},
        {"villagers X", MapX},
        {"villagers Y", MapY},
        {"achievements HeldTime",
         [](int32_t k, const FloatFields&) {
             // The index is the record's place in the save, so the save and the world must list
             // the achievements in the same order. An achievement with no hold time must have held
             // for exactly 0.
             const float asked = WorldRecords().Achievements[k]->HoldTime;
             return FloatRange{0.0f, asked > 0.0f ? asked + kSceneLongestWorldStep : 0.0f};
         }},
        {"quests OfferDelayLeft",
         [](int32_t k, const FloatFields&) {
             // The delay is read from the live quest at the same place, so the world must still
             // hold the save being checked. The max keeps a negative delay from turning the range
             // upside down, where no value could pass.
             return FloatRange{0.0f, std::max(WorldQuestLog().Quests[k]->OfferDelay, 0.0f)};
         }},
        {"quests SavedValue1",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 0.0f};
         }},
        {"quests SavedValue2",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 0.0f};
         }},
        {"quests SavedValue3",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 0.0f};
         }},
        {"quests ElapsedTime",
         [](int32_t k, const FloatFields&) {
             // A quest without a time limit must have an elapsed time of exactly 0.
             return FloatRange{0.0f, std::max(WorldQuestLog().Quests[k]->TimeLimit, 0.0f)};
         }},
        {"quests Fade",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"quest countdown QuestDelay",
         [](int32_t, const FloatFields&) {
             return FloatRange{0.0f, 1.0f};
         }},
        {"tutorial ManaTipCapacity",
         [](int32_t, const FloatFields&) {
             return FloatRange{-1.0f, 1.0e6f};
         }},
    };
    return ranges;
}

// The kind of a field in the table: "header mana", "villagers ActionTime".
std::string RangeKind(const savedump::SaveField& f) {
    // The rest of the record's name is dropped: record "header 18" with field "speed bonus"
    // becomes "header speed bonus".
    if (f.record.rfind("header ", 0) == 0) return "header " + f.field;
    // For "villagers[4] (Id 9)" this keeps "villagers". A name without a bracket stays whole,
    // because find then gives npos and substr takes everything.
    return f.record.substr(0, f.record.find('[')) + " " + f.field;
}

// Every record's fields of the saved file by record name, numbers as floats.
std::map<std::string, FloatFields> SavedRecords(const std::vector<savedump::SaveField>& fields) {
    // Text that is no number reads as 0, but strtof does understand "nan" and "inf", so such
    // values reach the range check as they are.
    std::map<std::string, FloatFields> records;
    for (const savedump::SaveField& f : fields) records[f.record][f.field] = std::strtof(f.value.c_str(), nullptr);
    return records;
}

// The saved floats that lie outside their ranges (or have none), one line each.
std::string OutOfRange(const std::vector<savedump::SaveField>& fields) {
    // The records are gathered before any check because a range may need another field of the same
    // record, which can come later in the list. An empty result means that every float passed.
    const std::map<std::string, FloatFields> records = SavedRecords(fields);
    std::string found;
    for (const savedump::SaveField& f : fields) {
        if (!f.isFloat) continue;
        const auto range = SavedFloatRanges().find(RangeKind(f));
        if (range == SavedFloatRanges().end()) {
            found += " " + RangeKind(f) + " has no range;";
            continue;
        }
        const float v = std::strtof(f.value.c_str(), nullptr);
        const FloatRange r = range->second(RecordIndex(f.record), records.at(f.record));
        // The test is written as "not inside" because comparisons with NaN are false: NaN fails
        // here, while asking for v < low or v > high would let it through.
        if (!(v >= r.low && v <= r.high))
            found += " " + f.record + " " + f.field + " = " + f.value + " outside " + std::to_string(r.low) + " .. " +
                     std::to_string(r.high) + ";";
    }
    return found;
}

// The test first shows that an undamaged save survives a load and a save with its floats
// unchanged, so that a later failure can be put down to the poison. Then each kind of float takes
// each of the four poisons in a case of its own: patch, load, save again, and check every float of
// the new save, not only the patched ones.
TEST_F(SavedFloatRangesTest, EveryFloatOfAPatchedSaveLoadsWithinItsRange) {
    // A save written by the game after some play, so the villagers are busy at different things.
    RewindClock();
    LoadRangesSave("data/start_save.dat");
    for (int32_t step = 0; step < 400; ++step) {
        g_pMap->Update(static_cast<float>(kRangesStepMs) / 1000.0f);
        AdvanceClock(kRangesStepMs);
    }
    // It returns nothing so that ASSERT_GT can be used inside; a failed open leaves only the
    // lambda.
    const auto saveWorld = [](const char* path) {
        const int32_t handle = g_pScene->OpenFile(path, 2, 0);
        ASSERT_GT(handle, 0);
        EXPECT_EQ(g_pMap->SaveState(handle), 1);
        g_pScene->CloseFile(handle);
    };
    const auto readLayout = [](const char* path) {
        savedump::SaveLayoutContext guess;
        guess.guessQuestGoods = true;
        return savedump::ReadSaveFields(ReadRangesFile(path), guess);
    };
    saveWorld("ranges_base.dat");
    const std::vector<uint8_t> base = ReadRangesFile("ranges_base.dat");
    const savedump::SaveReadResult layout = readLayout("ranges_base.dat");
    // The offsets to patch come from this layout, so a save read only in part would leave its
    // later floats untested.
    ASSERT_TRUE(layout.complete) << layout.error;
    // The game's own values load unchanged and lie in their ranges.
    LoadRangesSave("ranges_base.dat");
    saveWorld("ranges_again.dat");
    const savedump::SaveReadResult again = readLayout("ranges_again.dat");
    // The loop below pairs the two lists by position, so unequal sizes must stop the test before
    // it reads past the end.
    ASSERT_EQ(again.fields.size(), layout.fields.size());
    for (size_t k = 0; k < layout.fields.size(); ++k) {
        const savedump::SaveField &before = layout.fields[k], &after = again.fields[k];
        if (before.isFloat) {
            EXPECT_EQ(before.value, after.value) << before.record << " " << before.field;
        }
    }
    // The ranges look into the live world, which at this point holds this same save, loaded back.
    EXPECT_EQ(OutOfRange(layout.fields), "");
    EXPECT_EQ(OutOfRange(again.fields), "");

    // Every offset of one kind is kept together, so a case damages that field in all records at
    // once.
    std::map<std::string, std::vector<size_t>> floats;
    for (const savedump::SaveField& f : layout.fields)
        if (f.isFloat) floats[RangeKind(f)].push_back(f.offset);
    // These kinds must be present in the save, or the loop below would pass without ever having
    // tried them.
    for (const char* kind :
         {"buildings Progress", "villagers SpeedUpTime", "quests ElapsedTime", "achievements HeldTime"})
        EXPECT_TRUE(floats.count(kind)) << kind;
    // Each poison gets past a different weak check: 3e38 is finite, so asking for a finite number
    // does not stop it; NaN slips through comparisons; -3e38 tries the lower end, and infinity the
    // upper.
    const float poisons[] = {3.0e38f, std::numeric_limits<float>::quiet_NaN(), -3.0e38f,
                             std::numeric_limits<float>::infinity()};
    for (const auto& [kind, offsets] : floats)
        for (const float poison : poisons) {
            // Each case starts from the undamaged bytes, so the poisons do not add up.
            std::vector<uint8_t> bytes = base;
            // The offsets need not be aligned for a float, hence the copy by bytes.
            for (const size_t offset : offsets) std::memcpy(&bytes[offset], &poison, 4);
            WriteRangesFile("ranges_case.dat", bytes);
            // No update runs between this load and the next save, so the check sees what loading
            // made of the values and not what play did to them later.
            LoadRangesSave("ranges_case.dat");
            saveWorld("ranges_next.dat");
            const savedump::SaveReadResult next = readLayout("ranges_next.dat");
            EXPECT_TRUE(next.complete) << kind << " " << poison << ": " << next.error;
            // Limits that depend on another field use its value after the load. With ActionLength
            // poisoned, for example, ActionTime is held against the length the game put in its
            // place.
            EXPECT_EQ(OutOfRange(next.fields), "") << kind << " " << poison;
        }
}

// A mana maximum that is not a number is the start level's, not 0: the god powers stay.
TEST_F(SavedFloatRangesTest, AManaMaximumThatIsNotANumberIsTheStartLevels) {
    const std::vector<uint8_t> start = ReadRangesFile("data/start_save.dat");
    const savedump::SaveReadResult layout = savedump::ReadSaveFields(start, {});
    // Zero also stands for "field not found", which the ASSERT_GT below catches.
    float startMax = 0.0f;
    std::vector<uint8_t> bytes = start;
    for (const savedump::SaveField& f : layout.fields)
        if (f.record.rfind("header ", 0) == 0 && f.field == "mana maximum") {
            // The good value is kept before NaN is written over its bytes.
            startMax = std::strtof(f.value.c_str(), nullptr);
            const float nan = std::numeric_limits<float>::quiet_NaN();
            std::memcpy(&bytes[f.offset], &nan, 4);
        }
    ASSERT_GT(startMax, 0.0f);
    WriteRangesFile("mana_case.dat", bytes);
    LoadRangesSave("mana_case.dat");
    // The base must match exactly, since any value inside the range would not prove that the start
    // value was used. ManaMax may lie above the base, so only its lower end is checked.
    EXPECT_EQ(WorldManaBar().ManaMaxBase, startMax);
    EXPECT_GE(WorldManaBar().ManaMax, startMax);
}

// The achievement progress file's hold times, read when the player's profile loads.
TEST_F(SavedFloatRangesTest, TheProgressFilesHoldTimesLoadWithinTheirRange) {
    TArray<CAchivmentDesc*>& achievements = WorldRecords().Achievements;
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_GT(achievements.count, 0);
    // The sixteen statistics (fourteen of 16 bits, two of 8), the count, then per achievement its
    // met and active flags, the hold time and the granted flag.
    constexpr size_t kFirstHeldTime = 14 * 2 + 2 + 1 + 2, kAchievementBytes = 7;
    const float poisons[] = {3.0e38f, std::numeric_limits<float>::quiet_NaN(), -3.0e38f,
                             std::numeric_limits<float>::infinity()};
    for (const float poison : poisons) {
        int32_t handle = g_pScene->OpenFile("achiv_case.dat", 2, 0);
        ASSERT_GT(handle, 0);
        g_pMap->SaveAchivProgress(handle);
        g_pScene->CloseFile(handle);
        std::vector<uint8_t> bytes = ReadRangesFile("achiv_case.dat");
        // The last write ends at 33 + 7 * (count - 1) + 4 = 30 + 7 * count, which lies within the
        // size asked for here.
        ASSERT_EQ(bytes.size() >= kFirstHeldTime + kAchievementBytes * achievements.count, true);
        for (int32_t k = 0; k < achievements.count; ++k)
            std::memcpy(&bytes[kFirstHeldTime + kAchievementBytes * k], &poison, 4);
        WriteRangesFile("achiv_case.dat", bytes);
        handle = g_pScene->OpenFile("achiv_case.dat", 1, 0);
        ASSERT_GT(handle, 0);
        g_pMap->LoadAchivProgress(handle);
        g_pScene->CloseFile(handle);
        for (int32_t k = 0; k < achievements.count; ++k) {
            const CAchivmentDesc& a = *achievements[k];
            // This is the same rule as "achievements HeldTime" in the table above; the two must
            // change together.
            const float most = a.HoldTime > 0.0f ? a.HoldTime + kSceneLongestWorldStep : 0.0f;
            EXPECT_TRUE(a.HeldTime >= 0.0f && a.HeldTime <= most)
                << poison << ": achievement " << k << " holds " << a.HeldTime << " of " << a.HoldTime;
        }
    }
}

// A side quest's record comes with its state in the saved game: what the generator makes is kept,
// and the pages it never writes are dropped.
TEST_F(SavedFloatRangesTest, ASideQuestsRecordAndStateLoadWithinTheGeneratorsRanges) {
    LoadRangesSave("data/start_save.dat");
    auto* side = new CQuest();
    WorldQuestLog().SpawnedQuests.Add(side);
    // Generate comes before the marker values, as it could otherwise overwrite them.
    side->Generate();
    // Values no other float of the save holds, to find where they lie.
    side->TimeLimit = 12345.25f;
    side->OfferDelay = 2345.75f;
    side->OfferDelayLeft = 3456.5f;
    side->SavedValue1 = side->SavedValue2 = side->SavedValue3 = 4567.25f;
    side->ElapsedTime = 5678.5f;
    auto* page = new CQuestDialogDesc();
    page->Duration = 6789.75f;
    side->StartDialogs.Add(page);
    int32_t handle = g_pScene->OpenFile("side_base.dat", 2, 0);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(g_pMap->SaveState(handle), 1);
    g_pScene->CloseFile(handle);
    const std::vector<uint8_t> base = ReadRangesFile("side_base.dat");
    std::vector<size_t> offsets;
    for (const float marked : {12345.25f, 2345.75f, 3456.5f, 4567.25f, 5678.5f, 6789.75f}) {
        uint8_t bytes[4];
        std::memcpy(bytes, &marked, 4);
        // The search goes on one byte after each match, so it finds every place, at any alignment.
        for (auto at = base.begin(); (at = std::search(at, base.end(), bytes, bytes + 4)) != base.end(); ++at)
            offsets.push_back(static_cast<size_t>(at - base.begin()));
    }
    // Five markers lie in one place each, and the one shared by the three saved values in three: 5
    // + 3 = 8. More would mean a chance match elsewhere in the file, fewer a field that was not
    // saved.
    ASSERT_EQ(offsets.size(), 8u);

    const float poisons[] = {3.0e38f, std::numeric_limits<float>::quiet_NaN(), -3.0e38f,
                             std::numeric_limits<float>::infinity()};
    for (const float poison : poisons) {
        std::vector<uint8_t> bytes = base;
        for (const size_t offset : offsets) std::memcpy(&bytes[offset], &poison, 4);
        WriteRangesFile("side_case.dat", bytes);
        LoadRangesSave("side_case.dat");
        // The damaged quest must be kept and mended, not dropped, and it must be there before the
        // next line reads it.
        ASSERT_EQ(WorldQuestLog().SpawnedQuests.count, 1) << poison;
        const CQuest& q = *WorldQuestLog().SpawnedQuests[0];
        EXPECT_TRUE(q.TimeLimit >= 0.0f && q.TimeLimit <= kSideTimeLimitLongest) << poison << ": " << q.TimeLimit;
        EXPECT_TRUE(q.OfferDelay >= 0.0f && q.OfferDelay <= kQuestNewOfferDelay) << poison << ": " << q.OfferDelay;
        // The bound is the delay after loading, not a constant, so the two fields must also agree
        // with each other. The elapsed time is held against the loaded time limit in the same way.
        EXPECT_TRUE(q.OfferDelayLeft >= 0.0f && q.OfferDelayLeft <= q.OfferDelay) << poison << ": " << q.OfferDelayLeft;
        EXPECT_TRUE(q.ElapsedTime >= 0.0f && q.ElapsedTime <= q.TimeLimit) << poison << ": " << q.ElapsedTime;
        EXPECT_EQ(q.SavedValue1, 0.0f) << poison;
        EXPECT_EQ(q.SavedValue2, 0.0f) << poison;
        EXPECT_EQ(q.SavedValue3, 0.0f) << poison;
        // The one page added above was saved with the quest and must be gone after the load.
        EXPECT_EQ(q.StartDialogs.count, 0) << poison;
    }
}

}  // namespace
