#include "liveops/postcard/PostcardEventStateController.h"

#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

namespace Flags = PostcardEventFlags;

PostcardEventMetaData& PostcardEventStateController::MetaData() {
    return _ev.MetaData();
}
void PostcardEventStateController::SaveCommon() {
    _controller.CommonData().SaveCommon();
}
void PostcardEventStateController::SaveFinished() {
    _controller.CommonData().SaveFinished();
}
events::CommonEventTerminator& PostcardEventStateController::Terminator() {
    return _ev.Terminator();
}
events::CommonEventStartConditions& PostcardEventStateController::StartConditions() {
    return _ev.StartConditions();
}
events::CommonEventFinishConditions& PostcardEventStateController::FinishConditions() {
    return _ev.FinishConditions();
}
events::CommonEventPackagesController* PostcardEventStateController::Packages() {
    return _ev.PackagesController();
}
bool PostcardEventStateController::HasImpossibleCondition() const {
    return _ev.Config().meta.startConditions.contains(100);
}
void PostcardEventStateController::MoveToPreRemoved() {
    _controller.Processor().QuilFinishEvent(_ev);
}
void PostcardEventStateController::RequestHideBanner() {
    if (IPostcardBanner* banner = _controller.Banner()) banner->RequestHideBanner(_ev.EventId());
}
void PostcardEventStateController::ReportWait() {
    PostcardAnalytics::StateWait(_ev);
}
void PostcardEventStateController::ReportFinish(bool won) {
    PostcardAnalytics::EventFinish(_ev, won);
}
void PostcardEventStateController::ReportTimeout() {
    PostcardAnalytics::StateTimeout(_ev);
}
void PostcardEventStateController::ReportCompleted() {
    PostcardAnalytics::StateCompleted(_ev);
}
void PostcardEventStateController::ReportTerminated() {
    PostcardAnalytics::StateTerminated(_ev);
}

void PostcardEventStateController::OnPromoPopupOpen() {
    _isOpenPromoPopup = true;
    _controller.CommonData().SetFlag(PostcardCommonFlags::PromoPopupShown, false);
    MetaData().SetFlag(Flags::PromoPopupShown);
    SaveCommon();
}

void PostcardEventStateController::StartCheckComplete() {
    PostcardEventProgressController& progress = _ev.Progress();
    FinishConditions().StartCheckComplete([&progress] { return progress.IsComplete(); }, progress.Complete);
}

bool PostcardEventStateController::IsBannerHeldByGradual() const {
    const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    return !_ev.MetaData().HasFlag(Flags::GradualConditionsPassed) && gradual && !gradual->IsBannerCanShow() &&
           registrar && registrar->HasGradualPopup();
}

void PostcardEventStateController::ShowBanner() {
    if (IPostcardBanner* banner = _controller.Banner()) banner->RequestShowBanner(_ev.EventId(), _ev.StartDate(), _ev);
    if (IPostcardUi* ui = _controller.Ui()) ui->RequestShowPopup();
}

void PostcardEventStateController::TryLaunch() {
    if (IsTerminated() || _ev.IsTerminated() || _controller.CommonData().IsInFinished(_ev.EventId())) return;
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    if (!registrar || !registrar->IsAllRegistered()) {
        ReportWait();
        return;
    }
    PostcardEventMetaData& meta = MetaData();
    if (!_ev.IsCanShowBanner()) {
        _ev.SetCanShowBanner(true);
        if (meta.generalState == PostcardGeneralState::Idle) {
            PostcardAnalytics::EventStart(_ev);
            meta.generalState = PostcardGeneralState::Active;
            SaveCommon();
            InvokeStateChanged();
        }
        _controller.Processor().InvokeLaunched(_ev.EventId(), MetaData().segment);
        CheckGradualConditionsFlags();
        const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
        if (MetaData().HasFlag(Flags::BannerShown) || MetaData().HasFlag(Flags::GradualConditionsPassed) || !gradual ||
            gradual->IsBannerCanShow() || !registrar->HasGradualPopup()) {
            ShowBanner();
        }
    }
    if (_ev.IsCanShowFullUi()) return;
    _ev.SetCanShowFullUi();
    switch (MetaData().generalState) {
        case PostcardGeneralState::Active:
            PostcardAnalytics::StateActive(_ev);
            StartCheckComplete();
            break;
        case PostcardGeneralState::Idle:
            PostcardAnalytics::EventStart(_ev);
            PostcardAnalytics::StateActive(_ev);
            MetaData().generalState = PostcardGeneralState::Active;
            SaveCommon();
            StartCheckComplete();
            InvokeStateChanged();
            break;
        case PostcardGeneralState::Finished:
            if (MetaData().finishReason == PostcardFinishReason::Complete) {
                PostcardAnalytics::StateCompleted(_ev);
            } else {
                PostcardAnalytics::StateTimeout(_ev);
            }
            break;
    }
    if (IsTerminated() || IsBannerHeldByGradual()) return;
    ShowBanner();
    if (IsFinished(MetaData().generalState)) {
        if (IPostcardUi* ui = _controller.Ui()) ui->RequestShowPopup();
    }
}

