// A damaged save whose floats are not numbers: the demo start save with one float field at a time
// (in every record that has it) set to NaN, +inf and -inf in turn, loaded as the game loads a
// save, then a minute of world time on the faked clock. Every villager keeps a finite position on
// the map, and the next save holds finite floats only. A player's save with every float NaN keeps
// its finished buildings, and the file as it was is kept aside and told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/files/settings.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "tests/e2e/e2e_support.h"
#include "tools/save_dump/save_layout.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_grid.h"
#include "world/map_stats.h"
#include "world/map_units.h"

namespace {
constexpr uint64_t kFloatsStartMs = 8000000;
constexpr int32_t kFloatsStepMs = 50;
constexpr int32_t kFloatsSteps = 1200;  // a minute of world time

std::vector<uint8_t> ReadFloatsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFloatsFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The field a float belongs to, the same for every record of a list: "header 18 speed bonus",
// "villagers X".
std::string FloatsFieldKind(const savedump::SaveField& f) {
    const size_t bracket = f.record.find('[');
    return (bracket == std::string::npos ? f.record : f.record.substr(0, bracket)) + " " + f.field;
}

class SavedFloatsTest : public DemoLevelTest {
protected:
    SavedFloatsTest() : DemoLevelTest(u"saved floats", kFloatsStartMs) {}

