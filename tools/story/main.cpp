// Prints the demo level's story as a table: kh_story <run folder>
// Each quest with its giver, goal, reward and what makes it active, the path from the first quest
// a new player gets to the last one, and the faults that would block it. Exits with 1 on a fault.
#include <cstdio>
#include <string>

#include "tools/story/story_table.h"
#include "world/map_access.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run folder>\n", argv[0]);
        return 2;
    }
    if (!story::LoadStoryWorld(argv[1])) return 2;
    const story::StoryReport report = story::ReadStory(*g_pMap, argv[1]);
    std::fputs(story::FormatStory(report).c_str(), stdout);
    story::ForgetStoryWorld();
    return report.faults.empty() ? 0 : 1;
}
