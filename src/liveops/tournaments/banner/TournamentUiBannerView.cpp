/*
 * Runs a tournament banner that shows one look at a time under a shared parent, while the
 * countdown and the gradient belong to the banner and outlive each look. SetState compares the
 * current tournament's remaining time, state and progress flags with the look on screen and
 * rebuilds it only when they disagree; initialization, controller updates and the countdown's end
 * all pass through it. The move from Locked to Active can also be animated, and then both views
 * exist together until a timed callback hands over. Showing refreshes the look first, then starts
 * the countdown, then subscribes; hiding undoes the last two.
 */
#include "liveops/tournaments/banner/TournamentUiBannerView.h"

#include "core/runtime/RoutineManager.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/tween/Tweens.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::tournaments {

namespace tween = engine::tween;
using State = TournamentUiBannerView::BannerState;

namespace {

// Colours the gradient starts with; they stay until the themes supply both of their own in
// UpdateColors.
constexpr Color kGradientTop = Color::Hex(0xA35CF0);
constexpr Color kGradientBottom = Color::Hex(0x6C3FD6);

TournamentsController* Root() {
    return TournamentsController::Instance();
}

TournamentEvent* Current() {
    TournamentsController* controller = Root();
    return controller ? controller->CurrentTournament() : nullptr;
}

// Without a controller or its time stamps the device clock stands in, so the time checks still get
// a value.
int64_t ServerNow() {
    TournamentsController* controller = Root();
    return controller && controller->TimeStamps() ? controller->TimeStamps()->ServerTimeStamp()
                                                  : TimeStampController::DeviceUnixTime();
}

}  // namespace

// These strings are the keys GetStateTemplate compares against, so a new look needs the same name
// in both; None maps to a name that has no template.
std::string_view TournamentUiBannerView::StateName(BannerState state) {
    switch (state) {
        case State::Active: return "Active";
        case State::Completed: return "Completed";
        case State::Locked: return "Locked";
        default: return "None";
    }
}

ui::Element TournamentUiBannerView::GetStateTemplate(std::string_view name) {
    if (name == "Active") return TournamentUiBannerStateActive::Template();
    if (name == "Completed") return TournamentUiBannerStateCompleted::Template();
    if (name == "Locked") return TournamentUiBannerStateLocked::Template();
    return {};
}

ui::Element TournamentUiBannerView::Template() {
    return ui::View<TournamentUiBannerView>(&TournamentUiBannerView::Compose);
}

ui::Element TournamentUiBannerView::FromBundle(const engine::BundleTemplate& source) {
    return Template().Apply([title = source.GetText("title"), score = source.GetText("score")](Node& node) {
        if (auto* view = node.GetComponent<TournamentUiBannerView>()) {
            view->_titleKey = title;
            view->_scoreKey = score;
        }
    });
}

// The timer is a sibling of StateParent rather than part of a look, so destroying a look leaves
// the countdown in place. Its top of 98 is only a start: BuildState moves it to the line each look
// asks for.
ui::Element TournamentUiBannerView::Compose() {
    return ui::Element("TournamentBanner")
        .Add(ui::Panel({.color = Color::White(), .radius = 20, .shadow = ui::kSoftShadow})
                 .With<ui::UIGradient>(kGradientTop, kGradientBottom, 0.f)
                 .Into(_gradient),
             ui::Element("StateParent").Into(_stateParent),
             TournamentsTimer::Template({.size = 13, .weight = FontWeight::SemiBold, .color = Color::White()}, 8)
                 .Top(98)
                 .Height(18)
                 .Into(_timer))
        .With<banners::QuilBannerButton>()
        .Into(_bannerButton)
        .Into(_button)
        .With<TournamentsThemedColorList>()
        .Into(_themedColors);
}

// With no current tournament this answers true.
bool TournamentUiBannerView::IsFirstShow() const {
    TournamentEvent* tournament = Current();
    return !tournament || !tournament->Data->IsBannerShown();
}

// The threshold itself still counts as active: with FinishDate 100, a server time of 96 leaves 4
// and passes, while 97 leaves 3 and fails. A missing or silent tournament is never active.
bool TournamentUiBannerView::IsCurrentEventActive() const {
    const TournamentEvent* tournament = Current();
    return tournament && tournament->FinishDate - ServerNow() >= kBannerChangeToCompleteThreshold &&
           tournament->State == TournamentState::Active && !tournament->Silent;
}

