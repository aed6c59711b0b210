#pragma once

#include "localization/controller/LocalizationControllerBase.h"
#include "ui/widgets/collect/ICollectScreenStrategy.h"
#include "ui/widgets/framework/QuilWidgetAnalytics.h"

namespace veltrix::widgets {

/// What all boost modes share: the badges' appearance, the income modifiers, Collect, and the flight into the chips.
class QuilWalletsCollectScreenRewardedStrategyBase : public Object, public ICollectScreenStrategy {
public:
    explicit QuilWalletsCollectScreenRewardedStrategyBase(const CollectStrategyContext& context)
        : _context(context),
          _view(context.view),
          _data(*context.data),
          _localization(localization::LocalizationControllerBase::Instance()) {}

    /// Whether a video could still boost some wallet.
    static bool GetAsdAvailability(const QuilWalletsCollectScreenData& data);

    bool IsAdsEnable() const override { return _isAdsEnable; }
    bool HasBadgesToGetReward() const override { return _hasBadgesToGetReward; }
    bool PlayShowAnimation() const override { return _playShowAnimation; }
    bool PlayHideAnimation() const override { return _playHideAnimation; }

    void SetButtonLayout() override;
    void Initialize(const BadgesList& badges, const WalletRows& rows) override;
    void PlayShow(Action onShow, Action onComplete) override;
    void OnSubscribe() override;
    void OnRewardedBadgeClick(QuilRewardBadgeBehaviour&) override {}
    void OnUnsubscribe() override;
    void PlayHide(Action onHide, Action onComplete) override;
    void StopAnimations() override;

protected:
    using LayoutSettings = QuilWalletsCollectScreenView::LayoutSettings;
    using ModifierAnimations = std::vector<QuilWalletsCollectScreenModifierAnimationData>;

    virtual QuilWidgetAnalytics::BoosterType AnalyticsBoosterType() const = 0;
    /// Which of the layout's offsets leaves room for this mode's buttons.
    virtual Vec2 ItemsOffset(const LayoutSettings& layout) const = 0;
    virtual void OnCollectClick();
    virtual void OnRewardedClick() {}

    // The steps of the show and the hide that differ by mode.
    /// Of all that fades in: 0 as the show starts, and 1 when it is cut short.
    virtual void SetShowAlpha(float alpha);
    /// By default the badges without their ad marks, joined to the background's fade, and then the modifiers.
    virtual void AddBadgesShow(const Sequence& sequence);
    virtual void AddButtonsShow(const Sequence& /*sequence*/) {}
    /// A show cut short: by default it completes, and then all that fades in is shown.
    virtual void OnShowStopped(const Action& finish);
    /// Joins whatever else must fade while the badges rise.
    virtual void JoinRise(const Sequence& /*sequence*/, float /*duration*/) {}

    bool CheckIsInitialized() const {
        return _localization && _context.manager && _view && _context.data && _badges && _rows;
    }
    const BadgesList& Badges() const;
    /// A strategy's constructor must call it.
    void SetButtonsContent(bool needAdsButton);
    void SetAdsButtonText(float multiplier, const std::string& key, bool needUpdateSize);
    /// Stops `_sequence` and replaces it by an empty one, which stops with the view's tweens.
    Sequence RestartSequence();
    Sequence ShowBadgesSequence(bool needShowAdsBadge);
    ModifierAnimations GetModifierAnimationsData() const;
    void TryAddModifierAnimations(const Sequence& sequence, const ModifierAnimations& modifiers);

    const CollectStrategyContext _context;
    const Ref<QuilWalletsCollectScreenView> _view;
    const QuilWalletsCollectScreenData& _data;
    const Ref<const localization::LocalizationControllerBase> _localization;
    Ref<QuilWalletsCollectScreenButtonsContentBase> _buttonsContent;
    Sequence _sequence;
    bool _isAdsEnable = false;
    /// From the press until the boost's animation is over.
    bool _isRewardedRequested = false;
    bool _isRewardedReceived = false;
    float _rewardedMultiplier = 0;

private:
    float RiseDistance() const;
    Sequence MoveBadgesSequence();
    void MoveToTargetSequence(const Action& finish);

    const BadgesList* _badges = nullptr;
    const WalletRows* _rows = nullptr;
    bool _hasBadgesToGetReward = false;
    bool _playShowAnimation = false;
    bool _playHideAnimation = false;
};

}  // namespace veltrix::widgets
