#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "liveops/events/CommonEventsProcessorBase.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/states/CommonEventGradualLaunch.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventTerminator.h"
#include "liveops/events/types/CommonEventInstance.h"
#include "liveops/postcard/PostcardEventAwards.h"
#include "liveops/postcard/PostcardEventCurrency.h"
#include "liveops/postcard/PostcardEventProgressController.h"
#include "liveops/postcard/PostcardEventStateController.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/PostcardSubControllers.h"
#include "liveops/postcard/SubControllerCommonData.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::postcard {

class PostcardController;

/// One postcard event of the master configuration, from the configuration that brings it until it is terminated.
/// Its metadata lives in the module's lists (`MetaData` finds it); its progress in its own record.
class PostcardEvent final : public events::CommonEventInstance<PostcardEvent, PostcardController,
                                                               SubControllerCommonData, PostcardEventMetaData> {
public:
    static constexpr std::string_view kTag = "[event]";

    PostcardEvent(events::MasterConfigEvent config, PostcardController& controller);
    ~PostcardEvent() override;

    // The framework's side.
    void Initialize() override;
    void UpdateConfig(const events::MasterConfigEvent& config) override;

    const core::QuilId& GetQuilId() const { return _quilId; }
    uint32_t Duration() const { return MetaData().duration; }
    bool IsEventUniversal() const { return _progress.IsEventUniversal(); }
    /// Tiles are bought with keys won on the game's other levels.
    bool IsThroughProgress() const { return _progress.EventData().levelsMode == 1; }
    bool IsLevelPreview() const { return _progress.IsPreview() && !IsThroughProgress(); }
    /// Avatars show only where the module, the configuration and the balance all have them; the module never does.
    bool IsAvatars() const;

    std::pair<NextLevelRequestStatus, std::vector<events::EventPlayRequest>> GetNextLevels(uint32_t limit);
    /// The banner view of its Banner package, or none.
    PostcardBannerTemplate BannerGetter();
    /// The stage's picture in the Resources package, or null. The pictures of a package are read together, once.
    SpritePtr GetCustomAward(uint32_t stageId) const;
    platform::AnalyticsParams GetAdditional() const;

    // The registrar's callbacks.
    void SetBanner(PostcardBannerTemplate banner) { _banner = std::move(banner); }
    void SetBundle(std::shared_ptr<const PostcardEventBundleData> bundle) { _bundle = std::move(bundle); }
    void UnregisterAll();
    void SetBalance(std::shared_ptr<const PostcardEventBalanceData> balance, bool segmentChanged, uint8_t newSegment);

    void DoTerminate();
    void OnBannerShown(const std::string& bannerType, const std::string& bannerState);
    void OnBannerHide() { _stateController.OnBannerHide(); }
    bool TryShowPromoPopupFromStartScreen(Action onDone);
    bool TryShowFinishPopupFromStartScreen(Action onDone);
    using FinishPopupOpener = bool (IPostcardUi::*)(PostcardEvent&, const std::string&, Action, Action, bool);
    /// The won finish popup for a completed event, the lost one otherwise.
    FinishPopupOpener SelectFinishPopupMethod() const;
    /// After the screen's animations: the step's rewards, award and avatar, then `onClosed`.
    void ShowRewardsPopup(Action onClosed);
    void RequestStartLevel(uint32_t global, uint32_t stage, uint32_t local, Ref<Node> playButton);
    void RequestStartAnyLevel(Ref<Node> playButton);
    bool TryPurchaseLevel(uint32_t stage, uint32_t local, uint32_t& price) {
        return _payments.TryPurchase(stage, local, price);
    }
    /// Merges the same event's state from another device.
    void HotApplySyncData(const PostcardCurrentEventSyncData& data);

    // Parts.
    PostcardEventDataProvider& DataProvider() { return _dataProvider; }
    events::PaidLevelsMarks& PaidLevels() { return _paidLevels; }
    PostcardEventStateController& StateController() { return _stateController; }
    PostcardEventProgressController& Progress() { return _progress; }
    const PostcardEventProgressController& Progress() const { return _progress; }
    PostcardEventAwardsController& EventAwardsController() { return _awards; }
    PostcardEventAvatarsController& EventAvatarsController() { return _avatars; }
    PostcardEventOnboarding& Onboarding() { return *_onboarding; }
    /// Null until the module's packages half is bound.
    IPostcardEventPackagesRegistrar* PackagesRegistrar() const { return _packages.registrar.get(); }
    events::CommonEventPackagesController* PackagesController() const { return _packages.controller.get(); }
    PostcardEventScreenOpener* ScreenOpener() const { return _packages.screenOpener.get(); }
    events::CommonEventStartConditions& StartConditions() { return *_startConditions; }
    PostcardEventFinishConditions& FinishConditions() { return _finishConditions; }
    PostcardEventBannerAnalytics& BannerAnalytics() { return *_bannerAnalytics; }
    /// Null without the framework's gradual launch.
    events::CommonEventGradualLaunch* GradualLaunch() const { return _gradualLaunch.get(); }
    /// Holds the event behind that gradual launch from now on, started. The game's own launch holds nothing back, so
    /// only its samples show the locked looks this way.
    void ReplaceGradualLaunch(events::IGradualController& gradual);
    PostcardEventPaymentsController& Payments() { return _payments; }
    const PostcardBannerTemplate& Banner() const { return _banner; }
    const PostcardEventBundleData* Bundle() const { return _bundle.get(); }

private:
    void MakeOnboarding(uint32_t value);
    std::unique_ptr<events::CommonEventStartConditions> MakeStartConditions(
        const events::MasterConfigEvent& config) const;
    events::StartConditionList MakeConditionList(const events::MasterConfigEvent& config) const;
    bool HasImpossibleCondition(const events::MasterConfigEvent& config) const;
    /// The balance of the segment from the Levels package, read and checked; null when it is not usable.
    std::shared_ptr<const PostcardEventBalanceData> ReadBalance(uint8_t segment) const;
    void ShowAvatarStep(std::optional<uint32_t> avatarId, Action onClosed);
    void CloseRewardsStep(Action onClosed);

    core::QuilId _quilId;
    PostcardEventDataProvider& _dataProvider;
    events::PaidLevelsMarks& _paidLevels;
    PostcardEventProgressController _progress;
    std::unique_ptr<events::CommonEventGradualLaunch> _gradualLaunch;
    PostcardEventPackages _packages;
    PostcardEventAwardsController _awards;
    PostcardEventAvatarsController _avatars;
    std::unique_ptr<PostcardEventOnboarding> _onboarding;
    PostcardEventStateController _stateController;
    std::unique_ptr<events::CommonEventStartConditions> _startConditions;
    PostcardEventFinishConditions _finishConditions;
    std::unique_ptr<PostcardEventBannerAnalytics> _bannerAnalytics;
    PostcardEventPaymentsController _payments;
    PostcardBannerTemplate _banner;
    std::shared_ptr<const PostcardEventBundleData> _bundle;
    /// The stages' pictures by stage id, of the Resources package with this id and version.
    mutable std::optional<std::pair<uint32_t, uint32_t>> _customAwardsPackage;
    mutable std::map<int32_t, SpritePtr> _customAwards;
};

}  // namespace veltrix::postcard
