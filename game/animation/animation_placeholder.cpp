// Stand-in until ".anm" files are read and played: an animation is only its name.
#include "game/animation/animation.h"

C_Animation::C_Animation(const char* fileName) : name(fileName ? fileName : "") {}

int32_t C_Animation::Load() { return 0; }
void C_Animation::LoadResources() {}
void C_Animation::CollectSoundKeys() {}
void C_Animation::CollectStopKeys() {}
