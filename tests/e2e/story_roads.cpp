// The story's stage: Quests 104, 160 and 108.
#include <gtest/gtest.h>

#include "tests/e2e/story_player.h"

void StoryPlayer::PlayRoadQuests() { GTEST_SKIP() << "not played yet"; }
