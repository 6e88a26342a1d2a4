// Stand-in until bitmap fonts read their metrics files: a font has no glyphs.
#include "engine/graphics/texture_record.h"

void fontLoadMetrics(FontRecord*) {}

void fontFreeTables(FontRecord* font) {
    font->glyphPositions.clear();
    font->glyphMetrics.clear();
    font->tableSize = 0;
}
