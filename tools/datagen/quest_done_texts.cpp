// Section "QuestDoneMenu": the completion window's goal lines, one per goal kind, which the
// world's id table names.
#include <cstdio>

#include "tools/datagen/datagen.h"

namespace datagen {

std::u16string QuestDoneMenuTexts() {
    std::u16string t = u"\r\n[QuestDoneMenu]\r\n";
    for (int32_t n = 0; n < 29; ++n) {
        char line[64];
        std::snprintf(line, sizeof line, "QUEST_DONE_MENU_QUEST_%02d=The task is done.\r\n", n);
        for (const char* p = line; *p; ++p) t += static_cast<char16_t>(*p);
    }
    return t;
}

}  // namespace datagen
