#pragma once
#include <cstdint>

// What the player reads about the demo's building kinds: a name of its own for every kind (the
// game shows the level beside it, so no name carries a number), a sentence on what the kind is
// for, and a plain name for every type code (used where a quest asks for any building of a type).
namespace datagen {

inline constexpr int32_t kBuildingNameCount = 140;

// Null outside 0..139.
const char* BuildingKindName(int32_t index);
const char* BuildingKindSentence(int32_t index);
// Null outside 0..55.
const char* BuildingTypeName(int32_t typeCode);

}  // namespace datagen
