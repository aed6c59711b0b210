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

namespace {

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kInfo = Color::Hex(0x5856D6);

}  // namespace

// Building.

ui::Element PostcardEventScreenVc::Template(const PostcardEventScreenViewSettings& settings) {
    return ui::View<PostcardEventScreenVc>(&PostcardEventScreenVc::Compose, settings);
}

void PostcardEventScreenVc::RegisterBuilder() {
    PostcardStageView::RegisterBuilder();
    PostcardLevelView::RegisterBuilder();
    if (engine::BundleTemplate::HasBuilder("PostcardEventScreen")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardEventScreen", [](const engine::BundleTemplate& source, Node* parent) {
            return Template(ReadTemplateParameters<PostcardEventScreenViewSettings>(source)).Build(parent);
        });
}

ui::Element PostcardEventScreenVc::Compose() {
    const PostcardEventScreenViewSettings& v = _view;
    const ui::TextOptions title{
        .size = 24, .weight = FontWeight::Heavy, .color = kWhite, .wrap = false, .shrink = 0.5f};
    const ui::Element top = ui::Box(kit::BackButton(kit::PlainWhite).At(Align::Left, {12, 0}).Into(_backButton),
                                    ui::Text("", title)
                                        .Inset({64, 0})
                                        .With<events_ui::CommonEventsLocalizedRichText>(v.TitleKey)
                                        .Into(_titleLoc),
                                    ui::Circle(40, kInfo)
                                        .Add(ui::Icon("help_outline", 26, kWhite).NeverMirrored())
                                        .Tappable()
                                        .With<Button>()
                                        .At(Align::Right, {-12, 0})
                                        .Into(_infoButton))
                                .Name("Top")
                                .Height(48)
                                .Top(0);
    // One line under the top bar: the phone layout keeps 34 points there before the card header, where the
    // counter sits on a short phone.
    const ui::Element timer =
        ui::Row(
            {.spacing = 6},
            ui::When(
                !v.TimerKey.empty(),
                ui::Text("", {.size = 13, .weight = FontWeight::Bold, .color = kWhite.WithAlpha(0.8f), .wrap = false})
                    .With<events_ui::CommonEventsLocalizedRichText>(v.TimerKey)
                    .Into(_timerLoc)),
            PostcardEventScreenTimer::Template(true).Into(_timer))
            .Name("TimerRoot")
            .HugWidth()
            .Height(34)
            .Top(48)
            .Into(_timerRoot);
    const ui::Element walletBand =
        ui::Row({.spacing = 8}, ui::When(v.HasWallet, PostcardEventScreenWallet::Template(v.Wallet).Into(_wallet)),
                PostcardEventScreenTimer::Template(true).Into(_timerThroughProgress))
            .Name("TimerRootThroughProgress")
            .HugWidth()
            .Height(36)
            .Top(52)
            .Into(_timerRootThroughProgress)
            .Finish([this](Node& node) { _walletRoot = &node; });
    const ui::Element cards = PostcardViewer::Template(v.Viewer)
                                  .Into(_cardsViewer)
                                  .Name("CardsRoot")
                                  .Top(200)
                                  .Left(0)
                                  .Right(0)
                                  .Height(343)
                                  .Into(_cardsRoot);
    // The dots lie on the event's coloured backdrop, where the kit's popup colours (blue on white) vanish: plain white,
    // the others see-through.
    const ui::Element paginator =
        kit::QuilPaginator::Template({.activeColorKey = {}, .inactiveColorKey = {}, .hidesForOnePage = true})
            .Into(_paginator)
            .Name("PaginatorRoot")
            .Bottom(213)
            .Height(20)
            .HugWidth()
            .Into(_paginatorRoot);
    const ui::Element button =
        ui::Box(PostcardPlayButton::Template(v.PlayButton).Into(_playButton).Width(v.PlayButton.MaxSize))
            .Name("ButtonRoot")
            .Bottom(40)
            .Height(56)
            .Left(0)
            .Right(0)
            .Into(_buttonRoot);
    const ui::Element content =
        ui::InSafeArea(top, timer, walletBand, cards, paginator, button).Finish([this](Node& node) {
            _contentRoot = &node;
        });
    return ui::Box(
               PostcardScreenBackgroundGradient::Template(v.Background).Into(_gradient), content,
               ui::TextureView().Name("Particles").Inset().IgnoreInput().Hidden().Into(_rawImage),
               PostcardEventScreenFader::Template(v.Fader.FadeColor, {v.Fader.HideFadeDuration, v.Fader.HideFadeEase,
                                                                      v.Fader.ShowFadeDuration, v.Fader.ShowFadeEase})
                   .Into(_fader))
        .Inset()
        .Finish([this](Node& node) {
            if (_contentRoot) _safeContent = _contentRoot->GetComponent<ui::SafeAreaContent>();
            std::vector<themes::ThemedColorData> colors;
            for (events_ui::CommonEventsLocalizedRichText* text : {_titleLoc.Get(), _timerLoc.Get()}) {
                Graphic* label = text ? text->GetNode()->GetComponent<Graphic>() : nullptr;
                if (label && !_view.ColorKeyText.empty()) colors.push_back({Ref<Graphic>(label), _view.ColorKeyText});
            }
            _themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
            _themedSprites = node.GetComponent<events_ui::CommonEventsThemedSpriteList>();
            _themedStates = node.GetComponent<events_ui::CommonEventsThemedStateList>();
            _dynamicConfigurator = node.AddComponent<PostcardScreenDynamicConfigurator>(
                PostcardScreenDynamicConfigurator::Roots{_contentRoot, _timerRoot, _timerRootThroughProgress,
                                                         _walletRoot, _cardsRoot, _paginatorRoot, _buttonRoot});
            if (_playButton) {
                _playButtonConfigurator =
                    _playButton->GetNode()->AddComponent<PostcardEventScreenElementWidthConfigurator>(
                        _buttonRoot, _view.PlayButton.MaxSize, _view.PlayButton.MinOffset,
                        _view.PlayButton.IsNeedConfigure);
            }
        });
}

