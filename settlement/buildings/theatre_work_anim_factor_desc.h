#pragma once

// The animation state of one performer of a theatre (type code 37): it waits, then plays for a
// while at full strength, and the phase keeps cycling through 0..0.5.
class CTheatreWorkAnimFactorDesc {
public:
    // Draws phase, on time and wait time from the main seed, in that order.
    CTheatreWorkAnimFactorDesc();
    virtual ~CTheatreWorkAnimFactorDesc() = default;
    CTheatreWorkAnimFactorDesc(const CTheatreWorkAnimFactorDesc&) = default;
    CTheatreWorkAnimFactorDesc& operator=(const CTheatreWorkAnimFactorDesc&) = default;

    void Advance(float dt);

    float Phase = 0.0f;
    float Strength = 0.0f;
    float OnTime = 0.0f;
    float WaitTime = 0.0f;
};
