/*
 * Offers one event for layout updates and one for region changes, fed by private handlers on four
 * services. The methods that raise them are public, so other code can ask for the same updates.
 * Flags record which subscriptions exist and whether the object has been unloaded.
 */
#pragma once

#include "core/container/IKUnload.h"
#include "core/container/KInitializeBase.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_data {
class UserProfileManager;
}
namespace veltrix::localization {
class LocalizationControllerBase;
class RichFontsControllerBase;
}  // namespace veltrix::localization

namespace veltrix::game_services {

/// Gathers the changes after which screens lay themselves out again: language, fonts, help-desk tickets, ads and the
/// privacy region.
class GlobalUIUpdateNotifier final : public core::KInitializeBase, public core::IKUnload {
public:
    GlobalUIUpdateNotifier();

    void Initialize() override;
    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

    platform::QuilRegion DeviceRegionCache() const { return _deviceRegionCache; }
    void InvokeLayoutUpdateRequest() { LayoutUpdateRequested.Raise(); }
    // Raises this event alone: it neither changes the cached region nor requests a layout update.
    void InvokeHasChanged(platform::QuilRegion region) { RegionHasChanged.Raise(region); }

    Event<> LayoutUpdateRequested;
    /// Found on the return to the foreground, and followed by `LayoutUpdateRequested`.
    Event<platform::QuilRegion> RegionHasChanged;

private:
    void OnInitialize() override;
    void Subscribe();
    void Unsubscribe();
    void OnAppStateChange(platform::QuilAppState state);
    // The new value is not used, since a change in either direction calls for a new layout.
    void OnZendeskTicketsStateChange(bool) { InvokeLayoutUpdateRequest(); }
    void OnAdsEnabledChanged(bool) { InvokeLayoutUpdateRequest(); }

    Ref<platform::IQuilAppController> _quilAppController;
    Ref<game_data::UserProfileManager> _userProfileManager;
    Ref<localization::LocalizationControllerBase> _localizationController;
    Ref<localization::RichFontsControllerBase> _fontsController;
    // Stays `Other` until initialization reads the region, and also when there is no app
    // controller.
    platform::QuilRegion _deviceRegionCache = platform::QuilRegion::Other;
    // Tells that `Subscribe` has run, whichever services it found. The flags below tell which of
    // them were subscribed to.
    bool _isSubscribed = false;
    bool _isSubscribedToAppController = false;
    bool _isSubscribedToUserProfileManager = false;
    bool _isSubscribedToLocalizationController = false;
    bool _isSubscribedToFontsController = false;
    // Never lowered again, so unloading is final.
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
