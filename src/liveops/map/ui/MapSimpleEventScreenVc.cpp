/*
 * Composes the map window, fills it from an event's progress and plays back the step the player
 * has not yet watched. Open stores the settings and the event's id, so it has to come before
 * ShowLogic, which applies the layout, builds the map and starts the first-time tutorial. The
 * event is looked up by that id at each use, so later steps check for null; in ShowLogic a missing
 * event means a developer's preview. Input is wired apart from showing and held back while the
 * tutorial is pending. The countdown is a component of its own, which the window initializes,
 * shows and hides along with itself.
 */
#include "liveops/map/ui/MapSimpleEventScreenVc.h"

#include <algorithm>

#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/banners/views/QuilBannerTimer.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "localization/Localized.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/builders/Buttons.h"

namespace veltrix::map {

namespace {

constexpr Color kInk = Color::Hex(0x051242);
constexpr Color kBlue = Color::Hex(0x2E87ED);
constexpr Color kPale = Color::Hex(0xF1F4FC);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
/// The top bar under the status bar: the row of Back, title and info, then the countdown.
constexpr float kTopBarHeight = 92;
constexpr float kCoverRadius = 24;

kit::CountdownKeys TimerKeys() {
    namespace K = Constants::Localization::Keys;
    return {std::string(K::TimerD), std::string(K::TimerH), std::string(K::TimerM), std::string(K::TimerS)};
}

}  // namespace

// The countdown.

ui::Element MapSimpleEventScreenTimer::Template() {
    // CommonEventCountdown is added before MapSimpleEventScreenTimer on the same node, where Awake
    // looks for it.
    return ui::Row({.spacing = 4, .padding = {12, 0}}, ui::Icon("schedule", 18, kBlue).NeverMirrored(),
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = kInk, .wrap = false}))
        .Name("MapSimpleEventScreenTimer")
        .Height(28)
        .HugWidth()
        .Background({.color = kPale, .radius = ui::kRound})
        .With<banners::QuilBannerTimer>(24.0f)
        .With<events_ui::CommonEventCountdown>()
        .With<MapSimpleEventScreenTimer>();
}

void MapSimpleEventScreenTimer::Awake() {
    _timer = GetNode()->GetComponent<events_ui::CommonEventCountdown>();
}

// Resolves the id anew at each call instead of keeping a pointer, so a countdown that outlives its
// event gets null here. It has nothing to find until Initialize has stored the id.
MapSimpleEvent* MapSimpleEventScreenTimer::Event() const {
    MapSimpleController* controller = MapSimpleController::Instance();
    return controller ? controller->GetEvent(_eventId) : nullptr;
}

void MapSimpleEventScreenTimer::Initialize(MapSimpleEvent& event, MapSimpleController& controller) {
    _eventId = event.EventId();
    if (_timer) _timer->Initialize(controller.EventTypeId(), _eventId, TimerKeys());
}

void MapSimpleEventScreenTimer::ConfigureTimers() {
    if (MapSimpleEvent* event = Event(); event && _timer)
        _timer->ConfigureTimers(event->FinishDate(), event->DatesClock());
}

// The flag is set only once an event was found, so a show without one leaves a later show free to
// subscribe. A second show without a hide between adds no second handler.
void MapSimpleEventScreenTimer::InternalSubscribe() {
    MapSimpleEvent* event = Event();
    if (!event || _subscribed) return;
    _subscribed = true;
    event->EventStateChanged.Subscribe({this, &MapSimpleEventScreenTimer::OnEventStateChanged});
}

void MapSimpleEventScreenTimer::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The event may be gone; its events died with it.
    if (MapSimpleEvent* event = Event()) event->EventStateChanged.UnsubscribeAll(this);
}

void MapSimpleEventScreenTimer::OnEventStateChanged() {
    const MapSimpleEvent* event = Event();
    if (!event || event->GeneralState() != MapSimpleGeneralState::Finished) return;
    // A completed map keeps counting: the event runs on until its time is out.
    if (event->MetaData().finishReason == MapSimpleFinishReason::Complete) return;
    ManualHide();
}

