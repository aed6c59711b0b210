/*
 * Picks one look for the tournament card, shows it, and keeps the header button in step with it.
 * An update enters at the widget controller, which passes the look shown now to a stateless
 * resolver and hands the answer to the content; the content switches the looks, and the controller
 * then decides whether the button shows. The loading look asks for another round through the
 * content's events, which the controller listens to between Show and Hide. An unlock instead plays
 * two looks over each other and selects the next one when its sequence ends.
 */
#include "liveops/tournaments/widget/TournamentsWidget.h"

#include <utility>

#include "core/app/ApplicationUtils.h"
#include "core/runtime/RoutineManager.h"
#include "engine/tween/Tweens.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"

namespace veltrix::tournaments {

namespace tween = engine::tween;
using Id = TournamentsWidgetStateId;
using animations::DefaultCurve;
using animations::EaseIn;
using animations::EaseOut;

namespace {

// Null when the module is not there. Callers test it themselves or run behind a caller that did,
// as DoUnlockingAnimation does behind LaunchAnimation.
TournamentsController* Root() {
    return TournamentsController::Instance();
}

bool IsOnMaintenance() {
    const TournamentsController* controller = Root();
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

const TournamentsMaintenanceController* Maintenance() {
    const TournamentsController* controller = Root();
    return controller ? controller->Maintenance() : nullptr;
}

}  // namespace

// The button rule and the active look both ask this one function, so the notice and the hidden
// button follow the same answer. Without a maintenance controller it is false.
bool IsMaintenanceShownOnWidget(const TournamentEvent& tournament) {
    const TournamentsMaintenanceController* maintenance = Maintenance();
    return maintenance && maintenance->ShouldShowMaintenanceStateOnWidget(tournament);
}

// ---- WidgetStateResolver -----------------------------------------------------------------------------------------

bool WidgetStateResolver::IsWidgetLocked(const TournamentEvent& tournament,
                                         const TournamentsGradualLaunchController& gradual) {
    if (!gradual.IsConditionsExist()) return false;
    const TournamentsEventProgressData& progress = tournament.Data->Progress();
    // Passing the conditions is not enough to unlock the card. It stays Locked until one of the
    // two animation flags is set, so LaunchAnimation still finds the locked look to animate from.
    // Passed with neither flag gives true here; passed with the banner's flag set gives false.
    if (!progress.HasFlag(TournamentFlags::GradualConditionsPassed)) return true;
    return !progress.HasFlag(TournamentFlags::GradualAnimationShown) &&
           !progress.HasFlag(TournamentFlags::GradualBannerAnimationShown);
}

// The order of the tests is the rule. No connection beats the rest, even a finished tournament;
// then a pending update is sorted out on its own; after that, calibrated or finished gives Active.
// A tournament that finished before calibration ended is thus Active, not Calibration.
TournamentsWidgetStateId WidgetStateResolver::GetUnlockedWidgetState(const TournamentEvent& tournament,
                                                                     OptionalId current) {
    if (!core::ApplicationUtils::IsInternetConnection()) return Id::NoInternet;
    if (tournament.WaitingForUpdate) return GetWaitingUpdateState(tournament, current);
    if (tournament.IsCalibrated() || tournament.State == TournamentState::Finished) return Id::Active;
    return Id::Calibration;
}

TournamentsWidgetStateId WidgetStateResolver::GetWaitingUpdateState(const TournamentEvent& tournament,
                                                                    OptionalId current) {
    // Only these two wait for the server's answer in the Active look; a missing board list is not one of them.
    const TournamentsMaintenanceController* maintenance = Maintenance();
    if (maintenance && (maintenance->IsOnMaintenanceAfterLocalCalibrationFinished(tournament) ||
                        maintenance->IsOnMaintenanceAfterFinishedTournament(tournament))) {
        return Id::Active;
    }
    if (!tournament.IsCalibrated()) return Id::Calibration;
    if (IsOnMaintenance()) return Id::Active;
    // A loading phase that ended without an answer. Before any look, a result that is still uploading is loading:
    // counting no look as Loading would greet an online player, fresh from a win, with "no connection".
    return current == Id::Loading ? Id::NoInternet : Id::Loading;
}

// The gate comes before the connection: a locked card stays Locked offline too. The current look
// matters only while an update is pending, where Loading turns into NoInternet and other looks, or
// none, turn into Loading.
TournamentsWidgetStateId WidgetStateResolver::GetWidgetState(const TournamentEvent& tournament,
                                                             const TournamentsGradualLaunchController& gradual,
                                                             OptionalId current) {
    return IsWidgetLocked(tournament, gradual) ? Id::Locked : GetUnlockedWidgetState(tournament, current);
}

// Finished tournaments and closed gates get no button. While maintenance shows on the widget, the
// button stays for Calibration and NoInternet alone, so the Active look loses it then and has it
// otherwise.
bool WidgetStateResolver::CanShowWidgetButton(const TournamentsGradualLaunchController& gradual,
                                              const TournamentEvent& tournament, Id state) {
    const TournamentsEventProgressData& progress = tournament.Data->Progress();
    const bool open = !gradual.IsConditionsExist() ||
                      progress.HasFlag(static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed) |
                                       static_cast<uint64_t>(TournamentFlags::GradualAnimationShown));
    const bool active = tournament.State == TournamentState::Active;
    if (active && open && IsMaintenanceShownOnWidget(tournament))
        return state == Id::Calibration || state == Id::NoInternet;
    return active && open;
}

// ---- TournamentsWidgetButton -------------------------------------------------------------------------------------

void TournamentsWidgetButton::Initialize(widgets::QuilWidgetButton* button,
                                         std::shared_ptr<widgets::QuilWidgetButtonData> data) {
    // The controller calls this twice: first with a null view, so texts can already go into the
    // shared data, then with the real one. The setters therefore have to work without a view.
    _button = button;
    _data = std::move(data);
}

void TournamentsWidgetButton::SetConnectedStateText(bool connected) {
    if (!_data) return;
    _data->text =
        ui_helpers::Translate(connected ? "tournaments_widget_see_all" : "tournaments_win_screen_retry_button");
    if (_button) _button->UpdateText();
}

// The flag is stored before the view is tested, so IsLocked answers even without one.
// UpdateButtonColors has to come after the theme keys so that it sees the new ones.
void TournamentsWidgetButton::SetLockedState(bool locked) {
    _locked = locked;
    if (!_button) return;
    if (CanvasGroup* group = _button->Group()) group->SetInteractable(!locked);
    _button->themeKeyText = locked ? "tn_widget_button_text_disabled" : "tn_widget_button_text";
    _button->themeKeyBackground = locked ? "tn_widget_button_background_disabled" : "tn_widget_button_background";
    _button->UpdateButtonColors();
}

void TournamentsWidgetButton::SetActive(bool on) {
    if (_button) _button->GetNode()->SetActive(on);
}

bool TournamentsWidgetButton::IsActive() const {
    return _button && _button->GetNode()->IsActiveSelf();
}

// ---- TournamentsWidgetContent ------------------------------------------------------------------------------------

ui::Element TournamentsWidgetContent::Template() {
    return ui::View<TournamentsWidgetContent>(&TournamentsWidgetContent::Compose);
}

// The looks start hidden and are bound to the refs here, so this has to run before OnInit reads
// them into _states.
ui::Element TournamentsWidgetContent::Compose() {
    return ui::Element("TournamentsWidgetContent")
        .Add(WidgetCalibrationState::Template().Hidden().Into(_calibrationState),
             WidgetActiveState::Template().Hidden().Into(_activeState),
             WidgetNoInternetState::Template().Hidden().Into(_noInternetState),
             WidgetLoadingState::Template().Hidden().Into(_loadingState),
             WidgetLockedState::Template().Hidden().Into(_lockedState));
}

bool TournamentsWidgetContent::OnInit(widgets::WidgetContentDataPtr data) {
    // Data of another type leaves this null. The locked look then gets an empty template and no
    // promo data, builds nothing and has height 0.
    _data = std::dynamic_pointer_cast<TournamentsWidgetContentData>(data);
    _states = {_calibrationState.Get(), _activeState.Get(), _noInternetState.Get(), _loadingState.Get(),
               _lockedState.Get()};
    // The text and active states reach the module's strings, maintenance, app info and screens through the live
    // root at each use instead of keeping them from here: a card left on a win screen may outlive the module, and
    // services kept now would then dangle.
    _loadingState->Initialize(Root(), {this, &TournamentsWidgetContent::OnRequestStateUpdate});
    _lockedState->Initialize(_data ? _data->LockedStateContent : ui::Element(), _data ? _data->PromoData : nullptr);
    _isInitialized = true;
    return true;
}

// Hands the same button to each look. A look selected before this leaves the button untouched,
// since the looks skip it while they have none.
void TournamentsWidgetContent::SetButton(TournamentsWidgetButton* button) {
    _button = button;
    for (const Ref<TournamentsWidgetState>& state : _states) state->SetButton(button);
}

float TournamentsWidgetContent::GetContentHeight() const {
    return _currentState ? _currentState->PreferredHeight() : 0;
}

// Disabling a look leaves the button alone, so looks that come after the chosen one in _states
// cannot undo what it set. For the chosen look the order matters: SetEnabled shows or builds it,
// UpdateState fills it, and the height is right only after both, so contentHeightUpdate comes
// last.
void TournamentsWidgetContent::SelectState(TournamentsWidgetStateId id, TournamentEvent* tournament) {
    for (const Ref<TournamentsWidgetState>& state : _states) {
        if (state->Id() != id) {
            state->SetEnabled(tournament, false);
            continue;
        }
        _currentState = state;
        state->SetEnabled(tournament, true);
        state->UpdateState(tournament);
        state->UpdateLayout();
        if (_data && _data->contentHeightUpdate) _data->contentHeightUpdate();
        _updateLayoutRoutine.Stop();
        _updateLayoutRoutine = StartRoutine(UpdateLayoutRoutine());
    }
    _hasAnimation = id == Id::Locked;
}

Routine TournamentsWidgetContent::UpdateLayoutRoutine() {
    co_await engine::NextFrame();
    if (!_currentState) co_return;
    _currentState->UpdateLayout();
    if (_data && _data->contentHeightUpdate) _data->contentHeightUpdate();
}

void TournamentsWidgetContent::OnRectSizeChanged() {
    // The card gets its width after the look was chosen; wrapped texts then need another height.
    const float width = GetNode()->Width();
    // The exchange stores the new width before the other tests, so it is remembered even with no
    // look shown. Going from 0 to 320 measures again; a second call with 320 returns at once,
    // which keeps a change of height from causing another round.
    if (width == std::exchange(_laidOutWidth, width) || !_currentState || !_currentState->GetNode()->IsActiveSelf())
        return;
    _currentState->UpdateLayout();
    if (_data && _data->contentHeightUpdate) _data->contentHeightUpdate();
}

// The callback is either called at once or handed on to the slider or the unlock. It is called at
// once when the card is not Locked, when there is no tournament, and when the unlock was already
// seen.
void TournamentsWidgetContent::LaunchAnimation(Action onComplete) {
    _hasAnimation = false;
    TournamentsController* controller = Root();
    TournamentEvent* tournament = controller ? controller->CurrentTournament() : nullptr;
    if (!_currentState || _currentState->Id() != Id::Locked || !tournament) {
        onComplete();
        return;
    }
    const TournamentsEventProgressData& progress = tournament->Data->Progress();
    if (!progress.HasFlag(TournamentFlags::GradualConditionsPassed)) {
        if (auto* locked = _lockedState->LockedStateContent())
            locked->AnimateSlider(_lockedState->PromoData()->lockedStateData, std::move(onComplete));
        else
            onComplete();
        return;
    }
    // The win screen waits for this; an unlock that was seen elsewhere still ends it.
    if (progress.HasFlag(TournamentFlags::GradualAnimationShown) ||
        progress.HasFlag(TournamentFlags::GradualBannerAnimationShown)) {
        onComplete();
        return;
    }
    // Passing Locked as the current look makes a pending update come out as Loading rather than
    // NoInternet.
    const Id next = WidgetStateResolver::GetUnlockedWidgetState(*tournament, Id::Locked);
    DoUnlockingAnimation(next, tournament, std::move(onComplete));
}

// Plays the locked look out and the next one in, one over the other. _currentState stays on Locked
// until the sequence ends and SelectState makes the change final.
void TournamentsWidgetContent::DoUnlockingAnimation(Id next, TournamentEvent* tournament, Action done) {
    _lockedState->DoUnlockingAnimation();
    TournamentsWidgetState* state = nullptr;
    for (const Ref<TournamentsWidgetState>& candidate : _states)
        if (candidate->Id() == next) state = candidate;
    if (!state) {
        done();
        return;
    }
    // This may show and unlock the button as on a normal switch, so the button is hidden and
    // blocked again below. SelectState at the end sets it anew through SetLockedState.
    state->SetEnabled(tournament, true);
    state->UpdateState(tournament);
    state->UpdateLayout();
    widgets::QuilWidgetButton* button = _button ? _button->View() : nullptr;
    if (button) {
        button->GetNode()->SetActive(false);
        button->Group()->SetInteractable(false);
    }
    state->Group()->SetAlpha(0);
    state->GetNode()->SetActive(true);
    Image* background = state->BackgroundImage();
    const float backgroundAlpha = background ? background->GetColor().a : 1;
    if (background) background->SetColor(Color::White().WithAlpha(0));

    const TournamentsGradualLaunchController& gradual = Root()->EventController()->GradualLaunchController();
    const bool showButton = WidgetStateResolver::CanShowWidgetButton(gradual, *tournament, next);
    const float rtl = ui_helpers::IsArabic() ? -1.f : 1.f;
    if (button) {
        button->Group()->SetAlpha(0);
        if (showButton) button->GetNode()->SetActive(true);
        button->UpdateText();
        Node* rect = button->GetNode();
        // With the pivot in the middle the button scales about its centre, and the shift by half
        // its width goes with that pivot: 80 wide gives x = -40.
        rect->SetAnchoredPosition({-0.5f * rect->Width(), rect->AnchoredPosition().y});
        rect->SetPivot({0.5f, 0.5f});
        // In Arabic the x scale is negative, and the button tweens below carry the same sign:
        // -0.75 grows to -1.1 and settles at -1. A target without the sign would turn the button
        // over on the way.
        rect->SetLocalScale({0.75f * rtl, 0.75f});
    }
    Node* stateRect = state->GetNode();
    const float height = state->PreferredHeight();
    const float lockedHeight = _lockedState->PreferredHeight();
    // Pinned to the top edge with its own height, so the card's height, which still belongs to the
    // locked look, does not stretch or squeeze it.
    stateRect->SetAnchors({0, 1}, {1, 1});
    stateRect->SetPivot({0.5f, 1});
    stateRect->SetHeight(height);

    Node* content = GetNode();
    const Ref<TournamentsWidgetState> shown = state;
    _sequence.Kill();
    // Times are seconds from the start. The card shrinks to 0.96 by 1.05, grows to 1.04 by 1.35
    // while the next look fades in, is back at 1 by 1.45, and dips to 0.99 and back by 1.59. The
    // button follows the same beats.
    _sequence = Sequence::Create(this)
                    .Insert(0.85f, tween::Scale(content, 0.96f, 0.2f).SetEase(EaseOut()))
                    .Insert(1.05f, tween::Scale(content, 1.04f, 0.3f).SetEase(DefaultCurve()))
                    .Insert(1.05f, tween::Fade(state->Group(), 1, 0.3f).SetEase(DefaultCurve()))
                    .Insert(1.35f, tween::Scale(content, 1, 0.1f).SetEase(EaseIn()))
                    .Insert(1.45f, tween::Scale(content, 0.99f, 0.07f).SetEase(EaseIn()))
                    .Insert(1.52f, tween::Scale(content, 1, 0.07f).SetEase(EaseOut()));
    if (background) _sequence.Insert(1.05f, tween::Fade(background, backgroundAlpha, 0.3f).SetEase(DefaultCurve()));
    if (button) {
        Node* rect = button->GetNode();
        _sequence.Insert(1.05f, tween::Fade(button->Group(), 1, 0.3f).SetEase(DefaultCurve()))
            .InsertCallback(1.05f, {button, [rect, showButton] { rect->SetActive(showButton); }})
            .Insert(1.05f, tween::Scale(rect, Vec2{1.1f * rtl, 1.1f}, 0.3f).SetEase(DefaultCurve()))
            .Insert(1.35f, tween::Scale(rect, Vec2{rtl, 1}, 0.1f).SetEase(EaseIn()))
            .Insert(1.45f, tween::Scale(rect, Vec2{0.97f * rtl, 0.97f}, 0.07f).SetEase(EaseIn()))
            .Insert(1.52f, tween::Scale(rect, Vec2{rtl, 1}, 0.07f).SetEase(EaseOut()));
    }
    auto* controller = widgetController.Get();
    // Starts at 1.61, after the last bounce, and ends at 1.81. The tweened value is not used; its
    // steps ask the widget controller to lay itself out.
    _sequence.Insert(1.61f, tween::Float(this, 0, height - lockedHeight, 0.2f,
                                         [controller](float) {
                                             if (controller) controller->UpdateLayout();
                                         })
                                .SetEase(DefaultCurve())
                                .OnComplete({this, [shown] {
                                                 if (!shown) return;
                                                 // Undoes the pin to the top, so the look fills its
                                                 // parent again and follows its size from here on.
                                                 shown->GetNode()->SetAnchors({0, 0}, {1, 1});
                                                 shown->GetNode()->SetPivot({0.5f, 0.5f});
                                                 shown->GetNode()->SetSizeDelta({0, 0});
                                             }}));
    const TournamentsController* root = Root();
    _sequence.OnComplete({this, [this, next, root, done] {
                              // The tournament is read again, as it may have changed while the
                              // sequence ran. RequestButtonStateUpdate comes after SelectState,
                              // because the button rule looks at the current look.
                              TournamentEvent* current = root ? root->CurrentTournament() : nullptr;
                              if (current) SelectState(next, current);
                              done();
                              RequestButtonStateUpdate.Raise();
                          }});
}

// ---- TournamentsWidgetController ---------------------------------------------------------------------------------

ui::Element TournamentsWidgetController::Template() {
    return ui::View<TournamentsWidgetController>(&TournamentsWidgetController::Compose);
}

// Also serves as the null check for the root: code behind a true result uses Root() without
// testing it.
bool TournamentsWidgetController::IsManagerEnabled() const {
    const TournamentsController* controller = Root();
    return controller && controller->IsEnabled();
}

void TournamentsWidgetController::Initialize(widgets::WidgetDataPtr data) {
    // The button's click goes through the widget first: in NoInternet it is the retry.
    if (auto base = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(data); base && base->buttonData) {
        // The host's click is kept in _click and OnClick takes its place. The same data must pass
        // here once: a second pass would save OnClick as its own target, and a tap would call
        // itself.
        _click = std::exchange(base->buttonData->click, {this, &TournamentsWidgetController::OnClick});
        _button.Initialize(nullptr, base->buttonData);
    }
    QuilBaseWidgetController::Initialize(data);
    _content = dynamic_cast<TournamentsWidgetContent*>(Content());
    if (auto base = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(data); base && base->buttonData)
        _button.Initialize(Button(), base->buttonData);
    if (_content) _content->SetButton(&_button);
}

bool TournamentsWidgetController::GetWidgetStateOnShow() {
    const TournamentsController* controller = Root();
    return QuilBaseWidgetController::GetWidgetStateOnShow() && IsManagerEnabled() &&
           controller->EventController()->HasActiveAndVisibleTournament();
}

// Can be called repeatedly: the flag keeps the subscriptions single. The look is chosen before the
// base class shows the card. Without a tournament to show, the card hides instead.
void TournamentsWidgetController::Show() {
    TournamentsController* controller = Root();
    if (!IsManagerEnabled() || !controller->EventController()->HasActiveAndVisibleTournament()) {
        Hide();
        return;
    }
    if (!std::exchange(_isSubscribedForTournamentUpdate, true)) {
        controller->TournamentUpdated.Subscribe(this, &TournamentsWidgetController::UpdateTournamentState);
        if (_content) {
            _content->RequestStateUpdate.Subscribe(this, &TournamentsWidgetController::UpdateTournamentState);
            _content->RequestButtonStateUpdate.Subscribe(this, &TournamentsWidgetController::UpdateButtonState);
        }
    }
    UpdateTournamentState();
    QuilBaseWidgetController::Show();
}

void TournamentsWidgetController::Hide() {
    DropTournamentSubscriptions();
    QuilBaseWidgetController::Hide();
}

// Clearing the flag lets the next Show subscribe again. The root may be gone by now, while the
// content's events still have to be dropped.
void TournamentsWidgetController::DropTournamentSubscriptions() {
    _isSubscribedForTournamentUpdate = false;
    if (TournamentsController* controller = Root()) controller->TournamentUpdated.UnsubscribeAll(this);
    if (_content) {
        _content->RequestStateUpdate.UnsubscribeAll(this);
        _content->RequestButtonStateUpdate.UnsubscribeAll(this);
    }
}

// A disabled module leaves the card as it is. With no current tournament the card stops listening,
// and the button refresh that follows hides the button.
void TournamentsWidgetController::UpdateTournamentState() {
    if (!IsManagerEnabled()) return;
    if (TournamentEvent* tournament = Root()->CurrentTournament()) {
        SelectWidgetState(*tournament);
    } else {
        DropTournamentSubscriptions();
    }
    UpdateButtonState();
}

void TournamentsWidgetController::SelectWidgetState(TournamentEvent& tournament) {
    if (!_content) return;
    const WidgetStateResolver::OptionalId current =
        _content->CurrentState() ? WidgetStateResolver::OptionalId(_content->CurrentState()->Id()) : std::nullopt;
    const Id next =
        WidgetStateResolver::GetWidgetState(tournament, Root()->EventController()->GradualLaunchController(), current);
    _content->SelectState(next, &tournament);
}

// Runs after the look is chosen and has the last word on visibility. NoInternet, for example,
// shows its retry on being enabled, but for a finished tournament the rule answers false and the
// button is hidden here.
void TournamentsWidgetController::UpdateButtonState() {
    TournamentsController* controller = Root();
    TournamentEvent* tournament = controller ? controller->CurrentTournament() : nullptr;
    const bool show = tournament && _content && _content->CurrentState() &&
                      WidgetStateResolver::CanShowWidgetButton(controller->EventController()->GradualLaunchController(),
                                                               *tournament, _content->CurrentState()->Id());
    _button.SetActive(show);
    if (show) _button.View()->UpdateText();
}

// A tap in NoInternet goes straight to Loading, past the resolver, and that look sends the
// request; the host's click is not called. In the other looks the tap is passed on to the host.
void TournamentsWidgetController::OnClick(widgets::QuilAbstractWidgetControllerData& data) {
    TournamentsController* controller = Root();
    TournamentEvent* tournament = controller && IsManagerEnabled() ? controller->CurrentTournament() : nullptr;
    if (!tournament || !_content) return;
    if (_content->CurrentState() && _content->CurrentState()->Id() == Id::NoInternet) {
        _content->SelectState(Id::Loading, tournament);
        return;
    }
    if (_click) _click(data);
}

void TournamentsWidgetController::OnDestroy() {
    QuilBaseWidgetController::OnDestroy();
    DropTournamentSubscriptions();
}

}  // namespace veltrix::tournaments
