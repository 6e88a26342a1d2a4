#pragma once
#include "tests/engine/files/files_fixture.h"

#include <cstdlib>
#include <string>

#include "engine/files/settings.h"

// A files test whose user's application-data folder lies inside the test folder, with a
// "game.ini" naming the game Kinhold, so the user data folder is appdata/Kinhold.
class UserFolderTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        const char* old = std::getenv("XDG_DATA_HOME");
        hadXdg_ = old != nullptr;
        if (old) oldXdg_ = old;
        std::filesystem::create_directory(dir_ + "/appdata");
        setenv("XDG_DATA_HOME", (dir_ + "/appdata").c_str(), 1);
        Write("game.ini", "[main]\r\nname=Kinhold\r\n");
        InitProfilePaths();
    }
    void TearDown() override {
        if (hadXdg_) {
            setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        FilesTest::TearDown();
    }
    std::string User(const std::string& name) const { return dir_ + "/appdata/Kinhold/" + name; }
    bool hadXdg_ = false;
    std::string oldXdg_;
};
