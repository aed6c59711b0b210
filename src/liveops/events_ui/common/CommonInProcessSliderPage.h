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
    /// Set by `Decide`.
    bool decided = false;

    /// Once, when the page gets its event: a page keeps the text it opened with while the event moves on.
    void Decide(uint32_t eventId) { decided = isInProcess && !keyInProcess.empty() && isInProcess(eventId); }
    bool IsDecided() const { return decided; }
    const std::string& Pick(const std::string& key) const { return decided ? keyInProcess : key; }
};

/// A reward page that tells of a reward on the way while its event still runs, and of the final one after.
class CommonInProcessSliderPage : public CommonSliderPage {
public:
    using InProcessCheck = std::function<bool(uint32_t eventId)>;

    CommonInProcessSliderPage(std::string localizationKey, float additionalHeight, std::string keyInProcess,
                              InProcessCheck isInProcess)
        : CommonSliderPage(std::move(localizationKey), additionalHeight),
          _inProcess{std::move(keyInProcess), std::move(isInProcess)} {}

    void SetEventId(uint32_t eventId) override {
        CommonSliderPage::SetEventId(eventId);
        _inProcess.Decide(eventId);
    }
    bool IsInProcess() const { return _inProcess.IsDecided(); }
    const std::string& LocalizationKey() const override { return _inProcess.Pick(CommonSliderPage::LocalizationKey()); }

private:
    CommonInProcessKey _inProcess;
};

}  // namespace veltrix::events_ui
