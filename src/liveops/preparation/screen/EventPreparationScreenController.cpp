/*
 * Runs the event screen's window and the logic behind each opening of it. Open picks a currency or
 * a default strategy by the event's mode, and the window passes its show, hide, subscribe and
 * unsubscribe calls on to that strategy. On show the strategy configures the view with the items
 * of the progress last shown and chooses a replay for what was gained since; the buttons are wired
 * only on subscribe. Strategies read the window's one settings object through a pointer, so a
 * running strategy has to be stopped before Open overwrites those settings.
 */
#include "liveops/preparation/screen/EventPreparationScreenController.h"

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"

namespace veltrix::preparation {
EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase(EventPreparationScreenController& controller,
                                                                       EventPreparationScreenView& view,
                                                                       const EventPreparationScreenSettings& settings,
                                                                       ui::IWindowsManager& manager)
    : _screenController(&controller), _view(view), _settings(&settings), _manager(&manager) {
    IPreparationScreenEvent& event = Ev();
    // Fixed for the whole opening: a state change while the screen is up does not swap the Play
    // button for the main one. An inactive event that was not won and does not skip its finish
    // popup still counts as not completed.
    _isCompletedState =
        event.State() != PreparationScreenEventState::Active && (event.NeedSkipFinishPopup() || event.IsWin());
    // Called after the completed state is read, so nothing the event does on this call can alter
    // that choice.
    event.OnEventScreenOpened();
    Services().SendScreenShown(settings.Placement);
}

// The event may be gone by now; its event skips a handler whose owner died.
EventPreparationScreenStrategyBase::~EventPreparationScreenStrategyBase() = default;

void EventPreparationScreenStrategyBase::OnShow() {
    using L = Constants::Localization;
    const std::string text = Services().GetTranslation(_isCompletedState ? L::UmHolidayMain : L::UmHolidayPlay);
    // The items are those of the progress last shown, not the current one, so that the replay
    // chosen below has something to add. Once the finish popup is to be skipped, the helper counts
    // up to the current progress instead.
    _view->Configure(Services().Themes(), *_settings, EventPreparationScreenHelper::GetOpenedItemsIds(Ev()), text,
                     _isCompletedState);
    UpdateWallet();
    ShowBadge();
    SetAnimation();
    if (_animation) _animation->OnShow();
    // Subscribed last, so that a state change cannot reach a view that is still being set up.
    Ev().StateChanged().Subscribe(this, &EventPreparationScreenStrategyBase::OnStateChanged);
}

void EventPreparationScreenStrategyBase::OnHide() {
    if (_animation) _animation->OnHide();
    // The window is kept hidden, its tweens running, while its event may go; the next show builds a fresh replay.
    // Dropping this one ends every step it has yet to take, which would read the event.
    _animation.reset();
    Ev().StateChanged().Unsubscribe(this, &EventPreparationScreenStrategyBase::OnStateChanged);
}

void EventPreparationScreenStrategyBase::OnSubscribe() {
    _isSubscribed = true;
    // The buttons are wired a frame later, so that the tap that opened the screen does not press them.
    CallNextFrame({this, &EventPreparationScreenStrategyBase::SubscribeDeferred});
}

void EventPreparationScreenStrategyBase::SubscribeDeferred() {
    // Within the frame's wait the window may have lost its input or the view may be gone.
    if (!_isSubscribed || !_view) return;
    // When the popup opens, the buttons stay unwired on this pass. The next subscription comes
    // through here again, and the module's flag then lets it go on to the wiring.
    if (TryOpenTutorialPop()) return;
    _view->Subscribe({this, &EventPreparationScreenStrategyBase::OnBackButton},
                     {this, &EventPreparationScreenStrategyBase::OnInfoButton},
                     _isCompletedState ? Action{this, &EventPreparationScreenStrategyBase::OnMainButton}
                                       : Action{this, &EventPreparationScreenStrategyBase::OnPlayButton},
                     {this, &EventPreparationScreenStrategyBase::OnAvatarBadgeClick});
    _manager->SetOnEscape({this, &EventPreparationScreenStrategyBase::OnBackButton});
    // Without module data there is no record of a press, so the hand is not shown at all.
    if (_settings->ModuleData && !_settings->ModuleData->IsPlayButtonPressed() && Ev().EventProgress() == 0) {
        _view->ShowPlayButtonTutorial();
    }
    // Every subscription after the first replays afresh: a popup over the screen may have changed the progress.
    if (_needUpdateAnimationOnSubscribe) SetAnimation();
    if (_animation) _animation->OnSubscribe();
}

void EventPreparationScreenStrategyBase::OnUnsubscribe() {
    // A SubscribeDeferred still waiting for its frame sees this and wires nothing.
    _isSubscribed = false;
    if (_view) _view->HideTutorialHand();
    _manager->SetOnEscape({});
    _needUpdateAnimationOnSubscribe = true;
}

// Two states close the screen and two only touch its timer; other values are ignored. The replay
// and the button texts stay as they were built.
void EventPreparationScreenStrategyBase::OnStateChanged(PreparationScreenEventState state) {
    using enum PreparationScreenEventState;
    if (state == FullyFinished || state == DisappearedFromConfig) {
        OpenStartScreen();
    } else if (state == Finished) {
        if (_view) _view->StopTimer();
    } else if (state == Active) {
        if (_view) _view->ConfigureTimer();
    }
}

void EventPreparationScreenStrategyBase::OnInfoButton() {
    Services().SendScreenAction("tutorial");
    Services().PlayClickSound();
    // Opening the pages by hand neither reads nor sets the module's shown flag, so it works any
    // number of times.
    Services().OpenTutorialPopup(_settings->TutorialPages);
}

void EventPreparationScreenStrategyBase::OnBackButton() {
    Services().SendScreenAction("back");
    // Sounds are stopped before the click is played; the other order would cut the click off.
    Services().StopAllSounds();
    Services().PlayClickSound();
    if (_settings->ReturnToWinScreen) {
        Services().ReturnToWinScreen();
    } else {
        Services().OpenStartScreen();
    }
}

void EventPreparationScreenStrategyBase::OnPlayButton() {
    if (!_view) return;
    // Recorded before the level is requested. Both checks that show the hand over Play read this
    // flag, so one press ends the hint.
    if (_settings->ModuleData) _settings->ModuleData->SetPlayButtonPressed();
    Services().PlayClickSound();
    Services().SendScreenAction("play");
    ButtonWithThemedSelectionStates* button = _view->ActionButton();
    // The view may have no action button; the request still goes out, with a null node.
    Ev().RequestLevel(button ? button->GetNode() : nullptr);
}

// Takes the place of OnPlayButton when the opening is completed, so it leaves for the start screen
// and requests no level.
void EventPreparationScreenStrategyBase::OnMainButton() {
    if (!_view) return;
    Services().PlayClickSound();
    Services().SendScreenAction("main");
    Services().OpenStartScreen();
}

void EventPreparationScreenStrategyBase::OpenStartScreen() {
    ui::IWindowController* top = _manager->GetTop();
    // Another window may lie on top, such as a popup over this screen; it is taken off first. A
    // null top also enters the branch, because dynamic_cast of null gives null.
    if (!dynamic_cast<EventPreparationScreenController*>(top)) {
        _manager->Back(std::make_shared<EventPreparationEmptyTransition>());
    }
    Services().OpenStartScreen();
}

bool EventPreparationScreenStrategyBase::TryOpenTutorialPop() {
    IPreparationScreenModuleData* data = _settings->ModuleData;
    // Once for the module, whatever the mode: a player shown the pages once opens them from help afterwards.
    if (!data || data->IsTutorialPopUpShown() || !Services().OpenTutorialPopup(_settings->TutorialPages)) return false;
    // Set only after the popup has opened, so a failed opening is tried again on the next
    // subscription.
    data->SetTutorialPopUpShown();
    return true;
}

bool EventPreparationScreenStrategyBase::TryOpenFinishWinPopup() {
    if (!Ev().IsWin() || Ev().NeedSkipFinishPopup()) return false;
    if (!Services().OpenFinishWinPopup(_settings->FinishWinContent)) return false;
    // Marked only once the popup is open. From then on the helper counts the step ending at the
    // current progress as opened, the default strategy stops replaying new items, and the currency
    // strategy hides the wallet.
    Ev().SetNeedSkipFinishPopup();
    return true;
}

void EventPreparationScreenStrategyBase::ShowPlayTutorialIfNeeded() {
    const IPreparationScreenModuleData* data = _settings->ModuleData;
    if (!_view || !data || data->IsPlayButtonPressed()) return;
    // Unlike the check in SubscribeDeferred, which looks for progress 0, this one compares with
    // the event's start value.
    if (Ev().EventProgress() == static_cast<int>(Ev().CurrencyStartValue())) _view->ShowPlayButtonTutorial();
}

void EventPreparationScreenStrategyDefault::ShowBadge() {
    if (Ev().LevelsMode() == PreparationScreenLevelsMode::Default || Ev().IsWin()) return;
    if (auto badge = Services().GetModifierBadge()) _view->ShowBadge(std::move(badge));
}

void EventPreparationScreenStrategyDefault::SetAnimation() {
    auto awarded = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(Ev());
    // With the skip flag set, the view already shows the items up to the current progress, so
    // replaying the same steps would add them again.
    if (awarded.empty() || Ev().NeedSkipFinishPopup()) {
        if (_isCompletedState) {
            _animation = std::make_unique<EventPreparationScreenAnimationCompleted>(*_screenController, *_view,
                                                                                    *_settings, *this);
        } else {
            _animation = std::make_unique<EventPreparationScreenAnimationNoNewItems>(*_screenController, *_view,
                                                                                     *_settings, *this);
        }
        return;
    }
    // The awarded steps are moved into the replay, so the local list must not be read after this.
    _animation = std::make_unique<EventPreparationScreenAnimationNewItems>(*_screenController, *_view, *_settings,
                                                                           *this, std::move(awarded));
}

int EventPreparationScreenStrategyCurrency::SpendCurrency() const {
    // A last shown progress of -1 means there is nothing to subtract. With progress 7, a last
    // value of -1 gives 7 and a last value of 3 gives 4.
    const int last = Ev().LastAwardedEventProgress();
    return last == -1 ? Ev().EventProgress() : Ev().EventProgress() - last;
}

void EventPreparationScreenStrategyCurrency::UpdateWallet() {
    // The balance is passed even when the wallet is to be hidden.
    _view->UpdateWalletState(Ev().IsCurrencyMode() && !Ev().NeedSkipFinishPopup(), Ev().CurrentBalance());
}

void EventPreparationScreenStrategyCurrency::ShowBadge() {
    if (!Ev().IsCurrencyMode() || Ev().IsWin()) return;
    if (auto badge = Services().GetModifierBadge()) _view->ShowBadge(std::move(badge));
}

void EventPreparationScreenStrategyCurrency::SetAnimation() {
    // Both empty cases are settled by the completed state alone; any awarded step leads to the
    // replay with new items.
    auto awarded = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(Ev());
    if (awarded.empty()) {
        if (_isCompletedState) {
            _animation = std::make_unique<EventPreparationScreenAnimationCompleted>(*_screenController, *_view,
                                                                                    *_settings, *this);
        } else {
            _animation = std::make_unique<EventPreparationScreenAnimationNoNewItemsCurrency>(*_screenController, *_view,
                                                                                             *_settings, *this);
        }
        return;
    }
    _animation = std::make_unique<EventPreparationScreenAnimationNewItemsCurrency>(
        *_screenController, *_view, *_settings, *this, std::move(awarded));
}

void EventPreparationScreenController::Open(EventPreparationScreenSettings settings) {
    // Only a strategy on a visible window needs stopping here. For a hidden one, the window's own
    // OnHide has already done it.
    const bool replace = _strategy && _isShown;
    const bool resubscribe = replace && _isSubscribed;
    // The old strategy stops on the opening it was made for: on the new settings it would drop the new event's
    // subscription and stay on its own event's.
    if (resubscribe) _strategy->OnUnsubscribe();
    if (replace) _strategy->OnHide();
    _settings = std::move(settings);
    // The event is read without a check, so the settings must carry one.
    if (_settings.Event->IsCurrencyMode()) {
        // The new strategy is fully built before the old one is destroyed, so the old destructor
        // runs with the new settings in place and must not read the event.
        _strategy = std::make_unique<EventPreparationScreenStrategyCurrency>(*this, *_view, _settings, *_manager);
    } else {
        _strategy = std::make_unique<EventPreparationScreenStrategyDefault>(*this, *_view, _settings, *_manager);
    }
    // The window is already up and Open does not show it again, so without this call the view
    // would keep the previous opening's contents.
    if (replace) _strategy->OnShow();
    // A screen that takes input wires the new strategy's buttons now: no subscription of the window is to come.
    if (resubscribe) _strategy->OnSubscribe();
}

void EventPreparationScreenController::OnShow(bool playAnimation, Action onComplete) {
    _isShown = true;
    // The strategy fills the view before the base class begins to show the window.
    if (_strategy) _strategy->OnShow();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnHide(bool playAnimation, Action onComplete) {
    _isShown = false;
    if (_strategy) _strategy->OnHide();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnSubscribe() {
    _isSubscribed = true;
    if (_strategy) _strategy->OnSubscribe();
}

void EventPreparationScreenController::OnUnsubscribe() {
    _isSubscribed = false;
    if (_strategy) _strategy->OnUnsubscribe();
}

void EventPreparationScreenController::OnUnload() {
    AbstractWindowController::OnUnload();
    // Copied out so that the callback stays alive even if running it replaces the settings or
    // destroys this window.
    const Action unload = _settings.OnUnload;
    _strategy.reset();
    // Runs last, after the strategy is gone, and no member is touched afterwards.
    unload();
}

void EventPreparationScreenController::OnLevelsPanelItemClick(EventPreparationStepItem* item) {
    if (_strategy) _strategy->OnLevelsPanelItemClick(item);
}

}  // namespace veltrix::preparation
