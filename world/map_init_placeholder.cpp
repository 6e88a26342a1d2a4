// Stand-in until the world's set-up lands: of it only the registration of the hint, tip,
// separator and spotlight pictures.
#include "world/map.h"

void CMap::Init() { RegisterHintPictures(); }
