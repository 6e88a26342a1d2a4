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
