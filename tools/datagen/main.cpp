// Writes the demo data set into a run folder: kh_datagen <run folder>
// The set is made and checked in a folder beside the run folder and moved in only when every
// writer and every check passed, so a failed run leaves the run folder as it was.
#include <cstdio>
#include <string>

#include "host/clock.h"
#include "tools/datagen/datagen.h"

namespace {
// The generator's clock stands still at the reading of a long-running machine: the start level
// seeds its generator from the clock, and the data set must come out the same on every run.
constexpr uint64_t kGeneratorClockMs = 3600000;
uint64_t GeneratorClock() { return kGeneratorClockMs; }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run folder>\n", argv[0]);
        return 2;
    }
    host::SetClockFunctionForTests(GeneratorClock);
    const std::string runDir = datagen::StagingTarget(argv[1]);
    datagen::Context ctx;
    ctx.runDir = datagen::StagingFolder(runDir);
    if (ctx.runDir.empty()) return 1;

    using Writer = bool (*)(const datagen::Context&);
    const Writer writers[] = {
        datagen::WriteGameIni,
        datagen::WriteTranslationIni,
        datagen::WritePictures,
        datagen::WriteFonts,
        datagen::WriteUiLayouts,
        datagen::WriteSounds,
        datagen::WriteParticleFiles,
        datagen::WriteTipsAndCursor,
        datagen::WriteMapIni,
        datagen::WriteComics,
        datagen::WriteHintPictures,
        datagen::WriteScenery,
        datagen::WriteEffectPictures,
        datagen::WriteResourceLists,
        datagen::WriteDescriptions,
        datagen::WriteMapPicture,
        datagen::WriteSettlementPictures,
        datagen::WriteQuestRecordFiles,
        datagen::WriteCursorAndIcon,
        datagen::WriteFrontendScreens,
        datagen::WriteTitleScreens,
        datagen::WriteCellPictures,
        datagen::WriteHelpArtifactScreens,
        datagen::WriteHudPictures,
        datagen::WriteShopWindow,
        datagen::WriteProfileAndMoreScreens,
        datagen::WriteScienceMarketMenus,
        datagen::WriteWorldViewPictures,
        datagen::WriteBuildingSigns,
        datagen::WriteQuestWindows,
        datagen::WriteQuestEndWindows,
        datagen::WriteManaIcon,
        // Last: it draws only what no writer above drew.
        datagen::WriteIdTablePictures,
        // After every picture: it lists their masks.
        datagen::WriteMaskList,
    };
    for (Writer w : writers)
        if (!w(ctx)) return datagen::DropStaging(ctx.runDir, runDir);

    // The written set read back: each check prints a line for every fault it finds.
    const Writer checks[] = {
        datagen::CheckBinaryFiles,   datagen::CheckIdTable,
        datagen::CheckMasks,         datagen::CheckSounds,
        datagen::CheckTipsAndCursor, datagen::CheckTextKeys,
        datagen::CheckMapCells,      datagen::CheckStartState,
        datagen::CheckStartUnlocks,  datagen::CheckStartEconomy,
        datagen::CheckBuildingKinds, datagen::CheckRecordIds,
        datagen::CheckStory,         datagen::CheckRecordCounts,
        datagen::CheckMapPicture,    datagen::CheckBuildingPictures,
    };
    bool ok = true;
    for (Writer c : checks) ok = c(ctx) && ok;
    if (!ok) return datagen::DropStaging(ctx.runDir, runDir);
    return datagen::MoveStagingIn(ctx.runDir, runDir) ? 0 : 1;
}