// Opening and showing.

PostcardController* PostcardEventScreenVc::Controller() {
    return PostcardController::Instance();
}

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

void PostcardEventScreenVc::Open(PostcardEventScreenSettings settings) {
    _settings = std::move(settings);
    PostcardEvent* event = _settings.Ev;
    if (!event || !Controller()) return;
    _eventId = event->EventId();
    LoadCreateSettings();
    // The cards' pictures are read here, with the opening, rather than in the frame in which the screen shows.
    event->GetCustomAward(0);
    Canvas* canvas = GetNode()->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(_settings.IsOverrideSorting);
    if (_settings.IsOverrideSorting) canvas->SortAt(_settings.SortingIndex);
    event->StateController().SetOpenState(true);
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
    if (_wallet)
        _wallet->Init(canvas->SortingOrder(), &create.WalletAnimationSettings, &create.WalletSprites, _eventId);
    if (_cardsViewer) _cardsViewer->Open({this, &PostcardEventScreenVc::PlayClick}, &_create);
    const PostcardEventProgressController& progress = event->Progress();
    _isWaitReward = progress.IsUnwatchedReward() || progress.IsUnwatchedAward();
    _isNeedToShowTutorial = !Controller()->CommonData().HasFlag(TutorialFlag(*event));
    if (_fader) _fader->PrepareToHide(_settings.WithFade);
}

void PostcardEventScreenVc::LayOut() {
    if (_dynamicConfigurator) _dynamicConfigurator->Configure(IsThroughProgress());
    if (_playButtonConfigurator) _playButtonConfigurator->Configure();
}

void PostcardEventScreenVc::ShowLogic(Action onComplete) {
    PostcardEvent* event = Event();
    if (!event) return AbstractWindowViewController::ShowLogic(std::move(onComplete));
    event->Onboarding().OpenEventScreen();
    PostcardAnalytics::OnScreenShow(*event, PostcardAnalytics::ScreenType::ge_screen, _settings.Placement);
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
    const int playable = ClampStage(current);
    if (_cardsViewer) _cardsViewer->SetPlayableCardIndex(playable);
    if (_playButton) {
        _playButton->SetPlayIndex(int(current));
        if (!(event->IsThroughProgress() && int(current) == playable)) _playButton->SetCurrentIndex(playable);
        if (progress.IsComplete()) _playButton->SetWon();
    }
    const auto show = [this](int card) {
        if (_cardsViewer) _cardsViewer->MoveContentToSlideIndex(card, false, kMoveDuration, true, true);
    };
    const bool anyMarker = progress.IsUnwatchedStageChange() || progress.IsUnwatchedReward() ||
                           progress.IsUnwatchedAward() || progress.IsUnwatchedAvatar();
    _afterWonTile = {};
    if (!anyMarker && progress.ProgressHasUnwatchedStep()) {
        progress.ApplyWatchedStep();
        show(int(current));
        PrepareWonTile(int(current));
    } else if (progress.IsUnwatchedAward()) {
        SetNavigationEnabled(false);
        // After the last stage the stage just completed is the current one.
        const int card = progress.IsComplete() ? int(current) : std::max(int(current) - 1, 0);
        show(card);
        // The level that completed the card opens its tile first, as every other level's does.
        if (PrepareWonTile(card)) {
            _afterWonTile = {this, [this, card] { StartAwardOpening(card); }};
        } else {
            StartAwardOpening(card);
        }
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
    if (!_paintAhead) _paintAhead = GetNode()->AddComponent<engine::PaintAhead>();
    _paintAhead->Paint(pictures, {this, [this] {
                                      if (_fader) _fader->LaunchHide();
                                      _isRevealed = true;
                                      // The won tile opens in sight, however long the cover stayed.
                                      PlayWonTile();
                                  }});
}

void PostcardEventScreenVc::MarkFirstOpening() {
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardEventMetaData& meta = event->MetaData();
    if (meta.HasFlag(PostcardEventFlags::ScreenShown)) return;
    meta.SetFlag(PostcardEventFlags::ScreenShown);
    // Seeing the screen once lifts the gradual launch's lock for good.
    if (!meta.HasFlag(PostcardEventFlags::GradualConditionsPassed)) {
        meta.SetFlag(PostcardEventFlags::GradualConditionsPassed | PostcardEventFlags::GradualAnimationShown |
                     PostcardEventFlags::GradualBannerAnimationShown);
    }
    Controller()->CommonData().SaveCommon();
}

Routine PostcardEventScreenVc::ListenToSafeAreaAtFrameEnd() {
    co_await EndOfFrame();
    _safeAreaRoutine = nullptr;
    if (_isDestroyed || !_safeContent || _listensToSafeArea) co_return;
    _listensToSafeArea = true;
    _safeContent->Applied().Subscribe({this, &PostcardEventScreenVc::OnSafeAreaApplied});
}

void PostcardEventScreenVc::SetWalletState() {
    PostcardEvent* event = Event();
    if (!_wallet || !event) return;
    _wallet->SetState(event->IsThroughProgress(), event->Progress().Currency().CurrentBalance());
}

// Input.

void PostcardEventScreenVc::OnSubscribe() {
    if (_manager) _manager->SetOnEscape({this, &PostcardEventScreenVc::OnBack});
    // While a tutorial or a reward is due the controls wait for the popup's close, which subscribes again.
    if (_isWaitTutorial || _isWaitReward) return;
    WireControls();
}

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

void PostcardEventScreenVc::RestoreControls() {
    // A window that kept its input through the flow gets no new subscription, so its controls are wired here.
    if (IsSubscribed()) {
        WireControls();
    } else {
        Subscribe();
    }
}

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
    if (_isDestroyed) return;
    UnwireControls();
    if (_manager) _manager->SetOnEscape({});
}

