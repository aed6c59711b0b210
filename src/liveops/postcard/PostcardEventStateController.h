#pragma once

#include <string>
#include <string_view>

#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventTypeStateController.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

class PostcardAnalytics;
class PostcardController;
class PostcardEvent;

using PostcardEventFinishConditionBase = events::CommonEventFinishConditionBase;
using PostcardEventFinishConditionComplete = events::CommonEventFinishConditionComplete;
using PostcardEventFinishConditionTimeout = events::CommonEventFinishConditionTimeout;
using PostcardEventFinishConditions = events::CommonEventFinishConditions;

/// One postcard event's life on the framework's shared one: it launches the event once its packages are registered
/// (banner, full UI, Active), holds the banner behind the gradual launch, tracks the event's open popups and screen,
/// and shows or skips its finish.
class PostcardEventStateController final
    : public events::CommonEventTypeStateController<PostcardEventMetaData, PostcardController, PostcardEvent,
                                                    PostcardAnalytics> {
public:
    static constexpr std::string_view kTag = "[state_controller]";

    PostcardEventStateController(PostcardController& controller, PostcardEvent& event);

    /// The registrar registered a package, or the cross-validation passed.
    void TryLaunch();
    void OnBannerShown(const std::string&) { CommonEventStateController::OnBannerShown(); }
    void OnPromoPopupOpen();
    void OnPromoPopupClosed() { _isOpenPromoPopup = false; }
    void OnGetMorePopupOpen() { _isOpenGetMorePopup = true; }
    void OnGetMorePopupClosed() { _isOpenGetMorePopup = false; }
    void OnTutorialPopupOpen() { _isOpenTutorialPopup = true; }
    void OnTutorialPopupClosed() { _isOpenTutorialPopup = false; }
    void OnRewardPopupOpen() { _isOpenRewardPopup = true; }
    void OnRewardPopupClosed() { _isOpenRewardPopup = false; }

protected:
    void OnStartReached() override { TryLaunch(); }
    bool IsSeen() override;
    void CloseBeforeFinishPopup() override;
    void OnEventTerminated() override;
    void CloseOwnPopups() override;
    void AfterTerminated() override;

private:
    void CheckGradualConditionsFlags();
    void GradualLaunchConditionsReached();
    void GradualLaunchBannerCanShow();
    bool IsBannerHeldByGradual() const;
    void ShowBanner();

    bool _isOpenPromoPopup = false;
    bool _isOpenGetMorePopup = false;
    bool _isOpenTutorialPopup = false;
    bool _isOpenRewardPopup = false;
};

}  // namespace veltrix::postcard
