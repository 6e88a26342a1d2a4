#pragma once
// What a test needs from the machine (a video driver, a font, the generated demo data). On a
// developer's machine a missing piece skips the test; in CI (CI=true) it fails it, so a broken
// install never passes as a green run that drew nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace kh_test {
inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}
}  // namespace kh_test

// Use as a statement in a test body or a fixture's SetUp: it returns from the function.
#define KH_MISSING(what)                                 \
    do {                                                 \
        if (::kh_test::InCi()) {                         \
            GTEST_FAIL() << "missing in CI: " << (what); \
        } else {                                         \
            GTEST_SKIP() << "missing: " << (what);       \
        }                                                \
    } while (0)
