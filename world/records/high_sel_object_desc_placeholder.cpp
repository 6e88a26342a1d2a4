// Stand-in until highlights fade and show their labels.
#include "world/records/high_sel_object_desc.h"

void CMapHighSelObjectDesc::Update(float) {}
