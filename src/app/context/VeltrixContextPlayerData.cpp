// What needs the storage, which in turn needs the native utilities.
#include "app/context/SaveFailureNotice.h"
#include "app/context/VeltrixContext.h"
#include "app/features/AchievementsWrapper.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/rewards/CoinsRewardProcessors.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "game_services/analytics/GlobalAnalyticsController.h"
#include "game_services/purchases/PurchasesProvider.h"
#include "platform/ads/AdsManager.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreManager.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"
#include "screens/win/achievements/AchievementsClock.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;
using std::make_shared;

// Works in two passes: first it makes the objects, in the order in which their constructors need
// one another, then it binds them, and the order of the bindings decides the order of the starts.
// The shared pointers made here must all reach the container, because other objects were given
// references to what they hold, and an object left out would die when this method returns.
void VeltrixContext::OnIQuilUtilsInitialized(platform::IQuilUtils& utils) {
    const auto storage = make_shared<storage::LocalStorage>(storage::LocalStorageConfig{}, utils);
    // Before anything can write.
    BindNew<SaveFailureNotice>(storage->IO());
    const auto purchases = make_shared<PurchasesProvider>(*storage);
    const auto gameProfile = make_shared<GameProfileManager>(*storage);
    const auto systemProfile = make_shared<SystemProfileManager>(*storage);
    const auto userProfile = make_shared<UserProfileManager>(*storage);
    // Rests on InitContainer having bound ConfigGroups before it registers this handler.
    auto& groups = Require<ConfigGroups>();
    const auto inventory = make_shared<UserInventoryManager>(*userProfile, *gameProfile, *systemProfile, groups);
    const auto priceSettings = make_shared<screens::BoosterPriceSettings>();
    const auto storeManager = make_shared<screens::StoreManager>(*inventory, *priceSettings);
    const auto ads = make_shared<platform::AdsManager>();
    const auto boosterLocks = make_shared<BoostersLockDataProvider>(*gameProfile);
    const auto boosterTutorials = make_shared<BoostersTutorialDataProvider>(*gameProfile, *boosterLocks);
    const auto mechanicTutorials = make_shared<MechanicTutorialDataProvider>(*gameProfile);

    // The interface type is spelled out on purpose: the vector below deduces its element type from
    // this variable, and with auto it would become a vector of wrappers instead of processors.
    const std::shared_ptr<ILevelRewardProcessor> coins =
        make_shared<CoinsRewardProcessorWrapper>(*BindNew<CoinsRewardProvider>(groups));
    BindWithImplementation<ILevelRewardService>(make_shared<LevelRewardService>(std::vector{coins}));

    // The data manager is bound first, as the argument of the controller. Both get the storage as
    // an object and not through the container, so they can come before its binding.
    BindNew<GlobalAnalyticsController>(*BindNew<GlobalAnalyticsDataManager>(*storage));
    const auto segmentation = make_shared<SegmentationDataManager>(*storage, groups.Segmentation());
    // Done before the binding, so whoever waits for the segmentation finds it already set up for
    // the current time.
    segmentation->Init(DateTime::UtcNow());
    Bind(segmentation);
    Bind(storage);
    BindAchievements(*storage);

    Bind<IPurchasesProvider>(purchases);
    // Frees what waits for the game profile, among others the currency and marketing analytics and
    // CoreLevelsContext.
    Bind(gameProfile);
    Bind(userProfile);
    BindWithImplementation<ICurrenciesController>(inventory);
    Bind(priceSettings);
    Bind(storeManager);
    // In in-app mode this also lets the callback of BindStore run, which reads the first launch
    // date to switch the store's features on or off.
    Bind(systemProfile);
    BindWithImplementation<platform::IAdsManager>(ads);
    Bind(boosterLocks);
    Bind(boosterTutorials);
    Bind(mechanicTutorials);

    // Only in in-app mode is there a store front, and with it the helper.
    const auto bindHelper = [this](screens::StoreFrontController& front, platform::IAdsManager& adsManager,
                                   UserProfileManager& profile) {
        BindNew<screens::CurrencyAddScreenHelper>(profile, adsManager, front.OnPurchaseStart);
    };
    // The types stand in the order of the lambda's parameters, and the handler runs once all three
    // are ready. The helper's constructor takes them in another order, with the profile first.
    AddCallback<screens::StoreFrontController, platform::IAdsManager, UserProfileManager>({this, bindHelper});
}

// The clock is bound first and stays with the container, so the reference given to the wrapper
// outlives this method.
void VeltrixContext::BindAchievements(storage::LocalStorage& storage) {
    auto& achievementsClock = *BindNew<screens::AchievementsClock>(storage);
    Bind<IAchievementsWrapper>(make_shared<AchievementsWrapper>(storage, achievementsClock));
}

}  // namespace veltrix::app