// Selection.

void PostcardEventScreenVc::SetSelectedLevelView(PostcardLevelView* view) {
    if (_selectedLevelView.Get() == view) return;
    if (_selectedLevelView) _selectedLevelView->Select(false);
    _selectedLevelView = view;
    if (!view) return;
    view->Select(true);
    if (IsThroughProgress() && _playButton) _playButton->SetPrice(view->Level().unlockPrice);
}

void PostcardEventScreenVc::SelectDirectly(PostcardLevelView* view) {
    _selectedLevelView = view;
}

void PostcardEventScreenVc::SelectNextAnimated() {
    PostcardStageView* stage = nullptr;
    if (_cardsViewer) {
        const auto& views = _cardsViewer->StageViews();
        const int playable = _cardsViewer->PlayableCardIndex();
        if (playable >= 0 && playable < int(views.size())) stage = views[size_t(playable)];
    }
    PostcardLevelView* next = stage ? stage->GetNextLevelView() : nullptr;
    SelectDirectly(next);
    if (!next) return;
    next->SelectAnimate();
    next->DoBlickAnimation(1);
    if (_playButton) _playButton->SetPrice(next->Level().unlockPrice);
}

void PostcardEventScreenVc::OnLevelClick(PostcardLevelView* view) {
    if (!_playButton || !_playButton->IsInteractable()) return;
    PlayClick();
    SetSelectedLevelView(view);
}

// Controls.

bool PostcardEventScreenVc::ReturnToStartScreenForCompletedEvent() {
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
    TerminateAnimations();
    if (!_cardsViewer) return;
    const int viewed = _cardsViewer->SelectedSlideIndex();
    const int playable = _cardsViewer->PlayableCardIndex();
    const bool complete = Event() && Event()->Progress().IsComplete();
    if (viewed == playable && !complete) {
        TryRun();
    } else if (viewed < playable || complete) {
        // After the last card the row wraps to the first.
        _cardsViewer->MoveContentToSlideIndex(viewed + 1, true, kMoveDuration, true, false);
    } else {
        _cardsViewer->MoveContentToSlideIndex(playable, true, kMoveDuration, true, false);
    }
}

bool PostcardEventScreenVc::TryRun() {
    PostcardEvent* event = Event();
    if (!_selectedLevelView || !event) return false;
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
    _cardsViewer->MoveContentToSlideIndex(forward ? viewed + 1 : viewed - 1, true, kMoveDuration, true, false);
}

void PostcardEventScreenVc::OnMove(int card, bool) {
    TerminateAnimations();
    if (_paginator) _paginator->Select(card);
    PostcardEvent* event = Event();
    if (!_playButton || !event) return;
    if (event->Progress().IsComplete()) {
        _playButton->SetWon();
    } else if (event->IsThroughProgress() && card == int(event->Progress().CurrentStageIndex())) {
        if (_selectedLevelView) _playButton->SetPrice(_selectedLevelView->Level().unlockPrice);
    } else {
        _playButton->SetCurrentIndex(card);
    }
}

