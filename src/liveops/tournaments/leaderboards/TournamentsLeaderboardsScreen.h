#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"

namespace veltrix::engine {
class ParticleSystem;
class ScrollView;
}  // namespace veltrix::engine

namespace veltrix::kit {
class SegmentedControlsV2;
}

namespace veltrix::tournaments {

class LeaderboardView;
class LeaderboardsMaintenancePanel;
class ScrollSnap;

/// The open argument of both leaderboards screens.
struct TournamentsLeaderboardScreenSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    /// Ask the server for fresh data as the screen opens.
    bool SendRequest = false;
    /// Closing goes back to the win screen rather than the start screen.
    bool ReturnToWinScreen = false;
};

/// Told by the UI controller that the tournament ended while the screen is open.
class ILeaderboardsView {
public:
    virtual ~ILeaderboardsView() = default;
    /// The list scrolls to the player's final place, holds a second, then `onComplete` runs.
    virtual void ProceedTournamentFinished(Action onComplete) = 0;
};

/// The vertical layout of the screen: the tab bar, the maintenance panel and the gap above the pages.
struct LeaderboardsLayoutConfiguratorConfig {
    int controlsTopOffset = 12;
    int leaderboardsControlsOffset = 16;
    int leaderboardsControlsOffsetTab = 12;
    int leaderboardsTopOffset = 4;
    int leaderboardsTopOffsetTab = 24;
    int leaderboardsTopOffsetTabLandscape = 16;
    int buttonWidth = 295;
    int buttonWidthTab = 343;
    int spaceHeight = 16;

    /// The gap above the pages for the device and orientation now.
    int GetLeaderboardTopOffset(bool hasTabs) const;
};

/// The leaderboards as pages, a tab bar over two or more boards, the countdown, tab badges, the maintenance panel and
/// the climb's particles.
class TournamentsLeaderboardsScreenView : public TournamentsCalibrationScreenView {
public:
    static ui::Element Template();

    virtual bool IsModal() const { return false; }
    void ConfigureView(TournamentEvent* tournament, bool isMaintenance);
    void UpdateMaintenanceState(bool isMaintenance);
    void UpdateLeaderboards();
    void FinishTournament(Action onComplete);
    /// The income modifier's badge in the badge slot, in place of the one before.
    void ShowBadge(const events::ModifierBadgeDataPair& badge);
    events::ModifierBadgeBase* Badge() const { return _badgeInstance.get(); }
    /// The close action of the avatars promotion: the gifts of the open page fly in.
    void PlayFlyGiftAnimation();
    /// The burst's size and fall for a canvas of another scale: s = lossy x × local x / the reference.
    void SetParticleScale(float referenceLossyScale);
    void SetParticleGravityModifierMultiplier(float referenceLossyScale);
    bool TryOpenTab(int index, bool alreadyOpened);
    /// The open tab's board offers an avatar whose promotion is still due: that board's type and avatar.
    std::optional<std::pair<LeaderboardType, const TournamentsAvatarInfo*>> CanShowPromotionPopup() const;
    /// The open page can fly its gifts in.
    bool CanPlayFlyAnimation() const;
    LeaderboardView* TryGetLeaderboardView() const;
    std::optional<LeaderboardType> TryGetCurrentLeaderboardType() const;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

    int LastTab() const { return _lastTab; }
    bool HasSegmentedControls() const { return _hasSegmentedControls; }
    /// The notice over the pages while the server is on maintenance.
    LeaderboardsMaintenancePanel* MaintenancePanel() const { return _maintenance; }
    bool IsMaintenance() const { return _isMaintenance; }
    const std::vector<Ref<LeaderboardView>>& Pages() const { return _leaderboardsView; }
    kit::SegmentedControlsV2* Tabs() const { return _segmented; }
    ParticleSystem* Particles() const { return _particles; }
    ScrollSnap* Snap() const { return _parentScrollSnap; }
    Label* Timer() const { return _timerText; }
    bool AnyPageAnimating() const;

    Event<int> TabClicked;
    Event<int> TabOpened;
    Ref<TournamentEvent> CurrentTournament;

protected:
    void Init() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void Update() override;
    /// Both forms' content; the modal one has no play button.
    ui::Element ComposeContent(bool modal);

    /// The modal form's; none on a tablet's card.
    Ref<Node> _safeAreaRt;
    Ref<Node> _topBackground;

private:
    ui::Element Compose() { return ComposeContent(false); }
    float ParticleScaleFor(float referenceLossyScale) const;
    void ConfigureParticles();
    void ConfigureSegmentedControlsView();
    void UpdateBadgesForTabs();
    bool OpenTab(int index, bool alreadyOpened, bool animate);
    void InitLeaderboard(int index);
    LeaderboardView* GetViewForLeaderboard(int index);
    void UpdateContentLayout();
    void UpdateLeaderboardsLayout();
    void FitPages(float width);
    void UpdateLeaderboard(int tab);
    void ShowFinishPopUp(int tab);
    void OnFinishAnimatingStateChanged();
    void OnTabClicked(int index);
    void OnPageSwiped(int index);
    void OnTabOpened(int index);
    void OnAnimatingStateChanged();
    void OnParticlesRequired(Node* row);
    void OnThemeChanged();
    void OnNicknameChanged();
    void StartTimer();
    void StopTimer() { _timerRoutine.Stop(); }
    void ResetTabs();