void MapSimpleEventScreenTimer::OnShow() {
    InternalSubscribe();
    ConfigureTimers();
}

void MapSimpleEventScreenTimer::OnHide() {
    Unsubscribe();
    if (_timer) _timer->Stop();
}

void MapSimpleEventScreenTimer::ManualHide() {
    if (_timer) _timer->ManualHide();
}

// Repeats what OnHide does, for a node destroyed while still shown. After a normal hide the
// subscription flag is already down and Unsubscribe returns at once.
void MapSimpleEventScreenTimer::OnDestroy() {
    Unsubscribe();
    if (_timer) _timer->Stop();
}

// Building.

ui::Element MapSimpleEventScreenVc::Template() {
    return ui::View<MapSimpleEventScreenVc>(&MapSimpleEventScreenVc::Compose);
}

// The Finish callbacks of the pieces gather their graphics in _colorElements, and the root's
// Finish hands the gathered list to the themed colour component. The root's callback therefore has
// to run after those of its children. Open later gives the themed lists the event's type and id.
ui::Element MapSimpleEventScreenVc::Compose() {
    namespace Keys = UiConstants::Themes::Screen;
    // Each piece keeps its template colour until the event's theme names one for it.
    const auto themed = [this](std::string_view key) {
        // The key is copied into a string only when the node is finished, so the view must stay
        // valid until then; the callers pass constants. A node without a Graphic is skipped and
        // keeps its look.
        return [this, key](Node& node) {
            if (auto* graphic = node.GetComponent<Graphic>()) _colorElements.push_back({graphic, std::string(key)});
        };
    };
    const ui::TextOptions title{.size = 24, .weight = FontWeight::Heavy, .color = kInk, .wrap = false, .shrink = 0.5f};
    const ui::Element row =
        ui::Box(kit::BackButton(kit::Plain).At(Align::Left, {8, 0}).Into(_backButton),
                ui::Text("", title)
                    .Inset({64, 0})
                    .With<events_ui::CommonEventsLocalizedRichText>(std::string(Constants::Localization::Keys::Title))
                    .Into(_titleLoc)
                    .Into(_titleText)
                    .Finish(themed(Keys::Title)),
                ui::Circle(40, kBlue)
                    .Add(ui::Icon("help_outline", 26, kWhite).NeverMirrored().Finish(themed(Keys::InfoIcon)))
                    .Finish(themed(Keys::InfoButton))
                    .Tappable()
                    .With<Button>()
                    .Name("Info")
                    .At(Align::Right, {-12, 0})
                    .Into(_infoButton))
            .Name("Top")
            .Height(48)
            .Top(4);
    // Heights add up inside the bar: the row covers 4 to 52, the countdown 56 to 84, which leaves
    // 8 of the bar's 92 below it. Changing one of them means checking the others.
    const ui::Element timer =
        ui::Box(MapSimpleEventScreenTimer::Template()
                    .Finish([themed](Node& node) {
                        // The countdown's template names no parts, so its children are told apart
                        // by component: the one with a Label takes the text colour, the other the
                        // icon colour.
                        themed(Keys::TimerBackground)(node);
                        for (Node* child : node.Children()) {
                            themed(child->GetComponent<engine::Label>() ? Keys::TimerText : Keys::TimerIcon)(*child);
                        }
                    })
                    .Into(_timer))
            .Name("TimerRoot")
            .HugWidth()
            .Height(28)
            .Top(56);
    // The bar fills the status bar's strip too: the cover grows by the top inset.
    const ui::Element cover = ui::Panel({.color = kWhite,
                                         .radius = {0, 0, kCoverRadius, kCoverRadius},
                                         .shadow = {.color = kInk.WithAlpha(0.12f), .blur = 16, .offset = {0, -4}}})
                                  .Name("TopCover")
                                  .Top(0)
                                  .Left(0)
                                  .Right(0)
                                  .Height(kTopBarHeight)
                                  .IgnoreInput()
                                  .Finish([this, themed](Node& node) {
                                      _coverNode = &node;
                                      themed(Keys::TopCover)(node);
                                  });
    // The developer panel's column, at the screen's trailing edge under the bar. It hangs from its middle, so that the
    // mirror of a right-to-left window keeps it on the screen.
    const ui::Element debug = ui::Box()
                                  .Name("DebugRoot")
                                  .Anchors({1, 1}, {1, 1})
                                  .Pivot({0.5f, 1})
                                  .Size(60, 200)
                                  .Offset(-38, -(kTopBarHeight + 16))
                                  .Finish([this](Node& node) { _rectTransformForDebug = &node; });
    const ui::Element content =
        ui::InSafeArea(ui::Box(row, timer).Name("TopBar").Top(0).Height(kTopBarHeight), debug)
            .Finish([this](Node& node) { _safeContent = node.GetComponent<ui::SafeAreaContent>(); });
    // The order of the children is their stacking: the map lies lowest, the cover over its top
    // edge, the bar's controls over the cover, and the fader over them all so that it can hide the
    // whole window.
    return ui::Box(ui::Box().Name("Map").Inset().Finish([this](Node& node) { _mapRoot = &node; }), cover, content,
                   MapEventScreenFader::Template(kWhite, MapFaderTimings())
                       .Finish([themed](Node& node) {
                           if (node.ChildCount() > 0) themed(Keys::Fader)(*node.Child(0));
                       })
                       .Into(_fader))
        .Inset()
        .Finish([this](Node& node) {
            _themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(_colorElements));
            _colorElements.clear();
            _themedSprites = node.AddComponent<events_ui::CommonEventsThemedSpriteList>();
            _themedStates = node.AddComponent<events_ui::CommonEventsThemedStateList>();
            if (!_coverNode) return;
            _topCover = node.AddComponent<MapEventScreenTopCover>();
            _topCover->Bind(_coverNode, _safeContent, kTopBarHeight);
        });
}