void PostcardEventScreenVc::TerminateAnimations() {
    if (_wallet) {
        _wallet->TryStopAnimation();
        SetWalletState();
    }
    if (_selectedLevelView) _selectedLevelView->TryStopAnimation();
    SetNavigationEnabled(true);
    if (!_selectedLevelView || _selectedLevelView->Level().state == PostcardLevelState::Complete ||
        _selectedLevelView->IsHiding()) {
        PostcardStageView* stage = nullptr;
        if (_cardsViewer) {
            const auto& views = _cardsViewer->StageViews();
            const int playable = _cardsViewer->PlayableCardIndex();
            if (playable >= 0 && playable < int(views.size())) stage = views[size_t(playable)];
        }
        SetSelectedLevelView(stage ? stage->GetNextLevelView() : nullptr);
    }
}

void PostcardEventScreenVc::SetNavigationEnabled(bool enabled) {
    if (_playButton) _playButton->SetInteractable(enabled);
    if (_paginatorButton) _paginatorButton->SetInteractable(enabled);
    if (_infoButton) _infoButton->SetInteractable(enabled);
    if (_cardsViewer) _cardsViewer->SetSwipeEnabled(enabled);
}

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
    if (_unlockSequence.IsActive()) return;
    TerminateAnimations();
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardAnalytics::OnScreenAction(*event, "ge_screen", events_ui::ScreenActionType::tutorial);
    if (SubControllerUi* ui = Ui()) ui->OpenTutorialPopup(*event, 0, {}, true, event->IsThroughProgress());
}

// Orientation, safe area, hide and destruction.

void PostcardEventScreenVc::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    LayOut();
    if (_particleMakerInstance) _particleMakerInstance->OnOrientationChanged();
}

void PostcardEventScreenVc::OnSafeAreaApplied() {
    if (_isDestroyed) return;
    if (_dynamicConfigurator) _dynamicConfigurator->Configure(IsThroughProgress());
    if (_cardsViewer && _dynamicConfigurator) _cardsViewer->OnOrientationChanged(_dynamicConfigurator->CardSize());
}

void PostcardEventScreenVc::HideLogic(Action onComplete) {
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
        _fader->LaunchShow({this, [this, onComplete] { AbstractWindowViewController::HideLogic(onComplete); }});
    } else {
        AbstractWindowViewController::HideLogic(std::move(onComplete));
    }
    _safeAreaRoutine.Stop();
    if (_safeContent && _listensToSafeArea) _safeContent->Applied().UnsubscribeAll(this);
    _listensToSafeArea = false;
}

void PostcardEventScreenVc::OnDestroy() {
    _isDestroyed = true;
    if (PostcardEvent* event = Event(); event && _isOpenMarked) {
        event->StateController().SetOpenState(false);
        _isOpenMarked = false;
    }
    for (const RoutineHandle& handle : {_tutorialRoutine, _unlockingRoutine, _rewardOnlyRoutine, _safeAreaRoutine}) {
        handle.Stop();
    }
    _settings.OnUnload();
    if (_particleMakerInstance) Destroy(_particleMakerInstance->GetNode());
    _settings = {};
    AbstractWindowViewController::OnDestroy();
    core::UnloadUnusedAfterFrame();
}

// The flows.

bool PostcardEventScreenVc::IsLastChanceOrTimeout() const {
    const PostcardEvent* event = Event();
    return event && (event->Progress().isLastChance || event->MetaData().finishReason == PostcardFinishReason::Timeout);
}

void PostcardEventScreenVc::ShowRewardAnimation(int card, Action then) {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    const PostcardEventScreenCreateSettings& create = _create;
    if (!_particleMakerInstance) {
        PostcardParticleMaker* maker = create.ParticleMakerNewTemplate.Instantiate<PostcardParticleMaker>(GetNode());
        if (maker) {
            maker->GetNode()->SetName("Postcard.ParticlesMaker");
            maker->GetNode()->SetPosition({0, 10000});
            maker->GetNode()->SetLocalRotation(0);
            maker->SetupRawImageAndReferenceRect(_rawImage, _rawImage ? _rawImage->GetNode()->Parent() : nullptr);
            _particleMakerInstance = maker;
        }
    }
    if (_particleMakerInstance) _particleMakerInstance->RenderForSecondsFromParticles(true);
    if (Controller()->Sounds())
        Controller()->Sounds()->PlaySound(_eventId, PostcardCommonSoundPlacement::event_postcard_win);
    const auto& views = _cardsViewer->StageViews();
    PostcardStageView* stage = card >= 0 && card < int(views.size()) ? views[size_t(card)].Get() : nullptr;
    const Action held{this, [this, then] {
                          _isWaitReward = false;
                          RestoreControls();
                          then();
                      }};
    const Action finished{this, [this, held] {
                              _holdTween =
                                  tween::DelayedCall(GetNode(), kRewardHold, this, [held] { held(); }).SetRealTime();
                          }};
    if (!stage) return finished();
    stage->StartWinAnimation(finished, create.WalletAnimationSettings, create.WalletSprites.BlickSprite);
}

void PostcardEventScreenVc::OnAnimationDone(Action continuation) {
    if (PostcardEvent* event = Event()) event->ShowRewardsPopup(std::move(continuation));
}

