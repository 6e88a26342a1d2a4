#pragma once

struct TextureRecord;

// Shared, reference-counted pictures found by name.
TextureRecord* grLoadTexture(const char* colourFile, const char* alphaFile);
void grFreeTexture(TextureRecord* record);
