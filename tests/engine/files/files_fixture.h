/*
 * Gives the file tests a common frame: SetUp moves the process into a new folder and catches the
 * log, the tests make and inspect files there by relative names, and TearDown puts things back.
 * The current folder, the engine's caches and the log sink belong to the whole process, so two of
 * these tests must not run at once in the same process.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"

// Each test runs in a fresh folder below $KH_TEST_TMP, made the current folder, with the file
// services emptied and their log lines caught.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("KH_TEST_TMP");
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string that
        // then holds the real name. An unset or empty variable falls back to /tmp.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        Reset();
        Logs().clear();
        filesSetLogSink([](const char* line) { Logs().emplace_back(line); });
    }
    void TearDown() override {
        // Runs while the test's folder is still current, because emptying the ini cache can write
        // a pending change to a relative path.
        Reset();
        filesSetLogSink(nullptr);
        std::filesystem::current_path(previous_);
        std::error_code ec;
        // Owner rights are given back first, since a folder a test had locked could not be
        // emptied. Errors go into ec and do not throw.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    static void Reset() {
        iniFreeAll();
        packFreeAll();
        fileForgetListings();
    }
    // Static because the log sink captures nothing and has no fixture object to write to.
    static std::vector<std::string>& Logs() {
        static std::vector<std::string> lines;
        return lines;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : Logs())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file that cannot be opened gives an empty text, so comparing with "" does not prove that
    // the file exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // UTF-16 little-endian bytes with the byte-order mark for an ASCII or UTF-16 text.
    static std::string Utf16(const std::u16string& text) {
        std::string out = "\xFF\xFE";
        for (char16_t c : text) {
            // Low byte first: U+4E16 becomes 16 4E.
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
        return out;
    }
    std::string dir_;
    std::filesystem::path previous_;
};
