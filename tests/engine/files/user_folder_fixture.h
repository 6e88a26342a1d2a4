#pragma once
#include "tests/engine/files/files_fixture.h"

#include <string>

#include "engine/files/settings.h"
#include "tests/support/user_data_home.h"

// A files test whose user's application-data folder lies inside the test folder, with a
// "game.ini" naming the game Kinhold, so the user data folder is appdata/Kinhold.
class UserFolderTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        std::filesystem::create_directory(dir_ + "/appdata");
        userDataHome_.Set(dir_ + "/appdata");
        Write("game.ini", "[main]\r\nname=Kinhold\r\n");
        InitProfilePaths();
    }
    void TearDown() override {
        userDataHome_.Restore();
        FilesTest::TearDown();
    }
    std::string User(const std::string& name) const { return dir_ + "/appdata/Kinhold/" + name; }
    UserDataHome userDataHome_;
};
