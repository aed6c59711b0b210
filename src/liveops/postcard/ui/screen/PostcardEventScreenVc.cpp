/*
 * Runs the postcard event's screen from opening to destruction: it prepares the parts for one
 * event, shows the row of cards, answers taps and takes everything down again. Open must come
 * first, since it stores the event id by which later steps look the event up and the settings that
 * the wallet points into. ShowLogic then fills the cards, picks the progress to play back and
 * lifts the cover. Input is wired apart from showing, because a due tutorial or reward holds it
 * back. TerminateAnimations settles running animations before the play, paging, back and info
 * handlers act.
 */
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/builders/Buttons.h"

namespace veltrix::postcard {

// Opening and showing.

PostcardController* PostcardEventScreenVc::Controller() {
    return PostcardController::Instance();
}

// The event is looked up by id on each call instead of being kept as a pointer, so an event that
// has ended gives null here. Callers have to check the result each time.
PostcardEvent* PostcardEventScreenVc::Event() const {
    return Controller() ? Controller()->GetEvent(_eventId) : nullptr;
}

bool PostcardEventScreenVc::IsThroughProgress() const {
    const PostcardEvent* event = Event();
    return event && event->IsThroughProgress();
}

uint32_t PostcardEventScreenVc::StagesCount() const {
    PostcardEvent* event = Event();
    return event ? event->Progress().EventData().stagesCount : 0;
}

// Turns a stage number into a card index that exists. With 5 stages, 5 becomes 4; with none, the
// inner max keeps the upper bound at 0, because std::clamp is undefined when the upper bound is
// below the lower one.
int PostcardEventScreenVc::ClampStage(uint32_t stage) const {
    const int count = int(StagesCount());
    return std::clamp(int(stage), 0, std::max(count - 1, 0));
}

SubControllerUi* PostcardEventScreenVc::Ui() const {
    return Controller() ? PostcardParts::Ui(*Controller()) : nullptr;
}

void PostcardEventScreenVc::LoadCreateSettings() {
    _create = _settings.EventScreenSettings;
    // An opening without the package's cards, as the driver's, takes the built-in ones.
    if (!_create.PostcardStageViewTemplate || !_create.PostcardLevelViewTemplate) {
        // The two card templates are replaced as a pair even when just one is missing, so a
        // package's stage card is not mixed with a built-in level tile.
        PostcardEventScreenCreateSettings builtIn = PostcardEventScreenCreateSettings::BuiltIn();
        _create.PostcardStageViewTemplate = builtIn.PostcardStageViewTemplate;
        _create.PostcardLevelViewTemplate = builtIn.PostcardLevelViewTemplate;
    }
    if (!_create.ParticleMakerNewTemplate) {
        _create.ParticleMakerNewTemplate = PostcardEventScreenCreateSettings::BuiltIn().ParticleMakerNewTemplate;
    }
}

void PostcardEventScreenVc::PlayClick() const {
    if (Controller() && Controller()->Sounds()) Controller()->Sounds()->SoundClick();
}

void PostcardEventScreenVc::OnInit() {
    if (_paginator) _paginatorButton = _paginator->GetNode()->GetComponentInChildren<Button>(true);
}

// Stores what the later steps read. Without an event or a controller it stops before `_eventId` is
// set, and ShowLogic falls back to the base window's showing when the id finds no event.
void PostcardEventScreenVc::Open(PostcardEventScreenSettings settings) {
    _settings = std::move(settings);
    PostcardEvent* event = _settings.Ev;
    if (!event || !Controller()) return;
    _eventId = event->EventId();
    LoadCreateSettings();
    // The cards' pictures are read here, with the opening, rather than in the frame in which the screen shows.
    event->GetCustomAward(0);
    Canvas* canvas = GetNode()->GetOrAddComponent<Canvas>();
    // The canvas gets its order before the wallet's Init further down reads it back, since the
    // wallet layers its flying keys relative to that number.
    canvas->SetOverrideSorting(_settings.IsOverrideSorting);
    if (_settings.IsOverrideSorting) canvas->SortAt(_settings.SortingIndex);
    event->StateController().SetOpenState(true);
    // Remembers that the event was told it is open, so that whichever of HideLogic and OnDestroy
    // comes first takes the mark back, and the other leaves it alone.
    _isOpenMarked = true;
    _state = event->GeneralState();
    _isComplete = event->Progress().IsComplete();
    const PostcardEventScreenCreateSettings& create = _create;
    if (_dynamicConfigurator) _dynamicConfigurator->Init(create.DynamicConfiguratorSettings);
    const bool through = event->IsThroughProgress();
    if (_timer) _timer->GetNode()->SetActive(!through);
    if (_timerRoot) _timerRoot->SetActive(!through);
    if (_timerThroughProgress) _timerThroughProgress->GetNode()->SetActive(through);
    if (_timerRootThroughProgress) _timerRootThroughProgress->SetActive(through);
    // One timer is chosen here, and showing and hiding talk to this one alone.
    _currentTimer = through && _timerThroughProgress ? _timerThroughProgress : _timer;
    if (_currentTimer) _currentTimer->Initialize(*event, *Controller());
    const uint32_t type = Controller()->EventTypeId();
    if (_themedColors) _themedColors->Initialize(type, _eventId);
    if (_themedSprites) _themedSprites->Initialize(type, _eventId);
    if (_themedStates) _themedStates->Initialize(type, _eventId);
    if (_titleLoc) _titleLoc->Initialize(type, _eventId);
    if (_timerLoc) _timerLoc->Initialize(type, _eventId);
    if (_gradient) _gradient->Initialize(_eventId);
    if (_playButton) _playButton->Initialize(_eventId);
    // The wallet keeps these two addresses, so they must point into the member `_create` and not
    // into a local copy, which would be gone after this call.
    if (_wallet)
        _wallet->Init(canvas->SortingOrder(), &create.WalletAnimationSettings, &create.WalletSprites, _eventId);
    if (_cardsViewer) _cardsViewer->Open({this, &PostcardEventScreenVc::PlayClick}, &_create);
    const PostcardEventProgressController& progress = event->Progress();
    // OnSubscribe reads this flag to leave the controls unwired, so it has to be set during the
    // opening, before input is subscribed.
    _isWaitReward = progress.IsUnwatchedReward() || progress.IsUnwatchedAward();
    _isNeedToShowTutorial = !Controller()->CommonData().HasFlag(PostcardCommonFlags::TutorialShown);
    if (_fader) _fader->PrepareToHide(_settings.WithFade);
}

// Lays the screen out, fills the cards, and then picks one of four ways to show progress: a won
// tile alone, an award, a reward or avatar, or just the current card.
void PostcardEventScreenVc::ShowLogic(Action onComplete) {
    PostcardEvent* event = Event();
    if (!event) return AbstractWindowViewController::ShowLogic(std::move(onComplete));
    event->Onboarding().OpenEventScreen();
    PostcardAnalytics::OnScreenShow(*event, PostcardAnalytics::ScreenType::ge_screen, _settings.Placement);
    // The base gets an empty action because `onComplete` is called near the end of this method,
    // once the cards are in place. Passing it on here as well would report the showing twice.
    AbstractWindowViewController::ShowLogic({});
    ApplyLocalization(LanguageCode());
    PostcardEventProgressController& progress = event->Progress();
    if (_currentTimer) {
        if (progress.IsComplete()) {
            _currentTimer->ManualHide();
        } else {
            _currentTimer->InternalSubscribe();
            _currentTimer->ConfigureTimers();
        }
    }
    // The safe area comes first, then the rebuild, then the screen's own layout; the card size
    // used for the row is read after all three.
    if (_safeContent) _safeContent->Apply();
    Layout::RebuildNow(GetNode());
    LayOut();
    const uint32_t stages = StagesCount();
    if (_paginator) _paginator->Configure(int(stages));
    const float cardSize = _dynamicConfigurator ? _dynamicConfigurator->CardSize() : 343;
    PostcardLevelView* first =
        _cardsViewer
            ? _cardsViewer->Show(int(stages), *Controller(), *event, {this, &PostcardEventScreenVc::OnLevelClick},
                                 {this, &PostcardEventScreenVc::OnStageMissClick}, cardSize)
            : nullptr;
    SetSelectedLevelView(first);
    const uint32_t current = progress.CurrentStageIndex();
    if (_paginator) _paginator->Select(int(current));
    // The viewer needs an index that has a card, while the paginator and the play button are given
    // the raw stage number. With 5 stages and a raw 5, the playable card is 4.
    const int playable = ClampStage(current);
    if (_cardsViewer) _cardsViewer->SetPlayableCardIndex(playable);
    if (_playButton) {
        _playButton->SetPlayIndex(int(current));
        // In the keys mode, with the current stage's card playable, the button keeps the price
        // that SetSelectedLevelView put on it a few lines earlier. OnMove makes the same choice
        // when the player returns to that card.
        if (!(event->IsThroughProgress() && int(current) == playable)) _playButton->SetCurrentIndex(playable);
        if (progress.IsComplete()) _playButton->SetWon();
    }
    const auto show = [this](int card) {
        if (_cardsViewer) _cardsViewer->MoveContentToSlideIndex(card, false, kMoveDuration, true, true);
    };
    // The markers outrank a plain won level. A stage change with no award, reward or avatar
    // therefore skips the first case and ends in the last one, which just shows the current card.
    const bool anyMarker = progress.IsUnwatchedStageChange() || progress.IsUnwatchedReward() ||
                           progress.IsUnwatchedAward() || progress.IsUnwatchedAvatar();
    _afterWonTile = {};
    if (!anyMarker && progress.ProgressHasUnwatchedStep()) {
        progress.ApplyWatchedStep();
        show(int(current));
        PrepareWonTile(int(current));
    } else if (progress.IsUnwatchedAward()) {
        // Navigation goes off for the length of the celebration; TerminateAnimations is one place
        // that turns it on again.
        SetNavigationEnabled(false);
        // After the last stage the stage just completed is the current one.
        const int card = progress.IsComplete() ? int(current) : std::max(int(current) - 1, 0);
        // With current stage 3 the award belongs to card 2, and with stage 0 the floor keeps the
        // index at 0. In a complete event whose current stage is 4, it is card 4 itself.
        show(card);
        // The level that completed the card opens its tile first, as every other level's does.
        if (PrepareWonTile(card)) {
            // The celebration is only stored here. PlayWonTile runs it after the tile has opened;
            // if there is no such tile, the other branch starts it at once.
            _afterWonTile = {this, [this, card] { StartAwardOpening(card); }};
        } else {
            StartAwardOpening(card);
        }
        // The paginator was set to the current stage above, which can be one past the celebrated
        // card, so it is moved back to match the card in view.
        if (_paginator) _paginator->Select(card);
    } else if (progress.IsUnwatchedReward() || progress.IsUnwatchedAvatar()) {
        SetNavigationEnabled(false);
        show(int(current));
        if (PrepareWonTile(int(current))) {
            _afterWonTile = {this,
                             [this] { _rewardOnlyRoutine = core::RoutineManager::StartCor(RewardOnlyRoutine()); }};
        } else {
            _rewardOnlyRoutine = core::RoutineManager::StartCor(RewardOnlyRoutine());
        }
    } else {
        show(int(current));
    }
    MarkFirstOpening();
    // Reset for each showing, since a cached window may still hold true from the last one. With a
    // cover it turns true once the pictures are painted, otherwise straight away.
    _isRevealed = false;
    if (_settings.WithFade && _fader) {
        RevealWhenPainted();
    } else {
        _isRevealed = true;
        PlayWonTile();
    }
    StartOnboarding();
    StartAutoUnlocking();
    onComplete();
    _safeAreaRoutine = core::RoutineManager::StartCor(ListenToSafeAreaAtFrameEnd());
    SetWalletState();
}

// Collects the pictures of the visible cards, has them painted, and in the callback lifts the
// cover, marks the screen revealed and opens the won tile, in that order.
void PostcardEventScreenVc::RevealWhenPainted() {
    // The cards' pictures are painted on the workers while the cover is whole, so the frame that opens the screen
    // waits for none of them; the cover lifts once they are in place.
    std::vector<Image*> pictures;
    if (_cardsViewer) {
        for (const Ref<PostcardStageView>& stage : _cardsViewer->StageViews()) {
            if (stage && stage->GetNode()->IsActiveSelf())
                std::ranges::copy(stage->Pictures(), std::back_inserter(pictures));
        }
    }
    // The painter is created once and reused by later showings. HideLogic drops its pending work,
    // so that a late callback does not lift the cover while the screen is closing.
    if (!_paintAhead) _paintAhead = GetNode()->AddComponent<engine::PaintAhead>();
    _paintAhead->Paint(pictures, {this, [this] {
                                      if (_fader) _fader->LaunchHide();
                                      _isRevealed = true;
                                      // The won tile opens in sight, however long the cover stayed.
                                      PlayWonTile();
                                  }});
}

// Does its work on the first showing alone: the ScreenShown flag makes later calls return before
// anything is written or saved.
void PostcardEventScreenVc::MarkFirstOpening() {
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardEventMetaData& meta = event->MetaData();
    if (meta.HasFlag(PostcardEventFlags::ScreenShown)) return;
    meta.SetFlag(PostcardEventFlags::ScreenShown);
    // Seeing the screen once lifts the gradual launch's lock for good.
    if (!meta.HasFlag(PostcardEventFlags::GradualConditionsPassed)) {
        // The two animation flags are set together with the passed conditions, so all three agree
        // from here on.
        meta.SetFlag(PostcardEventFlags::GradualConditionsPassed | PostcardEventFlags::GradualAnimationShown |
                     PostcardEventFlags::GradualBannerAnimationShown);
    }
    // The controller needs no check of its own: Event() gives an event only when there is a
    // controller.
    Controller()->CommonData().SaveCommon();
}

// Writes the true balance into the wallet and shows it in the keys mode alone. TerminateAnimations
// relies on this to correct the number after an animation was cut short.
void PostcardEventScreenVc::SetWalletState() {
    PostcardEvent* event = Event();
    if (!_wallet || !event) return;
    _wallet->SetState(event->IsThroughProgress(), event->Progress().Currency().CurrentBalance());
}

// Input.

void PostcardEventScreenVc::OnSubscribe() {
    // Escape is connected before the check below, so the player can go back while the other
    // controls are still held.
    if (_manager) _manager->SetOnEscape({this, &PostcardEventScreenVc::OnBack});
    // While a tutorial or a reward is due the controls wait for the popup's close, which subscribes again.
    if (_isWaitTutorial || _isWaitReward) return;
    WireControls();
}

// May be called from several flows. The flag makes a second call do nothing; without it every
// handler would be subscribed twice and one tap would act twice.
void PostcardEventScreenVc::WireControls() {
    if (_isControlsWired || _isDestroyed) return;
    _isControlsWired = true;
    if (_backButton) _backButton->Clicked.Subscribe({this, &PostcardEventScreenVc::OnBack});
    if (_infoButton) _infoButton->Clicked.Subscribe({this, &PostcardEventScreenVc::OnInfo});
    if (_playButton) {
        _playButton->OnClick.Subscribe({this, &PostcardEventScreenVc::OnPlayButtonClick});
        _playButton->Subscribe();
    }
    if (_cardsViewer) {
        _cardsViewer->OnMove.Subscribe({this, &PostcardEventScreenVc::OnMove});
        _cardsViewer->Subscribe();
    }
    if (_paginator) _paginator->OnClick.Subscribe({this, &PostcardEventScreenVc::OnPaginatorClick});
}

// The two paths differ. Subscribing again passes through OnSubscribe, which still refuses while a
// tutorial or reward is marked as due, so a flow has to clear its wait flag before calling this.
// Wiring directly does not look at those flags.
void PostcardEventScreenVc::RestoreControls() {
    // A window that kept its input through the flow gets no new subscription, so its controls are wired here.
    if (IsSubscribed()) {
        WireControls();
    } else {
        Subscribe();
    }
}

// Mirrors WireControls. A control wired there needs its counterpart here, or its handler stays
// connected and is doubled by the next wiring.
void PostcardEventScreenVc::UnwireControls() {
    if (!_isControlsWired) return;
    _isControlsWired = false;
    if (_backButton) _backButton->Clicked.UnsubscribeAll(this);
    if (_infoButton) _infoButton->Clicked.UnsubscribeAll(this);
    if (_playButton) {
        _playButton->OnClick.UnsubscribeAll(this);
        _playButton->Unsubscribe();
    }
    if (_cardsViewer) {
        _cardsViewer->OnMove.UnsubscribeAll(this);
        _cardsViewer->Unsubscribe();
    }
    if (_paginator) _paginator->OnClick.UnsubscribeAll(this);
}

void PostcardEventScreenVc::OnUnsubscribe() {
    // OnDestroy sets this flag as its first step, so an unsubscription that comes during the
    // teardown leaves the child controls untouched.
    if (_isDestroyed) return;
    UnwireControls();
    if (_manager) _manager->SetOnEscape({});
}

// Selection.

void PostcardEventScreenVc::SetSelectedLevelView(PostcardLevelView* view) {
    // Choosing the same tile again changes nothing. Null clears the selection and leaves the
    // button's price as it was; TryRun then has nothing to play.
    if (_selectedLevelView.Get() == view) return;
    if (_selectedLevelView) _selectedLevelView->Select(false);
    _selectedLevelView = view;
    if (!view) return;
    view->Select(true);
    if (IsThroughProgress() && _playButton) _playButton->SetPrice(view->Level().unlockPrice);
}

// Swaps the selection without calling Select on the old or the new tile, for a caller that
// animates the change itself.
void PostcardEventScreenVc::SelectDirectly(PostcardLevelView* view) {
    _selectedLevelView = view;
}

void PostcardEventScreenVc::SelectNextAnimated() {
    PostcardStageView* stage = nullptr;
    if (_cardsViewer) {
        const auto& views = _cardsViewer->StageViews();
        const int playable = _cardsViewer->PlayableCardIndex();
        // The viewer's index is checked against the row, so an empty row or an index outside it
        // yields no stage instead of a read out of bounds.
        if (playable >= 0 && playable < int(views.size())) stage = views[size_t(playable)];
    }
    PostcardLevelView* next = stage ? stage->GetNextLevelView() : nullptr;
    SelectDirectly(next);
    if (!next) return;
    next->SelectAnimate();
    next->DoBlickAnimation(1);
    // Unlike SetSelectedLevelView, this sets the price without asking for the mode.
    if (_playButton) _playButton->SetPrice(next->Level().unlockPrice);
}

// The play button's interactable state doubles as the lock for tile taps:
// SetNavigationEnabled(false) turns the button off, and taps are then ignored, without even a
// click sound.
void PostcardEventScreenVc::OnLevelClick(PostcardLevelView* view) {
    if (!_playButton || !_playButton->IsInteractable()) return;
    PlayClick();
    SetSelectedLevelView(view);
}

// Controls.

bool PostcardEventScreenVc::ReturnToStartScreenForCompletedEvent() {
    // True means that the start screen was asked to open, and the calling handler must stop there.
    // The state is read afresh and not from `_state`, which was stored at the opening and does not
    // follow an event that finishes meanwhile.
    PostcardEvent* event = Event();
    if (!event || !event->IsThroughProgress() || event->GeneralState() != PostcardGeneralState::Finished) return false;
    OpenStartScreen();
    return true;
}

void PostcardEventScreenVc::OpenStartScreen() const {
    if (Controller() && Controller()->Ui()) Controller()->Ui()->OpenStartScreen();
}

void PostcardEventScreenVc::OnPlayButtonClick() {
    PlayClick();
    if (ReturnToStartScreenForCompletedEvent()) return;
    // Has to come before TryRun: it replaces a selected tile that is complete or hiding with the
    // next one, and the run uses that selection.
    TerminateAnimations();
    if (!_cardsViewer) return;
    const int viewed = _cardsViewer->SelectedSlideIndex();
    const int playable = _cardsViewer->PlayableCardIndex();
    const bool complete = Event() && Event()->Progress().IsComplete();
    // With playable card 2 and the event not complete, a press on card 2 runs the level, on card 1
    // moves to card 2, and on card 4 goes back to card 2. In a complete event each press just
    // pages forward.
    if (viewed == playable && !complete) {
        TryRun();
    } else if (viewed < playable || complete) {
        // After the last card the row wraps to the first.
        _cardsViewer->MoveContentToSlideIndex(viewed + 1, true, kMoveDuration, true, false);
    } else {
        _cardsViewer->MoveContentToSlideIndex(playable, true, kMoveDuration, true, false);
    }
}

// False means that nothing was attempted. True means that a start or a purchase was asked for, not
// that it succeeded.
bool PostcardEventScreenVc::TryRun() {
    PostcardEvent* event = Event();
    if (!_selectedLevelView || !event) return false;
    // The state is the one stored at the opening, so the last chance has to be let through
    // separately.
    if (_state != PostcardGeneralState::Active && !event->Progress().isLastChance) return false;
    const bool through = event->IsThroughProgress();
    PostcardAnalytics::OnScreenAction(*event, "ge_screen", through ? "open" : "play");
    if (through) {
        TryPurchaseLevel();
    } else {
        const PostcardLevelProgressData& level = _selectedLevelView->Level();
        // Kept so that the screen that comes back after a win opens this tile before the player's eyes.
        event->Progress().SetSelectedLevel(level);
        event->RequestStartLevel(level.globalLevelIndex, level.stageIndex, level.localLevelIndex,
                                 _playButton ? _playButton->Root() : nullptr);
    }
    return true;
}

void PostcardEventScreenVc::OnPaginatorClick(bool forward) {
    TerminateAnimations();
    if (_unlockSequence.IsActive() || !_cardsViewer) return;
    PlayClick();
    const int viewed = _cardsViewer->SelectedSlideIndex();
    // The index is not clamped here: going back from card 0 asks the viewer for -1.
    _cardsViewer->MoveContentToSlideIndex(forward ? viewed + 1 : viewed - 1, true, kMoveDuration, true, false);
}

void PostcardEventScreenVc::OnMove(int card, bool) {
    TerminateAnimations();
    if (_paginator) _paginator->Select(card);
    PostcardEvent* event = Event();
    if (!_playButton || !event) return;
    // A complete event shows the won state on whichever card is in view. Otherwise the price
    // belongs to the current stage in the keys mode, and other cards get the button's form for
    // their index.
    if (event->Progress().IsComplete()) {
        _playButton->SetWon();
    } else if (event->IsThroughProgress() && card == int(event->Progress().CurrentStageIndex())) {
        if (_selectedLevelView) _playButton->SetPrice(_selectedLevelView->Level().unlockPrice);
    } else {
        _playButton->SetCurrentIndex(card);
    }
}

// Brings the screen to its settled state in a fixed order: wallet, selected tile, navigation,
// selection. Stopping the wallet runs its completion actions, which may change the selected tile,
// so the selection is examined last.
void PostcardEventScreenVc::TerminateAnimations() {
    if (_wallet) {
        _wallet->TryStopAnimation();
        SetWalletState();
    }
    if (_selectedLevelView) _selectedLevelView->TryStopAnimation();
    SetNavigationEnabled(true);
    // A tile on its way out is gone from the card however its purchase went: left selected, the play button would
    // offer a tile that is no longer shown.
    if (!_selectedLevelView || _selectedLevelView->Level().state == PostcardLevelState::Complete ||
        _selectedLevelView->IsHiding()) {
        PostcardStageView* stage = nullptr;
        if (_cardsViewer) {
            const auto& views = _cardsViewer->StageViews();
            const int playable = _cardsViewer->PlayableCardIndex();
            if (playable >= 0 && playable < int(views.size())) stage = views[size_t(playable)];
        }
        // With no next tile this passes null, which deselects the old tile instead of leaving it
        // playable.
        SetSelectedLevelView(stage ? stage->GetNextLevelView() : nullptr);
    }
}

// The back button is not among these, so locking navigation does not disable it.
void PostcardEventScreenVc::SetNavigationEnabled(bool enabled) {
    if (_playButton) _playButton->SetInteractable(enabled);
    if (_paginatorButton) _paginatorButton->SetInteractable(enabled);
    if (_infoButton) _infoButton->SetInteractable(enabled);
    if (_cardsViewer) _cardsViewer->SetSwipeEnabled(enabled);
}

// Leads to the win screen when the settings say the player came from there, otherwise to the start
// screen. Escape calls it as well, hence the check for a destroyed screen.
void PostcardEventScreenVc::OnBack() {
    if (_isDestroyed) return;
    PlayClick();
    if (ReturnToStartScreenForCompletedEvent()) return;
    TerminateAnimations();
    PostcardEvent* event = Event();
    if (event) PostcardAnalytics::OnScreenAction(*event, "ge_screen", events_ui::ScreenActionType::back);
    if (!_settings.IsFromWinScreen) return OpenStartScreen();
    if (SubControllerUi* ui = Ui()) ui->ReturnToWinScreen();
}

void PostcardEventScreenVc::OnInfo() {
    PlayClick();
    if (ReturnToStartScreenForCompletedEvent()) return;
    // This check stands before TerminateAnimations, so a tap on info during an unlock leaves
    // everything running. The paginator asks only after it has settled the animations.
    if (_unlockSequence.IsActive()) return;
    TerminateAnimations();
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardAnalytics::OnScreenAction(*event, "ge_screen", events_ui::ScreenActionType::tutorial);
    if (SubControllerUi* ui = Ui()) ui->OpenTutorialPopup(*event, 0, {}, true, event->IsThroughProgress());
}

// Orientation, safe area, hide and destruction.

void PostcardEventScreenVc::HideLogic(Action onComplete) {
    // The timer, the cards and the open mark are dealt with at once; with a cover, the base
    // window's hiding waits until the cover is up.
    if (_currentTimer) _currentTimer->OnHide();
    if (_cardsViewer) _cardsViewer->Hide();
    if (_particleMakerInstance) _particleMakerInstance->StopRender();
    if (PostcardEvent* event = Event(); event && _isOpenMarked) {
        event->StateController().SetOpenState(false);
        _isOpenMarked = false;
    }
    // A cover still waiting for the pictures stays for the hiding.
    if (_paintAhead) _paintAhead->Drop();
    if (_settings.WithFade && _fader) {
        // The action is copied into the callback because the fade ends after this method has
        // returned.
        _fader->LaunchShow({this, [this, onComplete] { AbstractWindowViewController::HideLogic(onComplete); }});
    } else {
        AbstractWindowViewController::HideLogic(std::move(onComplete));
    }
    _safeAreaRoutine.Stop();
    // The subscription is made later by a routine, so it is undone only if that routine got as far
    // as making it. The routine itself is stopped one line earlier, so it cannot subscribe
    // afterwards.
    if (_safeContent && _listensToSafeArea) _safeContent->Applied().UnsubscribeAll(this);
    _listensToSafeArea = false;
}

void PostcardEventScreenVc::OnDestroy() {
    _isDestroyed = true;
    if (PostcardEvent* event = Event(); event && _isOpenMarked) {
        event->StateController().SetOpenState(false);
        _isOpenMarked = false;
    }
    // Stopped before the settings are cleared, since these routines work on this screen's members.
    for (const RoutineHandle& handle : {_tutorialRoutine, _unlockingRoutine, _rewardOnlyRoutine, _safeAreaRoutine}) {
        handle.Stop();
    }
    // The unload action lives inside the settings, so it must run before they are emptied below.
    _settings.OnUnload();
    if (_particleMakerInstance) Destroy(_particleMakerInstance->GetNode());
    _settings = {};
    AbstractWindowViewController::OnDestroy();
    // Asked for last, when the settings have let go of what they held, so that assets with no
    // other user can be freed.
    core::UnloadUnusedAfterFrame();
}

}  // namespace veltrix::postcard
