#pragma once

#include <deque>

#include "platform/game_service/GameServiceClient.h"
#include "screens/win/achievements/AchievementsData.h"
#include "screens/win/achievements/IKAchievement.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::screens {

using AchievementsDataWrapper = storage::LazyDataWrapper<AchievementsData>;

/// Sends the kinds' progress to the game service and takes over what the service has beyond it. One chain of requests
/// runs at a time. The record and the kinds must outlive it.
class GooglePlayAchievements final : public Object {
public:
    GooglePlayAchievements(AchievementsDataWrapper& dataWrapper,
                           Callback<IKAchievement&, float> raiseValueWithoutReport)
        : _dataWrapper(dataWrapper), _raiseValueWithoutReport(std::move(raiseValueWithoutReport)) {}

    void RegisterAchievement(IKAchievement& kind);
    /// Syncs now if signed in, and after every successful sign-in.
    void StartSync();
    void ReportAchievement(IKAchievement& kind);
    /// Asks the player to sign in first if need be.
    void ShowAchievementsUI();

private:
    using States = platform::AchievementStates;

    /// A kind, and how it stood when it was registered.
    struct SessionStart {
        IKAchievement* kind;
        float value;
        float totalIncrement;
        bool isReconciled = false;
    };

    /// The calls of one report that have yet to answer, and how the others went.
    struct Report {
        int pending = 1;
        bool reported = false;
        bool failed = false;
    };

    void SyncWithServer();
    /// Loads the states as the first link of a new chain; while one runs, queues `retry` instead.
    void StartChain(Action retry, Callback<const States&> onLoaded);
    /// Ends the chain, and tells whether anything was queued.
    bool CompleteReport();

    void ReconcileWithServer(const States& states);
    void RaiseToServerValue(SessionStart& start, int32_t serverValue);
    /// False when it was known to be completed.
    bool MarkCompleted(IKAchievement& kind, const std::string& id);

    void SendProgress(IKAchievement& kind, const States& states);
    void TryComplete(IKAchievement& kind, Report& report);
    void CompareAchievements(const States& states, IKAchievement& kind);

    bool IsFailed(const IKAchievement& kind) const;
    void AddToFailed(IKAchievement& kind);
    void RemoveFromFailed(IKAchievement& kind);
    void RetryFailedAchievement(IKAchievement& justReported);
    void OnAuthenticatedForScreen(platform::SignInStatus status);

    AchievementsDataWrapper& _dataWrapper;
    Callback<IKAchievement&, float> _raiseValueWithoutReport;
    std::vector<SessionStart> _sessionStarts;
    std::deque<IKAchievement*> _failedAchievements;
    std::deque<Action> _reportAchievementsQueue;
    bool _isBusy = false;
};

}  // namespace veltrix::screens
