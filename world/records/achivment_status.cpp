// The achievement's progress line: what is left to count and how long the goal must still hold.
#include <cmath>
#include <cstdlib>

#include "engine/core/format_args.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"

namespace {
// Units of the status line and of the time text it holds.
constexpr int32_t kAchivStatusUnits = 512;

// An unresolved text id (-1) and a missing scene both come out as null, so callers have one case
// to check.
const char16_t* AchivStatusText(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetText(id) : nullptr; }
}  // namespace

char16_t* CAchivmentDesc::GetStatusText() const {
    if (IsMet) return nullptr;
    const char16_t* format = AchivStatusText(StatusTextId);
    if (!format) return nullptr;
    TextFormatArg args[2];
    int32_t argCount = 0;
    // Kinds whose goal is zero have no remaining count to show. For them the time text becomes the
    // first argument of the format, otherwise it is the second.
    const bool counting = !(Kind == 8 || Kind == 9 || Kind == 10 || Kind == 13);
    if (counting) {
        // Held at 0, since the counter can pass the target while the hold time still runs.
        const int32_t remaining = Target - GetCounter();
        args[argCount++] = TextFormatArg::Number(remaining > 0 ? remaining : 0);
    }
    char16_t timeText[kAchivStatusUnits] = {0};
    if (HoldTime > 0.0f) {
        const float left = HoldTime - HeldTime;
        // The fraction is dropped: 59.9 seconds left shows as 59. With 3725 seconds the split is 1
        // hour, 2 minutes, 5 seconds, and only hours and minutes are shown.
        const int32_t s = left > 0.0f ? static_cast<int32_t>(std::trunc(left)) : 0;
        const int32_t h = s / 3600, m = (s % 3600) / 60, r = s % 60;
        TextFormatArg parts[2];
        int32_t partCount = 0;
        InterfaceEntry entry = InterfaceEntry::AchievementSeconds;
        if (h >= 1) {
            entry = InterfaceEntry::AchievementHoursMinutes;
            parts[partCount++] = TextFormatArg::Number(h);
            parts[partCount++] = TextFormatArg::Number(m);
        } else if (m > 5) {
            entry = InterfaceEntry::AchievementMinutes;
            parts[partCount++] = TextFormatArg::Number(m);
        } else if (m > 0) {
            entry = InterfaceEntry::AchievementMinutesSeconds;
            parts[partCount++] = TextFormatArg::Number(m);
            parts[partCount++] = TextFormatArg::Number(r);
        } else {
            parts[partCount++] = TextFormatArg::Number(r);
        }
        const char16_t* timeFormat = g_pMap ? AchivStatusText(WorldRecords().GetInterfaceSprite(entry)) : nullptr;
        if (timeFormat) FormatTextArgs(timeText, kAchivStatusUnits, timeFormat, parts, partCount);
        // Added even when no time format was found and the text is empty, so the format still gets
        // the argument it expects.
        args[argCount++] = TextFormatArg::Text(timeText);
    }
    // Taken from malloc because the caller releases it with std::free.
    auto* out = static_cast<char16_t*>(std::malloc(kAchivStatusUnits * sizeof(char16_t)));
    if (!out) return nullptr;
    if (argCount > 0) {
        FormatTextArgs(out, kAchivStatusUnits, format, args, argCount);
        return out;
    }
    // Without arguments the text is copied as it stands, cut at 511 units to leave room for the
    // closing zero.
    int32_t n = 0;
    for (; n < kAchivStatusUnits - 1 && format[n]; ++n) out[n] = format[n];
    out[n] = 0;
    return out;
}
