// Stand-in until the record's texts and pictures are resolved through the scene.
#include "world/records/object_desc.h"

void CObjectDesc::ResolveTexts() {}
