/*
 * Checks a sorted index of item numbers whose names live outside it and are fetched through a
 * callback. Inserting keeps the numbers in byte order of their names, and finding relies on that
 * order. The first test repeats many insertions and checks the order after each one; the second
 * fixes where equal and nameless items go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scene/name_index.h"

namespace {

TEST(NameIndex, KeepsByteOrderWhateverTheInsertionOrder) {
    // Names with shared prefixes, letter cases and bytes above 127, inserted in a scrambled order
    // (a fixed-seed generator), some more than once.
    const char* pool[] = {"a", "b",  "B", "ab", "abc", "data\\x.png", "data\\X.png", "data/x.png", "\xC3\xA9", "z",
                          "Z", "a0", "",  "m",  "mm",  "m\xFF",       "data\\y.png", "aa",         "b",        "a"};
    std::vector<std::string> names;
    uint32_t seed = 12345;
    for (int i = 0; i < 120; ++i) {
        // Unsigned arithmetic wraps, so every run draws the same names.
        seed = seed * 214013u + 2531011u;
        names.emplace_back(pool[(seed >> 16) % (sizeof pool / sizeof pool[0])]);
    }
    TArray<int32_t> index;
    // The names are all in place before the first insertion, so the pointers handed out here stay
    // valid.
    const auto nameOf = [&](int32_t i) { return names[static_cast<size_t>(i)].c_str(); };
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        NameIndexInsert(index, i, names[static_cast<size_t>(i)].c_str(), nameOf);
        ASSERT_EQ(index.count, i + 1);
        // Comparing neighbours is enough to prove the whole order. strcmp compares bytes as
        // unsigned, so names with bytes above 127 come after the ASCII ones.
        for (int32_t k = 1; k < index.count; ++k)
            ASSERT_LE(std::strcmp(nameOf(index[k - 1]), nameOf(index[k])), 0) << "after inserting " << i;
    }
    for (const char* name : pool) {
        // An empty name is never found, even when items with one are in the index.
        if (!*name) continue;
        const int32_t found = NameIndexFind(index, name, nameOf);
        ASSERT_GE(found, 0) << name;
        // The name is compared instead of the number because several items may share it.
        EXPECT_EQ(names[static_cast<size_t>(found)], name);
    }
    EXPECT_EQ(NameIndexFind(index, "absent", nameOf), -1);
    EXPECT_EQ(NameIndexFind(index, "", nameOf), -1);
    EXPECT_EQ(NameIndexFind(index, nullptr, nameOf), -1);
}

TEST(NameIndex, AnEqualNameGoesJustBeforeTheEqualEntryAndANamelessItemAppends) {
    std::vector<const char*> names = {"b", "d", "b"};
    TArray<int32_t> index;
    const auto nameOf = [&](int32_t i) { return names[static_cast<size_t>(i)]; };
    NameIndexInsert(index, 0, names[0], nameOf);
    NameIndexInsert(index, 1, names[1], nameOf);
    NameIndexInsert(index, 2, names[2], nameOf);
    ASSERT_EQ(index.count, 3);
    // Item 2 goes in front of its equal, item 0, so the order is 2, 0, 1.
    EXPECT_EQ(index[0], 2);
    EXPECT_EQ(index[1], 0);
    names.push_back(nullptr);
    names.push_back("a");
    NameIndexInsert(index, 3, names[3], nameOf);
    EXPECT_EQ(index[3], 3);  // appended
    // Inserting must also work with a nameless entry in the list, for which nameOf gives null.
    NameIndexInsert(index, 4, "c", nameOf);
    EXPECT_EQ(index.count, 5);
}

}  // namespace
