// The demo level's story read from its data: every quest of the description file with its giver,
// goal, reward and what makes it active, the path the follow-ups take from the first quest a new
// player gets, and the faults that would keep a player from walking that path to the last quest.
// Shared by the story printer (kh_story) and the data generator's own check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/story/story_sight.h"

class CMap;

namespace story {

// The quest whose completion wins the game.
inline constexpr int32_t kStoryLastQuest = 125;
// The quest a damaged building wakes (the world update's scripted rule).
inline constexpr int32_t kStoryRepairQuest = 79;

struct StoryRow {
    int32_t id = -1;
    int32_t step = -1;  // its place on the path from the first quest; -1 off the path
    std::string giver, goal, reward, unlockedBy, tip;
};

struct StoryReport {
    int32_t firstQuest = -1;
    std::vector<StoryRow> rows;       // in the description file's order
    std::vector<std::string> faults;  // one line each; empty when the path leads to the end
};

// Reads "data\description.dat" and "data\start_save.dat" of a run folder into the world with the
// game's own readers; false, with a line on stderr, when either cannot be read.
bool LoadStoryWorld(const std::string& runDir);
// Empties the world again.
void ForgetStoryWorld();

// The story of the world as it stands after LoadStoryWorld. `runDir`, when given, is the run
// folder: its tips file, from which the tutorial that the first quest starts is read, its texts,
// which the quest windows show, and the giver's mark.
StoryReport ReadStory(CMap& map, const std::string& runDir = {});
// The faults on the path (quest ids in the order a player meets them from the first quest): the
// first quest starts no tip, the path misses the last quest, or a quest on it cannot be done, is
// met before it comes or asks nothing of the player once taken, its giver or the cells it asks for
// lie hidden or unmarked, or its window leaves unnamed what its tool waits for (`sight`). The
// quests offered after the tutorial (`tutorial`: its tips in order) meet the world its steps leave,
// and so does a quest that the start wakes off the path: a fault when the tutorial's own steps
// meet its goal.
std::vector<std::string> StoryFaults(CMap& map, const std::vector<int32_t>& path, int32_t first,
                                     const std::vector<std::string>& tutorial = {}, const StorySight& sight = {});
// The rows in path order, then the quests off the path, as a table of text.
std::string FormatStory(const StoryReport& report);

}  // namespace story
