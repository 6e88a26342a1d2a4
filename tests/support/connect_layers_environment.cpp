// Every test program that links the game connects its layers before its tests run, as the
// program's main does.
#include <gtest/gtest.h>

#include "menus/connect_layers.h"

namespace {

class ConnectLayersEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ConnectLayers(); }
};

[[maybe_unused]] ::testing::Environment* const g_connectLayers =
    ::testing::AddGlobalTestEnvironment(new ConnectLayersEnvironment);

}  // namespace
