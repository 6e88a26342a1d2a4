#pragma once

// The rule constants the world shares with the buildings and the HUD. Most stay as they are; the
// delays of the three capacity tips double each time their tip is shown and stay doubled for the
// rest of the run.
struct RuleConstants {
    float ManaTipDelay = 180.0f;
    float ResourceTipDelay = 180.0f;
    float ScienceTipDelay = 100.0f;
};

extern RuleConstants g_ruleConstants;
