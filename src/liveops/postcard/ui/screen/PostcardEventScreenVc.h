#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/PaintAhead.h"
#include "engine/ui/graphics/RawImage.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenWallet.h"
#include "liveops/postcard/ui/screen/PostcardPlayButton.h"
#include "liveops/postcard/ui/screen/PostcardViewer.h"
#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/paging/QuilPaginator.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;
class SubControllerUi;

/// The postcard event's screen ("ge_screen"): a swipeable row of postcards, one per stage, whose tiles are played, or
/// in the keys mode bought, one by one; and the animated sequences that play its progress back.
class PostcardEventScreenVc final : public ui::AbstractWindowViewController,
                                    public ui::IOpen<PostcardEventScreenSettings> {
public:
    static constexpr std::string_view kScreenId = "ge_screen";
    static constexpr float kMoveDuration = 0.33f;
    static constexpr float kOnboardingDelay = 0.3f;
    static constexpr float kRewardHold = 2;
    /// A level's win plays back this long after the screen shows, once the cover has lifted.
    static constexpr float kWonTileDelay = 0.6f;
    /// Between a card's last tile opening and the card's celebration.
    static constexpr float kWonTileBreath = 0.3f;

    static ui::Element Template() { return Template(PostcardEventScreenViewSettings{}); }
    static ui::Element Template(const PostcardEventScreenViewSettings& settings);
    /// "PostcardEventScreen" of a package's scene settings: its parameters are a `PostcardEventScreenViewSettings`.
    static void RegisterBuilder();

    explicit PostcardEventScreenVc(PostcardEventScreenViewSettings settings) : _view(std::move(settings)) {
        _isOneOff = true;
    }

    std::string ScreenId() const override { return std::string(kScreenId); }
    void Open(PostcardEventScreenSettings settings) override;

    // The controls, public for the driver and the tests, as a tap would call them.
    void OnLevelClick(PostcardLevelView* view);
    void OnStageMissClick() {}
    void OnPlayButtonClick();
    void OnPaginatorClick(bool forward);
    void OnMove(int card, bool withAnimation);
    void OnBack();
    void OnInfo();

    PostcardLevelView* SelectedLevelView() const { return _selectedLevelView; }
    void SetSelectedLevelView(PostcardLevelView* view);
    void TerminateAnimations();
    void SetNavigationEnabled(bool enabled);
    bool IsNavigationEnabled() const { return _playButton && _playButton->IsInteractable(); }
    bool IsControlsWired() const { return _isControlsWired; }
    bool IsWaitTutorial() const { return _isWaitTutorial; }
    bool IsWaitReward() const { return _isWaitReward; }
    bool IsUnlocking() const { return _unlockSequence.IsActive(); }

    PostcardViewer* Viewer() const { return _cardsViewer; }
    PostcardPlayButton* PlayButton() const { return _playButton; }
    PostcardEventScreenWallet* Wallet() const { return _wallet; }
    kit::QuilPaginator* Paginator() const { return _paginator; }
    PostcardScreenDynamicConfigurator* Layout() const { return _dynamicConfigurator; }
    PostcardEventScreenTimer* CurrentTimer() const { return _currentTimer; }
    PostcardParticleMaker* ParticleMaker() const { return _particleMakerInstance; }
    PostcardEventScreenFader* Fader() const { return _fader; }
    Button* InfoButton() const { return _infoButton; }
    const PostcardEventScreenSettings& Settings() const { return _settings; }
    const PostcardEventScreenCreateSettings& CreateSettings() const { return _create; }

protected:
    void OnInit() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    PostcardEvent* Event() const;
    /// Asked each time: the type may end before a cached window.
    static PostcardController* Controller();
    bool IsThroughProgress() const;
    uint32_t StagesCount() const;
    int ClampStage(uint32_t stage) const;
    void PlayClick() const;
    SubControllerUi* Ui() const;
    void LoadCreateSettings();
    bool ReturnToStartScreenForCompletedEvent();
    bool TryRun();
    void OnSafeAreaApplied();
    void LayOut();
    void WireControls();
    void UnwireControls();
    /// Wires the controls once a flow that held them ends, whether or not the window lost its input meanwhile.
    void RestoreControls();
    void SetWalletState();
    void MarkFirstOpening();
    /// Lifts the fade cover once the cards' pictures are painted ahead.
    void RevealWhenPainted();
    void SelectDirectly(PostcardLevelView* view);
    void SelectNextAnimated();
    Routine ListenToSafeAreaAtFrameEnd();

    // The flows.
    void ShowRewardAnimation(int card, Action then);
    void OnAnimationDone(Action continuation);
    bool IsLastChanceOrTimeout() const;
    void OpenStartScreen() const;
    void StartAwardOpening(int card);
    /// The tile of the level just won shows closed on the card in view, its card's count as before the win; a card that
    /// the win completed gets its tiles back for it. True when there is such a tile...
    bool PrepareWonTile(int card);
    /// ...and it opens once the screen is in sight, the count moving on with it; then `_afterWonTile` runs.
    void PlayWonTile();
    Routine RewardOnlyRoutine();
    void StartOnboarding();
    Routine TutorialRoutine();
    /// True when it started an unlocking routine.
    bool StartAutoUnlocking();
    Routine UnlockingRoutine(std::vector<PostcardLevelView*> tiles, bool completesStage);
    void DoBatchAnimation(std::vector<PostcardLevelView*> tiles, bool completesStage);
    void BatchEnd(std::vector<PostcardLevelView*> tiles, bool completesStage, uint32_t startStage, uint32_t startCount);
    void AfterRewardPopupLogic(uint32_t stage);
    void TryPurchaseLevel();
    void PurchaseCompleted();
    void OpenGetMoreCurrencyPopup(uint32_t price);
    uint32_t CompleteCount(uint32_t stage) const;
    void RebuildCurrentStage(PostcardLevelView*& selected);

    PostcardEventScreenViewSettings _view;
    PostcardEventScreenSettings _settings;
    PostcardEventScreenCreateSettings _create;
    uint32_t _eventId = 0;
    PostcardGeneralState _state = PostcardGeneralState::Idle;
    bool _isComplete = false;
    bool _isWaitTutorial = false;
    bool _isWaitReward = false;
    bool _isNeedToShowTutorial = false;
    bool _isDestroyed = false;
    bool _isControlsWired = false;
    bool _isOpenMarked = false;
    bool _listensToSafeArea = false;
    /// The fade cover has lifted: keys spent before that would leave the wallet unseen.
    bool _isRevealed = false;

    Ref<Button> _backButton;
    Ref<Button> _infoButton;
    Ref<PostcardPlayButton> _playButton;
    Ref<PostcardScreenBackgroundGradient> _gradient;
    Ref<events_ui::CommonEventsLocalizedRichText> _titleLoc;
    Ref<events_ui::CommonEventsLocalizedRichText> _timerLoc;
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    Ref<events_ui::CommonEventsThemedSpriteList> _themedSprites;
    Ref<events_ui::CommonEventsThemedStateList> _themedStates;
    Ref<PostcardEventScreenTimer> _timer;
    Ref<PostcardEventScreenTimer> _timerThroughProgress;
    Ref<PostcardEventScreenTimer> _currentTimer;
    Ref<PostcardEventScreenFader> _fader;
    Ref<ui::SafeAreaContent> _safeContent;
    Ref<PostcardScreenDynamicConfigurator> _dynamicConfigurator;
    Ref<PostcardEventScreenElementWidthConfigurator> _playButtonConfigurator;
    Ref<PostcardViewer> _cardsViewer;
    Ref<kit::QuilPaginator> _paginator;
    Ref<Button> _paginatorButton;
    Ref<RawImage> _rawImage;
    Ref<PostcardEventScreenWallet> _wallet;
    Ref<PostcardParticleMaker> _particleMakerInstance;
    Ref<PostcardLevelView> _selectedLevelView;
    Ref<PostcardLevelView> _wonTile;
    uint32_t _wonTileSolved = 0;
    uint32_t _wonTileLevels = 0;
    /// The card's celebration, held back until its last tile has opened.
    Action _afterWonTile;
    Ref<engine::PaintAhead> _paintAhead;
    Ref<Node> _timerRoot;
    Ref<Node> _timerRootThroughProgress;
    Ref<Node> _walletRoot;
    Ref<Node> _cardsRoot;
    Ref<Node> _paginatorRoot;
    Ref<Node> _buttonRoot;
    Ref<Node> _contentRoot;

    Sequence _unlockSequence;
    Tween _counterTween;
    Tween _afterWonTileTween;
    Tween _holdTween;
    RoutineHandle _tutorialRoutine;
    RoutineHandle _unlockingRoutine;
    RoutineHandle _rewardOnlyRoutine;
    RoutineHandle _safeAreaRoutine;
};

}  // namespace veltrix::postcard
