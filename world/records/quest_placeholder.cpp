// Stand-in until quests carry their run-time state.
#include "world/records/quest.h"

void CQuest::Reset() {}
