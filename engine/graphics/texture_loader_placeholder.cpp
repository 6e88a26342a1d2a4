// Stand-in until pictures are read from files: nothing is loaded, so every load by name fails.
#include "engine/graphics/texture_record.h"

void texLoad(TextureRecord* record, int32_t) { ReleasePieces(record); }
