/*
 * Hands the optional condition tree to its own loader and saver, so desc_fields.h needs only a
 * forward declaration.
 */
#include "world/records/desc_fields.h"

#include "world/records/condition_desc.h"

CConditionDesc* DescFieldReader::ReadCondition() { return LoadOptionalCondition(handle); }

void DescFieldWriter::Condition(const CConditionDesc* condition) { SaveOptionalCondition(handle, condition); }
