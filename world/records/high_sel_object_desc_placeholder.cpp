// Stand-ins until highlights fade and show their labels; a tree highlight looks its tree up again
// on every use.
#include "world/records/high_sel_object_desc.h"

void CMapHighSelObjectDesc::Update(float) { FindTree(); }
void CMapHighSelObjectDesc::Draw(float) { FindTree(); }
