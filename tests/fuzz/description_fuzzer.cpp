// Feeds arbitrary bytes to the world as a description file, and to the condition, science,
// quest, quest state, achievement, building kind, villager kind, placed building and villager
// record readers on their own.
#include <cstdint>
#include <cstdlib>

#include "engine/diag/log.h"
#include "engine/files/file_log.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/fuzz/fuzz_file.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/records/achivment_desc.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    diagSetWarningSink([](const char*) {});
    CScene* scene = g_pScene;
    const std::string path = FuzzScratchFile(".dat", data, size);
    // A handle of zero or less means the file did not open. The same file is opened anew for each
    // group of readers, so that each group starts at the first byte whatever the one before it
    // consumed.
    if (const int32_t handle = scene->OpenFile(path.c_str(), 1, 0); handle > 0) {
        LoadDescriptions(*g_pMap, handle);
        scene->CloseFile(handle);
    }
    if (const int32_t handle = scene->OpenFile(path.c_str(), 1, 0); handle > 0) {
        // The condition is optional, so the result may be null, which delete accepts; otherwise
        // the caller owns it.
        delete LoadOptionalCondition(handle);
        CScience science;
        science.Load(handle);
        science.CanResearch();
        scene->CloseFile(handle);
    }
    if (const int32_t handle = scene->OpenFile(path.c_str(), 1, 0); handle > 0) {
        CQuest quest;
        // Both calls take the same handle, so the state is read from wherever the quest record
        // left off, as are the achievement's bytes after them.
        quest.Load(handle);
        quest.LoadState(handle);
        quest.GetDialogPageEnd(0, 1.0f);
        delete quest.Clone(1);
        CAchivmentDesc achievement;
        achievement.Load(handle);
        achievement.Update(1.0f);
        // The text is handed over to the caller and goes back through free, not delete.
        std::free(achievement.GetStatusText());
        scene->CloseFile(handle);
    }
    if (const int32_t handle = scene->OpenFile(path.c_str(), 1, 0); handle > 0) {
        CBuildingDesc kind;
        kind.Load(handle);
        delete kind.Clone();
        CUnitDesc villagers;
        villagers.Load(handle);
        villagers.LoadSprites();
        CBuilding building;
        building.Load(handle);
        CUnit villager;
        villager.Load(handle);
        scene->CloseFile(handle);
    }
    for (int32_t k = 0; k < WorldResearch().Sciences.count; ++k) WorldResearch().Sciences[k]->CanResearch();
    // The map and the scene outlive this call, so both are emptied here; otherwise records of one
    // input would still be there for the next and a failure could not be repeated from its input
    // alone.
    g_pMap->Reset();
    scene->Clear();
    return 0;
}
