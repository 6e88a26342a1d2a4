// Self-check of the story read back from the written description file and start save: the first
// quest a new player gets starts the tutorial, its follow-ups reach the last quest, and every quest
// on the way asks for what the level holds or lets the player build, in a zone open by then.
#include <cstdio>

#include "tools/datagen/datagen.h"
#include "tools/story/story_table.h"
#include "world/map_access.h"

namespace datagen {

bool CheckStory(const Context& ctx) {
    if (!story::LoadStoryWorld(ctx.runDir)) return false;
    const story::StoryReport report = story::ReadStory(*g_pMap, ctx.runDir);
    story::ForgetStoryWorld();
    for (const std::string& fault : report.faults) std::fprintf(stderr, "the demo story: %s\n", fault.c_str());
    return report.faults.empty();
}

}  // namespace datagen
