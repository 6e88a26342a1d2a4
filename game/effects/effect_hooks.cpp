/*
 * Holds the one table of world hooks, built empty on first use.
 */
#include "game/effects/effect_hooks.h"

EffectWorldHooks& EffectHooks() {
    static EffectWorldHooks hooks;
    return hooks;
}
