// What the player sees of a quest: its giver under its mark and out of the cloud, the cells it
// asks the player to act on out of the cloud, and the buildings and sciences its tool waits for
// named in its window. Used by the story check.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CMap;
class CQuest;

namespace story {

// The texts a quest window shows, by key (every section of the run folder's translation file).
using StoryTexts = std::map<std::string, std::string>;

// The files beside the world the check reads: the texts, and whether the mark over a giver with a
// waiting quest has its picture.
struct StorySight {
    StoryTexts texts;
    bool giverMarkPicture = true;
};

// Reads the keys and texts of a UTF-16 translation file; empty when it cannot be read.
StoryTexts ReadStoryTexts(const std::string& translationFile);
// Whether the run folder holds the picture the interface table names for the giver's mark.
bool StoryGiverMarkPictureFound(const std::string& runDir);

// Whether the cloud over the zones above `openZone` hides the cell: more than half covered, as
// the cloud layer covers the cells around a closed one.
bool StoryUnderCloud(const CMap& map, int32_t openZone, int32_t col, int32_t row);

// The faults of a quest offered at a giver: none stands, it stands closed or under the cloud, or
// it cannot carry the mark (no picture, or a giver the quest cannot link to).
std::vector<std::string> StoryGiverFaults(CMap& map, const CQuest& q, int32_t openZone, const StorySight& sight);
// The cells the quest asks the player to act on that the cloud hides once it runs.
std::vector<std::string> StoryTargetFaults(CMap& map, CQuest& q, int32_t openZone);
// The science the quest's tool waits for and the buildings that science asks for, when the start
// has not learnt or built them, each named in the quest's window; for a research quest, the
// sciences still to learn that its science waits for, named there too; and the tip shown when the
// tool comes, sending it to the place of the quest's story (the swamp quest's channels).
std::vector<std::string> StoryToolNameFaults(CMap& map, const CQuest& q, int32_t scienceId, const StorySight& sight);
// The goals done with a button (tearing down the quest's targets, or clearing or opening them in
// their panels): the button's label and what it costs in mana, builders and goods, each named in
// the quest's window (its title and goal line).
std::vector<std::string> StoryButtonFaults(CMap& map, const CQuest& q, const StorySight& sight);
// A swamp whose inner wet cells share no side with dry ground takes its channels from the edge
// inward: the swamp quest's window says they start at the swamp's edge.
std::vector<std::string> StorySwampEdgeFaults(CMap& map, const CQuest& q, const StorySight& sight);
// What a quest asks to be handed in or held beyond the room the stores have when it comes (the
// start save's, which the village keeps): its window names the building that holds more (the
// Storehouse, or for science points a School or Academy).
std::vector<std::string> StoryStoreRoomFaults(CMap& map, const CQuest& q, const StorySight& sight);
// A science the quest has the player research (its goal's, or the one its tool waits for, and those
// still to learn before it) whose points cost more than the science stores hold when the quest comes:
// its window names a School or Academy, which hold more.
std::vector<std::string> StoryScienceRoomFaults(CMap& map, const CQuest& q, int32_t scienceId, const StorySight& sight);

}  // namespace story
