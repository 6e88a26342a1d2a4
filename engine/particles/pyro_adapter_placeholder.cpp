// Stand-in until the particle kit adapter lands.
#include "engine/particles/pyro_adapter.h"

void pyroInit() {}
void pyroDone() {}
