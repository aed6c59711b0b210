/*
 * Puts together the services that live for the whole run and settles what they wait for.
 * InitContainer binds what it can make at once and names the awaited types for services that need
 * more. What can be made only with a running service sits in callbacks: the native utilities bring
 * the storage and the profiles, the configuration groups bring the features and the store. The
 * module contexts are added last and have waits of their own. A wait goes by type, so a binding
 * may name a type that is bound further down or in a later callback.
 */
#include "app/context/VeltrixContext.h"

#include "app/context/FeatureListener.h"
#include "app/context/modules/ModuleContexts.h"
#include "app/modes/DefaultGameModeStrategy.h"
#include "app/modes/WindowOpeners.h"
#include "board/picture/RenderTextureCache.h"
#include "core/data/DummyDataProvider.h"
#include "core/json/JsonProvider.h"
#include "core/runtime/RoutineManager.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/settings/GameScreenColorsConfig.h"
#include "game_data/time/TimeTrackingService.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "game_services/Constants.h"
#include "game_services/ads/AdsStateHandler.h"
#include "game_services/ads/CrossPromoManager.h"
#include "game_services/ads/OnProgressInterManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/MarketingAnalyticsEventsSender.h"
#include "game_services/analytics/MetricsController.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/features/IRateUs.h"
#include "game_services/feedback/HapticController.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/helpdesk/ProjectZendeskController.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/notifications/DefaultLocalNotificationProvider.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/scenes/OrientationUtils.h"
#include "game_services/scenes/WindowsManagersResolver.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "net/checkpoint/Checkpoint.h"
#include "net/client/KNetwork.h"
#include "net/http/EngineWebRequestProvider.h"
#include "net/http/ServerSettings.h"
#include "net/transport/BackendAddress.h"
#include "platform/ab/QuilAbController.h"
#include "platform/app/QuilAppController.h"
#include "platform/config/QuilConfig.h"
#include "platform/deeplinks/QuilDeeplinkProvider.h"
#include "platform/helpdesk/QuilZendesk.h"
#include "platform/metrics/QuilMetrics.h"
#include "platform/utils/QuilUtils.h"
#include "screens/game/popups/failure/OutOfMovesPopupController.h"
#include "screens/game/popups/failure/SecondChancePopupController.h"
#include "screens/game/window/GameWindowController.h"
#include "screens/menu/main/MainMenuWindowController.h"
#include "screens/menu/status_bar/StatusBarController.h"
#include "screens/store/items/FullScreenOfferRemoveAdsCell.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/win/WinScreenController.h"
#include "screens/win/coins/VeltrixWidgetFacade.h"
#include "screens/win/mechanic/MechanicProgressWidgetFacade.h"
#include "screens/win/mechanic/MechanicProgressWinScreenWidgetConfig.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;
using namespace platform;
using std::make_shared;

namespace {

constexpr const char* kLinkScheme = "veltrix";

}  // namespace

