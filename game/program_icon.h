#pragma once
#include "engine/platform/window.h"

// The program's own icon, drawn in code: a green diamond of land with a red-roofed house.
const IconImage* ProgramIcon();
