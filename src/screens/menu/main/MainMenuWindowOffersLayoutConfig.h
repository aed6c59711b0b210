#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace veltrix::screens {

/// The parts of the main menu that lie above and below the floating offers.
struct MainMenuWindowOffersDependentElements {
    std::vector<Ref<Node>> topElements;
    std::vector<Ref<Node>> bottomElements;
};

/// What the floating offers must keep clear of.
struct MainMenuWindowOffersLayoutConfig {
    MainMenuWindowOffersDependentElements offersDependentElements;
    MainMenuWindowOffersDependentElements smallPhoneOffersDependentElements;
    /// The logo, which gives way to the offers on a small phone.
    Ref<Node> titleObject;
    /// The rectangle whose height they all share.
    Ref<Node> rootContent;
};

}  // namespace veltrix::screens
