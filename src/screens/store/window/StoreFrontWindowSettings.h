#pragma once

#include "engine/base/Callback.h"
#include "screens/store/StoreFrontItemSettings.h"

namespace veltrix::screens {

/// Takes the item that was granted, and the placement that its purchase was started with.
using PurchaseCompleteCallback = Callback<const StoreFrontItemSettings&, const std::string&>;

/// One opening of a store window. The services that it needs come through the store front.
struct StoreFrontWindowSettings {
    /// For analytics.
    std::string placement;
    Ref<StoreFrontController> storeFrontController;
    PurchaseCompleteCallback purchaseComplete;
    /// Runs after the window has hidden.
    Action close;
};

}  // namespace veltrix::screens
