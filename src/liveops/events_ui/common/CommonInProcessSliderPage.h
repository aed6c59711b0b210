#pragma once

#include <functional>
#include <string>

#include "liveops/events_ui/common/CommonSliderPopups.h"

namespace veltrix::events_ui {

/// A page's second text, for while its event still runs: the reward it tells of is on the way, not yet final.
struct CommonInProcessKey {
    using Check = std::function<bool(uint32_t eventId)>;

    std::string keyInProcess;
    Check isInProcess;

    bool Applies(uint32_t eventId) const { return isInProcess && !keyInProcess.empty() && isInProcess(eventId); }
    const std::string& Pick(const std::string& key, uint32_t eventId) const {
        return Applies(eventId) ? keyInProcess : key;
    }
};

/// A reward page that tells of a reward on the way while its event still runs, and of the final one after.
class CommonInProcessSliderPage : public CommonSliderPage {
public:
    using InProcessCheck = std::function<bool(uint32_t eventId)>;

    CommonInProcessSliderPage(std::string localizationKey, float additionalHeight, std::string keyInProcess,
                              InProcessCheck isInProcess)
        : CommonSliderPage(std::move(localizationKey), additionalHeight),
          _inProcess{std::move(keyInProcess), std::move(isInProcess)} {}

    /// Asked when the popup fills the page, once its event is set.
    bool IsInProcess() const { return _inProcess.Applies(EventId()); }
    const std::string& LocalizationKey() const override {
        return _inProcess.Pick(CommonSliderPage::LocalizationKey(), EventId());
    }

private:
    CommonInProcessKey _inProcess;
};

}  // namespace veltrix::events_ui
