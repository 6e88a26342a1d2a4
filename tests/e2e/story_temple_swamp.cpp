// The story's stage: Quests 103 and 110.
#include <gtest/gtest.h>

#include "tests/e2e/story_player.h"

void StoryPlayer::PlayTempleAndSwampQuests() {}
