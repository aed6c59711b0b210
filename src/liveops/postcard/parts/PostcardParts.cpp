/*
 * Builds the concrete parts of the postcard event type and hands them back in one struct, together
 * with an `initialize` closure for the wiring that needs the live events framework. Make itself
 * only constructs and cross-links the parts; the closure, when run, connects them to the framework
 * singletons and registers the type's features. The remaining functions reach parts already held
 * by a controller and silently do nothing when the concrete part is absent.
 */
#include "liveops/postcard/parts/PostcardParts.h"

#include "liveops/events/EventsController.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/banner/SubControllerBanner.h"
#include "liveops/postcard/levels/SubControllerLevels.h"
#include "liveops/postcard/notifications/PostcardFeatures.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/rewarded/SubControllerRewarded.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "liveops/postcard/widgets/PostcardWidgets.h"

namespace veltrix::postcard {

PostcardSubControllers PostcardParts::Make(PostcardController& controller) {
    PostcardSubControllers parts;
    auto ui = std::make_unique<SubControllerUi>(controller, controller.Settings().useOpenFade);
    // Taken before `ui` is moved from below. The move hands over ownership without relocating the
    // object, so this pointer stays good for the packages and the closure while `parts.ui` owns
    // it.
    SubControllerUi* uiRaw = ui.get();
    parts.banner = std::make_unique<SubControllerBanner>(controller);
    parts.levels = std::make_unique<SubControllerLevels>(controller);
    parts.packages = std::make_unique<PostcardPackages>(controller, uiRaw);
    parts.ui = std::move(ui);
    parts.localization = std::make_shared<SubControllerLocalization>(controller);
    parts.sounds = std::make_shared<PostcardCommonSubControllerSounds>();
    // The cast makes no run-time check, so `rewardedManager` must really point to an
    // IPostcardRewardedAds; null stays null.
    parts.rewarded = std::make_shared<SubControllerRewarded>(
        controller, static_cast<IPostcardRewardedAds*>(controller.InitializationData().rewardedManager));
    parts.winScreenWidgets = std::make_shared<PostcardFeatureWinScreenWidgets>(controller);
    // `uiRaw` is captured without ownership, while `widgets` shares it, so the feature registered
    // below is the very object in `parts.winScreenWidgets`.
    parts.initialize = [uiRaw, widgets = parts.winScreenWidgets](PostcardController& type) {
        uiRaw->Initialize(events_ui::SubControllerUi::Instance());
        events::EventsController* events = events::EventsController::Instance();
        // Without an events controller only this step is skipped; sounds, rewarded and the
        // features are still set up.
        if (events && type.Localization()) type.Localization()->Initialize(events->Localization());
        if (type.Sounds()) type.Sounds()->Initialize(type.Settings().clickSoundId);
        if (type.Rewarded()) type.Rewarded()->SetNoAds(type.IsNoAds());
        // The features, once the type is on: the framework looks for them among the type's.
        type.AddFeature<events::IEventTypeFeatureNotifications>(std::make_shared<PostcardFeatureNotifications>(type));
        type.AddFeature<events::IEventTypeFeatureDeeplink>(std::make_shared<PostcardFeatureDeeplink>(type));
        type.AddFeature<events::IEventTypeFeatureWinScreenWidgets>(widgets);
        type.AddFeature<events::IEventTypeFeatureAnyLevels>(
            std::make_shared<PostcardFeatureAnyLevels>(type, type.InitializationData().countedGameModes));
    };
    if (auto* banner = dynamic_cast<SubControllerBanner*>(parts.banner.get())) {
        controller.SetUiBannerProvider(banner->NewerForm());
    }
    return parts;
}

void PostcardParts::SetProgressWidgetContent(PostcardController& controller, PostcardProgressContentMaker maker) {
    // With no widgets the maker is dropped, not kept for later, so call this once the controller
    // has its parts.
    if (PostcardFeatureWinScreenWidgets* widgets = controller.WinScreenWidgets()) {
        widgets->Provider().SetProgressContentMaker(std::move(maker));
    }
}

void PostcardParts::SetWindows(PostcardController& controller, std::shared_ptr<IPostcardWindows> windows) {
    if (SubControllerUi* ui = Ui(controller)) ui->SetWindows(std::move(windows));
}

SubControllerUi* PostcardParts::Ui(const PostcardController& controller) {
    // Null both when the controller has no UI part and when that part is another implementation,
    // so callers must check.
    return dynamic_cast<SubControllerUi*>(controller.Ui());
}

}  // namespace veltrix::postcard
