/*
 * Builds short display strings: a level title, put in visual order when the language is Arabic, a
 * duration reduced to its largest units, and a product id without its storefront prefix.
 */
#include "ui/kit/text/LocalizationUtils.h"

#include <fmt/format.h>

#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::kit {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMonth = 30 * kDay;

}  // namespace

std::string LocalizationUtils::FormatLevelTitleWithId(const std::string& levelId) {
    const std::string title = localization::Localize(kLevelTitleKey, levelId);
    if (!localization::IsArabic()) return title;
    return localization::ArabicFixer::Fix(title, false,
                                          localization::LocalizationControllerBase::Instance()->UseHindu());
}

std::string LocalizationUtils::FormatTime_NoAlloc(int totalSeconds) {
    // Negative input counts as zero and gives "0:00", so none of the remainders below can be
    // negative.
    const int seconds = std::max(totalSeconds, 0);
    if (seconds < kHour) return fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
    if (seconds < kDay)
        return fmt::format("{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
    if (seconds < kMonth) return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
    // A month is a flat 30 days. For example, 2,700,000 seconds hold one month of 2,592,000 and
    // leave 108,000, which is one whole day, so the result is "1M 1d" and the rest is dropped.
    return fmt::format("{}M {}d", seconds / kMonth, seconds % kMonth / kDay);
}

std::string StringUtils::RemoveStoreFrontPrefix(std::string_view productId) {
    return ReplaceAll(productId, kStoreFrontPrefix, "");
}

}  // namespace veltrix::kit
