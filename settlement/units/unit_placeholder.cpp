// Stand-ins until villagers have jobs and pictures.
#include "settlement/units/unit.h"

void CUnit::Update() {}
void CUnit::NextAction() {}
bool CUnit::HitTest(int32_t, int32_t, CHitTestDesc*) { return false; }
