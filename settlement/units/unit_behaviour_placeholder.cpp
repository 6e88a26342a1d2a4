// Stand-ins until villagers have jobs, walks and work: a villager re-plans nothing and plays no
// action.
#include "settlement/units/unit.h"

int32_t CUnit::CheckTargetBuilding() { return 0; }
void CUnit::Update() {}
int32_t CUnit::MeetUnit() { return 0; }
int32_t CUnit::NextAction() { return 0; }
int32_t CUnit::AdvanceAction(float) { return 0; }
void CUnit::StartWalk() {}
void CUnit::EnterNextCell() {}
void CUnit::SmoothPath() {}
void CUnit::Animate(float) {}