void VeltrixContext::InitContainer() {
    // Bound as a raw pointer, like a service that its feature keeps owning, so the context does
    // not own itself. Whoever looks up this type can add services of its own through BindExternal.
    Bind<VeltrixContext>(this);
    BindNew<board::RenderTextureCache>();
    OrientationUtils::CalculateOrientation(false);

    BindNew<GameScreenColorsConfig>();
    // The returned pointer is kept because the windows resolver and the checkpoint below are given
    // this very object.
    auto* appController = BindWithImplementation<IQuilAppController>(make_shared<QuilAppController>());
    BindWithImplementation<IQuilAbController>(make_shared<QuilAbController>());
    BindWithImplementation<IConfigController>(make_shared<QuilConfig>());
    // The first type is the service and the rest are what it waits for. The start of ConfigGroups
    // in turn runs OnConfigGroupsInitialized, so the features and the store hang on this chain.
    Bind<ConfigGroups, IConfigController>();
    auto* utils = BindWithImplementation<IQuilUtils>(make_shared<QuilUtils>());

    BindNew<AdsStateHandler>();
    BindNew<CrossPromoManager>();
    BindNew<OnProgressInterShowSettingsProvider>();
    BindNew<OnProgressInterManager>();
    BindWithImplementation<IQuilZendesk>(make_shared<QuilZendesk>());
    BindNew<ProjectZendeskController>();

    Bind<core::IJsonProvider>(make_shared<core::DocumentJsonProvider>());
    Bind<core::IDataProvider>(make_shared<core::DummyDataProvider>());

    // The screen classes enter as template arguments, so code that asks for the interface needs no
    // header of the screens. The popups, the main screen and the win screen below are bound in the
    // same way.
    Bind<IGameWindowHost>(make_shared<GameWindowHost<screens::GameWindowController>>());
    Bind<ISecondChancePopups>(
        make_shared<SecondChancePopups<screens::SecondChancePopupController, screens::OutOfMovesPopupController>>());
    Bind<IMainScreenOpener>(make_shared<MainScreenOpener<screens::MainMenuWindowController>>());
    const auto gameModes = make_shared<GameModeController>(make_shared<DefaultGameModeStrategyProvider>());
    // What its strategies are made with. The first is made when it starts, and a strategy made before the sound module
    // binds its manager would play no sound for the whole session, so it waits for the sounds too.
    gameModes->DependsOn<IRateUs, IRewardedFacade, SoundManager>();
    // The waits are declared before this call, so the container never holds the controller without
    // them. One of the awaited types, IRewardedFacade, is bound just below, which is fine because
    // its place in this method does not matter to a wait.
    Bind(gameModes);
    BindNew<ConfigurableSceneSettingsController>();
    BindWithImplementation<IRewardedFacade>(
        make_shared<screens::RewardedFacade>(screens::RewardedSettingsConfig::BuiltIn()));
    BindNew<game_services::GlobalUIUpdateNotifier>();
    BindNew<screens::StatusBarController>();

    // LocalStorage is bound only in OnIQuilUtilsInitialized, so the registry starts after the
    // native utilities are up, whatever its place here.
    Bind<GameSaveRegistry, storage::LocalStorage>();
    BindNew<WinScreenWidgetsProvidersRegistry>();
    BindWithImplementation<ICoinsWidgetActivator>(
        make_shared<screens::VeltrixWidgetFacade>(screens::VeltrixWinScreenWidgetConfig::BuiltIn()));
    BindNew<MechanicProgressDataProvider>();
    // The inner call runs first, so the config is bound ahead of the facade that is made from it.
    BindNew<screens::MechanicProgressWidgetFacade>(*BindNew<screens::MechanicProgressWinScreenWidgetConfig>());
    Bind<IWinScreenOpener>(make_shared<WinScreenOpener<screens::WinScreenController>>());

    BindNew<WindowsManagersResolver>(*appController, *utils);
    AddCallback<IQuilAppController>({this, &VeltrixContext::OnQuilAppControllerInitialize});
    // The storage, the profiles and the inventory are made and bound in this handler. Whatever
    // waits for UserProfileManager or GameProfileManager, such as the notifications and the
    // haptics below, cannot start before it has run.
    AddCallback<IQuilUtils>({this, &VeltrixContext::OnIQuilUtilsInitialized});

    Bind<LocalNotificationScheduler, IQuilUtils, UserProfileManager>();
    // The last link of a chain: the scheduler needs the utilities and the user profile, and this
    // provider needs the scheduler and also the localization controller, which LocalizationContext
    // binds.
    Bind<DefaultLocalNotificationProvider, LocalNotificationScheduler, localization::LocalizationControllerBase,
         UserProfileManager>();
    Bind<net::IWebRequestProvider>(make_shared<net::EngineWebRequestProvider>(core::RoutineManager::Instance(), true));
    AddCallback<ConfigGroups>({this, &VeltrixContext::OnConfigGroupsInitialized});
    // Registered before the service itself is bound just below. A callback may name a type that
    // has no binding yet, as the one for KNetwork further down does too.
    AddCallback<ITimeTrackingService>({this, &VeltrixContext::OnTimeTrackingServiceInitialized});

    BindWithImplementation<ITimeTrackingService>(TimeTrackingService::Create());
    BindNew<FeatureListener>();
    // Both event screens call themselves "ge_screen"; analytics tells them apart.
    auto* const screenTracker = BindNew<ScreenTracker>();
    screenTracker->RegisterScreenId(TypeKey::Of<postcard::PostcardEventScreenVc>(),
                                    constants::screen_id::kPostcardScreen);
    screenTracker->RegisterScreenId(TypeKey::Of<preparation::EventPreparationScreenController>(),
                                    constants::screen_id::kPfhScreen);
    // One object answers to both types. Its waits reach further than the two names show:
    // GameModeController waits for the rating, the rewarded facade and the sounds, and
    // GameProfileManager comes with the storage.
    Bind<CurrencyAnalyticsController, GameModeController, GameProfileManager>().As<ICurrencyIncomeAnalytics>();
    Bind<MarketingAnalyticsEventsSender, GameProfileManager>();
    Bind<HapticController, UserProfileManager>();

    BindNew<screens::FullScreenOfferRemoveAdsConfig>();

    BindWithImplementation<IQuilMetrics>(make_shared<QuilMetrics>());
    BindNew<MetricsController>();

    // Made ahead of both bindings because the handler takes the provider by reference and yet is
    // bound first, which puts it first in the start order.
    const auto deeplinkProvider = make_shared<QuilDeeplinkProvider>();
    BindNew<DeeplinkHandler>(*deeplinkProvider);
    auto* deeplinks = BindWithImplementation<IQuilDeeplinkProvider>(deeplinkProvider);
    // KNetwork comes from KNetworkContext, possibly after this method has returned. The lambda
    // therefore copies the two pointers; captured by reference, these locals would dangle by the
    // time it runs.
    AddCallback<net::KNetwork>(
        {this, [=, this](net::KNetwork& network) {
             BindNew<net::Checkpoint>(net::Checkpoint::Data{
                 appController, deeplinks, network, {{kLinkScheme}, {std::string(net::kBackendHost)}}});
         }});
    AddModuleContexts();
}

