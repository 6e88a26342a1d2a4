#pragma once
// The shared picture records and their loading by name.
#include "engine/graphics/texture_record.h"
