/*
 * Holds the scene object, whose constructor publishes it as g_pScene unless one is set.
 */
#include "game/scene.h"

CScene* g_pScene = nullptr;

namespace {
CScene g_scene;
}

CScene::CScene() {
    if (!g_pScene) g_pScene = this;
}

void CScene::SaveCurrentGame() {}
void CScene::ReleaseResources() {}
void CScene::Clear() { gameLoaded = 0; }