// Opening and showing.

MapSimpleController* MapSimpleEventScreenVc::Controller() {
    return MapSimpleController::Instance();
}

// Null when there is no controller or when it knows no event by this id. A preview never stores an
// id of its own, because Open returns before that.
MapSimpleEvent* MapSimpleEventScreenVc::Event() const {
    return Controller() ? Controller()->GetEvent(_eventId) : nullptr;
}

SubControllerUi* MapSimpleEventScreenVc::Ui() const {
    return Controller() ? dynamic_cast<SubControllerUi*>(Controller()->Ui()) : nullptr;
}

void MapSimpleEventScreenVc::PlayClick() const {
    if (SubControllerUi* ui = Ui()) ui->Sounds().SoundClick();
}

void MapSimpleEventScreenVc::OnInit() {
    if (_mapRoot) _scrollContent = MapScrollContentPooled::Create(_mapRoot);
}

// Reports only changes, so HideLogic and OnDestroy can both mark the screen closed and the event
// hears of it once. With the event gone nothing is reported and the mark stays as it was.
void MapSimpleEventScreenVc::MarkScreenOpen(bool open) {
    MapSimpleEvent* event = Event();
    if (!event || _isOpenMarked == open) return;
    event->StateController().SetOpenState(open);
    _isOpenMarked = open;
}

