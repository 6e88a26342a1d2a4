#pragma once

class CTipDesc;

// Where a tip's text box and lit zone stand against what the world shows under them.

// The placement tip's text follows the pointer beside the building on it, not over its footprint.
void KeepTipTextOffGhost(CTipDesc& tip);
// A tip's frame keeps off the panels open over the map (the selected building's panel, its button's
// cost panel) and off the tip's own lit zone and arrows: over a panel it moves beside the panels, over
// one of its own arrows beside its zone and arrows.
void KeepTipTextOffPanels(CTipDesc& tip);
// A tip that lights a button of the selected building's panel keeps its lit zone and click area on
// that button where the panel shows it now (the panel moves with the view and grows or shrinks with
// its lines).
void KeepTipZoneOnPanelButton(CTipDesc& tip);
