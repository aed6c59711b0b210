#pragma once

#include <cstdint>
#include <vector>

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::screens {

/// Which dialog asks for the rating.
enum class RateUsMode : int32_t {
    Native,
    CustomRate,
    FilteredRate,
    FilteredRateForFirstPlacement,
    FilteredRateFromSecondPlacement,
};

/// What the filtered window's negative answer opens.
enum class RateUsNoButtonMode : int32_t { Default, OpenZendesk, OpenFeedbackPopup };

/// When and how to ask for a rating. The defaults are the shipped ones.
struct RateUsConfig {
    /// The failure counter has a stored slot for each level that it looks back on.
    static constexpr int32_t kMaxPrevLevelCounted = 1000;

    /// A copy in which the remote keys override everything but the sorting order.
    RateUsConfig WithRemoteValues(const platform::IConfigController& remote) const;

    bool isEnabled = true;
    /// The numbers of won levels at which to ask, once each.
    std::vector<int32_t> impressions{12, 40, 100};
    /// Won levels between prompts after those; below 1 there are no more.
    int32_t interval = 150;
    int32_t prevLevelCounted = 2;
    /// The most lost attempts on the level just won, and on the earlier ones together; negative for any number.
    int32_t actualLevelError = 0;
    int32_t prevLevelError = 2;
    /// Quiet periods; 0 for none.
    int32_t daysAfterRate = 7;
    int32_t daysAfterCrash = 3;
    int32_t daysAfterAnr = 3;
    RateUsMode mode = RateUsMode::FilteredRateForFirstPlacement;
    RateUsNoButtonMode noButtonMode = RateUsNoButtonMode::OpenFeedbackPopup;
    int32_t customSortingOrder = 10;
};

}  // namespace veltrix::screens
