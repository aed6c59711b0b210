#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "screens/store/StoreFrontItemSettings.h"

namespace veltrix::game_data {
class ICurrenciesController;
class UserProfileManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {
class QuilStoreProjectController;
}

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::screens {

class StoreFrontController;
class StoreFrontResourceManager;
struct StoreFrontSettings;

/// Takes the item that was granted, and the placement that its purchase was started with.
using PurchaseCompleteCallback = Callback<const StoreFrontItemSettings&, const std::string&>;

/// Told of each tap on an item before its purchase starts; answering false keeps the purchase from starting.
using ItemClickFilter = std::function<bool(const StoreFrontItemSettings&)>;

/// One opening of a store window, with the services that it needs, as the store front gives them.
struct StoreFrontWindowSettings {
    /// For analytics.
    std::string placement;
    Ref<StoreFrontController> storeFrontController;
    Ref<game_data::UserProfileManager> userProfileManager;
    /// Its products-loaded event tells that the prices can be shown.
    Ref<game_services::QuilStoreProjectController> quilStoreProjectController;
    Ref<game_data::ICurrenciesController> currenciesController;
    /// Carried for the opener; the window itself does not call it.
    ItemClickFilter clickItem;
    PurchaseCompleteCallback purchaseComplete;
    /// Runs after the window has hidden.
    Action close;
    Ref<StoreFrontResourceManager> storeFrontResourceManager;
    const StoreFrontSettings* storeFrontSettings = nullptr;
    Ref<localization::ILocalizationController> localizationController;
};

}  // namespace veltrix::screens
