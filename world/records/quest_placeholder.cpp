// Stand-ins until quests carry their run-time state and goals.
#include "world/records/quest.h"

void CQuest::Reset() {}
int32_t CQuest::HitTest(int32_t, int32_t) { return 0; }