// The order of this list is not the order of the starts, since a module with a constructor of its
// own lists what it waits for there. For example, CoreLevelsContext is added second but waits for
// the resources provider of KgasContext, which waits for the listener that LocalizationContext,
// added fifth, binds.
void VeltrixContext::AddModuleContexts() {
    AddScriptableContext(make_shared<KNetworkContext>());
    AddScriptableContext(make_shared<CoreLevelsContext>());
    AddScriptableContext(make_shared<KgasContext>());
    AddScriptableContext(make_shared<LiveOpsContext>());
    AddScriptableContext(make_shared<LocalizationContext>());
    AddScriptableContext(make_shared<RateUsContext>());
    AddScriptableContext(make_shared<SoundEngineContext>());
    AddScriptableContext(make_shared<UiKitContext>());
}

void VeltrixContext::OnTimeTrackingServiceInitialized(ITimeTrackingService& timeTracking) {
    // Nesting one callback in the other gives the controller both services, whichever of them is
    // ready first. The reference capture is of the service and not of the parameter, so it stays
    // valid after the outer handler returns.
    const auto bindFreeGift = [this, &timeTracking](ConfigGroups& configGroups) {
        BindNew<screens::MainMenuFreeGiftController>(&timeTracking, &configGroups);
    };
    AddCallback<ConfigGroups>({this, bindFreeGift});
}

// Runs from the callback on the app controller, so the list of server links, here only that of the
// tournaments, is not set up before the controller is ready.
void VeltrixContext::OnQuilAppControllerInitialize(IQuilAppController&) {
    net::ServerSettings::Init({{std::make_shared<tournaments::TournamentsServerLink>()}});
}

}  // namespace veltrix::app
