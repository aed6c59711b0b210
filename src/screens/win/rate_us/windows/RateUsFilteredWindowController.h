#pragma once

#include "screens/win/rate_us/windows/RateUsFilteredWindowView.h"

namespace veltrix::screens {

/// Asks before the store does: a pleased player goes on to the rating dialog, and any other may tell support why not.
class RateUsFilteredWindowController final : public RateUsWindowBase<RateUsFilteredWindowView> {
public:
    std::string ScreenId() const override;

private:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnYes();
    void OnNo();
    void OnClose();
};

}  // namespace veltrix::screens
