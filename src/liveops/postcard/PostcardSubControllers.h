#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardSettings.h"

/// The doors through which the event logic reaches the module's banner, levels, screens and packages. The logic calls
/// them; their implementations are bound to the type controller before the framework starts it (`Attach`), and until
/// then no banner shows, no level starts and no event gets packages.
namespace veltrix::postcard {

class PostcardEvent;
class PostcardFeatureWinScreenWidgets;

/// The events' banners in the carousel. The newer-form provider (`events_ui::IEventTypeProviderUiBanner`) names its
/// list alike with another result, so an implementation offers it beside this one.
class IPostcardBanner : public events::IEventTypeProviderBanner {
public:
    /// Asks the carousel for the event's banner, dated `startDate`.
    virtual void RequestShowBanner(uint32_t eventId, uint32_t startDate, PostcardEvent& event) = 0;
    virtual void RequestHideBanner(uint32_t eventId) = 0;
};

/// The events' levels: play requests out, results in.
class IPostcardLevels : public events::IEventTypeProviderLevels {
public:
    /// Stamps the request with the event and asks the game to start it.
    virtual void InvokeRequestLevelStart(PostcardEvent& event, events::EventPlayRequest request) = 0;
    /// Asks for the game's next ordinary level, whose win earns keys.
    virtual void InvokeRequestLevelStartAny(PostcardEvent& event, Ref<Node> playButton) = 0;
};

/// The events' screens and popups.
class IPostcardUi : public events::IEventTypeProviderUi {
public:
    /// Asks the framework for a start-screen popup slot.
    virtual void RequestShowPopup() = 0;
    virtual bool OpenPromoPopup(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                bool animated) = 0;
    virtual bool OpenFinishPopupWin(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                    bool animated) = 0;
    virtual bool OpenFinishPopupLose(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                     bool animated) = 0;
    /// False when nothing opened, and then `onClosed` is not called.
    virtual bool OpenRewardPopup(PostcardEvent& event, const std::string& placement, std::optional<uint32_t> awardId,
                                 const std::vector<PostcardEventBalanceReward>& rewards, events::RewardsHold hold,
                                 Action onOpen, Action onClosed, bool animated, int32_t startPage) = 0;
    virtual bool OpenRewardAvatarPopup(PostcardEvent& event, const std::string& placement,
                                       std::optional<uint32_t> avatarId, Action onApply, Action onClosed,
                                       bool animated) = 0;
    virtual void ClosePromoPopup() = 0;
    virtual void CloseFinishPopup() = 0;
    /// Each closes its popup, and reopens the window below when `openPrevious`.
    virtual void CloseGetMorePopup(bool openPrevious) = 0;
    virtual void CloseWelcomePopup(bool openPrevious) = 0;
    virtual void CloseRewardPopup(bool openPrevious) = 0;
    virtual void CloseEventScreen() = 0;
    virtual void OpenStartScreen() = 0;
    /// Asks the game to drop the event's win-screen widget.
    virtual void TerminateWidget(const core::QuilId& widgetId) = 0;
};

/// What registers an event's validated packages with the module, and tells the event when all are in place.
class IPostcardEventPackagesRegistrar {
public:
    struct Callbacks {
        std::function<void(PostcardBannerTemplate)> setBanner;
        std::function<void(std::shared_ptr<const PostcardEventBundleData>)> setBundle;
        /// (balance, whether the segment changed, the new segment).
        std::function<void(std::shared_ptr<const PostcardEventBalanceData>, bool, uint8_t)> setBalance;
        Action tryLaunch;
        Action unregisterAll;
    };

    virtual ~IPostcardEventPackagesRegistrar() = default;

    virtual void Initialize(Callbacks callbacks) = 0;
    /// Each package registered and the cross-validation passed.
    virtual bool IsAllRegistered() const = 0;
    virtual bool IsRegistered(events::EventPackageType type) const = 0;
    virtual bool IsCrossValidated() const = 0;
    /// The Resources package brings the gradual launch's locked popup.
    virtual bool HasGradualPopup() const = 0;
    /// Takes back what the packages registered, then runs the event's own unregistering.
    virtual void UnregisterAll() = 0;
};

/// The framework's screen-opening flow for one event; the packages half defines it over its packages controller.
class PostcardEventScreenOpener;

/// One event's package machinery.
struct PostcardEventPackages {
    std::unique_ptr<IPostcardEventPackagesRegistrar> registrar;
    /// Built with the event's validators over its `current` packages.
    std::unique_ptr<events::CommonEventPackagesController> controller;
    /// Gives up a wait on the loading screen when the event raises `EventTerminated`.
    std::shared_ptr<PostcardEventScreenOpener> screenOpener;
};

/// Builds each event's package machinery.
class IPostcardPackages {
public:
    virtual ~IPostcardPackages() = default;

    /// Called while the event is made, after its packages were selected.
    virtual PostcardEventPackages Build(PostcardEvent& event) = 0;
    /// Takes a newer configuration's packages into `data.update`, and saves the module record when anything changed;
    /// true then.
    virtual bool PrepareUpdates(PostcardEventPackagesData& data,
                                const std::vector<events::MasterConfigEventPackage>& configured) = 0;
};

class PostcardController;
class SubControllerLocalization;
class PostcardCommonSubControllerSounds;
class SubControllerRewarded;

/// The module's halves beyond its logic, bound once.
struct PostcardSubControllers {
    std::unique_ptr<IPostcardBanner> banner;
    std::unique_ptr<IPostcardUi> ui;
    std::unique_ptr<IPostcardLevels> levels;
    std::unique_ptr<IPostcardPackages> packages;
    /// Owned here, for the module's lifetime; each type is declared by its own header.
    std::shared_ptr<SubControllerLocalization> localization;
    std::shared_ptr<PostcardCommonSubControllerSounds> sounds;
    std::shared_ptr<SubControllerRewarded> rewarded;
    /// Made with the parts, so that the windows can give it its content before the type starts; the type registers it
    /// among its features when it initialises.
    std::shared_ptr<PostcardFeatureWinScreenWidgets> winScreenWidgets;
    /// Run when the framework initialises the type: hands each half its framework counterpart and registers the
    /// type's features.
    std::function<void(PostcardController&)> initialize;
};

}  // namespace veltrix::postcard
