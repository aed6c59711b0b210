#pragma once

#include "engine/tween/Tween.h"
#include "liveops/banners/views/QuilBannerViewBase.h"
#include "liveops/tournaments/banner/TournamentBannerStates.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::engine {
class BundleTemplate;
}

namespace veltrix::tournaments {

/// The tournament's banner in the main menu's carousel, in one of three looks: Active, Completed or Locked (by the
/// gradual launch). A Locked banner whose gate opened plays its unlock when it is shown and in focus, then asks for
/// the promo popup.
class TournamentUiBannerView final : public banners::QuilBannerViewBase {
public:
    enum class BannerState : int32_t { None = 0, Active = 1, Completed = 2, Locked = 3 };
    /// Under this much time left the banner is Completed.
    static constexpr int64_t kBannerChangeToCompleteThreshold = 4;

    static ui::Element Template();
    /// A banner of the tournament's bundle: its "title" and "score" texts by key, each in place of the module's own
    /// when set.
    static ui::Element FromBundle(const engine::BundleTemplate& source);
    static std::string_view StateName(BannerState state);
    /// Empty for the module's own.
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& ScoreKey() const { return _scoreKey; }
    /// The state templates, by state name; an empty element for an unknown name.
    static ui::Element GetStateTemplate(std::string_view name);

    bool IsFirstShow() const override;
    BannerState CurrentBannerState() const { return _currentBannerState; }
    TournamentBannerStateBase* CurrentState() const { return _currentState; }
    TournamentsTimer* Timer() const { return _timer; }
    TournamentsThemedColorList* ThemedColors() const { return _themedColors; }
    const ui::UIGradient* Gradient() const { return _gradient; }
    bool IsCurrentEventActive() const;
    /// Starts the switch from the Locked look to the Active one, in step with the Locked look's unlock.
    void DoSwitchStateAnimation();
    void ShowPromoPopup();
    void SetState();

    void OnScreenShown() override;
    void OnScreenHidden() override { InternalUnsubscribe(); }

private:
    ui::Element Compose();

    std::string _titleKey;
    std::string _scoreKey;

    void OnInitialize(banners::BannerData& data) override;
    void OnShow() override;
    void OnHide() override;
    void OnFocusChanged(bool isFocus) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnClick() override;
    void OnDestroy() override;

    void InternalSubscribe();
    void InternalUnsubscribe();
    TournamentBannerStateBase* BuildState(BannerState state);
    void ConfigureTimer();
    void OnTournamentUpdated();
    void OnTimerFinished();
    void UpdateBadgeIfStateIsActive();
    void UpdateColors();
    void OnSwitchCallback();
    void OnSwitchCompleted();
    Routine DelayedShowPopups();

    Ref<Node> _stateParent;
    Ref<TournamentBannerStateBase> _currentState;
    Ref<TournamentUiBannerStateActive> _switchingTo;
    Ref<TournamentsTimer> _timer;
    Ref<TournamentsThemedColorList> _themedColors;
    Ref<ui::UIGradient> _gradient;
    std::string _colorKeyGradientTop = "tn_banner_gradient_top";
    std::string _colorKeyGradientBottom = "tn_banner_gradient_bottom";
    BannerState _currentBannerState = BannerState::None;
    Sequence _sequence;
    bool _requestToShowPomoPopup = false;
    bool _isInternalSubscribed = false;
    bool _isSubscribed = false;
};

/// The older banner of one look, kept for templates made for it: it holds its parts and does nothing with them.
class TournamentsBannerView final : public Component {
public:
    Ref<engine::Button> button;
    Ref<Node> contentDefault;
    Ref<TournamentsBannerContentRanked> contentRanked;
    Ref<Label> description;
    Ref<Node> descriptionAdditional;
    Ref<Label> timerText;
    Ref<Node> timerContainer;
    Ref<Node> badgeContainer;
    Ref<Node> activeState;
    Ref<Node> finishedState;
    Ref<TournamentsThemedColorList> themedColors;
    Ref<ui::UIGradient> gradient;
    std::string colorKeyGradientTop;
    std::string colorKeyGradientBottom;
};

}  // namespace veltrix::tournaments
