// Stand-in until disasters and crowd reactions land: a found object is counted, without its card,
// sound or cheering crowd.
#include "world/map.h"
#include "world/records/object_desc.h"

int32_t CMap::ShowFoundObject(const char* key, const char* picture) {
    if (!key || !*key) return 0;
    CObjectDesc* d = FindObject(key);
    if (!d) {
        d = new CObjectDesc(key, picture ? picture : "");
        d->ResolveTexts();
        FoundObjects.Add(d);
    }
    return ++d->Count;
}