    Ref<Label> _timerText;
    Ref<Node> _leaderboardsContainer;
    Ref<ScrollView> _parentScroll;
    Ref<ScrollSnap> _parentScrollSnap;
    Ref<ParticleSystem> _particles;
    Ref<Node> _badgeParent;
    Ref<TournamentsFlyGiftAnimation> _flyGiftAnimation;
    std::unique_ptr<events::ModifierBadgeBase> _badgeInstance;
    Ref<Node> _tabsHolder;
    Ref<kit::SegmentedControlsV2> _segmented;
    Ref<Node> _maintenancePanel;
    Ref<LeaderboardsMaintenancePanel> _maintenance;
    Ref<Node> _topGap;
    std::vector<RankInfo> _ranksInfo = DefaultRanksInfo();
    LeaderboardsLayoutConfiguratorConfig _layout;
    std::vector<Ref<LeaderboardView>> _leaderboardsView;
    std::vector<std::unique_ptr<PlayerEntryConfig>> _configs;
    std::vector<std::unique_ptr<PlayerEntryConfig>> _retiredConfigs;
    std::string _pagesTournamentId;
    int _lastTab = -1;
    bool _hasSegmentedControls = false;
    bool _isMaintenance = false;
    RoutineHandle _timerRoutine;
    /// A tab whose update waits for its page to stop animating; -1 for none.
    int _pendingUpdateTab = -1;
    std::optional<int> _pendingFinishTab;
    Action _finishCompletion;
};

/// The modal form, opened from the win screen: a sheet over it, the score counted up, a tap outside closes it.
class TournamentsLeaderboardsModalScreenView final : public TournamentsLeaderboardsScreenView {
public:
    static ui::Element Template();

    bool IsModal() const override { return true; }
    using TournamentsLeaderboardsScreenView::Subscribe;
    void Subscribe(Action back, Action info, Callback<Node*> play) override;

protected:
    void Init() override;
    void ShowLogic(Action onComplete) override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void AlignTopBackground();

    Ref<engine::Button> _modalBackgroundBackButton;
};

/// What both leaderboards screens do: refresh, report a failed refresh, the tutorial, analytics and the end of the
/// tournament.
template <class TView>
class TournamentsLeaderboardsScreenControllerBase : public ui::AbstractWindowController<TView>,
                                                    public ui::IOpen<TournamentsLeaderboardScreenSettings>,
                                                    public ILeaderboardsView {
public:
    static constexpr const char* kScreenId = "tournaments_leaderboards";

    enum class ActionAfterRequest { None = 0, Close = 1, ShowFailPopUp = 2, ShowMaintenancePopUp = 3 };

    std::string ScreenId() const override { return kScreenId; }
    void Open(TournamentsLeaderboardScreenSettings settings) override { _settings = std::move(settings); }
    void ProceedTournamentFinished(Action onComplete) override;

    ActionAfterRequest PendingAction() const { return _action; }
    PopupType LeaderboardsType() const { return _leaderboardsType; }
    void OnRequestDone(bool success);
    /// For the view's climb burst, against a canvas of that lossy scale.
    void SetParticleScale(float referenceLossyScale) {
        if (this->_view) this->_view->SetParticleScale(referenceLossyScale);
    }
    void SetParticleGravityModifierMultiplier(float referenceLossyScale) {
        if (this->_view) this->_view->SetParticleGravityModifierMultiplier(referenceLossyScale);
    }

protected:
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;

    virtual void OnBackButtonLogic() = 0;
    virtual void OnPlayButton(Node* rect) = 0;
    virtual bool TryShowTutorial();

    bool IsSettingsValid() const;
    void ClickAnalytics(CloseAction action);
    void OpenAnalytics();
    void SoundClick();
    void ReturnToPrevious(ui::TransitionPtr transition);
    TournamentsController* Root() const { return _controller; }
    const std::optional<TournamentsLeaderboardScreenSettings>& Settings() const { return _settings; }

private:
    void OnTournamentUpdated();
    void OnInfoButton();
    void OnBackButton();
    void OnPlay(Node* rect) { OnPlayButton(rect); }
    void OnTabButton(int index);
    void OnTabOpened(int index);
    void RunPendingAction();
    void TryShowTutorialOrPromotion();
    void TryShowPromotionPopup();
    void ShowTutorialLater();
    bool OnMaintenance() const;

    TournamentsController* _controller = nullptr;
    std::optional<TournamentsLeaderboardScreenSettings> _settings;
    PopupType _leaderboardsType = PopupType::tr_screen;
    ActionAfterRequest _action = ActionAfterRequest::None;
    ActionAfterRequest _scheduled = ActionAfterRequest::None;
    bool _initialMaintenance = false;
};

/// The screen from the banner, deep links and the loading screen, with a working play button.
class TournamentsLeaderboardsScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView> {
public:
    /// The one way to open it.
    static TournamentsLeaderboardsScreenController* OpenScreen(ui::IWindowsManager& windows,
                                                               TournamentsLeaderboardScreenSettings settings);

protected:
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnBackButtonLogic() override;
    void OnPlayButton(Node* rect) override;

private:
    /// The first badge of the income modifiers, while the tournament runs.
    void CreateModifierBadge();
};

/// The sheet over the win screen: its play button does nothing and it never opens the tutorial by itself.
class TournamentsLeaderboardsModalScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView> {
public:
    /// A popup over the win screen on tablets, a window sliding up on phones.
    static TournamentsLeaderboardsModalScreenController* OpenScreen(ui::IWindowsManager& windows,
                                                                    TournamentsLeaderboardScreenSettings settings);
    static ui::TransitionPtr GetCloseTransition();

protected:
    void OnBackButtonLogic() override;
    void OnPlayButton(Node*) override {}
    bool TryShowTutorial() override { return false; }
};

}  // namespace veltrix::tournaments