void TournamentUiBannerView::OnInitialize(banners::BannerData&) {
    GetNode()->SetAnchors({0, 0}, {1, 1});
    GetNode()->SetAnchoredPosition({0, 0});
    GetNode()->SetSizeDelta({0, 0});
    // No look has been built yet, so this call reaches the tournament alone.
    OnFocusChanged(IsFocus());
    // The countdown is the banner's own text; each look colours its own.
    _themedColors->elements = {{_timer->Text(), "tn_banner_text", false}};
    _themedColors->Initialize();
    SetState();
    _timer->Initialize();
    // Returns early if the look built above still fits; it replaces that look if the event ran out
    // in between.
    SetState();
}

// Builds a look, stretches it over the parent and moves the countdown to its line, e.g. a TimerTop
// of 120 becomes y = -120. The caller destroys the old look and stores the returned one.
TournamentBannerStateBase* TournamentUiBannerView::BuildState(BannerState state) {
    ui::Element element = GetStateTemplate(StateName(state));
    auto* view = ui::Build<TournamentBannerStateBase>(_stateParent, std::move(element));
    if (!view) return nullptr;
    view->GetNode()->SetAnchors({0, 0}, {1, 1});
    view->GetNode()->SetAnchoredPosition({0, 0});
    view->GetNode()->SetSizeDelta({0, 0});
    // While Configure runs, CurrentBannerState() already names the new look, but CurrentState()
    // has not been updated yet.
    view->Configure(*this);
    // The countdown is the banner's own; each look has its line for it.
    _timer->GetNode()->SetAnchoredPosition({0, -view->TimerTop()});
    return view;
}

// Settles the look in two steps: an event that is not active gets Completed, built once; otherwise
// the gradual launch decides between Active and Locked. Repeated calls are cheap, since a look
// that still fits is kept.
void TournamentUiBannerView::SetState() {
    if (!IsCurrentEventActive()) {
        if (_currentBannerState == State::Completed) return;
        _currentBannerState = State::Completed;
        if (_currentState) Destroy(_currentState->GetNode());
        _currentState = BuildState(State::Completed);
        if (_currentState && _button) _button->SetTargetGraphic(_currentState->ButtonTargetGraphic());
        UpdateColors();
        _timer->StopTimer(true);
        return;
    }
    if (_button) _button->SetInteractable(true);
    // Not null here: IsCurrentEventActive has just returned true, which needs both a controller
    // and a tournament.
    TournamentEvent* tournament = Current();
    const TournamentsEventProgressData& progress = tournament->Data->Progress();
    // Both flags are needed: with the conditions passed but the animation not yet shown, the
    // banner stays Locked so that the unlock can still play.
    const bool unlocked = progress.HasFlag(TournamentFlags::GradualConditionsPassed) &&
                          progress.HasFlag(TournamentFlags::GradualBannerAnimationShown);
    const bool hasConditions = Root()->EventController()->GradualLaunchController().IsConditionsExist();
    // The condition groups as (!hasConditions || unlocked): an event without conditions is Active
    // whatever its flags say.
    const State wanted = !hasConditions || unlocked ? State::Active : State::Locked;
    // An Active banner stays Active while the event is active.
    if (_currentState && _currentBannerState == State::Active) return;
    // The time is read again, as the threshold may have been crossed since the check at the top.
    const State next = IsCurrentEventActive() ? wanted : State::Completed;
    // Keeps a Locked view through updates; rebuilding it would cut off an unlock in progress.
    if (_currentState && _currentBannerState == next) return;
    if (_currentState) Destroy(_currentState->GetNode());
    _currentBannerState = next;
    _currentState = BuildState(next);
    if (_currentState && _button) _button->SetTargetGraphic(_currentState->ButtonTargetGraphic());
    // A look built while the banner is hidden is reported later, by OnShow.
    if (IsShown()) tournament->OnBannerShown();
    UpdateColors();
}

// Relies on _currentBannerState being up to date, so SetState must have run first. Near the end
// the finish time is still ahead but the look is already Completed, and the countdown stays
// stopped.
void TournamentUiBannerView::ConfigureTimer() {
    const TournamentEvent* tournament = Current();
    // A completed banner counts nothing down, also when the event ended before its finish time.
    if (tournament && ServerNow() < tournament->FinishDate && _currentBannerState != State::Completed) {
        _timer->StartTimer(Optimize::ConvertFromUnixTimestamp(tournament->FinishDate), true);
    } else {
        _timer->StopTimer(true);
    }
}

