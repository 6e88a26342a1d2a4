// Stand-ins until the record's texts and pictures are resolved through the scene and the
// artifact kinds are known (none is an artifact).
#include "world/records/object_desc.h"

void CObjectDesc::ResolveTexts() {}

int32_t CObjectDesc::IsArtifact() {
    if (artifact < 0) artifact = 0;
    return artifact;
}
