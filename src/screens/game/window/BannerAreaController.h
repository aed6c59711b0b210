#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Ui.h"

namespace veltrix::platform {
class IAdsImplementation;
}

namespace veltrix::screens {

/// The strip along the bottom that is kept free for the advertising banner.
class BannerAreaController final : public Component {
public:
    static constexpr float kTabletAdBannerHeight = 90;
    static constexpr float kPhoneAdBannerWidthRatio = 32;
    static constexpr float kPhoneAdBannerHeightRatio = 5;

    static ui::Element Template();

    void UpdateLayout();
    float GetHeight() const { return GetNode()->Height(); }
    /// Tells the ads how much room their banner has.
    void ApplyAdaptiveBannerRect(platform::IAdsImplementation& adsManager);

    Event<> OnSizeChanged;
};

}  // namespace veltrix::screens