void TournamentUiBannerView::OnShow() {
    // A hidden banner hears no updates; what came meanwhile (a new place, a score) shows now.
    if (Current()) OnTournamentUpdated();
    ConfigureTimer();
    // Looked up after the refresh above, which may have replaced the view. Being shown supplies
    // readiness; focus arrives separately through OnFocusChanged, and the unlock needs both.
    if (auto* locked = dynamic_cast<TournamentUiBannerStateLocked*>(_currentState.Get())) {
        locked->SetReadyForAnimation();
        locked->DoAnimationIfNeeded();
    }
    InternalSubscribe();
    if (TournamentEvent* tournament = Current()) tournament->OnBannerShown();
}

void TournamentUiBannerView::OnScreenShown() {
    // Under another screen or a popup the banner hears no updates either, and the next may be a minute away.
    if (IsShown() && Current()) OnTournamentUpdated();
    InternalSubscribe();
}

void TournamentUiBannerView::OnHide() {
    InternalUnsubscribe();
    _timer->StopTimer(false);
}

void TournamentUiBannerView::OnFocusChanged(bool isFocus) {
    if (TournamentEvent* tournament = Current()) tournament->OnFocusChanged(isFocus);
    if (auto* locked = dynamic_cast<TournamentUiBannerStateLocked*>(_currentState.Get())) locked->SetFocus(isFocus);
}

// Picks up a promo request that OnSwitchCompleted left while the banner was unsubscribed. The flag
// is cleared in the routine, not here, so a request interrupted before the frame ends is kept.
void TournamentUiBannerView::OnSubscribe() {
    _isSubscribed = true;
    if (_requestToShowPomoPopup) engine::StartRoutine(core::RoutineManager::Instance(), DelayedShowPopups());
    UpdateBadgeIfStateIsActive();
}

void TournamentUiBannerView::OnUnsubscribe() {
    _isSubscribed = false;
    if (_currentState) _currentState->OnUnsubscribe();
}

void TournamentUiBannerView::OnClick() {
    TournamentsController* controller = Root();
    if (!controller) return;
    // Missing data costs only the click sound; the window is still requested.
    if (const TournamentsInitializationData* data = controller->Data())
        data->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    // The UI controller picks the window by the tournament's state.
    if (TournamentsUiController* ui = controller->UiController()) ui->OnBannerClicked();
}

void TournamentUiBannerView::OnDestroy() {
    // Stops the switch's pending callbacks, which use this banner and its views, before the rest
    // is torn down.
    _sequence.Kill();
    InternalUnsubscribe();
    QuilBannerViewBase::OnDestroy();
}

void TournamentUiBannerView::InternalSubscribe() {
    TournamentsController* controller = Root();
    // OnShow and OnScreenShown can both come here, and the flag keeps the handlers from being
    // added twice. Without a controller it stays false, so a later call can try again.
    if (_isInternalSubscribed || !controller) return;
    _isInternalSubscribed = true;
    controller->TournamentUpdated.Subscribe(this, &TournamentUiBannerView::OnTournamentUpdated);
    controller->SeenLeaderboardsUpdate.Subscribe(this, &TournamentUiBannerView::UpdateBadgeIfStateIsActive);
    _timer->OnTimerFinished.Subscribe(this, &TournamentUiBannerView::OnTimerFinished);
}

void TournamentUiBannerView::InternalUnsubscribe() {
    // Hiding, a covering screen and destruction may each call this; the exchange lets only the
    // first call after a subscription do the work.
    if (!std::exchange(_isInternalSubscribed, false)) return;
    if (TournamentsController* controller = Root()) {
        controller->TournamentUpdated.UnsubscribeAll(this);
        controller->SeenLeaderboardsUpdate.UnsubscribeAll(this);
    }
    if (_timer) _timer->OnTimerFinished.UnsubscribeAll(this);
}

void TournamentUiBannerView::OnTournamentUpdated() {
    SetState();
    // The cast alone is not enough: the Completed look derives from the Active one and would match
    // too, so the state is checked as well.
    if (auto* active = dynamic_cast<TournamentUiBannerStateActive*>(_currentState.Get());
        active && _currentBannerState == State::Active)
        active->UpdateState();
    if (!IsCurrentEventActive()) _timer->StopTimer(true);
    UpdateColors();
}

void TournamentUiBannerView::OnTimerFinished() {
    // The look is decided from the server time again, not from the fact that the countdown ended.
    SetState();
    _timer->StopTimer(true);
}

void TournamentUiBannerView::UpdateBadgeIfStateIsActive() {
    if (_currentBannerState != State::Active) return;
    if (auto* active = dynamic_cast<TournamentUiBannerStateActive*>(_currentState.Get())) active->UpdateBadge();
}

