#pragma once

#include <string>
#include <string_view>

#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventStateController.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

using PostcardEventFinishConditionBase = events::CommonEventFinishConditionBase;
using PostcardEventFinishConditionComplete = events::CommonEventFinishConditionComplete;
using PostcardEventFinishConditionTimeout = events::CommonEventFinishConditionTimeout;
using PostcardEventFinishConditions = events::CommonEventFinishConditions;

/// One postcard event's life on the framework's shared one: it launches the event once its packages are registered
/// (banner, full UI, Active), holds the banner behind the gradual launch, tracks the event's open popups and screen,
/// and shows or skips its finish.
class PostcardEventStateController final : public events::CommonEventStateController<PostcardEventMetaData> {
public:
    static constexpr std::string_view kTag = "[state_controller]";

    PostcardEventStateController(PostcardController& controller, PostcardEvent& event)
        : _controller(controller), _ev(event) {}

    /// The registrar registered a package, or the cross-validation passed.
    void TryLaunch();
    void OnBannerShown(const std::string&) { CommonEventStateController::OnBannerShown(); }
    void OnPromoPopupOpen();
    void OnPromoPopupClosed() { _isOpenPromoPopup = false; }
    void OnGetMorePopupOpen() { _isOpenGetMorePopup = true; }
    void OnGetMorePopupClosed() { _isOpenGetMorePopup = false; }

protected:
    PostcardEventMetaData& MetaData() override;
    void SaveCommon() override;
    void SaveFinished() override;
    events::CommonEventTerminator& Terminator() override;
    events::CommonEventStartConditions& StartConditions() override;
    events::CommonEventFinishConditions& FinishConditions() override;
    events::CommonEventPackagesController* Packages() override;
    bool HasImpossibleCondition() const override;
    void MoveToPreRemoved() override;
    void RequestHideBanner() override;
    void ReportWait() override;
    void ReportFinish(bool won) override;
    void ReportTimeout() override;
    void ReportCompleted() override;
    void ReportTerminated() override;
    bool IsSeen() override;
    void OnSeenFinish() override;
    void OnTerminate() override;

private:
    void CheckGradualConditionsFlags();
    void GradualLaunchConditionsReached();
    void GradualLaunchBannerCanShow();
    bool IsBannerHeldByGradual() const;
    void ShowBanner();
    void StartCheckComplete();

    PostcardController& _controller;
    PostcardEvent& _ev;
    bool _isOpenPromoPopup = false;
    bool _isOpenGetMorePopup = false;
};

}  // namespace veltrix::postcard
