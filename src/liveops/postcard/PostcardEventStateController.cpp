/*
 * Launches an event once its start has come and its packages are registered, in two stages: first
 * the banner permission and activation, then the full UI. A gradual launch can hold the banner
 * back in between; its two callbacks give the permission back and record that the conditions are
 * met. Progress through this is kept partly in the event's permissions and partly in metadata
 * flags, which the launch and the seen check read again. On termination the popups marked open are
 * closed and the event's widget is removed.
 */
#include "liveops/postcard/PostcardEventStateController.h"

#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"

namespace veltrix::postcard {

namespace Flags = PostcardEventFlags;

// Out of line: the shared parts need the event, controller and analytics complete.
PostcardEventStateController::PostcardEventStateController(PostcardController& controller, PostcardEvent& event)
    : CommonEventTypeStateController(controller, event) {}

void PostcardEventStateController::OnPromoPopupOpen() {
    _isOpenPromoPopup = true;
    // The controller-wide flag is lowered while the event's own is raised, and one save follows
    // both changes.
    _controller.CommonData().SetFlag(PostcardCommonFlags::PromoPopupShown, false);
    MetaData().SetFlag(Flags::PromoPopupShown);
    SaveCommon();
}

// All four conditions must hold: with no gradual launch, no registrar or no gradual popup, nothing
// holds the banner.
bool PostcardEventStateController::IsBannerHeldByGradual() const {
    const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    return !_ev.MetaData().HasFlag(Flags::GradualConditionsPassed) && gradual && !gradual->IsBannerCanShow() &&
           registrar && registrar->HasGradualPopup();
}

// Requests a popup as well as the banner, each only if its interface exists.
void PostcardEventStateController::ShowBanner() {
    if (IPostcardBanner* banner = _controller.Banner()) banner->RequestShowBanner(_ev.EventId(), _ev.StartDate(), _ev);
    if (IPostcardUi* ui = _controller.Ui()) ui->RequestShowPopup();
}

// Can be called repeatedly, as on each package registration: the two permissions on the event keep
// finished stages from running again.
void PostcardEventStateController::TryLaunch() {
    if (IsTerminated() || IsWaitingForStart() || _ev.IsTerminated() ||
        _controller.CommonData().IsInFinished(_ev.EventId()))
        return;
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    if (!registrar || !registrar->IsAllRegistered()) {
        ReportWait();
        return;
    }
    if (!_ev.IsCanShowBanner()) {
        // Granted before the gradual check below, because that check withdraws the permission only
        // if it finds it granted.
        _ev.SetCanShowBanner(true);
        ActivateIfIdle();
        _controller.Processor().InvokeLaunched(_ev.EventId(), MetaData().segment);
        // Must run before the flags are read below, since it may set GradualConditionsPassed
        // itself.
        CheckGradualConditionsFlags();
        const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
        // With neither flag set, a gradual launch whose banner cannot show yet and a registered
        // gradual popup, no banner is requested here; changing any one of these requests it.
        if (MetaData().HasFlag(Flags::BannerShown) || MetaData().HasFlag(Flags::GradualConditionsPassed) || !gradual ||
            gradual->IsBannerCanShow() || !registrar->HasGradualPopup()) {
            ShowBanner();
        }
    }
    if (_ev.IsCanShowFullUi()) return;
    // Set before the launch, so that a nested call returns at the check above instead of launching
    // the full UI twice.
    _ev.SetCanShowFullUi();
    LaunchFullUi();
    // Termination is tested again because the launch steps ran since the first test.
    if (IsTerminated() || IsBannerHeldByGradual()) return;
    ShowBanner();
    if (IsFinished(MetaData().generalState)) {
        if (IPostcardUi* ui = _controller.Ui()) ui->RequestShowPopup();
    }
}

void PostcardEventStateController::CheckGradualConditionsFlags() {
    events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    if (IsTerminated()) return;
    // Started before its banner and condition states are read below.
    if (gradual) gradual->Start();
    PostcardEventMetaData& meta = MetaData();
    if (gradual && _ev.IsCanShowBanner() && !gradual->IsBannerCanShow() &&
        !meta.HasFlag(Flags::GradualConditionsPassed) && !meta.HasFlag(Flags::BannerShown)) {
        // Takes back the permission that TryLaunch has just granted; GradualLaunchBannerCanShow
        // restores it.
        _ev.SetCanShowBanner(false);
        gradual->OnBannerCanShow.Subscribe(this, &PostcardEventStateController::GradualLaunchBannerCanShow);
    }
    if (meta.HasFlag(Flags::GradualConditionsPassed)) return;
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    const bool noPopup = registrar && !registrar->HasGradualPopup();
    // A missing gradual launch, one without conditions, or a screen already shown counts as passed
    // at once.
    if ((_ev.IsCanShowFullUi() && noPopup) || meta.HasFlag(Flags::ScreenShown) || !gradual ||
        !gradual->IsConditionsExist()) {
        // The two animation flags go with it, so no unlock is left to play for an event that was
        // never held.
        meta.SetFlag(Flags::GradualConditionsPassed | Flags::GradualAnimationShown |
                     Flags::GradualBannerAnimationShown);
        SaveCommon();
        return;
    }
    // Conditions already met are handled directly, otherwise the same handler waits for the event.
    if (gradual->IsReached()) {
        GradualLaunchConditionsReached();
    } else {
        gradual->OnReached.Subscribe(this, &PostcardEventStateController::GradualLaunchConditionsReached);
    }
}

void PostcardEventStateController::GradualLaunchConditionsReached() {
    PostcardEventMetaData& meta = MetaData();
    meta.SetFlag(Flags::GradualConditionsPassed);
    // Nothing was ever shown locked: there is no unlock to play.
    if (_ev.Progress().EventData().gradualLaunchShownValues.empty()) {
        meta.SetFlag(Flags::GradualAnimationShown | Flags::GradualBannerAnimationShown);
    }
    SaveCommon();
    _ev.BannerAnalytics().ResetSessionFlag();
}

void PostcardEventStateController::GradualLaunchBannerCanShow() {
    _ev.SetCanShowBanner(true);
    if (events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch()) {
        // Unsubscribes itself, so one subscription restores the permission once.
        gradual->OnBannerCanShow.Unsubscribe(this, &PostcardEventStateController::GradualLaunchBannerCanShow);
    }
}

bool PostcardEventStateController::IsSeen() {
    if (CommonEventStateController::IsSeen()) return true;
    const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    // Locked progress values already shown to the player also count as having seen the event,
    // provided the gradual launch has conditions.
    return gradual && gradual->IsConditionsExist() && !_ev.Progress().EventData().gradualLaunchShownValues.empty();
}

void PostcardEventStateController::CloseBeforeFinishPopup() {
    if (!_isOpenPromoPopup) return;
    // Cleared before the close, so a repeated call stops at the check above.
    _isOpenPromoPopup = false;
    _controller.Ui()->ClosePromoPopup();
}

void PostcardEventStateController::OnEventTerminated() {
    // A player waiting on the loading screen for this event's packages goes back to the start screen.
    if (PostcardEventScreenOpener* opener = _ev.ScreenOpener()) opener->OnTerminated();
}

void PostcardEventStateController::CloseOwnPopups() {
    IPostcardUi* ui = _controller.Ui();
    // The screen under these popups closes next. Brought back by their close, it would still be coming back when its
    // own close came, which is then refused: the screen of a gone event stayed.
    const bool openPrevious = !IsOpen();
    if (ui && _isOpenPromoPopup) ui->ClosePromoPopup();
    if (ui && _isOpenGetMorePopup) ui->CloseGetMorePopup(openPrevious);
    // Left open, the tutorial of a gone event would stay over the start screen that follows.
    if (ui && _isOpenTutorialPopup) ui->CloseWelcomePopup(openPrevious);
    // The reward popup stands over the screen too, and would stay over the start screen.
    if (ui && _isOpenRewardPopup) ui->CloseRewardPopup(openPrevious);
    // The marks are cleared even when there is no UI to close the popups.
    _isOpenPromoPopup = false;
    _isOpenGetMorePopup = false;
    _isOpenTutorialPopup = false;
    _isOpenRewardPopup = false;
}

void PostcardEventStateController::AfterTerminated() {
    if (IPostcardUi* ui = _controller.Ui()) ui->TerminateWidget(_ev.WidgetId());
}

}  // namespace veltrix::postcard
