/*
 * Follows one tournament from the server's answer to its end. With no tournament current, an
 * answer is stored while resources download and then becomes a TournamentEvent; later answers
 * update it, and a result for it starts the finish. Updates and finishes pass through StateChange,
 * which may first load the bundle, so their second half can run later and checks again that a
 * tournament is there. EventStateController plans a wake-up for the start or end date. Logging in
 * connects answers, timestamps and level scores; logging out disconnects them and drops the
 * tournament.
 */
#include "liveops/tournaments/event/TournamentsEventController.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"

namespace veltrix::tournaments {

// ---- TournamentsStatsEventsController ----------------------------------------------------------------------------

void TournamentsStatsEventsController::Initialize(Callback<const std::string&> participant,
                                                  Callback<const TournamentFinishedInfo&> finished) {
    _participant = std::move(participant);
    _finished = std::move(finished);
}

bool TournamentsStatsEventsController::NeedSendEvent(const TournamentEvent* tournament) {
    return tournament && !tournament->Silent;
}

// Reports participation once per tournament: it waits until the tournament is calibrated and has
// points, and the participant mark in Data turns later updates away.
void TournamentsStatsEventsController::ProceedTournamentUpdated(TournamentEvent* tournament) {
    if (!NeedSendEvent(tournament) || !tournament->IsCalibrated() || !tournament->HasPoints ||
        tournament->Data->IsParticipant())
        return;
    tournament->Data->SetParticipant();
    if (_participant) _participant(tournament->Id);
}

// An uncalibrated tournament, or one without points, is still reported as finished but keeps
// HasRank false and Rank -1.
void TournamentsStatsEventsController::ProceedTournamentFinished(TournamentEvent* tournament) {
    if (!NeedSendEvent(tournament)) return;
    TournamentFinishedInfo info{.TournamentId = tournament->Id};
    if (tournament->IsCalibrated() && tournament->HasPoints) {
        info.Rank = tournament->GetPlayerRank(0);
        info.HasRank = info.Rank >= 0;
    }
    if (_finished) _finished(info);
}

// ---- EventStateController ----------------------------------------------------------------------------------------

void EventStateController::TryScheduleStateChange(const TournamentEvent& tournament, Action callback) {
    TryStopScheduledAction();
    const int64_t now = _controller.TimeStamps()->ServerTimeStamp();
    if (tournament.FinishDate <= now) return;
    // Before the start the next moment is the start, after it the end. With StartDate 1600 and
    // FinishDate 4600, a call at 1000 waits 601 seconds and one at 1601 waits 3000.
    const int64_t target = tournament.StartDate < now ? tournament.FinishDate : tournament.StartDate;
    const int64_t delay = CalculateTargetTime(target);
    if (delay < 1) return;
    _stateRoutine =
        core::InvokeAction(core::RoutineManager::Instance(), std::move(callback), static_cast<float>(delay), true);
}

void EventStateController::TryStopScheduledAction() {
    _stateRoutine.Stop();
    _stateRoutine = {};
}

int64_t EventStateController::CalculateTargetTime(int64_t unixTime) const {
    return std::max<int64_t>(0, unixTime - _controller.TimeStamps()->ServerTimeStamp() + 1);
}

// ---- TournamentsEventController ----------------------------------------------------------------------------------

TournamentsEventController::TournamentsEventController(TournamentsController& controller,
                                                       const TournamentsInitializationData& data)
    : TournamentsSubControllerBase(controller, data),
      _resourcesLoader(std::make_unique<TournamentsResourceLoader>(controller)),
      _stateController(std::make_unique<EventStateController>(controller)),
      _gradualLaunchController(std::make_unique<TournamentsGradualLaunchController>(data.GradualController)) {}

TournamentsEventController::~TournamentsEventController() = default;

void TournamentsEventController::Initialize(Action tournamentUpdated, Action userChanged) {
    _tournamentUpdated = std::move(tournamentUpdated);
    _userChanged = std::move(userChanged);
    TournamentsBackendController& backend = *Controller.BackendController();
    backend.OnUserLogIn.Subscribe(this, &TournamentsEventController::OnUserLogIn);
    backend.OnUserLogOut.Subscribe(this, &TournamentsEventController::OnUserLogOut);
}

// A silent tournament counts as none here, though CurrentTournament() still returns it and answers
// keep updating it.
bool TournamentsEventController::HasTournament() const {
    return _currentTournament && !_currentTournament->Silent;
}

bool TournamentsEventController::HasActiveAndVisibleTournament() const {
    return HasTournament() && _currentTournament->State == TournamentState::Active;
}

void TournamentsEventController::OnUserLogIn(const std::string& token) {
    // Stored even when empty: an empty _currentUser means nobody is logged in, which
    // SubscribeBackend and CreateTournament test before they act.
    _currentUser = token;
    if (token.empty()) return;
    Controller.BackendController()->OnResponseUpdated.Subscribe(this, &TournamentsEventController::OnResponseUpdated);
    Controller.TimeStamps()->OnTimestamp.Subscribe(this, &TournamentsEventController::OnTimestamp);
    Controller.LevelCompleted.Subscribe(this, &TournamentsEventController::OnLevelCompleted);
}

// Emptying the user and the stored response makes a download that is still running end in
// CreateTournament with a clean-up, not with a tournament for the user who left.
void TournamentsEventController::OnUserLogOut() {
    ClearCurrentTournament();
    _currentUser.clear();
    _lastResponse.reset();
    Controller.BackendController()->OnResponseUpdated.Unsubscribe(this, &TournamentsEventController::OnResponseUpdated);
    Controller.TimeStamps()->OnTimestamp.Unsubscribe(this, &TournamentsEventController::OnTimestamp);
    Controller.LevelCompleted.Unsubscribe(this, &TournamentsEventController::OnLevelCompleted);
    if (_userChanged) _userChanged();
    _resourcesLoader->ClearAllData();
}

// Removing first keeps it to one subscription however often true is passed. Timestamps and level
// scores stay connected either way.
void TournamentsEventController::SubscribeBackend(bool subscribe) {
    Event<const TournamentsResponseData&>& responses = Controller.BackendController()->OnResponseUpdated;
    responses.Unsubscribe(this, &TournamentsEventController::OnResponseUpdated);
    if (subscribe && !_currentUser.empty()) responses.Subscribe(this, &TournamentsEventController::OnResponseUpdated);
}

void TournamentsEventController::OnTimestamp() {
    if (_currentTournament) _currentTournament->TryCalculateState();
}

void TournamentsEventController::OnLevelCompleted(int32_t score) {
    if (_currentTournament) _currentTournament->AddPendingScore(score);
}

void TournamentsEventController::OnResponseUpdated(const TournamentsResponseData& response) {
    // Set while the end popups are open: an answer arriving then must not update or clear the
    // tournament they show. OnFinishPopUpClosed lifts it.
    if (_currentTournament && _currentTournament->SkipTournamentUpdate) return;
    // A result goes before the regular data, so an answer carrying both ends the current
    // tournament and is read no further.
    if (TryFinishOrForceKill(response)) return;
    const TournamentsResponseTournamentData* actual = response.GetActualTournamentResponse();
    // Nothing is running for this player. An answer that did not come from the server may be out
    // of date, so the server is asked.
    if (!actual || !actual->Info()) {
        ClearCurrentTournament();
        if (!response.IsUpdatedFromServer)
            Controller.BackendController()->TrySendRequestToServer(RequestReason::session);
        return;
    }
    if (_currentTournament) {
        TryUpdate(response);
        return;
    }
    _lastResponse = response;
    _resourcesLoader->DownloadTournamentResources(response, {this, &TournamentsEventController::CreateTournament});
}

void TournamentsEventController::CreateTournament(const std::string& resourceName) {
    // There is nothing to build after a logout, or when an earlier download has already used up
    // the stored response.
    if (_currentUser.empty() || !_lastResponse) {
        _resourcesLoader->CleanUpAfterDownload(resourceName);
        return;
    }
    const TournamentsResponseData response = *std::exchange(_lastResponse, std::nullopt);
    _currentTournament = std::make_unique<TournamentEvent>(response, Controller);
    _currentTournament->OnTournamentUpdated.Subscribe(this, &TournamentsEventController::OnTournamentUpdated);
    TryUpdate(response);
}

// True means the answer has been dealt with. A force kill ends whatever is current without
// comparing ids; an ordinary result counts only if its Uuid matches, otherwise the answer is read
// on as an update.
bool TournamentsEventController::TryFinishOrForceKill(const TournamentsResponseData& response) {
    if (!response.TournamentResult()) return false;
    if (response.IsForceKill()) {
        FinishEventAndClearFinishData();
        return true;
    }
    return TryUpdateFinished(response);
}

void TournamentsEventController::TryUpdate(const TournamentsResponseData& response) {
    // Asked again for CreateTournament: its answer was first checked while no tournament existed,
    // so a result in it could not match until now.
    if (TryFinishOrForceKill(response)) return;
    const TournamentsResponseTournamentData* actual = response.GetActualTournamentResponse();
    if (!actual || !_currentTournament || actual->Uuid != _currentTournament->Id) return;
    // The response is copied because a bundle load can outlast the caller's reference. The data is
    // applied even if the load failed.
    StateChange(true, {this, [this, response](bool) { UpdateStep(response); }});
}

void TournamentsEventController::UpdateStep(const TournamentsResponseData& response) {
    if (!_currentTournament) return;
    const TournamentsResponseTournamentData* actual = response.GetActualTournamentResponse();
    _currentTournament->UpdateWithResponse(actual, response.IsUpdatedFromServer);
    ScheduleStateChange();
    Controller.AwardsController()->TryLoadTrophyAssets(actual);
    Controller.BackendController()->OnTournamentAssetsLoaded(response);
}

void TournamentsEventController::ScheduleStateChange() {
    _stateController->TryScheduleStateChange(*_currentTournament,
                                             {this, [this] {
                                                  StateChange(true, {this, [this](bool) {
                                                                         if (_currentTournament)
                                                                             _currentTournament->TryCalculateState();
                                                                     }});
                                              }});
}

bool TournamentsEventController::TryUpdateFinished(const TournamentsResponseData& response) {
    const TournamentsResponseTournamentData* result = response.TournamentResult();
    if (!_currentTournament || !result || _currentTournament->Id != result->Uuid) return false;
    _stateController->TryStopScheduledAction();
    // A copy, since the pointer leads into a response that may be gone by the time the bundle is
    // loaded.
    const TournamentsResponseTournamentData record = *result;
    StateChange(false, {this, [this, record](bool loaded) { FinishStep(record, loaded); }});
    return true;
}

// Chooses between popups and a quiet end. With popups the finish data is kept until
// OnEventEndedPopUpShown, and the event ends in OnFinishPopUpClosed. A calibrated tournament with
// points whose bundle failed to load takes the quiet end.
void TournamentsEventController::FinishStep(const TournamentsResponseTournamentData& result, bool bundleLoaded) {
    if (!_currentTournament) return;
    TournamentEvent& tournament = *_currentTournament;
    tournament.UpdateWithResponse_Finished(&result);
    if (tournament.Silent) {
        FinishEventAndClearFinishData();
        return;
    }
    const bool hasSomethingToShow = tournament.HasAchievements() || tournament.HasPoints ||
                                    tournament.Data->VisitedLeaderboards() || tournament.ForceShowFinishPopUp;
    if (hasSomethingToShow && bundleLoaded && tournament.IsCalibrated()) {
        Controller.UiController()->ProceedEventFinish(tournament.ForceShowFinishPopUp);
        return;
    }
    FinishEventAndClearFinishData();
}

// Before the start it answers true at once and loads nothing; without a bundle it loads one and
// passes on the outcome; otherwise it answers true. Callers must allow for the callback running
// before this returns as well as much later.
void TournamentsEventController::StateChange(bool checkStartTime, Callback<bool> callback) {
    if (checkStartTime && _currentTournament &&
        Controller.TimeStamps()->ServerTimeStamp() < _currentTournament->StartDate) {
        callback(true);
        return;
    }
    CheckGradualConditionsFlags();
    if (!_resourcesLoader->BundleDataController().CurrentBundleData() && _currentTournament) {
        _currentTournament->LockState(true);
        const std::string name = _currentTournament->Name;
        _resourcesLoader->LoadBundleData(name, {this, [this, callback](bool loaded) {
                                                    if (_currentTournament) _currentTournament->LockState(false);
                                                    // The bundle tells whether there are gradual
                                                    // settings and a gradual popup, so the check made
                                                    // before the load is repeated with it.
                                                    if (loaded) CheckGradualConditionsFlags();
                                                    callback(loaded);
                                                }});
        return;
    }
    CheckGradualConditionsFlags();
    callback(true);
}

// Settles whether launch conditions still hold the player back. They can while the UI cannot show
// or the bundle has a gradual popup. In other cases the passed flag is set at once, together with
// the two that mark the animations as shown.
void TournamentsEventController::CheckGradualConditionsFlags() {
    if (!_currentTournament || _currentTournament->IsFinished) return;
    _gradualLaunchController->Start(_currentTournament->IdHash);
    const TournamentsBundleDataController& bundle = _resourcesLoader->BundleDataController();
    const bool canShow = Controller.UiController()->CanShowUi();
    // Done before the flags are read: opening the gate raises OnReached, and
    // GradualLaunchConditionsReached, if an earlier check subscribed it, sets the passed flag
    // within this call.
    if (canShow && !bundle.HasGradualSettings()) _gradualLaunchController->UnlockWithoutGradualSettings();
    TournamentsEventProgressData& progress = _currentTournament->Data->Progress();
    if (progress.HasFlag(TournamentFlags::GradualConditionsPassed)) return;
    if ((!canShow || bundle.HasGradualPopup()) && _gradualLaunchController->IsConditionsExist()) {
        if (_gradualLaunchController->IsReached()) {
            GradualLaunchConditionsReached();
        } else {
            // Every answer checks again: one subscription, or the reach would run once for each answer before it.
            _gradualLaunchController->OnReached.Unsubscribe(
                this, &TournamentsEventController::GradualLaunchConditionsReached);
            _gradualLaunchController->OnReached.Subscribe(this,
                                                          &TournamentsEventController::GradualLaunchConditionsReached);
        }
        return;
    }
    progress.SetFlag(TournamentFlags::GradualConditionsPassed);
    progress.SetFlag(TournamentFlags::GradualAnimationShown);
    progress.SetFlag(TournamentFlags::GradualBannerAnimationShown);
    _currentTournament->Data->OnProgressChanged();
}

void TournamentsEventController::GradualLaunchConditionsReached() {
    if (!_currentTournament || _currentTournament->IsFinished) return;
    TournamentsEventProgressData& progress = _currentTournament->Data->Progress();
    progress.SetFlag(TournamentFlags::GradualConditionsPassed);
    // Opening the locked popup stores a shown value. Without one there is no earlier progress to
    // animate from, so both animations count as shown; a player who saw 2 of 5 does not get those
    // flags here.
    if (!progress.GradualLaunchShownValues || progress.GradualLaunchShownValues->empty()) {
        progress.SetFlag(TournamentFlags::GradualAnimationShown);
        progress.SetFlag(TournamentFlags::GradualBannerAnimationShown);
    }
    _currentTournament->Data->OnProgressChanged();
    _currentTournament->ResetSessionFlag();
}

void TournamentsEventController::OnTournamentUpdated() {
    if (_tournamentUpdated) _tournamentUpdated();
    if (TournamentsUiController* ui = Controller.UiController()) ui->TryRequestPopups(_currentTournament.get());
}

void TournamentsEventController::ClearCurrentTournament() {
    std::optional<std::string> id;
    if (_currentTournament) {
        // Copied before the reset, because the banner is hidden last, when the tournament is
        // already gone.
        id = _currentTournament->Id;
        _currentTournament->OnDestroyed();
        _currentTournament.reset();
        _stateController->TryStopScheduledAction();
    }
    OnTournamentUpdated();
    Controller.BannersProvider()->RequestBannerHide(id);
}

// Both ways to the end call this, and the mark in Data makes the second call do nothing. Callers
// must have tested that a tournament is current.
void TournamentsEventController::ApplyAchievementsOnce() {
    TournamentEvent& tournament = *_currentTournament;
    if (tournament.Data->AchievementsApplied()) return;
    if (tournament.Achievements) Controller.AwardsController()->ApplyAchievements(*tournament.Achievements);
    if (tournament.AchievedAvatars) Controller.AwardsController()->ApplyAchievedAvatars(*tournament.AchievedAvatars);
    tournament.Data->SetAchievementsApplied();
}

// Grants first, while the result is still kept, and only then clears the finish data. From here
// answers are skipped until the popup closes.
void TournamentsEventController::OnEventEndedPopUpShown() {
    if (!_currentTournament) return;
    ApplyAchievementsOnce();
    _currentTournament->SkipTournamentUpdate = true;
    Controller.BackendController()->ClearTournamentFinishData();
}

void TournamentsEventController::OnFinishPopUpClosed(TournamentEvent* tournament) {
    if (!tournament) return;
    tournament->SkipTournamentUpdate = false;
    Controller.BannersProvider()->RequestBannerHide(std::nullopt);
    FinishEvent();
}

void TournamentsEventController::FinishEvent() {
    // Read before the backend call, which may change the flag. With the banner active the
    // resources stay loaded, and preparing the next tournament waits for a separate
    // UnloadResources call.
    const bool bannerWasActive = IsBannerActive;
    Controller.BackendController()->FinishCurrentTournament();
    if (!bannerWasActive) UnloadResources();
}

void TournamentsEventController::FinishEventAndClearFinishData() {
    // An end without popups (no bundle, not calibrated) still grants what was won: the result is cleared below and
    // would never come back.
    if (_currentTournament && !_currentTournament->Silent) ApplyAchievementsOnce();
    Controller.BackendController()->ClearTournamentFinishData();
    FinishEvent();
}

void TournamentsEventController::UnloadResources() {
    _resourcesLoader->ClearAllData();
    Controller.BackendController()->PrepareNextTournament();
    _gradualLaunchController->Dispose();
}

}  // namespace veltrix::tournaments
