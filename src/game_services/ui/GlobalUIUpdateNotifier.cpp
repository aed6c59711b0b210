/*
 * Funnels several sources of change into one layout update request. Initialization fetches the
 * services, remembers the device region and subscribes; `Unload` takes the subscriptions back and
 * bars any later `Initialize`. Language, font, ticket and ads events raise the request directly,
 * while a return to the foreground raises it only when the region differs from the remembered one.
 * A service that is null is skipped.
 */
#include "game_services/ui/GlobalUIUpdateNotifier.h"

#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::game_services {

using core::ProjectContext;
using game_data::UserProfileManager;
using localization::LocalizationControllerBase;
using localization::RichFontsControllerBase;
using platform::IQuilAppController;
using platform::QuilAppState;

GlobalUIUpdateNotifier::GlobalUIUpdateNotifier() {
    DependsOn<IQuilAppController, UserProfileManager, LocalizationControllerBase, RichFontsControllerBase>();
}

void GlobalUIUpdateNotifier::Initialize() {
    // Makes repeated calls do nothing and keeps an unloaded notifier from subscribing again.
    if (!IsInitialized() && !_isUnloaded) KInitializeBase::Initialize();
}

void GlobalUIUpdateNotifier::Unload() {
    // Before initialization there is nothing to take back, and the flag stays down, so a later
    // `Initialize` still works.
    if (!IsInitialized() || _isUnloaded) return;
    Unsubscribe();
    _isUnloaded = true;
}

void GlobalUIUpdateNotifier::OnInitialize() {
    _quilAppController = ProjectContext::GetInstance<IQuilAppController>();
    _userProfileManager = ProjectContext::GetInstance<UserProfileManager>();
    _localizationController = ProjectContext::GetInstance<LocalizationControllerBase>();
    _fontsController = ProjectContext::GetInstance<RichFontsControllerBase>();
    // Read before subscribing, so the first return to the foreground compares with the region at
    // the start and not with the default `Other`.
    if (_quilAppController) _deviceRegionCache = _quilAppController->GetRegion();
    Subscribe();
    SetInitialized();
}

void GlobalUIUpdateNotifier::Subscribe() {
    if (_isSubscribed) return;
    // Each service has its own flag, raised only after its subscription is made, so that
    // `Unsubscribe` undoes just what was done here.
    if (!_isSubscribedToAppController && _quilAppController) {
        _quilAppController->AppStateChanged.Subscribe(this, &GlobalUIUpdateNotifier::OnAppStateChange);
        _isSubscribedToAppController = true;
    }
    if (!_isSubscribedToUserProfileManager && _userProfileManager) {
        _userProfileManager->HasAnyZendeskTicketsChanged.Subscribe(
            this, &GlobalUIUpdateNotifier::OnZendeskTicketsStateChange);
        _userProfileManager->IsAdsEnabledChanged.Subscribe(this, &GlobalUIUpdateNotifier::OnAdsEnabledChanged);
        _isSubscribedToUserProfileManager = true;
    }
    if (!_isSubscribedToLocalizationController && _localizationController) {
        _localizationController->OnLanguageChange.Subscribe(this, &GlobalUIUpdateNotifier::InvokeLayoutUpdateRequest);
        _isSubscribedToLocalizationController = true;
    }
    if (!_isSubscribedToFontsController && _fontsController) {
        _fontsController->FontsUpdated.Subscribe(this, &GlobalUIUpdateNotifier::InvokeLayoutUpdateRequest);
        _isSubscribedToFontsController = true;
    }
    _isSubscribed = true;
}

void GlobalUIUpdateNotifier::Unsubscribe() {
    if (!_isSubscribed) return;
    // The exchange lowers the flag even when the service is null, so a later `Subscribe` starts
    // from a clean state.
    if (std::exchange(_isSubscribedToAppController, false) && _quilAppController) {
        _quilAppController->AppStateChanged.Unsubscribe(this, &GlobalUIUpdateNotifier::OnAppStateChange);
    }
    if (std::exchange(_isSubscribedToUserProfileManager, false) && _userProfileManager) {
        _userProfileManager->HasAnyZendeskTicketsChanged.Unsubscribe(
            this, &GlobalUIUpdateNotifier::OnZendeskTicketsStateChange);
        _userProfileManager->IsAdsEnabledChanged.Unsubscribe(this, &GlobalUIUpdateNotifier::OnAdsEnabledChanged);
    }
    if (std::exchange(_isSubscribedToLocalizationController, false) && _localizationController) {
        _localizationController->OnLanguageChange.Unsubscribe(this, &GlobalUIUpdateNotifier::InvokeLayoutUpdateRequest);
    }
    if (std::exchange(_isSubscribedToFontsController, false) && _fontsController) {
        _fontsController->FontsUpdated.Unsubscribe(this, &GlobalUIUpdateNotifier::InvokeLayoutUpdateRequest);
    }
    _isSubscribed = false;
}

void GlobalUIUpdateNotifier::OnAppStateChange(QuilAppState state) {
    if (state != QuilAppState::foreground) return;
    // No null check is needed: this handler is reached only through the subscription made on this
    // controller.
    const platform::QuilRegion region = _quilAppController->GetRegion();
    // The cache is renewed before either event goes out, so a listener that reads
    // `DeviceRegionCache` gets the new region. If the cache holds `Other` and the device still
    // reports `Other`, nothing is raised.
    if (std::exchange(_deviceRegionCache, region) == region) return;
    // The region goes first, so that its listeners can adapt before screens lay themselves out.
    InvokeHasChanged(region);
    InvokeLayoutUpdateRequest();
}

}  // namespace veltrix::game_services
