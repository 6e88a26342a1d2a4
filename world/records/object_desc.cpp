#include "world/records/object_desc.h"

CObjectDesc::CObjectDesc(const char* k, const char* p) : key(k ? k : ""), pictureName(p ? p : "") {}
