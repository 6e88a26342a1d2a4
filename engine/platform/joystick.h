#pragma once
#include <cstdint>

int32_t joyInit(void* window);
void joyPoll();
void joyDone();
