// Stand-ins until villagers have jobs and pictures: a villager does nothing, draws nothing and
// is never hit.
#include "settlement/units/unit.h"

void CUnit::Update() {}
void CUnit::NextAction() {}
int32_t CUnit::Draw(float) { return 1; }
bool CUnit::HitTest(int32_t, int32_t, CHitTestDesc*) { return false; }