    static void LoadFloatsSave(const std::string& path) {
        const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
        ASSERT_GT(handle, 0);
        g_pMap->LoadState(handle);
        g_pScene->CloseFile(handle);
    }
    // The villagers whose position is not a finite point on the map, by id.
    static std::string LostVillagers() {
        const MapGrid& grid = WorldGrid();
        const float right = static_cast<float>((grid.MapWidth + 1) * grid.CellWidth);
        const float bottom = static_cast<float>((grid.MapHeight + 2) * grid.CellHeight) / 2.0f;
        std::string lost;
        const TArray<CUnit*>& units = WorldUnitReg().Units;
        for (int32_t k = 0; k < units.count; ++k) {
            const CUnit* u = units[k];
            if (u && !(std::isfinite(u->X) && std::isfinite(u->Y) && u->X >= -grid.CellWidth && u->X <= right &&
                       u->Y >= -grid.CellHeight && u->Y <= bottom))
                lost += " " + std::to_string(u->Id) + " (" + std::to_string(u->X) + ", " + std::to_string(u->Y) + ")";
        }
        return lost;
    }
    // The float fields of the saved state that are not finite.
    static std::string NonFiniteSaved() {
        const int32_t handle = g_pScene->OpenFile("floats_next.dat", 2, 0);
        EXPECT_GT(handle, 0);
        EXPECT_EQ(g_pMap->SaveState(handle), 1);
        g_pScene->CloseFile(handle);
        savedump::SaveLayoutContext guess;
        guess.guessQuestGoods = true;
        const savedump::SaveReadResult saved = savedump::ReadSaveFields(ReadFloatsFile("floats_next.dat"), guess);
        std::string found = saved.complete ? "" : " (" + saved.error + ")";
        for (const savedump::SaveField& f : saved.fields)
            if (f.isFloat && !std::isfinite(std::strtof(f.value.c_str(), nullptr)))
                found += " " + f.record + " " + f.field + " = " + f.value;
        return found;
    }
};

TEST_F(SavedFloatsTest, FloatsThatAreNotNumbersLeaveTheVillagersOnTheMapAndTheNextSaveFinite) {
    const std::vector<uint8_t> start = ReadFloatsFile("data/start_save.dat");
    ASSERT_FALSE(start.empty());
    savedump::SaveLayoutContext guess;
    guess.guessQuestGoods = true;
    const savedump::SaveReadResult layout = savedump::ReadSaveFields(start, guess);
    ASSERT_TRUE(layout.complete) << layout.error;
    // Every float field of the save, with the places it takes in the file.
    std::map<std::string, std::vector<size_t>> floats;
    for (const savedump::SaveField& f : layout.fields)
        if (f.isFloat) floats[FloatsFieldKind(f)].push_back(f.offset);
    ASSERT_TRUE(floats.count("header 18 speed bonus"));
    ASSERT_TRUE(floats.count("villagers X"));
    ASSERT_GE(floats["villagers X"].size(), 10u);

    const float poisons[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (const auto& [field, offsets] : floats) {
        // The records take NaN, +inf and -inf in turn.
        std::vector<uint8_t> bytes = start;
        for (size_t k = 0; k < offsets.size(); ++k) std::memcpy(&bytes[offsets[k]], &poisons[k % 3], 4);
        WriteFloatsFile("floats_case.dat", bytes);
        RewindClock();
        LoadFloatsSave("floats_case.dat");
        for (int32_t step = 0; step < kFloatsSteps; ++step) {
            g_pMap->Update(static_cast<float>(kFloatsStepMs) / 1000.0f);
            AdvanceClock(kFloatsStepMs);
        }
        EXPECT_EQ(LostVillagers(), "") << field;
        EXPECT_EQ(NonFiniteSaved(), "") << field;
    }
}

// The ids of the finished buildings of the world.
std::set<int32_t> FinishedBuildings() {
    std::set<int32_t> ids;
    const TArray<CBuilding*>& buildings = WorldBuildingReg().Buildings;
    for (int32_t k = 0; k < buildings.count; ++k)
        if (buildings[k] && buildings[k]->IsBuilt()) ids.insert(buildings[k]->Id);
    return ids;
}

// A player's village saved after some play, every float of its save set to NaN, loaded as the
// game loads the player's save, played a minute and saved: every building that was finished is
// finished, the file as it was is kept beside it, and the player is told in the game.
TEST_F(SavedFloatsTest, AVillageWhoseFloatsAreAllNoNumberKeepsItsFinishedBuildings) {
    const std::string player = "nanfloats", fileName = player + "_save.dat";
    const std::string path = UserDataFolder() + "/" + fileName, aside = path + ".bad";
    std::filesystem::remove(aside);
    RewindClock();
    LoadFloatsSave("data/start_save.dat");
    for (int32_t step = 0; step < 400; ++step) {
        g_pMap->Update(static_cast<float>(kFloatsStepMs) / 1000.0f);
        AdvanceClock(kFloatsStepMs);
    }
    g_pScene->gameLoaded = 1;
    ASSERT_EQ(g_pScene->SaveGameFiles(player.c_str()), 1);
    const std::set<int32_t> finished = FinishedBuildings();
    const int32_t builtCount = WorldStats().BuiltBuildingCount;
    ASSERT_GE(finished.size(), 3u);

    std::vector<uint8_t> bytes = ReadFloatsFile(path);
    savedump::SaveLayoutContext guess;
    guess.guessQuestGoods = true;
    const savedump::SaveReadResult layout = savedump::ReadSaveFields(bytes, guess);
    ASSERT_TRUE(layout.complete) << layout.error;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const savedump::SaveField& f : layout.fields)
        if (f.isFloat) std::memcpy(&bytes[f.offset], &nan, 4);
    WriteFloatsFile(path, bytes);

    RewindClock();
    const int32_t effects = g_pScene->EffectCount();
    g_pScene->LoadGameSave(player.c_str(), 1);
    EXPECT_EQ(g_pScene->gameLoaded, 1);
    // The player is told, and the file as it was is kept.
    std::u16string told;
    for (int32_t k = effects; k < g_pScene->EffectCount(); ++k)
        if (const auto* notice = dynamic_cast<const CNoticeTextEffect*>(g_pScene->EffectAt(k))) told = notice->Text();
    EXPECT_EQ(told, u"Your saved village was mended as it loaded: the file as it was is kept as " +
                        std::u16string(u"nanfloats_save.dat.bad"));
    EXPECT_EQ(ReadFloatsFile(aside), bytes);
    const auto stillFinished = [&finished] {
        const std::set<int32_t> now = FinishedBuildings();
        return std::includes(now.begin(), now.end(), finished.begin(), finished.end());
    };
    EXPECT_TRUE(stillFinished());
    for (int32_t step = 0; step < kFloatsSteps; ++step) {
        g_pMap->Update(static_cast<float>(kFloatsStepMs) / 1000.0f);
        AdvanceClock(kFloatsStepMs);
    }
    EXPECT_GE(WorldStats().BuiltBuildingCount, builtCount);
    ASSERT_EQ(g_pScene->SaveGameFiles(player.c_str()), 1);
    EXPECT_EQ(ReadFloatsFile(aside), bytes);
    EXPECT_TRUE(stillFinished());
    // The save written reads back with the same buildings finished.
    LoadFloatsSave(path);
    EXPECT_TRUE(stillFinished());
    g_pScene->gameLoaded = 0;
}

}  // namespace