// The settings are kept before the checks, since a preview has no event and still needs its
// progress and title from them later.
void MapSimpleEventScreenVc::Open(MapSimpleEventScreenSettings settings) {
    _settings = std::move(settings);
    MapSimpleEvent* event = _settings.Ev;
    MapSimpleController* controller = Controller();
    if (!event || !controller) return;
    // The id has to be stored before MarkScreenOpen, which finds the event through it.
    _eventId = event->EventId();
    MarkScreenOpen(true);
    if (_timer) _timer->Initialize(*event, *controller);
    const uint32_t type = controller->EventTypeId();
    if (_themedColors) _themedColors->Initialize(type, _eventId);
    if (_themedSprites) _themedSprites->Initialize(type, _eventId);
    if (_themedStates) _themedStates->Initialize(type, _eventId);
    if (_titleLoc) _titleLoc->Initialize(type, _eventId);
}

// The fader is prepared before anything else, for previews too, so the window's content is not
// seen while it is being put together.
void MapSimpleEventScreenVc::ShowLogic(Action onComplete) {
    MapSimpleEvent* event = Event();
    if (_fader) _fader->PrepareToHide(_settings.WithFade);
    if (!event) return ShowPreview(std::move(onComplete));
    event->Onboarding().OpenEventScreen();
    MapSimpleAnalytics::OnScreenShow(*event, MapSimpleAnalytics::ScreenType::ge_screen, _settings.Placement);
    // The base gets an empty callback because onComplete is called by hand at the end, when the
    // map is built and the tutorial wait, if any, is already set.
    AbstractWindowViewController::ShowLogic({});
    ApplyLocalization(LanguageCode());
    if (_timer) _timer->OnShow();
    // Each step here feeds the next: the safe area is applied, the cover takes its height, the
    // map's window is fitted to that height, and the layout is rebuilt so that BuildMap works with
    // final sizes.
    if (_safeContent) _safeContent->Apply();
    if (_topCover) _topCover->Show();
    FitMapUnderCover();
    Layout::RebuildNow(GetNode());
    // Built at every show: a window opened again while it still faded out showed the place the player had left.
    _isMapBuilt = true;
    BuildMap();
    MapSimpleEventMetaData& meta = event->MetaData();
    // The flag is written and saved on the first show only; later shows skip the save.
    if (!meta.HasFlag(MapSimpleEventFlags::ScreenShown)) {
        meta.SetFlag(MapSimpleEventFlags::ScreenShown);
        Controller()->CommonData().SaveCommon();
    }
    if (_settings.WithFade && _fader) _fader->LaunchHide();
    // Comes before onComplete, so that an OnSubscribe following from it already sees the tutorial
    // wait and leaves the input unwired.
    StartTutorial();
    onComplete();
}

// Not a pure read: it may mark a step as watched. The flags are taken first, because they decide
// both whether that happens and which position the map opens at.
MapSimpleScreenProgress MapSimpleEventScreenVc::ReadProgress(MapSimpleEventProgressController& progress) {
    MapSimpleScreenProgress state;
    state.levelsByStage = progress.LevelsByStages();
    state.medalsByLevels = progress.MedalsByLevels();
    state.isComplete = progress.IsComplete();
    state.isUnwatchedStageChange = progress.IsUnwatchedStageChange();
    state.isUnwatchedAward = progress.IsUnwatchedAward();
    state.isUnwatchedReward = progress.IsUnwatchedReward();
    state.currentLevelProgress = progress.CurrentLevelProgress();
    // A step with no stage change, award or reward has nothing to be played back, so it counts as
    // watched as soon as the map shows it. The other kinds stay unwatched here. The position is
    // read afterwards and so reflects the change.
    if (progress.ProgressHasUnwatchedStep() && !state.isUnwatchedStageChange && !state.isUnwatchedAward &&
        !state.isUnwatchedReward) {
        progress.ApplyWatchedStep();
    }
    // The step still to be watched plays forward from the level before it; a completed map keeps its last stage.
    const MapSimpleEventProgressController::Position position =
        state.isUnwatchedAward || state.isUnwatchedStageChange || state.isComplete ? progress.PositionBeforeStep()
                                                                                   : progress.Current();
    state.stage = position.stage;
    state.local = position.local;
    state.global = position.global;
    return state;
}

