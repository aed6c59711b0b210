#pragma once

#include <functional>
#include <string>

#include "liveops/events_ui/common/CommonSliderPopups.h"

namespace veltrix::events_ui {

/// A reward page that tells of a reward on the way while its event still runs, and of the final one after.
class CommonInProcessSliderPage : public CommonSliderPage {
public:
    using InProcessCheck = std::function<bool(uint32_t eventId)>;

    CommonInProcessSliderPage(std::string localizationKey, float additionalHeight, std::string keyInProcess,
                              InProcessCheck isInProcess)
        : CommonSliderPage(std::move(localizationKey), additionalHeight),
          _localizationKeyInProcess(std::move(keyInProcess)),
          _isInProcess(std::move(isInProcess)) {}

    /// Asked when the popup fills the page, once its event is set.
    bool IsInProcess() const { return _isInProcess && !_localizationKeyInProcess.empty() && _isInProcess(EventId()); }
    const std::string& LocalizationKey() const override {
        return IsInProcess() ? _localizationKeyInProcess : CommonSliderPage::LocalizationKey();
    }

private:
    std::string _localizationKeyInProcess;
    InProcessCheck _isInProcess;
};

}  // namespace veltrix::events_ui
