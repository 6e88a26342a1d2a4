// Stand-in until the particle kit lands: no particle file opens.
#include "engine/particles/pyro_library.h"

PyroFile* pyroLoadFile(const char*) { return nullptr; }
