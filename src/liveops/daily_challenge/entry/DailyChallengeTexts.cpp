/*
 * Looks up the module's texts through the localization controller, which is fetched anew at each
 * call, so a missing controller yields empty or unchanged text and not a failure.
 */
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"

#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "localization/controller/ILocalizationController.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::daily_challenge {

localization::ILocalizationController* DailyChallengeStrings() {
    return DailyChallengeContext::GetInstance<localization::ILocalizationController>();
}

std::string ShapedForLabel(std::string text, bool withMarks) {
    const auto* strings = DailyChallengeStrings();
    // Other languages pass through untouched; shaping is only for Arabic.
    if (!strings || !strings->IsArabic()) return text;
    return localization::ArabicFixer::Fix(text, withMarks, strings->UseHindu());
}

std::string LocalizedText(std::string_view key) {
    const auto* strings = DailyChallengeStrings();
    return strings ? strings->GetValueByKey(std::string(key)) : std::string();
}

std::string FormatKey(std::string_view key, const FormatArg& argument) {
    const std::string pattern = LocalizedText(key);
    // FormatKey leaves its result unshaped, so a caller can put it inside another pattern first.
    if (pattern.empty()) return {};
    const FormatArg arguments[] = {argument};
    return FormatList(pattern, arguments);
}

}  // namespace veltrix::daily_challenge
