#pragma once
#include "engine/graphics/file_image.h"

// Reads a picture file whole (pack first, then disk) into the reader its name asks for. With an
// extension the file name's extension is replaced first. The picture is returned also when it
// failed to decode (with size 0); null when nothing could be read.
cFileImage* imgLoadFile(const char* path, const char* extension = nullptr);
// Reads a colour picture, trying the extensions png, jpg and tga when the named file is missing,
// and its separate alpha picture unless the colour picture has 32 bits. Without an alpha name
// the alpha picture is "_" + the file name with the extension tga, in the same folder. An alpha
// picture of another size is refused with a message. 1 when neither picture could be read.
int32_t imgLoadWithAlpha(const char* path, const char* alphaPath, cFileImage** colour, cFileImage** alpha);

// One picture decoded ahead in steps, so that a large picture's decoding spreads over several
// frames: imgPrefetchBegin reads the file and what comes before its rows (false when it could
// not be read), each imgPrefetchStep decodes up to `rows` more rows (true once the picture is
// whole or failed), and the next imgLoadFile of the same name (ASCII case and slash direction
// ignored) takes the picture, decoding what is left, instead of reading the file again.
// imgPrefetchDrop lets go of a picture nobody took.
bool imgPrefetchBegin(const char* path);
bool imgPrefetchStep(int32_t rows);
// The share of the prefetched picture decoded so far, 0 to 1 (1 also without one).
float imgPrefetchDone();
void imgPrefetchDrop();
