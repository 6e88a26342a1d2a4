#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/process.h"
#include "tests/tools/datagen_test_folder.h"

namespace {

// The generator run as the build runs it, but with a display named (one no server answers, so a
// box asked for fails at once instead of waiting for a click): it makes the whole set unattended,
// every file it reads back found where it wrote it, and nothing on stderr.
class DatagenUnattendedTest : public DatagenFolderTest {};

TEST_F(DatagenUnattendedTest, TheSetIsMadeWithoutAComplaintOrABoxWhileADisplayIsThere) {
    host::ProcessOptions o;
    o.program = KH_DATAGEN_BINARY;
    o.args = {(root_ / "run").string()};
    o.workDir = root_.string();
    o.outputFile = (root_ / "datagen.log").string();
    o.env = {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":4031"}, {"WAYLAND_DISPLAY", ""}};
    const int pid = host::SpawnProcess(o);
    ASSERT_GT(pid, 0);
    int code = -1;
    const bool ended = host::WaitProcess(pid, 280000, &code);
    if (!ended) {
        host::KillProcess(pid);
        host::WaitProcess(pid, 5000, nullptr);
    }
    std::ifstream in(root_ / "datagen.log", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    ASSERT_TRUE(ended) << "the generator did not finish\n" << log.str();
    EXPECT_EQ(code, 0) << log.str();
    EXPECT_EQ(log.str().find("not found"), std::string::npos) << log.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(root_ / "run" / "data" / "start_save.dat"));
}

}  // namespace
