#pragma once
#include <cstdint>

class CControl;

// Press callbacks of the building panel's hint buttons and the HUD science button; each 1.
// Upgrade or repair the selected building.
int32_t OnHintUpgradePressed(CControl* control);
// A rising message telling why the upgrade-type button is refused.
int32_t OnHintUpgradeRefused(CControl* control);
// The hint of the upgrade-type buttons.
int32_t DrawTipBuildingHints(CControl* control, float alpha);
// Closes the panel: nothing is selected any more.
int32_t OnHintCloseButton(CControl* control);
int32_t OnAssignWorkersButton(CControl* control);
int32_t OnReleaseWorkersButton(CControl* control);
// Sends villagers to put out the selected burning building.
int32_t OnHintFireButton(CControl* control);
// Tears down the selected building a running quest asks to pull down, paid in mana as the hand's
// tear-down mode pays (interaction/hint_tear_down.cpp).
int32_t OnHintTearDownPressed(CControl* control);
// Opens the science window while neither research slot runs.
int32_t OnScienceButton(CControl* control);
