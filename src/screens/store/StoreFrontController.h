#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/container/KInitializeBase.h"
#include "engine/scene/Routine.h"
#include "game_data/store/StoreFrontConfig.h"
#include "game_services/purchases/PurchasedProduct.h"
#include "screens/store/StoreFrontSettings.h"
#include "screens/store/resources/StoreFrontResourceManager.h"
#include "screens/store/window/StoreFrontWindowSettings.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::engine {
class BundleTemplate;
}

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::game_services {
class QuilStoreProjectController;
}

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::screens {

class IOfferRotationService;
class StoreFrontBackendApi;
class StoreFrontDataManager;
class StoreFrontWindowController;
class StoreFrontWindowTabbedController;
struct StoreFrontAbGroupsData;

/// What the store windows show.
struct StoreFrontContentData {
    /// The asset service's id of the art bundle.
    std::string bundleId;
    std::vector<game_data::StorePlacement> placements;
    std::vector<game_data::StoreFrontItemData> items;
};

/// The game's one way to its store: the catalogue and its art, the windows, and buying. Bound only in in-app mode.
class StoreFrontController final : public core::KInitializeBase {
public:
    using Item = game_data::StoreFrontItemData;

    explicit StoreFrontController(StoreFrontSettings settings);
    ~StoreFrontController() override;

    // The catalogue

    /// Does nothing while a load is pending. A failed request is repeated until one succeeds.
    void LoadConfig();
    bool IsConfigLoading() const { return _isConfigLoading; }
    /// False while there is only the catalogue that an earlier run stored.
    bool IsConfigLoaded() const { return _isConfigLoaded; }
    const StoreFrontContentData& ContentData() const { return _contentData; }
    std::optional<Item> GetItemById(const std::string& itemId) const;
    /// In the placement's order, without the ids that name nothing, and only those that `keeps` takes when given.
    std::vector<Item> GetItemsInPlacement(const std::string& placementId,
                                          bool (*keeps)(std::string_view itemId) = nullptr) const;
    /// Empty for none.
    std::vector<Item> GetItemsInPlacement(const game_data::StorePlacement* placement) const;
    bool IsProductsLoaded() const;
    std::string GetPriceById(const std::string& productId) const;

    // Its art

    bool IsBundleLoaded() const { return _isBundleLoaded; }
    bool IsBundleCached() const;
    /// Fails at once, and asks for the catalogue, while none has arrived.
    void LoadAssetBundle(Action onComplete, Action onFail = {});
    std::shared_ptr<const BundleTemplate> GetTemplateFromLoadedBundle(const std::string& name);
    std::shared_ptr<Sprite> GetSpriteFromLoadedBundle(const std::string& name);
    template <class T>
    auto GetResourceFromLoadedBundle(const std::string& name) {
        return _resourceManager->GetResourceFromLoadedBundle<T>(_contentData.bundleId, name);
    }
    /// After a while, unless it is wanted again.
    void UnloadBundle();

    // Buying

    /// An item without a product is granted within the call. Only one paid purchase runs at a time.
    void StartPurchase(const StoreFrontItemSettings& itemSettings, const std::string& placement);
    void ProcessPurchaseStart(const StoreFrontItemSettings& itemSettings) { OnPurchaseStart.Raise(itemSettings); }
    /// Whether ad-free minutes are still worth having: ads are not off for good, nor for two more days.
    bool IsAdFreeTimeWanted() const;

    // What the rotation of offers remembers. Times are ticks of UTC.

    int64_t FirstOpenTime() const;
    void SetFirstOpenTime(int64_t ticks);
    void SetOfferPurchaseTimeAndCooldown(int64_t ticks, int32_t cooldownMinutes);
    int32_t GetRotationCycleStartDayIndex() const;
    void SetRotationCycleStartDayIndex(int32_t day);
    bool IsOfferCooldownActive() const;

    // Windows

    /// As a popup, over whatever is open.
    StoreFrontWindowController* OpenStoreWindow(ui::IWindowsManager& windows, std::string placement,
                                                ItemClickFilter onClickItem = {},
                                                PurchaseCompleteCallback onPurchaseComplete = {}, Action onClose = {});
    /// As a page of the tab bar.
    StoreFrontWindowTabbedController* OpenStoreWindowTabbed(ui::IWindowsManager& windows, std::string placement,
                                                            ui::TransitionPtr transition = {},
                                                            ItemClickFilter itemClickFilter = {},
                                                            PurchaseCompleteCallback onPurchaseComplete = {},
                                                            Action onClose = {});

    // Collaborators

    const StoreFrontSettings& Settings() const { return _settings; }
    game_data::UserProfileManager& UserProfileManager() const { return *_userProfileManager; }
    game_services::QuilStoreProjectController& Store() const { return *_store; }
    StoreFrontResourceManager& ResourceManager() const { return *_resourceManager; }
    IOfferRotationService* OfferRotationService() const { return _offerRotationService; }
    /// The one bound now, as the language may be changed by then.
    static localization::ILocalizationController& LocalizationController();

    /// These two carry whether the load succeeded.
    Event<bool> ConfigLoaded;
    Event<bool> BundleLoaded;
    Event<const StoreFrontItemSettings&> OnPurchaseStart;
    /// After the grant; with the placement.
    Event<const StoreFrontItemSettings&, const std::string&> OnPurchaseComplete;

private:
    StoreFrontWindowSettings WindowSettings(std::string placement, ItemClickFilter clickItem,
                                            PurchaseCompleteCallback purchaseComplete, Action close);
    struct Purchase {
        StoreFrontItemSettings itemSettings;
        std::string placement;
    };

    void OnInitialize() override;
    void RequestConfigWithRetry(const StoreFrontAbGroupsData& request);
    /// From the cached configuration.
    void UpdateContentData();
    void FinishConfigLoad();

    // StoreFrontPurchases.cpp
    void FollowStore();
    void OnStorePurchaseComplete(const game_services::PurchasedProducts& products);
    void OnStorePurchaseFailed(const game_services::StoreError& error);
    void GrantUnclaimedPurchases();
    void GrantPaid(const Item& item, const game_services::PurchasedProduct& product);
    std::vector<game_data::StoreItemContent> GrantableContent(const Item& item) const;
    void NoteOfferPurchase(const Item& item);

    StoreFrontSettings _settings;
    /// The catalogue in use: the stored one until a load ends.
    game_data::StoreFrontConfig _cachedConfig;
    std::unique_ptr<StoreFrontDataManager> _dataManager;
    std::unique_ptr<StoreFrontBackendApi> _backendApi;
    std::unique_ptr<StoreFrontResourceManager> _resourceManager;
    // Of the services taken at initialisation these three are held. The others (the A/B controller, the assets, the
    // JSON provider, the purchases UI, the inventory and the currency analytics) are root services that live for the
    // whole run: they are looked up where used, which meets the same objects as holding them would.
    Ref<game_services::QuilStoreProjectController> _store;
    Ref<game_data::UserProfileManager> _userProfileManager;
    Ref<IOfferRotationService> _offerRotationService;
    StoreFrontContentData _contentData;
    std::optional<Purchase> _paidPurchase;
    bool _isConfigLoading = false;
    bool _isConfigLoaded = false;
    bool _isBundleLoaded = false;
};

}  // namespace veltrix::screens
