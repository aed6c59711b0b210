/*
 * Keeps the store catalogue current and hands it, its art and its stored offer times to the store
 * windows. At start the stored catalogue is put to use first, then a request goes out, and its
 * answer replaces both the catalogue in use and the stored copy. Either way the data passes
 * through UpdateContentData, which also grants waiting purchases and starts the art load. Callers
 * read from the content data, while ConfigLoaded and BundleLoaded tell them when to read again.
 */
#include "screens/store/StoreFrontController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "engine/scene/Application.h"
#include "game_data/inventory/ICurrenciesController.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/time/TimedStatusTracker.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/purchases/QuilStoreProjectController.h"
#include "localization/controller/ILocalizationController.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/ab/IQuilAbController.h"
#include "screens/store/catalogue/StoreFrontBackendApi.h"
#include "screens/store/catalogue/StoreFrontDataManager.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "screens/store/purchases/PurchasesUiController.h"
#include "screens/store/resources/StoreFrontResourceManager.h"
#include "screens/store/templates/StoreTemplates.h"
#include "screens/store/window/StoreFrontWindowController.h"
#include "screens/store/window/StoreFrontWindowTabbedController.h"
#include "storage/LocalStorage.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::StoreFrontConfig;

namespace {

constexpr double kRetryDelay = 2;

// The test groups are read when a load begins, and repeats of a failed request send the same ones.
StoreFrontAbGroupsData BuildRequest() {
    StoreFrontAbGroupsData request{.appVersion = Application::Version()};
    for (const auto& [test, group] : ProjectContext::Require<platform::IQuilAbController>().TestsAndGroups()) {
        request.ab.push_back({test, group});
    }
    return request;
}

// Text that yields no configuration and text that makes the parser throw both end as an empty
// catalogue, so a debug load always finishes.
StoreFrontConfig ParseDebugConfig(const std::string& text) {
    try {
        return ParseStoreFrontConfig(ProjectContext::Require<core::IJsonProvider>(), text).value_or(StoreFrontConfig());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// Everything that OnInitialize requires from the context is declared here, so a service newly
// required there belongs in this list too.
StoreFrontController::StoreFrontController(StoreFrontSettings settings) : _settings(std::move(settings)) {
    DependsOn<platform::IQuilAppController, platform::IQuilAbController, net::ResourcesProvider, core::IJsonProvider>();
    DependsOn<storage::LocalStorage, game_data::UserProfileManager, game_data::SystemProfileManager,
              game_data::ICurrenciesController>();
    DependsOn<game_services::QuilStoreProjectController, game_services::CurrencyAnalyticsController,
              IOfferRotationService, PurchasesUiController>();
}

// Defined here because the header only forward-declares some of the types held by unique_ptr, and
// destroying them needs the complete types.
StoreFrontController::~StoreFrontController() = default;

// The order matters: UpdateContentData may grant a waiting purchase, which uses the store, the
// profile, the offer rotation and the data manager, and it may start an art load, which uses the
// resource manager. All of them are therefore set before it runs.
void StoreFrontController::OnInitialize() {
    auto& appController = ProjectContext::Require<platform::IQuilAppController>();
    _store = ProjectContext::Require<game_services::QuilStoreProjectController>();
    _userProfileManager = ProjectContext::Require<game_data::UserProfileManager>();
    _offerRotationService = ProjectContext::Require<IOfferRotationService>();
    _dataManager = std::make_unique<StoreFrontDataManager>(ProjectContext::Require<storage::LocalStorage>());
    _backendApi = std::make_unique<StoreFrontBackendApi>(_settings, appController,
                                                         ProjectContext::Require<core::IJsonProvider>());
    _resourceManager = std::make_unique<StoreFrontResourceManager>(
        ProjectContext::Require<net::ResourcesProvider>(), ProjectContext::Require<game_data::SystemProfileManager>());
    RegisterStoreTemplates();

    FollowStore();
    // Gives the windows a catalogue before the network answers; IsConfigLoaded stays false
    // meanwhile.
    _cachedConfig = _dataManager->GetData();
    UpdateContentData();
    LoadConfig();
    // Each later session start asks for the catalogue again, unless a load is still pending.
    appController.SessionStateChanged.Subscribe(this, [this](platform::QuilSessionState state) {
        if (state == platform::QuilSessionState::started) LoadConfig();
    });
    SetInitialized();
}

// The exchange tests and sets the pending flag in one step. The null check comes first, so a call
// made too early leaves the flag clear and does not block the load made by OnInitialize.
void StoreFrontController::LoadConfig() {
    // Before the service has started, the load that it starts with is still to come.
    if (!_backendApi || std::exchange(_isConfigLoading, true)) return;
    if (_settings.useDebugConfig) {
        _cachedConfig = ParseDebugConfig(_settings.debugConfig);
        UpdateContentData();
        FinishConfigLoad();
    } else {
        RequestConfigWithRetry(BuildRequest());
    }
}

// The pending flag stays set through every failure and every wait between attempts, so LoadConfig
// calls made meanwhile start no second chain of requests.
void StoreFrontController::RequestConfigWithRetry(const StoreFrontAbGroupsData& request) {
    const auto onAnswer = [this, request](const std::optional<StoreFrontConfig>& config) {
        if (!config) {
            const auto retry = [this, request] {
                if (_isConfigLoading) RequestConfigWithRetry(request);
            };
            CallAfterRealSeconds(kRetryDelay, {this, retry});
            return;
        }
        // The new catalogue is in use and stored before FinishConfigLoad announces it, so a
        // ConfigLoaded handler already reads the new items.
        _cachedConfig = *config;
        UpdateContentData();
        _dataManager->SetData(*config);
        FinishConfigLoad();
    };
    _backendApi->RequestConfig(request, {this, onAnswer});
}

// Both flags change before the event, so a handler may call LoadConfig for a fresh load, or
// LoadAssetBundle without being turned away.
void StoreFrontController::FinishConfigLoad() {
    _isConfigLoading = false;
    _isConfigLoaded = true;
    ConfigLoaded.Raise(true);
}

void StoreFrontController::UpdateContentData() {
    // A catalogue that names no bundle keeps the id from the one before, so the art in use stays
    // reachable.
    if (!_cachedConfig.kgasIdPrefix.empty()) _contentData.bundleId = _cachedConfig.kgasIdPrefix;
    _contentData.placements = _cachedConfig.storePlacements;
    _contentData.items = _cachedConfig.storeItems;
    // Runs after the items are replaced, because purchases are matched against them, and before
    // the return below, so a catalogue without art still grants what was paid for.
    GrantUnclaimedPurchases();
    if (_contentData.bundleId.empty()) return;

    // Makes the callback for one outcome: report(true) serves as the success action and
    // report(false) as the failure action, and each records the flag before raising the event.
    const auto report = [this](bool isLoaded) {
        return Action(this, [this, isLoaded] {
            _isBundleLoaded = isLoaded;
            BundleLoaded.Raise(isLoaded);
        });
    };
    // Cleared before the load starts, so that a callback arriving within the call is not
    // overwritten.
    _isBundleLoaded = false;
    _resourceManager->LoadAssetBundle(_contentData.bundleId, report(true), report(false));
}

// Returns a copy, which stays valid when a later load replaces the items. Of two items with one
// id, the first is found.
std::optional<StoreFrontController::Item> StoreFrontController::GetItemById(const std::string& itemId) const {
    const auto found = std::ranges::find(_contentData.items, itemId, &Item::id);
    return found == _contentData.items.end() ? std::nullopt : std::optional(*found);
}

std::vector<StoreFrontController::Item> StoreFrontController::GetItemsInPlacement(
    const std::string& placementId, bool (*keeps)(std::string_view itemId)) const {
    std::vector<Item> items;
    const auto placement = std::ranges::find(_contentData.placements, placementId, &game_data::StorePlacement::id);
    if (placement == _contentData.placements.end()) return items;
    // For a placement listing a, b and c where the catalogue has no item b, the result is a and c.
    // An id listed twice gives its item twice.
    for (const std::string& itemId : placement->items) {
        if (keeps && !keeps(itemId)) continue;
        if (std::optional<Item> item = GetItemById(itemId)) items.push_back(std::move(*item));
    }
    return items;
}

// Only the id is taken from the argument; the item list comes from the catalogue in use, so a
// placement that a reload has dropped gives an empty result.
std::vector<StoreFrontController::Item> StoreFrontController::GetItemsInPlacement(
    const game_data::StorePlacement* placement) const {
    return placement ? GetItemsInPlacement(placement->id) : std::vector<Item>();
}

// Answers false before initialisation, when there is no store to ask.
bool StoreFrontController::IsProductsLoaded() const {
    return _store && _store->IsProductsLoaded();
}

std::string StoreFrontController::GetPriceById(const std::string& productId) const {
    return _store->GetPrice(productId);
}

localization::ILocalizationController& StoreFrontController::LocalizationController() {
    return ProjectContext::Require<localization::ILocalizationController>();
}

bool StoreFrontController::IsBundleCached() const {
    return _resourceManager->IsBundleCached(_contentData.bundleId);
}

// Reports through the caller's actions alone: unlike the load in UpdateContentData, it neither
// changes IsBundleLoaded nor raises BundleLoaded. Before the first catalogue arrives, onFail runs
// within this call.
void StoreFrontController::LoadAssetBundle(Action onComplete, Action onFail) {
    if (!_isConfigLoaded) {
        LoadConfig();
        return onFail();
    }
    _resourceManager->LoadAssetBundle(_contentData.bundleId, std::move(onComplete), std::move(onFail));
}

BundleTemplatePtr StoreFrontController::GetTemplateFromLoadedBundle(const std::string& name) {
    return _resourceManager->GetTemplate(_contentData.bundleId, name);
}

std::shared_ptr<Sprite> StoreFrontController::GetSpriteFromLoadedBundle(const std::string& name) {
    return _resourceManager->GetSprite(_contentData.bundleId, name);
}

void StoreFrontController::UnloadBundle() {
    _resourceManager->UnloadBundle(_contentData.bundleId);
}

int64_t StoreFrontController::FirstOpenTime() const {
    return _dataManager->GetFirstOpenTime();
}

void StoreFrontController::SetFirstOpenTime(int64_t ticks) {
    _dataManager->SetFirstOpenTime(ticks);
}

void StoreFrontController::SetOfferPurchaseTimeAndCooldown(int64_t ticks, int32_t cooldownMinutes) {
    _dataManager->SetLastOfferPurchase(ticks, cooldownMinutes);
}

int32_t StoreFrontController::GetRotationCycleStartDayIndex() const {
    return _dataManager->GetRotationCycleStartDayIndex();
}

void StoreFrontController::SetRotationCycleStartDayIndex(int32_t day) {
    _dataManager->SetRotationCycleStartDayIndex(day);
}

bool StoreFrontController::IsOfferCooldownActive() const {
    const DateTime purchased{_dataManager->GetLastOfferPurchaseTime()};
    const int32_t cooldown = _dataManager->GetCurrentOfferCooldown();
    // A stored time outside the valid dates means that no purchase is on record. The test comes
    // before the cooldown is added to that time.
    if (purchased <= DateTime::MinValue() || purchased > DateTime::MaxValue()) return false;
    // Counted from the purchase alone, a clock set back two days made a day's cooldown last three. Read as a timed
    // wait it never lasts longer than it was set for, and a purchase time the clock went back past is kept at now.
    const DateTime now = DateTime::UtcNow();
    // A purchase at 12:00 with a cooldown of 90 minutes gives a wait that ends at 13:30; asked at
    // 13:00, with the wait unchanged, 30 minutes are left and the cooldown is active.
    const game_data::TimedWait wait{purchased + TimeSpan::FromMinutes(cooldown), purchased};
    const game_data::TimedWait held = wait.At(now);
    // Written back only when reading the wait at the present time changed it, so this const query
    // can still update storage.
    if (held != wait) _dataManager->SetLastOfferPurchase(held.written.ticks, cooldown);
    return held.LeftAt(now) > TimeSpan();
}

// The window settings point back to this controller and to its own settings and resource manager,
// so the controller has to outlive the windows opened with them.
StoreFrontWindowSettings StoreFrontController::WindowSettings(std::string placement, ItemClickFilter clickItem,
                                                              PurchaseCompleteCallback purchaseComplete, Action close) {
    return {.placement = std::move(placement),
            .storeFrontController = this,
            .userProfileManager = _userProfileManager,
            .quilStoreProjectController = _store,
            .currenciesController = &ProjectContext::Require<game_data::ICurrenciesController>(),
            .clickItem = std::move(clickItem),
            .purchaseComplete = std::move(purchaseComplete),
            .close = std::move(close),
            .storeFrontResourceManager = _resourceManager.get(),
            .storeFrontSettings = &_settings,
            .localizationController = &LocalizationController()};
}

StoreFrontWindowController* StoreFrontController::OpenStoreWindow(ui::IWindowsManager& windows, std::string placement,
                                                                  ItemClickFilter onClickItem,
                                                                  PurchaseCompleteCallback onPurchaseComplete,
                                                                  Action onClose) {
    return windows.Open<StoreFrontWindowController>(
        WindowSettings(std::move(placement), std::move(onClickItem), std::move(onPurchaseComplete), std::move(onClose)),
        std::make_shared<kit::QuilTransitionWithManualAlpha>(kit::QuilTransitionType::Forward,
                                                             kit::QuilTransitionDirection::DownToUp),
        /*isPopup=*/true);
}

// Shares WindowSettings with the popup variant, but leaves the transition to the caller.
StoreFrontWindowTabbedController* StoreFrontController::OpenStoreWindowTabbed(
    ui::IWindowsManager& windows, std::string placement, ui::TransitionPtr transition, ItemClickFilter itemClickFilter,
    PurchaseCompleteCallback onPurchaseComplete, Action onClose) {
    return windows.Open<StoreFrontWindowTabbedController>(
        WindowSettings(std::move(placement), std::move(itemClickFilter), std::move(onPurchaseComplete),
                       std::move(onClose)),
        std::move(transition));
}

}  // namespace veltrix::screens
