// What the tutorial's own steps do to the world before the quests that come after it are offered:
// the damaged building it has repaired, the fire it has the villagers put out, the junk pile it has
// cleared. Used by the story check, so that a quest whose goal the tutorial meets is found.
#pragma once

#include <string>
#include <vector>

class CMap;

namespace story {

// The tips the tutorial runs through, in order: from the first tip along each tip's next tip in the
// tips file (a run folder's "data/tips.ini"); empty without a first tip.
std::vector<std::string> ReadTutorialTips(const std::string& tipsFile, const std::string& firstTip);

// Applies the acts of the tips to the world while it lives and takes them back when it goes: the
// repaired building is damaged again, the fire burns again and the quests' counts are as before.
class StoryTutorialActs {
public:
    StoryTutorialActs(CMap& map, const std::vector<std::string>& tips);
    ~StoryTutorialActs();
    StoryTutorialActs(const StoryTutorialActs&) = delete;
    StoryTutorialActs& operator=(const StoryTutorialActs&) = delete;

    // The acts as one line ("DAMAGE_2 repairs building 27 at (16, 18)"); empty when there were none.
    const std::string& Said() const { return said_; }

private:
    void Say(const std::string& act);

    CMap& map_;
    std::string said_;
    int32_t repairedId_ = -1, putOutId_ = -1;
    float putOutFire_ = 0.0f;
    std::vector<int32_t> questProgress_;
};

}  // namespace story
