// Stand-in until trees have pictures to test.
#include "world/scenery/tree.h"

bool CTree::HitTest(int32_t, int32_t) { return false; }
