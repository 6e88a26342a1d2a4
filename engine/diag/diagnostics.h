#pragma once
#include <cstdint>

void memInitDebug();
int32_t crashInit(const char* libraryFolder, const char* namePrefix, const char* version);
