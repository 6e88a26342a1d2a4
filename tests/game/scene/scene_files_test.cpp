#include "tests/game/scene/registry_fixture.h"

#include <cstdint>
#include <string>

namespace {

class SceneFilesTest : public RegistryTest {};

// Clearing the scene (leaving a level, the end of a run) deletes the files still open, the one
// last asked for among them: a handle asked for again afterwards finds nothing, and a file opened
// then is read from its own bytes.
TEST_F(SceneFilesTest, AClearedSceneForgetsTheLastFileItFound) {
    Write("first.dat", "abcd");
    Write("second.dat", "wxyz");
    const int32_t first = scene_->OpenFile("first.dat", 1, 0);
    ASSERT_GT(first, 0);
    char bytes[4] = {};
    scene_->ReadFile(first, bytes, 2);
    EXPECT_EQ(std::string(bytes, 2), "ab");
    scene_->Clear();
    EXPECT_EQ(scene_->OpenFileCount(), 0);
    EXPECT_EQ(scene_->FindFile(first), nullptr);
    const int32_t second = scene_->OpenFile("second.dat", 1, 0);
    ASSERT_GT(second, 0);
    scene_->ReadFile(second, bytes, 4);
    EXPECT_EQ(std::string(bytes, 4), "wxyz");
    EXPECT_EQ(scene_->CloseFile(second), 1);
}

}  // namespace
