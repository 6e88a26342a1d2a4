// Writes the demo data set into a run folder: kh_datagen <run folder>
// The set is made and checked in a folder beside the run folder and moved in only when every
// writer and every check passed, so a failed run leaves the run folder as it was.
#include <cstdio>
#include <string>

#include "host/clock.h"
#include "host/message_box.h"
#include "tools/datagen/datagen.h"

namespace {
// The generator's clock stands still at the reading of a long-running machine: the start level
// seeds its generator from the clock, and the data set must come out the same on every run.
constexpr uint64_t kGeneratorClockMs = 3600000;
uint64_t GeneratorClock() { return kGeneratorClockMs; }

using Writer = bool (*)(const datagen::Context&);

// Every writer, then the checks of the written set read back: each check prints a line for every
// fault it finds.
bool MakeAndCheck(const datagen::Context& ctx) {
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
        datagen::WriteShipPictures,
        datagen::WriteQuestWindows,
        datagen::WriteQuestEndWindows,
        datagen::WriteManaIcon,
        // Last: it draws only what no writer above drew.
        datagen::WriteIdTablePictures,
        // After every picture: it lists their masks.
        datagen::WriteMaskList,
    };
    for (Writer w : writers)
        if (!w(ctx)) return false;

    const Writer checks[] = {
        datagen::CheckBinaryFiles,   datagen::CheckIdTable,
        datagen::CheckMasks,         datagen::CheckSounds,
        datagen::CheckTipsAndCursor, datagen::CheckTextKeys,
        datagen::CheckMapCells,      datagen::CheckStartState,
        datagen::CheckStartUnlocks,  datagen::CheckStartEconomy,
        datagen::CheckBuildingKinds, datagen::CheckRecordIds,
        datagen::CheckStory,         datagen::CheckRecordCounts,
        datagen::CheckMapPicture,    datagen::CheckBuildingPictures,
        datagen::CheckStartRoads,
    };
    bool ok = true;
    for (Writer c : checks) ok = c(ctx) && ok;
    // A loader's complaint (a picture or font not found) means something was read that the set
    // does not hold where it was looked for.
    if (const int complaints = host::MessageBoxCount()) {
        std::fprintf(stderr, "kh_datagen: the game's loaders complained %d times (lines above)\n", complaints);
        ok = false;
    }
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run folder>\n", argv[0]);
        return 2;
    }
    host::SetClockFunctionForTests(GeneratorClock);
    // No one answers a box while the set is made: a loader's complaint is a line on stderr.
    host::SetUnattended();
    const std::string runDir = datagen::StagingTarget(argv[1]);
    datagen::Context ctx;
    ctx.runDir = datagen::StagingFolder(runDir);
    if (ctx.runDir.empty()) return 1;
    bool ok = false;
    {
        // The game's loaders that writers and checks run (a tree takes its size from its picture)
        // find data names below the current folder: there the set is being made.
        datagen::RunFolderScope in(ctx.runDir);
        ok = in.Entered() && MakeAndCheck(ctx);
    }
    if (!ok) return datagen::DropStaging(ctx.runDir, runDir);
    return datagen::MoveStagingIn(ctx.runDir, runDir) ? 0 : 1;
}
