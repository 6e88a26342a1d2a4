// Stand-ins until quests carry their run-time state and goals.
#include "world/records/quest.h"

void CQuest::Reset() {}
void CQuest::Activate() {}
