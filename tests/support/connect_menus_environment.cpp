// Every test program that links the game connects the menus to the shell and the scene before its
// tests run, as the program's main does.
#include <gtest/gtest.h>

#include "menus/connect_menus.h"

namespace {

class ConnectMenusEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ConnectMenus(); }
};

[[maybe_unused]] ::testing::Environment* const g_connectMenus =
    ::testing::AddGlobalTestEnvironment(new ConnectMenusEnvironment);

}  // namespace
