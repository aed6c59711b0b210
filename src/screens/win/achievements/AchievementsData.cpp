/*
 * Gives the achievement records their folder and the stable 32-bit hashes that they store.
 */
#include "screens/win/achievements/AchievementsData.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/Path.h"
#include "engine/base/Strings.h"

namespace veltrix::screens {

std::string AchievementsDirectory() {
    return core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), "com.tolvane.achievements");
}

// Even and odd UTF-16 units feed separate halves, in arithmetic that wraps around. For "a" (97)
// the first half becomes 5381 * 33 ^ 97 = 177604 and the second stays 5381.
int32_t AchievementIdHash(std::string_view id) {
    uint32_t halves[2] = {5381, 5381};
    size_t unitCount = 0;
    const auto addUtf16Unit = [&](uint32_t unit) {
        uint32_t& half = halves[unitCount++ % 2];
        half = half * 33 ^ unit;
    };
    for (const char32_t letter : ToUtf32(id)) {
        if (letter == 0) break;
        if (letter > 0xFFFF) {
            addUtf16Unit(0xD800 + ((letter - 0x10000) >> 10));
            addUtf16Unit(0xDC00 + (letter & 0x3FF));
        } else {
            addUtf16Unit(letter);
        }
    }
    return static_cast<int32_t>(halves[0] + halves[1] * 1566083941u);
}

int32_t AchievementDateHash(DateTime time) {
    // Dropping the time of day first gives every moment of one day the same hash.
    const int64_t ticks = time.Date().ticks;
    return static_cast<int32_t>(ticks ^ (ticks >> 32 & 0x3FFFFFFF));
}

}  // namespace veltrix::screens