void TournamentUiBannerView::UpdateColors() {
    const TournamentsController* controller = Root();
    const TournamentsThemesController* themes = controller ? controller->ThemesController() : nullptr;
    Color top;
    Color bottom;
    // Both colours must be found before either is applied, so the gradient never mixes a theme
    // colour with an old one.
    if (!themes || !themes->GetColor(_colorKeyGradientTop, top, true) ||
        !themes->GetColor(_colorKeyGradientBottom, bottom, true))
        return;
    _gradient->color1 = top;
    _gradient->color2 = bottom;
    _gradient->SetEnabled(true);
    _gradient->ManualUpdate();
}

void TournamentUiBannerView::ShowPromoPopup() {
    // Through the UI controller, which keeps the request for the game's popup slot and holds it to the promo's rules.
    TournamentsController* controller = Root();
    if (TournamentsUiController* ui = controller ? controller->UiController() : nullptr) {
        ui->TryRequestPromoPopup(Current());
    }
}

// Builds the Active view beside the Locked one instead of using BuildState, because the
// countdown's place and the current state must stay Locked's until the handover at 1.4 s.
void TournamentUiBannerView::DoSwitchStateAnimation() {
    auto* active = ui::Build<TournamentUiBannerStateActive>(_stateParent, TournamentUiBannerStateActive::Template());
    if (!active) return;
    _switchingTo = active;
    // Hidden until OnSwitchCallback, so the Locked view's unlock stays visible meanwhile.
    active->Group()->SetAlpha(0);
    active->GetNode()->SetAnchors({0, 0}, {1, 1});
    active->GetNode()->SetAnchoredPosition({0, 0});
    active->GetNode()->SetSizeDelta({0, 0});
    active->Configure(*this);
    active->DoSwitchStateAnimation();
    const Easing easeOut = animations::EaseOut();
    const Easing easeIn = animations::EaseIn();
    const Easing standard = animations::DefaultCurve();
    Node* rect = GetNode();
    // Held separately because _currentState already points to the Active view when the callback at
    // 1.45 s destroys the Locked one.
    const Ref<TournamentBannerStateBase> locked = _currentState;
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    // The banner shrinks to 0.95 by 1.35 s, swells to 1.05 by 1.65 s and is back at 1 by 1.75 s,
    // then dips to 0.99 and settles at 1.89 s. The views change places during the swell.
    _sequence.Insert(1.15f, tween::Scale(rect, 0.95f, 0.2f).SetEase(easeOut))
        .Insert(1.35f, tween::Scale(rect, 1.05f, 0.3f).SetEase(standard))
        .InsertCallback(1.4f, {this, &TournamentUiBannerView::OnSwitchCallback})
        .InsertCallback(1.45f, {this,
                                [locked] {
                                    if (locked) Destroy(locked->GetNode());
                                }})
        .Insert(1.65f, tween::Scale(rect, 1, 0.1f).SetEase(easeIn))
        .Insert(1.75f, tween::Scale(rect, 0.99f, 0.07f).SetEase(easeIn))
        .Insert(1.82f, tween::Scale(rect, 1, 0.07f).SetEase(easeOut))
        .OnComplete({this, &TournamentUiBannerView::OnSwitchCompleted});
}

void TournamentUiBannerView::OnSwitchCallback() {
    if (!_switchingTo) return;
    // The Locked view goes 0.05 s later; the button tints the graphic of the view that stays.
    if (_button) _button->SetTargetGraphic(_switchingTo->ButtonTargetGraphic());
    _currentBannerState = State::Active;
    if (TournamentEvent* tournament = Current(); tournament && IsShown()) tournament->OnBannerShown();
    _switchingTo->Group()->SetAlpha(1);
    _timer->GetNode()->SetAnchoredPosition({0, -_switchingTo->TimerTop()});
    // From here updates and badge changes reach the Active view; clearing _switchingTo makes a
    // repeated callback do nothing.
    _currentState = _switchingTo.Get();
    _switchingTo = nullptr;
}

// An inactive banner drops the promo request; an active but unsubscribed one stores it for the
// next OnSubscribe.
void TournamentUiBannerView::OnSwitchCompleted() {
    if (!GetNode()->IsActiveInHierarchy()) return;
    if (_isSubscribed) {
        ShowPromoPopup();
    } else {
        _requestToShowPomoPopup = true;
    }
}

Routine TournamentUiBannerView::DelayedShowPopups() {
    co_await engine::EndOfFrame();
    // The banner may have unsubscribed during the wait; the request flag then stays set and the
    // next OnSubscribe starts over.
    if (!_isSubscribed) co_return;
    _requestToShowPomoPopup = false;
    ShowPromoPopup();
}

}  // namespace veltrix::tournaments