// Serves both the event and the preview, and draws nothing without the layout settings or without
// a progress to show. The event takes precedence over a preview's progress.
void MapSimpleEventScreenVc::BuildMap() {
    MapSimpleEvent* event = Event();
    if (!_scrollContent || !_settings.Scriptable.builderSettings || (!event && !_settings.Preview)) return;
    const MapSimpleScreenProgress state = event ? ReadProgress(event->Progress()) : *_settings.Preview;
    uint32_t levelsTotal = 0;
    for (const uint32_t levels : state.levelsByStage) levelsTotal += levels;
    // A balance without levels has no map to draw.
    if (levelsTotal == 0) return;
    // Keeps the position on the map. With stages of 5 and 8 levels there are 13 in all, so a
    // global index of 13 becomes 12 and a stage of 2 becomes 1. The check for zero levels above
    // also guarantees a non-empty stage list, without which both subtractions would wrap around.
    const uint32_t global = std::min(state.global, levelsTotal - 1);
    const uint32_t stage = std::min<uint32_t>(state.stage, uint32_t(state.levelsByStage.size()) - 1);
    _scrollContent->Show({.builderSettings = _settings.Scriptable.builderSettings,
                          .bridgeVerticalOffset = _settings.Scriptable.bridgeVerticalOffset},
                         state.isComplete, state.medalsByLevels, state.levelsByStage, stage, state.local,
                         MapLevelStateType::Current, state.currentLevelProgress);
    // Has to follow Show, since the badges are set on the levels of the map just built. A preview
    // has no awards to look up and keeps the look's icons.
    if (event) ShowMedalPictures(*event);
    _scrollContent->GoToLevel(global, stage, false, {});
    _isStepPlaying = state.isUnwatchedStageChange || state.isUnwatchedAward || state.isUnwatchedReward;
    if (!_isStepPlaying) return;
    // A window shown again mid-step plays the step again. The rebuilt map drops the first play with its completion;
    // the count keeps any end that still comes from opening the rewards a second time: the latest play ends the step.
    const uint32_t play = ++_stepPlay;
    // If the window is shown twice during one step, the first completion holds 1 while the count
    // is 2, so it returns without effect and only the second opens the rewards.
    const Action afterStep(this, [this, play] {
        if (play != _stepPlay) return;
        _isStepPlaying = false;
        if (MapSimpleEvent* live = Event()) live->ShowRewardsPopup({});
    });
    // A stage change takes precedence over an award, and one animation plays at most. A reward
    // alone has nothing to animate on the map and goes straight to the popup.
    if (state.isUnwatchedStageChange) {
        _scrollContent->ShowStageAnimation(stage, global, MapLevelStateType::Current, afterStep);
    } else if (state.isUnwatchedAward) {
        _scrollContent->ShowLevelAnimation(global, state.isComplete, MapLevelStateType::Current, afterStep);
    } else {
        afterStep();
    }
}

// The medal levels and the balance's awards are matched by position: the k-th medal shows the k-th
// award. The loop ends with the shorter list, so with three medals and two awards the third level
// keeps the look's icon.
void MapSimpleEventScreenVc::ShowMedalPictures(MapSimpleEvent& event) {
    const MapSimpleEventBalanceData* balance = event.Progress().Balance();
    // Without the awards there is no picture to wait for: the look's icons stay.
    if (!balance || !awards::AwardsManager::Instance()) return;
    const std::vector<uint32_t>& medals = event.Progress().MedalsByLevels();
    for (size_t k = 0; k < medals.size() && k < balance->awards.size(); ++k) {
        const uint32_t level = medals[k];
        // The look's own icons stand for medals in general: a badge waits for its award's picture instead, and a
        // medal that names no award has none.
        _scrollContent->SetLevelBadge(level, nullptr);
        const uint32_t awardId = event.EventAwardsController().GetAwardId(balance->awards[k].awardValue);
        if (awardId == 0) continue;
        events_ui::ProvideAwardThumbnail(awardId,
                                         {this,
                                          [this, level](const SpritePtr& sprite) {
                                              if (!sprite) return;
                                              // One entry is kept for each picture delivered, even
                                              // if a rebuilt map asks for the same award again, so
                                              // that ReleaseMedalPictures gives back as many as
                                              // were received. This comes before the check of the
                                              // map, because a picture needs releasing even if no
                                              // badge can show it.
                                              _medalPictures.push_back(sprite);
                                              if (_scrollContent) _scrollContent->SetLevelBadge(level, sprite);
                                          }},
                                         {});
    }
}

