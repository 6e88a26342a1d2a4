#include "settlement/units/unit_desc.h"

#include "settlement/units/unit_action_desc.h"

CUnitDesc::CUnitDesc() { Actions.Reserve(20); }

CUnitDesc::~CUnitDesc() {
    for (int32_t k = 0; k < Actions.count; ++k) delete Actions[k];
    Actions.Clear();
}

void CUnitDesc::LoadSprites() {
    for (int32_t k = 0; k < Actions.count; ++k)
        if (Actions[k]) Actions[k]->LoadSprites();
}
