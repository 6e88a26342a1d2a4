// Stand-ins until the building panel's buttons land: a press does nothing.
#include "interaction/hint_buttons.h"

int32_t OnHintUpgradePressed(CControl*) { return 1; }
int32_t OnAssignWorkersButton(CControl*) { return 1; }
int32_t OnReleaseWorkersButton(CControl*) { return 1; }
int32_t OnHintFireButton(CControl*) { return 1; }
int32_t OnHintUpgradeRefused(CControl*) { return 1; }
int32_t DrawTipBuildingHints(CControl*, float) { return 1; }
int32_t OnHintCloseButton(CControl*) { return 1; }
