#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsGradualLaunchController;
class TournamentsResourceLoader;

struct TournamentFinishedInfo {
    std::string TournamentId;
    bool HasRank = false;
    /// 0-based on the first board; -1 without one.
    int32_t Rank = -1;
};

/// Tells the root when the player first takes part in a tournament and when one ends.
class TournamentsStatsEventsController {
public:
    void Initialize(Callback<const std::string&> participant, Callback<const TournamentFinishedInfo&> finished);
    void ProceedTournamentUpdated(TournamentEvent* tournament);
    void ProceedTournamentFinished(TournamentEvent* tournament);
    static bool NeedSendEvent(const TournamentEvent* tournament);

private:
    Callback<const std::string&> _participant;
    Callback<const TournamentFinishedInfo&> _finished;
};

/// Wakes the module when the current tournament starts or ends: one routine, measured in server time, for the next
/// of the two moments.
class EventStateController final : public Object {
public:
    explicit EventStateController(TournamentsController& controller) : _controller(controller) {}

    /// Always cancels the earlier schedule, so an ended tournament leaves nothing waiting.
    void TryScheduleStateChange(const TournamentEvent& tournament, Action callback);
    void TryStopScheduledAction();
    /// Seconds until one second after `unixTime`, never negative: the state rule needs the boundary passed.
    int64_t CalculateTargetTime(int64_t unixTime) const;
    bool IsScheduled() const { return _stateRoutine.IsRunning(); }

private:
    TournamentsController& _controller;
    RoutineHandle _stateRoutine;
};

/// Keeps the current tournament in step with the server's answers: creates it once its resources are downloaded,
/// updates, finishes and clears it, and schedules its start and end.
class TournamentsEventController final : public Object, public TournamentsSubControllerBase {
public:
    TournamentsEventController(TournamentsController& controller, const TournamentsInitializationData& data);
    ~TournamentsEventController() override;

    void Initialize(Action tournamentUpdated, Action userChanged);

    TournamentEvent* CurrentTournament() const { return _currentTournament.get(); }
    bool HasTournament() const;
    bool HasActiveAndVisibleTournament() const;
    bool IsBannerActive = false;
    TournamentsResourceLoader& ResourcesLoader() { return *_resourcesLoader; }
    EventStateController& StateController() { return *_stateController; }
    TournamentsGradualLaunchController& GradualLaunchController() const { return *_gradualLaunchController; }

    void OnEventEndedPopUpShown();
    void OnAwardPopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
    void OnNextTimePopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
    void OnFinishPopUpClosed(TournamentEvent* tournament);
    void FinishEvent();
    /// A non-silent tournament's trophies are claimed first, once, so that an end without its popup keeps them.
    void FinishEventAndClearFinishData();
    void ClearCurrentTournament();
    void UnloadResources();
    void CheckGradualConditionsFlags();
    void GradualLaunchConditionsReached();
    /// Off while a loading screen hears the server's answer first and hands it on.
    void SubscribeBackend(bool subscribe);
    void OnResponseUpdated(const TournamentsResponseData& response);

private:
    void OnUserLogIn(const std::string& token);
    void OnUserLogOut();
    void OnTimestamp();
    void OnLevelCompleted(int32_t score);
    void CreateTournament(const std::string& resourceName);
    bool TryFinishOrForceKill(const TournamentsResponseData& response);
    void TryUpdate(const TournamentsResponseData& response);
    void UpdateStep(const TournamentsResponseData& response);
    bool TryUpdateFinished(const TournamentsResponseData& response);
    void FinishStep(const TournamentsResponseTournamentData& result, bool bundleLoaded);
    void StateChange(bool checkStartTime, Callback<bool> callback);
    void ScheduleStateChange();
    void OnTournamentUpdated();
    void ApplyAchievementsOnce();

    std::unique_ptr<TournamentsResourceLoader> _resourcesLoader;
    std::unique_ptr<EventStateController> _stateController;
    std::unique_ptr<TournamentsGradualLaunchController> _gradualLaunchController;
    std::string _currentUser;
    std::optional<TournamentsResponseData> _lastResponse;
    std::unique_ptr<TournamentEvent> _currentTournament;
    Action _tournamentUpdated;
    Action _userChanged;
};

}  // namespace veltrix::tournaments
