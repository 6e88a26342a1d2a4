// Writes the demo data set into a run folder: kh_datagen <run folder>
#include <cstdio>

#include "tools/datagen/datagen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run folder>\n", argv[0]);
        return 2;
    }
    datagen::Context ctx;
    ctx.runDir = argv[1];
    if (!datagen::MakeFolders(ctx.runDir + "/data")) return 1;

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
        datagen::WriteManaIcon,
        // Last: it draws only what no writer above drew.
        datagen::WriteIdTablePictures,
    };
    bool ok = true;
    for (Writer w : writers) ok = w(ctx) && ok;
    // The written set read back: each check prints a line for every fault it finds.
    const Writer checks[] = {
        datagen::CheckMapCells,
        datagen::CheckMapPicture,
        datagen::CheckBuildingPictures,
    };
    for (Writer c : checks) ok = c(ctx) && ok;
    return ok ? 0 : 1;
}
