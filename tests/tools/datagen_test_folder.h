#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// A fixture with a fresh folder of its own under the test temporary folder, removed afterwards.
class DatagenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("KH_TEST_TMP");
        std::random_device rd;
        root_ = std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
                ("datagen-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path root_;
};