void PostcardEventScreenVc::StartAwardOpening(int card) {
    const uint32_t current = Event() ? Event()->Progress().CurrentStageIndex() : 0;
    ShowRewardAnimation(card,
                        {this, [this, current] {
                             OnAnimationDone({this, [this, current] {
                                                  if (_isDestroyed) return;
                                                  SetNavigationEnabled(true);
                                                  if (_isComplete || (Event() && Event()->Progress().IsComplete()))
                                                      return;
                                                  if (IsLastChanceOrTimeout()) return OpenStartScreen();
                                                  if (_cardsViewer)
                                                      _cardsViewer->MoveContentToSlideIndex(int(current), true,
                                                                                            kMoveDuration, true, false);
                                                  if (_paginator) _paginator->Select(int(current));
                                                  StartAutoUnlocking();
                                              }});
                         }});
}

Routine PostcardEventScreenVc::RewardOnlyRoutine() {
    co_await NextFrame();
    _rewardOnlyRoutine = nullptr;
    _isWaitReward = false;
    if (_isDestroyed) co_return;
    if (IsLastChanceOrTimeout()) {
        RestoreControls();
        OnAnimationDone({this, &PostcardEventScreenVc::OpenStartScreen});
    } else {
        OnAnimationDone({this, [this] {
                             SetNavigationEnabled(true);
                             if (!StartAutoUnlocking()) RestoreControls();
                         }});
    }
}

uint64_t PostcardEventScreenVc::TutorialFlag(const PostcardEvent& event) {
    return event.IsThroughProgress() ? PostcardCommonFlags::KeysTutorialShown : PostcardCommonFlags::TutorialShown;
}

void PostcardEventScreenVc::StartOnboarding() {
    if (!_isNeedToShowTutorial) return;
    _isNeedToShowTutorial = false;
    _isWaitTutorial = true;
    _tutorialRoutine = core::RoutineManager::StartCor(TutorialRoutine());
}

Routine PostcardEventScreenVc::TutorialRoutine() {
    co_await WaitSeconds(kOnboardingDelay);
    _tutorialRoutine = nullptr;
    _isWaitTutorial = false;
    if (_isDestroyed) co_return;
    // Offered once, even when its popup fails to open.
    PostcardEvent* event = Event();
    Controller()->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
    if (event) Controller()->CommonData().SetFlag(TutorialFlag(*event), true);
    SubControllerUi* ui = Ui();
    const bool opened =
        event && ui &&
        ui->OpenTutorialPopup(*event, 0, {this, [this] { StartAutoUnlocking(); }}, true, event->IsThroughProgress());
    if (opened) co_return;
    // Without the popup no close will wire the controls, so they are wired here, once.
    if (!StartAutoUnlocking()) {
        SetNavigationEnabled(true);
        RestoreControls();
    }
}

bool PostcardEventScreenVc::StartAutoUnlocking() {
    PostcardEvent* event = Event();
    if (_isWaitTutorial || _isWaitReward || !event || !event->IsThroughProgress() || event->Progress().IsComplete()) {
        return false;
    }
    if (!_cardsViewer) return false;
    const auto& views = _cardsViewer->StageViews();
    const int playable = _cardsViewer->PlayableCardIndex();
    PostcardStageView* stage = playable >= 0 && playable < int(views.size()) ? views[size_t(playable)].Get() : nullptr;
    if (!stage || stage->State() != StageState::Playing) return false;
    auto [completes, tiles] = stage->GetLevelsToComplete(event->Progress().Currency().CurrentBalance());
    // A single affordable tile is the player's to buy.
    if (tiles.empty() || (!completes && tiles.size() < 2)) return false;
    SetNavigationEnabled(false);
    _unlockingRoutine = core::RoutineManager::StartCor(UnlockingRoutine(std::move(tiles), completes));
    return true;
}

Routine PostcardEventScreenVc::UnlockingRoutine(std::vector<PostcardLevelView*> tiles, bool completesStage) {
    // The keys leave the wallet in sight, not behind the cover that waits for the cards' pictures.
    if (!_isRevealed) co_await WaitWhile([this] { return !_isRevealed && !_isDestroyed; });
    co_await WaitSeconds(kOnboardingDelay);
    _unlockingRoutine = nullptr;
    if (_isDestroyed) co_return;
    DoBatchAnimation(std::move(tiles), completesStage);
}

