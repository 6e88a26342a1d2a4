// Stand-in until the notice's animation and drawing land: a notice is over as soon as it runs.
#include "world/records/progress_screen.h"

int32_t CProgressScreen::Update(float) {
    state = 3;
    finished = 1;
    return 1;
}

int32_t CProgressScreen::Draw(float) { return 1; }
