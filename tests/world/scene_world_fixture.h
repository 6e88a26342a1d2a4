#pragma once
#include "tests/game/scene/registry_fixture.h"
#include "world/map.h"

// A world of its own, reachable through g_pMap, over the real scene and file layer in a fresh
// folder with the recording graphics device.
class SceneWorldTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        previous_ = g_pMap;
        g_pMap = &map_;
    }
    void TearDown() override {
        scene_->ClearProgressScreens();
        map_.Reset();
        map_.Clear();
        g_pMap = previous_;
        RegistryTest::TearDown();
    }
    // The vertices drawn since the frame began, ending the scene.
    static std::vector<host::RecordedVertex> DrawnVertices() {
        grEndScene();
        std::vector<host::RecordedVertex> out;
        for (const auto& d : host::RecordingGfxDevice()->draws) {
            auto v = host::RecordingDevice::Vertices(d);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
    CMap map_;
    CMap* previous_ = nullptr;
};