// Runs when the window is destroyed. If the awards manager is already gone, the references are
// just dropped.
void MapSimpleEventScreenVc::ReleaseMedalPictures() {
    awards::AwardsManager* manager = awards::AwardsManager::Instance();
    for (const SpritePtr& sprite : _medalPictures) {
        if (manager) manager->ReleaseSprite(sprite);
    }
    _medalPictures.clear();
}

void MapSimpleEventScreenVc::ShowPreview(Action onComplete) {
    AbstractWindowViewController::ShowLogic({});
    ApplyLocalization(LanguageCode());
    // Set after ApplyLocalization, so that the preview's own title is the last one written.
    if (_titleText) localization::ShowText(_titleText, _settings.PreviewTitle);
    // No event, no countdown.
    if (Node* timerRoot = _timer ? _timer->GetNode()->Parent() : nullptr) timerRoot->SetActive(false);
    if (_safeContent) _safeContent->Apply();
    if (_topCover) _topCover->Show();
    FitMapUnderCover();
    Layout::RebuildNow(GetNode());
    // Unlike an event's map, a preview is built on the first show only: its progress comes from
    // the settings and no step is watched in between.
    if (!_isMapBuilt && _settings.Preview) {
        _isMapBuilt = true;
        BuildMap();
    }
    if (_settings.WithFade && _fader) _fader->LaunchHide();
    // No tutorial is started for a preview, so the input is wired right here. A further call does
    // nothing, thanks to the wired flag.
    OnSubscribe();
    onComplete();
}

// The first-time tutorial.

void MapSimpleEventScreenVc::StartTutorial() {
    // The flag lives in the controller's common data, not in the event's, so one offer counts for
    // all of the map's events. The wait flag keeps a second show during the delay from starting a
    // second routine.
    MapSimpleController* controller = Controller();
    if (!controller || controller->CommonData().HasFlag(MapSimpleCommonFlags::TutorialShown) || _isWaitTutorial) {
        return;
    }
    _isWaitTutorial = true;
    _tutorialDelayedCo = core::RoutineManager::StartCor(TutorialRoutine());
}

Routine MapSimpleEventScreenVc::TutorialRoutine() {
    co_await WaitSeconds(kTutorialDelay);
    // Both are cleared before anything else, since OnSubscribe refuses to wire the input while the
    // wait flag is set. The destroyed check follows because the window may have gone during the
    // delay.
    _tutorialDelayedCo = nullptr;
    _isWaitTutorial = false;
    if (_isDestroyed) co_return;
    MapSimpleController* controller = Controller();
    // Offered once, even when its popup cannot open.
    if (controller) controller->CommonData().SetFlag(MapSimpleCommonFlags::TutorialShown, true);
    MapSimpleEvent* event = Event();
    SubControllerUi* ui = Ui();
    if (event && ui && ui->OpenTutorialPopup(*event, 0, {}, true)) co_return;
    // Without the popup no close gives the window its input back: it is wired here.
    OnSubscribe();
}

// Input.