bool PostcardEventScreenVc::PrepareWonTile(int shown) {
    _wonTile = nullptr;
    PostcardEvent* event = Event();
    if (!event || event->IsThroughProgress() || !_cardsViewer) return false;
    const std::optional<PostcardLevelProgressData>& won = event->Progress().SelectedLevel();
    const auto& views = _cardsViewer->StageViews();
    if (!won || int(won->stageIndex) != shown || won->stageIndex >= views.size() || !views[won->stageIndex])
        return false;
    PostcardStageView* card = views[won->stageIndex];
    const std::vector<PostcardLevelProgressData> levels = event->Progress().GetStageLevelProgressDatas(won->stageIndex);
    const auto wonLevel = std::ranges::find(levels, won->localLevelIndex, &PostcardLevelProgressData::localLevelIndex);
    // A level lost, or won on another screen, has nothing to open here.
    if (wonLevel == levels.end() || wonLevel->state != PostcardLevelState::Complete) return false;
    if (card->State() == StageState::Complete && card->LevelViews().empty()) {
        PostcardLevelView* none = nullptr;
        const uint32_t total = uint32_t(levels.size());
        card->ConfigureStagePlayable(none, levels, {this, &PostcardEventScreenVc::OnLevelClick}, total, total,
                                     _dynamicConfigurator ? _dynamicConfigurator->CardSize() : 343, false);
    }
    PostcardLevelView* tile = nullptr;
    for (const Ref<PostcardLevelView>& view : card->LevelViews()) {
        if (view && view->Level().localLevelIndex == won->localLevelIndex) tile = view;
    }
    if (!tile) return false;
    tile->ShowClosed();
    _wonTile = tile;
    _wonTileSolved = CompleteCount(won->stageIndex);
    _wonTileLevels = uint32_t(card->LevelViews().size());
    if (card->Counter() && _wonTileSolved > 0) card->Counter()->SetupCountProgress(_wonTileSolved - 1, _wonTileLevels);
    return true;
}

void PostcardEventScreenVc::PlayWonTile() {
    if (!_wonTile) return;
    Ref<PostcardLevelView> tile = _wonTile;
    _wonTile = nullptr;
    tile->PlayOpen(GetNode()->GetOrAddComponent<Canvas>()->SortingOrder(), kWonTileDelay);
    const PostcardWalletAnimationSettings& timing = _create.WalletAnimationSettings;
    if (_afterWonTile) {
        // Once the tile is gone and the count has moved on, with a breath before the celebration.
        const float opened =
            kWonTileDelay + kWonTileBreath +
            std::max(timing.LockerScaleDuration * PostcardLevelView::kOpenDurationFactor, timing.FlyDuration);
        _afterWonTileTween = tween::DelayedCall(GetNode(), opened, this, [this] {
            _afterWonTileTween = nullptr;
            if (Action then = std::exchange(_afterWonTile, {})) then();
        });
    }
    Ref<PostcardStageCounter> counter = tile->Parent() ? tile->Parent()->Counter() : nullptr;
    const uint32_t solved = _wonTileSolved;
    const uint32_t levels = _wonTileLevels;
    if (!counter || solved == 0) return;
    const float duration = timing.FlyDuration;
    _counterTween = tween::DelayedCall(GetNode(), kWonTileDelay, this, [this, counter, solved, levels, duration] {
        _counterTween =
            tween::Float(GetNode(), float(solved - 1), float(solved), duration, [counter, levels](float value) {
                if (counter) counter->SetupCountProgress(uint32_t(std::nearbyint(value)), levels);
            }).SetLink(GetNode());
    });
}

uint32_t PostcardEventScreenVc::CompleteCount(uint32_t stage) const {
    PostcardEvent* event = Event();
    if (!event) return 0;
    const auto levels = event->Progress().GetStageLevelProgressDatas(stage);
    return PostcardStageView::GetSolvedCount(levels, levels.size());
}

void PostcardEventScreenVc::DoBatchAnimation(std::vector<PostcardLevelView*> tiles, bool completesStage) {
    PostcardEvent* event = Event();
    if (!event || tiles.empty()) return;
    const PostcardWalletAnimationSettings& s = _create.WalletAnimationSettings;
    if (completesStage && _playButton) _playButton->SetWon();
    SetNavigationEnabled(false);
    if (_cardsViewer) _cardsViewer->Unsubscribe();
    const uint32_t startStage = event->Progress().CurrentStageIndex();
    const uint32_t startCount = CompleteCount(startStage);
    const int sorting = GetNode()->GetOrAddComponent<Canvas>()->SortingOrder();
    _unlockSequence = Sequence::Create(GetNode());
    _unlockSequence.SetLink(GetNode());
    uint32_t spent = 0;
    int row = 0;
    float reference = tiles.front()->GetNode()->Position().y;
    for (size_t i = 0; i < tiles.size(); ++i) {
        PostcardLevelView* tile = tiles[i];
        if (i > 0 && std::abs(tile->GetNode()->Position().y - reference) >= 1e-8f) {
            reference = tile->GetNode()->Position().y;
            ++row;
        }
        uint32_t price = 0;
        // The tiles were chosen because the balance pays for them.
        if (event->TryPurchaseLevel(tile->Level().stageIndex, tile->Level().localLevelIndex, price)) {
            tile->MarkComplete();
        }
        spent += price;
        if (i > 0) _unlockSequence.InsertCallback(s.BatchSelectDelay, {tile, [tile] { tile->SelectAnimateBatch(); }});
        if (Tween jump = tile->GetLockerSpringUnlockAnimation()) {
            _unlockSequence.Insert(s.BatchSelectDelay + s.BatchSelectDuration, jump);
        }
        const float hideAt = s.BatchSelectDelay + s.BatchSelectDuration + s.BatchHideDelay +
                             (i > 0 ? s.BatchHideRowDelay * float(row) : 0);
        _unlockSequence.InsertCallback(hideAt, {tile, [tile, sorting] { tile->AnimateHide(sorting, 1); }});
        if (i == 0) tile->StopSelectAnimation();
    }
    if (_wallet) {
        _wallet->DoSpendAnimation(event->Progress().Currency().CurrentBalance(), spent, tiles, {}, {}, {});
    }
    const float endAt = s.BatchHideDuration + s.BatchSelectDelay + s.BatchSelectDuration + s.BatchHideDelay +
                        s.BatchHideRowDelay * float(row) - 0.05f;
    _unlockSequence.InsertCallback(std::max(endAt, 0.0f), {this, [this, tiles, completesStage, startStage, startCount] {
                                                               BatchEnd(tiles, completesStage, startStage, startCount);
                                                           }});
    _unlockSequence.OnComplete({this, [this] { _unlockSequence = nullptr; }});
    _unlockSequence.OnKill({this, [this] { _unlockSequence = nullptr; }});
}

