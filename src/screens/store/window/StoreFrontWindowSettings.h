#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "screens/store/StoreFrontItemSettings.h"

namespace veltrix::screens {

/// Takes the item that was granted, and the placement that its purchase was started with.
using PurchaseCompleteCallback = Callback<const StoreFrontItemSettings&, const std::string&>;

/// Told of each tap on an item before its purchase starts; answering false keeps the purchase from starting.
using ItemClickFilter = std::function<bool(const StoreFrontItemSettings&)>;

/// One opening of a store window. The services that it needs come through the store front.
struct StoreFrontWindowSettings {
    /// For analytics.
    std::string placement;
    Ref<StoreFrontController> storeFrontController;
    /// None lets every tap start its purchase.
    ItemClickFilter clickItem;
    PurchaseCompleteCallback purchaseComplete;
    /// Runs after the window has hidden.
    Action close;
};

}  // namespace veltrix::screens