void MapSimpleEventScreenVc::OnSubscribe() {
    // Refused while the tutorial is pending, when already wired, and after destruction. The wired
    // flag makes repeated calls harmless and tells OnUnsubscribe whether there is anything to
    // undo.
    if (_isWaitTutorial || _isInputWired || _isDestroyed) return;
    _isInputWired = true;
    if (_backButton) _backButton->Clicked.Subscribe({this, &MapSimpleEventScreenVc::OnBack});
    if (_infoButton) _infoButton->Clicked.Subscribe({this, &MapSimpleEventScreenVc::OnInfo});
    if (_scrollContent) {
        _scrollContent->Subscribe([this](uint32_t global, uint32_t stage, uint32_t local, Node* pressed) {
            OnPlayRequest(global, stage, local, pressed);
        });
    }
    // The escape action does the same as the Back button. It is set on the manager and not on this
    // window, so OnUnsubscribe has to clear it.
    if (_manager) _manager->SetOnEscape({this, &MapSimpleEventScreenVc::OnBack});
    if (_debug) _debug->Subscribe();
}

void MapSimpleEventScreenVc::OnUnsubscribe() {
    if (!_isInputWired) return;
    _isInputWired = false;
    if (_backButton) _backButton->Clicked.UnsubscribeAll(this);
    if (_infoButton) _infoButton->Clicked.UnsubscribeAll(this);
    if (_scrollContent) _scrollContent->Unsubscribe();
    if (_manager) _manager->SetOnEscape({});
    if (_debug) _debug->Unsubscribe();
}

// The action is logged and the click played before navigation, which may close this window.
void MapSimpleEventScreenVc::OnBack() {
    if (_isDestroyed) return;
    PlayClick();
    MapSimpleEvent* event = Event();
    if (event)
        MapSimpleAnalytics::OnScreenAction(*event, MapSimpleAnalytics::ScreenType::ge_screen,
                                           events_ui::ScreenActionType::back);
    SubControllerUi* ui = Ui();
    // A preview goes back to the window under it.
    if (!event || !ui) {
        if (_manager) _manager->Back();
        return;
    }
    if (_settings.IsFromWinScreen) {
        ui->ReturnToWinScreen();
    } else {
        ui->OpenStartScreen();
    }
}

void MapSimpleEventScreenVc::OnInfo() {
    PlayClick();
    MapSimpleEvent* event = Event();
    if (!event) return;
    MapSimpleAnalytics::OnScreenAction(*event, MapSimpleAnalytics::ScreenType::ge_screen,
                                       events_ui::ScreenActionType::tutorial);
    if (SubControllerUi* ui = Ui()) ui->OpenTutorialPopup(*event, 0, {}, true);
}

void MapSimpleEventScreenVc::OnPlayRequest(uint32_t, uint32_t, uint32_t, Node* pressed) {
    PlayClick();
    MapSimpleEvent* event = Event();
    if (!event) return;
    MapSimpleAnalytics::OnScreenAction(*event, MapSimpleAnalytics::ScreenType::ge_screen,
                                       events_ui::ScreenActionType::play);
    // The event plays its current level, whichever was tapped; the tap's rect is where the start grows from.
    event->RequestStartLevel(Ref<Node>(pressed));
}

// Orientation, hide and destruction.

void MapSimpleEventScreenVc::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // A new turn cancels the wait of the one before and starts its own. If the screen turns again
    // two frames after the first turn, the relayout comes three frames after the second.
    _delayedRotationCo.Stop();
    _delayedRotationCo = core::RoutineManager::StartCor(RotationRoutine());
}

Routine MapSimpleEventScreenVc::RotationRoutine() {
    // The layout settles over the next frames; several turns in a row relayout once.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    _delayedRotationCo = nullptr;
    if (_isDestroyed) co_return;
    if (_scrollContent && _isMapBuilt) _scrollContent->OnOrientationChanged();
    // The cover adapts before FitMapUnderCover, which reads its height.
    if (_topCover) _topCover->OnOrientationChanged();
    FitMapUnderCover();
}

