#pragma once
#include "game/effects/floating_effect.h"
#include "world/interface_entries.h"

// The scene text of an interface-table entry as the floating effects read it (through their
// world hook): empty when there is none.
inline const char16_t* EffectEntryText(InterfaceEntry entry) {
    return effect_text::Interface(static_cast<int32_t>(entry));
}
