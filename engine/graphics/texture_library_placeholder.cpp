// Stand-in until pictures load: no record is ever made.
#include "engine/graphics/texture_library.h"

TextureRecord* grLoadTexture(const char*, const char*) { return nullptr; }
void grFreeTexture(TextureRecord*) {}
