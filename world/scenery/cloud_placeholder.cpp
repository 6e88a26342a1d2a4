// Stand-in until the cloud layer has its grid of points.
#include "world/scenery/cloud.h"

void CCloud::ApplyCover(int32_t, float, float, float, float) {}
