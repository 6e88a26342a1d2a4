/*
 * Answers from the records' count, so a count of zero means no.
 */
#include "world/map.h"

bool CMap::HasObject(const char* key) { return Records.GetObjectCount(key) > 0; }
