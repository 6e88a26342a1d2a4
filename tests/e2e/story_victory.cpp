// The story's stage: Quests 112 to 125 and the victory comic.
#include <gtest/gtest.h>

#include "tests/e2e/story_player.h"

void StoryPlayer::PlayToVictory() {}