void MapSimpleEventScreenVc::FitMapUnderCover() {
    // The map's window starts under the bar, whose round corners alone lie over it: what the map scrolls to is seen.
    if (!_mapRoot || !_coverNode) return;
    // With a top inset of 44 the cover is 92 + 44 = 136 high; less the corner radius of 24, the
    // map's top edge sits 112 below the window's. The lower bound of 0 keeps a cover shorter than
    // its radius from pushing the map above the window. The right offset is left as it is.
    _mapRoot->SetOffsetMax({_mapRoot->OffsetMax().x, -std::max(0.0f, _coverNode->Height() - kCoverRadius)});
}

// The countdown stops and the event learns of the close at once, before the fade. With a fade the
// base hides the window only when the fader has covered it; without one it does so immediately.
void MapSimpleEventScreenVc::HideLogic(Action onComplete) {
    if (_timer) _timer->OnHide();
    MarkScreenOpen(false);
    if (_settings.WithFade && _fader) {
        _fader->LaunchShow({this, [this, onComplete] { AbstractWindowViewController::HideLogic(onComplete); }});
    } else {
        AbstractWindowViewController::HideLogic(std::move(onComplete));
    }
}

void MapSimpleEventScreenVc::OnDestroy() {
    // Set first, so that the routines and input handlers that check it do nothing from here on.
    _isDestroyed = true;
    // Covers a window destroyed without being hidden; after HideLogic it changes nothing.
    MarkScreenOpen(false);
    _tutorialDelayedCo.Stop();
    _delayedRotationCo.Stop();
    _debug.reset();
    ReleaseMedalPictures();
    _settings = {};
    AbstractWindowViewController::OnDestroy();
    // Comes last, when the medal pictures and the settings with their share of the layout have
    // been let go and can be unloaded.
    core::UnloadUnusedAfterFrame();
}

// The developer panel.

void MapSimpleEventScreenVc::CreateDebugPanel() {
    _debug = std::make_unique<events_ui::CommonEventScreenDebugPanel>(
        _rectTransformForDebug, "MapSimple.ScreenDebug", _eventId,
        std::vector<events_ui::CommonEventScreenDebugPanel::Entry>{
            {"+1", {this, [this] { DebugWin(1); }}},
            {"+all-1", {this, [this] {
                            // Leaves exactly one level to win. With 13 levels and the current
                            // index at 4, 9 are left and 8 are won, which ends at index 12. With
                            // one or none left the count is 0 and DebugWin returns.
                            const MapSimpleEvent* event = Event();
                            const uint32_t left =
                                event ? event->Progress().LevelsTotal() - event->Progress().CurrentLevelIndexGlobal()
                                      : 0;
                            DebugWin(left > 1 ? left - 1 : 0);
                        }}}});
    // The panel may be made before or after the input is wired. In the first case OnSubscribe
    // subscribes it, in the second it is done here.
    if (_isInputWired) _debug->Subscribe();
}

void MapSimpleEventScreenVc::DebugWin(uint32_t count) {
    MapSimpleEvent* event = Event();
    SubControllerUi* ui = Ui();
    if (!event || !ui || count == 0) return;
    // Each level won as a real win would be, then the screen opens anew to play the step back.
    for (uint32_t i = 0; i < count && !event->Progress().IsComplete(); ++i) {
        // Clears the step of the win before, so that after several wins only the last one is left
        // to be played back.
        event->Progress().ApplyWatchedStep();
        event->Progress().LevelCompleted(0);
    }
    // Closing the screen may destroy this window, and OnDestroy empties _settings, so all that the
    // reopening needs is copied to locals first. The event is held by a Ref and checked again,
    // since it too may be gone after the close.
    const Ref<MapSimpleEvent> owner(event);
    const bool fromWinScreen = _settings.IsFromWinScreen;
    const std::string placement = _settings.Placement;
    ui->CloseEventScreen();
    if (MapSimpleEvent* live = owner.Get()) ui->TryOpenEventScreen(*live, fromWinScreen, placement);
}

}  // namespace veltrix::map