void PostcardEventScreenVc::RebuildCurrentStage(PostcardLevelView*& selected) {
    selected = nullptr;
    PostcardEvent* event = Event();
    // A complete event's current card is the one just finished: it is not rebuilt, or its tiles would double.
    if (!event || event->Progress().IsComplete() || !_cardsViewer) return;
    _cardsViewer->UpdateStageView(*event, event->Progress().CurrentStageIndex(), selected,
                                  {this, &PostcardEventScreenVc::OnLevelClick});
}

void PostcardEventScreenVc::BatchEnd(std::vector<PostcardLevelView*>, bool completesStage, uint32_t startStage,
                                     uint32_t startCount) {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    PostcardEventProgressController& progress = event->Progress();
    _isComplete = progress.IsComplete();
    if (!completesStage) {
        const int playable = ClampStage(_cardsViewer->PlayableCardIndex());
        PostcardStageView* stage = playable < int(_cardsViewer->StageViews().size())
                                       ? _cardsViewer->StageViews()[size_t(playable)].Get()
                                       : nullptr;
        PostcardLevelView* next = stage ? stage->GetNextLevelView() : nullptr;
        SelectDirectly(next);
        if (next) {
            next->SelectAnimate();
            next->DoBlickAnimation(1);
            if (_playButton) _playButton->SetPrice(next->Level().unlockPrice);
        }
    }
    const auto& views = _cardsViewer->StageViews();
    PostcardStageView* startCard = startStage < views.size() ? views[startStage].Get() : nullptr;
    const uint32_t endCount = CompleteCount(startStage);
    const uint32_t levels = progress.LevelsByStages(startStage);
    if (startCard && startCard->Counter()) {
        Ref<PostcardStageCounter> counter = startCard->Counter();
        _counterTween =
            tween::Float(GetNode(), float(startCount), float(endCount), _create.WalletAnimationSettings.FlyDuration,
                         [counter, levels](float value) {
                             if (counter) counter->SetupCountProgress(uint32_t(std::nearbyint(value)), levels);
                         })
                .SetLink(GetNode());
    }
    const uint32_t current = progress.CurrentStageIndex();
    SetNavigationEnabled(true);
    _cardsViewer->Subscribe();
    int rewardCard = -1;
    if (progress.IsUnwatchedStageChange()) {
        rewardCard = progress.IsComplete() ? int(current) : int(current) - 1;
    } else if (progress.IsComplete()) {
        rewardCard = int(current);
    }
    if (rewardCard < 0) return;
    ShowRewardAnimation(rewardCard, {this, [this, current] {
                                         OnAnimationDone({this, [this, current] { AfterRewardPopupLogic(current); }});
                                     }});
    if (rewardCard < int(views.size()) && views[size_t(rewardCard)] && views[size_t(rewardCard)]->Counter()) {
        const uint32_t total = progress.LevelsByStages(uint32_t(rewardCard));
        views[size_t(rewardCard)]->Counter()->SetupCountProgress(total, total);
    }
    PostcardLevelView* rebuilt = nullptr;
    RebuildCurrentStage(rebuilt);
    if (!completesStage && rebuilt) SetSelectedLevelView(rebuilt);
    _cardsViewer->SetPlayableCardIndex(ClampStage(current));
    if (progress.IsComplete() && _playButton) _playButton->SetWon();
}

void PostcardEventScreenVc::AfterRewardPopupLogic(uint32_t stage) {
    PostcardEvent* event = Event();
    if (event) event->Progress().ApplyWatchedStep();
    if (_isDestroyed || !event || event->Progress().IsComplete()) return;
    if (IsLastChanceOrTimeout()) return OpenStartScreen();
    if (!_cardsViewer) return;
    _cardsViewer->MoveContentToSlideIndex(
        int(stage), true, kMoveDuration, true, false,
        {this, [this, stage] {
             if (_playButton) _playButton->SetPlayIndex(int(stage));
             SelectNextAnimated();
             PostcardEvent* live = Event();
             const auto& views = _cardsViewer->StageViews();
             const int playable = _cardsViewer->PlayableCardIndex();
             PostcardStageView* card =
                 playable >= 0 && playable < int(views.size()) ? views[size_t(playable)].Get() : nullptr;
             if (!live || !card || card->State() != StageState::Playing) return;
             auto [completes, tiles] = card->GetLevelsToComplete(live->Progress().Currency().CurrentBalance());
             if (!tiles.empty() && (completes || tiles.size() >= 2)) DoBatchAnimation(std::move(tiles), completes);
         }});
    if (_paginator) _paginator->Select(int(stage));
}

