// Stand-in until the world drawing lands: the notice draws nothing.
#include "world/records/progress_screen.h"

int32_t CProgressScreen::Draw(float) { return 1; }
