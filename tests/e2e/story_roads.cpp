// The story's stage: quests 104, 160 and 108.
#include <gtest/gtest.h>

#include "tests/e2e/story_player.h"

void StoryPlayer::PlayRoadQuests() {
    // Quest 104's road needs the wooden road's science.
    ASSERT_TRUE(ResearchScience(15, kTenMinutes));
}