void PostcardEventStateController::CheckGradualConditionsFlags() {
    events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    if (IsTerminated()) return;
    if (gradual) gradual->Start();
    PostcardEventMetaData& meta = MetaData();
    if (gradual && _ev.IsCanShowBanner() && !gradual->IsBannerCanShow() &&
        !meta.HasFlag(Flags::GradualConditionsPassed) && !meta.HasFlag(Flags::BannerShown)) {
        _ev.SetCanShowBanner(false);
        gradual->OnBannerCanShow.Subscribe(this, &PostcardEventStateController::GradualLaunchBannerCanShow);
    }
    if (meta.HasFlag(Flags::GradualConditionsPassed)) return;
    const IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar();
    const bool noPopup = registrar && !registrar->HasGradualPopup();
    if ((_ev.IsCanShowFullUi() && noPopup) || meta.HasFlag(Flags::ScreenShown) || !gradual ||
        !gradual->IsConditionsExist()) {
        meta.SetFlag(Flags::GradualConditionsPassed | Flags::GradualAnimationShown |
                     Flags::GradualBannerAnimationShown);
        SaveCommon();
        return;
    }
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
        gradual->OnBannerCanShow.Unsubscribe(this, &PostcardEventStateController::GradualLaunchBannerCanShow);
    }
}

bool PostcardEventStateController::IsSeen() {
    if (CommonEventStateController::IsSeen()) return true;
    const events::CommonEventGradualLaunch* gradual = _ev.GradualLaunch();
    return gradual && gradual->IsConditionsExist() && !_ev.Progress().EventData().gradualLaunchShownValues.empty();
}

void PostcardEventStateController::OnSeenFinish() {
    InvokeStateChanged();
    if (!_ev.IsCanShowFullUi()) {
        FinishEventWithoutPackages();
        return;
    }
    IPostcardUi* ui = _controller.Ui();
    if (!ui) return;
    if (_isOpenPromoPopup) {
        _isOpenPromoPopup = false;
        ui->ClosePromoPopup();
    }
    ui->RequestShowPopup();
}

void PostcardEventStateController::OnTerminate() {
    // The controller drops the event from its list below; it must live to the end of this call.
    const std::shared_ptr<PostcardEvent> kept = _controller.KeepAlive(_ev);
    RequestHideBanner();
    _ev.EventTerminated.Raise();
    if (events::CommonEventPackagesController* packages = Packages()) packages->StopDownload();
    StartConditions().Abort();
    FinishConditions().StopAll();
    if (IPostcardEventPackagesRegistrar* registrar = _ev.PackagesRegistrar()) {
        registrar->UnregisterAll();
    } else {
        _ev.UnregisterAll();
    }
    _controller.TerminateEvent(_ev);
    IPostcardUi* ui = _controller.Ui();
    if (ui && IsOpenFinishPopup()) ui->CloseFinishPopup();
    if (ui && _isOpenPromoPopup) ui->ClosePromoPopup();
    if (ui && _isOpenGetMorePopup) ui->CloseGetMorePopup();
    _isOpenPromoPopup = false;
    _isOpenGetMorePopup = false;
    _controller.Processor().InvokeFinished(_ev.EventId(), MetaData().segment);
    if (IsOpen()) {
        SetOpenState(false);
        if (ui) {
            ui->CloseEventScreen();
            ui->OpenStartScreen();
        }
    }
    if (ui) ui->TerminateWidget(_ev.WidgetId());
}

}  // namespace veltrix::postcard
