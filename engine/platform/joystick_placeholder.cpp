// Stand-in until joystick support lands: no joystick is ever found.
#include "engine/platform/joystick.h"

int32_t joyInit(void*) { return 0; }
void joyPoll() {}
void joyDone() {}
