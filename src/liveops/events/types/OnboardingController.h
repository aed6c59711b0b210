#pragma once

#include <string>

#include "liveops/events/states/CommonEventOnboardingController.h"

namespace veltrix::events {

/// The onboarding funnel of an event type that tells its first taps apart: the banner, the win-screen widget or the
/// promo popup leads to step 1, reported as "1.1", "1.2" or "1.3".
class OnboardingController final : public CommonEventOnboardingController {
public:
    using CommonEventOnboardingController::CommonEventOnboardingController;

    void BannerClick() { Click(1); }
    void WidgetClick() { Click(2); }
    void PromoPopupClick() { Click(3); }

private:
    void Click(uint16_t part) {
        if (GeneralStep() == 0) Set(1, TutorialStep(), "1." + std::to_string(part));
    }
};

}  // namespace veltrix::events
