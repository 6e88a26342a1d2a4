// Stand-ins until villagers have jobs, walks, work and pictures: a villager re-plans nothing,
// plays no action, draws nothing and is never hit.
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
int32_t CUnit::Draw(float) { return 1; }
int32_t CUnit::DrawDragged(float) { return 1; }
int32_t CUnit::DrawHint(float) { return 1; }
bool CUnit::HitTest(int32_t, int32_t, CHitTestDesc*) { return false; }
