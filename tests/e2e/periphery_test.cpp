/*
 * Tests the program's surroundings in two ways. The first test runs the whole program in a folder
 * of its own and then judges it by its exit code and the logs left behind. The second starts no
 * program: it feeds effect files from the run folder under KH_BINARY_DIR straight to the parser,
 * so that folder must already hold the demo data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "particlekit/effect_format.h"
#include "tests/e2e/e2e_support.h"

namespace {

// A run that meets no error leaves the error log as it was, and finds the particle kit beside
// the program.
TEST(Periphery, AQuietRunLeavesTheErrorLogAloneAndLoadsTheParticleKit) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    { std::ofstream(run.RunDir() / "gerr.log") << "an earlier run"; }
    // The stream that wrote the earlier text was closed by its own block, so the text is on disk
    // before the program starts.
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    std::ifstream in(run.RunDir() / "gerr.log");
    // Comparing the whole content catches added lines as well as an emptied file; a deleted one
    // reads as an empty string and fails too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier run");
    EXPECT_EQ(run.ReadLog().find("particle kit not loaded"), std::string::npos) << run.ReadLog();
}

// Filled by the parser's log callback, a lambda that captures nothing and so can only reach a
// variable of static lifetime like this one.
std::vector<std::string> g_particleDataLogs;

// Every particle file the scene registers is in the demo data, reads without a complaint and
// names pictures that exist.
TEST(Periphery, TheDemoDataHoldsEveryParticleFile) {
    const char* names[] = {"RepairDust_Center1",
                           "RepairDust_Center2",
                           "RepairDust_Left2",
                           "RepairDust_Right2",
                           "RepairDust_Center3",
                           "RepairDust_Left3",
                           "RepairDust_Right3",
                           "RepairDust_Center4",
                           "RepairDust_Left4",
                           "RepairDust_Right4",
                           "Hand_Grab_Wood",
                           "Hand_Grab_Fish",
                           "Hand_Grab_Building",
                           "Hand_Grab_Stone",
                           "Hand_SpeedUp01",
                           "Hand_MagicReady",
                           "RunningTrail01",
                           "Hand_MagicRepair",
                           "Hand_MagicWater",
                           "Hand_Antistrike",
                           "Hand_MagicMove1",
                           "Hand_MagicMove2",
                           "Hand_MagicMove3",
                           "Hand_MagicMove4",
                           "Hand_MagicMoveStart",
                           "Destroy1",
                           "Destroy2",
                           "Destroy3",
                           "Fireworks1",
                           "Fireworks2",
                           "Fireworks3",
                           "Hand_Grab_Gold",
                           "Abelisk1",
                           "ConstructionComplete",
                           "SwampWalk",
                           "CaravanDust",
                           "RoseLeaves",
                           "Sparkles1",
                           "Fireworks",
                           "Menu_torch",
                           "Menu_volcano",
                           "Volcano"};
    // Adding or removing a name means changing this count too.
    ASSERT_EQ(std::size(names), 42u);
    const std::filesystem::path run = std::filesystem::path(KH_BINARY_DIR) / "run";
    for (const char* name : names) {
        const std::filesystem::path path = run / "data" / "effect" / (std::string(name) + ".pyro");
        // Binary mode hands the parser the file's exact bytes, with no line-end translation on
        // Windows.
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string text(std::istreambuf_iterator<char>(in), {});
        pyrokit::EffectFileSettings settings;
        // Emptied for each file, so that a complaint is reported against the file that caused it.
        g_particleDataLogs.clear();
        ASSERT_TRUE(pyrokit::ParseEffectFile(
            text.data(), text.size(), name, [](const char* l) { g_particleDataLogs.emplace_back(l); }, &settings));
        // The first entry is read only when the check fails, which means the list has one.
        EXPECT_TRUE(g_particleDataLogs.empty()) << g_particleDataLogs[0];
        for (const pyrokit::EmitterSettings& e : settings.emitters) {
            std::string picture = e.texture;
            // Turns a path such as a\b.png into a/b.png, since a backslash separates folders only
            // on Windows.
            for (char& c : picture)
                if (c == '\\') c = '/';
            // Picture paths are resolved from the run folder, not from the effect file's own
            // folder.
            EXPECT_TRUE(std::filesystem::exists(run / picture)) << name << ": " << picture;
        }
    }
}

}  // namespace
