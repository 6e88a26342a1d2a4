/*
 * Two global picture ids, both -1 until something assigns them.
 */
#include "world/map_text_tables.h"

int32_t MeteorPicture = -1;
int32_t LightningPicture = -1;
