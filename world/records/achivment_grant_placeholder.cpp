// Stand-in until the achievement rewards land: granting only marks the achievement.
#include "world/records/achivment_desc.h"

void CAchivmentDesc::Grant() { IsGranted = 1; }