void PostcardEventScreenVc::TryPurchaseLevel() {
    PostcardEvent* event = Event();
    PostcardLevelView* tile = _selectedLevelView;
    if (!event || !tile) return;
    uint32_t price = 0;
    if (!event->TryPurchaseLevel(tile->Level().stageIndex, tile->Level().localLevelIndex, price)) {
        // A price of 0 is charged as 1, as the purchase does.
        OpenGetMoreCurrencyPopup(std::max(1u, tile->Level().unlockPrice));
        return;
    }
    tile->MarkComplete();
    tile->StopSelectAnimation();
    _isComplete = event->Progress().IsComplete();
    SetNavigationEnabled(false);
    const int sorting = GetNode()->GetOrAddComponent<Canvas>()->SortingOrder();
    Ref<PostcardLevelView> bought = tile;
    const Action locker{this, [bought, sorting] {
                            if (bought) bought->HideWithLockerSpring(sorting);
                        }};
    const Action button{this, [this] {
                            SetNavigationEnabled(true);
                            SelectNextAnimated();
                        }};
    if (_wallet) {
        _wallet->DoSpendAnimation(event->Progress().Currency().CurrentBalance(), price, tile->LockerRt(), locker,
                                  button, {this, &PostcardEventScreenVc::PurchaseCompleted}, {});
    } else {
        locker();
        button();
        PurchaseCompleted();
    }
}

void PostcardEventScreenVc::PurchaseCompleted() {
    PostcardEvent* event = Event();
    if (!event || !_cardsViewer) return;
    PostcardEventProgressController& progress = event->Progress();
    const uint32_t current = progress.CurrentStageIndex();
    const auto& views = _cardsViewer->StageViews();
    if (!progress.IsUnwatchedStageChange() && !progress.IsComplete()) {
        if (current < views.size() && views[current] && views[current]->Counter()) {
            views[current]->Counter()->SetupCountProgress(CompleteCount(current), progress.LevelsByStages(current));
        }
        return;
    }
    const int rewardCard = progress.IsComplete() ? int(current) : int(current) - 1;
    ShowRewardAnimation(rewardCard,
                        {this, [this] {
                             OnAnimationDone({this, [this] {
                                                  PostcardEvent* live = Event();
                                                  if (_isDestroyed || !live || live->Progress().IsComplete()) return;
                                                  if (IsLastChanceOrTimeout()) return OpenStartScreen();
                                                  const int card = int(live->Progress().CurrentStageIndex());
                                                  if (_cardsViewer)
                                                      _cardsViewer->MoveContentToSlideIndex(card, true, kMoveDuration,
                                                                                            true, false);
                                                  if (_paginator) _paginator->Select(card);
                                              }});
                         }});
    if (rewardCard >= 0 && rewardCard < int(views.size()) && views[size_t(rewardCard)] &&
        views[size_t(rewardCard)]->Counter()) {
        const uint32_t total = progress.LevelsByStages(uint32_t(rewardCard));
        views[size_t(rewardCard)]->Counter()->SetupCountProgress(total, total);
    }
    PostcardLevelView* rebuilt = nullptr;
    RebuildCurrentStage(rebuilt);
    if (rebuilt) SetSelectedLevelView(rebuilt);
    _cardsViewer->SetPlayableCardIndex(ClampStage(current));
    if (_playButton) {
        _playButton->SetPlayIndex(int(current));
        if (progress.IsComplete()) _playButton->SetWon();
    }
}

void PostcardEventScreenVc::OpenGetMoreCurrencyPopup(uint32_t price) {
    PostcardEvent* event = Event();
    if (!event) return;
    PostcardAnalytics::OnScreenAction(*event, "ge_screen", "g_event_get_more_moves");
    SubControllerUi* ui = Ui();
    if (!ui) return;
    const uint32_t id = _eventId;
    PostcardController* controller = Controller();
    ui->TryOpenGetMorePopup(*event, "ge_screen",
                            {this,
                             [controller, id] {
                                 if (PostcardEvent* live = controller->GetEvent(id))
                                     live->StateController().OnGetMorePopupOpen();
                             }},
                            // The level start animates from the play button, which the popup covers.
                            {this,
                             [controller, id](Ref<Node> button) {
                                 if (PostcardEvent* live = controller->GetEvent(id)) live->RequestStartAnyLevel(button);
                             }},
                            {this,
                             [controller] {
                                 if (controller->Ui()) controller->Ui()->CloseGetMorePopup();
                             }},
                            {this,
                             [controller, id] {
                                 if (PostcardEvent* live = controller->GetEvent(id))
                                     live->StateController().OnGetMorePopupClosed();
                             }},
                            price);
}

}  // namespace veltrix::postcard
