#include "game/effects/effect.h"

CEffect::CEffect(int32_t mapRelativeFlag, const char* effectName)
    : mapRelative(mapRelativeFlag), name(effectName ? effectName : "") {}

// The destructor cannot reach an override, so it runs the base's release.
CEffect::~CEffect() { CEffect::OnRelease(); }

void CEffect::Stop() {}
int32_t CEffect::Update(float) { return 1; }
int32_t CEffect::Draw(float) { return 1; }
int32_t CEffect::Query() { return 1; }
int32_t CEffect::OnRelease() { return 1; }
void CEffect::Release() { OnRelease(); }
CEffect* CEffect::Clone() { return new CEffect(*this); }
