/*
 * Gathers the fixed names and timings of rate-us: module identity, remote keys, window ids, old
 * preference keys, save names and the slide of the feedback window. Many of the strings are shared
 * with data outside the program, so a changed spelling no longer finds the value stored under the
 * old one.
 */
#pragma once

#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::screens::rate_us {

inline constexpr char kModuleVersion[] = "1.11.5";
inline constexpr char kModuleName[] = "com.tolvane.rateus";

// Remote configuration keys.
inline constexpr char kIsEnabled[] = "rate_us_enabled";
// Read as text, a comma-separated list such as "12, 40, 100". A part that is not a number makes
// the config keep its own list.
inline constexpr char kImpressions[] = "rate_us_impression";
inline constexpr char kInterval[] = "rate_us_interval";
// Values below 0 or above 1000 are ignored in favour of the config's own.
inline constexpr char kPrevLevelCounted[] = "rate_us_prev_level_counted";
inline constexpr char kActualLevelError[] = "rate_us_actual_level_error";
inline constexpr char kPrevLevelError[] = "rate_us_prev_level_error";
inline constexpr char kDaysAfterRate[] = "rate_us_days_after_rate";
inline constexpr char kDaysAfterCrash[] = "rate_us_days_after_crash";
inline constexpr char kDaysAfterAnr[] = "rate_us_days_after_anr";
// Holds the number of a RateUsMode: 3 stands for FilteredRateForFirstPlacement.
inline constexpr char kCustomUi[] = "rate_us_custom_ui";
inline constexpr char kNoButtonMode[] = "rate_us_no_button_mode";

inline constexpr char kRateUsWindowScreenId[] = "rate_us";
inline constexpr char kRateUsFilteredWindowScreenId[] = "rate_us_filtered";
inline constexpr char kRateUsFeedbackWindowScreenId[] = "rate_us_feedback";

/// Built once: every slide of the feedback window shares it.
inline const Curve& FeedbackPopupMoveCurve() {
    static const Curve curve = ui::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}
inline constexpr float kFeedbackPopupMoveDuration = 0.2f;

// Preference keys of older versions, read once by the migration. "Index" is capitalised as they stored it.
inline constexpr char kRateShowingCount[] = "rate_showing_count";
inline constexpr char kRateActualImpressionIndex[] = "rate_actual_impression_index";
inline constexpr char kRateLastShowIndex[] = "rate_last_show_Index";
inline constexpr char kRateLevelFail[] = "rate_actual_level_fail_array";
inline constexpr char kRateTimeAfterShowingRate[] = "rate_time";
inline constexpr char kRateAlreadyRated[] = "rate_already_rated";
inline constexpr char kRatePreferredLanguageCode[] = "rate_preferred_language_code";

// Has the same text as kModuleName but is a separate constant, so changing one leaves the other as
// it was.
inline constexpr char kRateUsSaveFolderName[] = "com.tolvane.rateus";
inline constexpr char kRateUsDataFileName[] = "rateus_data";

inline constexpr char kClickSoundId[] = "rate_us_click";

}  // namespace veltrix::screens::rate_us
