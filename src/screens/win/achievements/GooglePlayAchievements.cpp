/*
 * Keeps local achievement progress and the game service in step, in both directions. A sync or
 * report takes the single chain, loads the service's states, raises local values that lag behind
 * and then sends what the service lacks. Requests made meanwhile wait in a queue, which
 * CompleteReport releases, so each path through a chain has to end there. After a successful send
 * the states are loaded again, because they and not the answer decide what is completed. Kinds
 * whose report failed wait in a list of their own for a later retry.
 */
#include "screens/win/achievements/GooglePlayAchievements.h"

#include <algorithm>
#include <cmath>

#include "screens/win/achievements/AchievementsAnalytics.h"
#include "screens/win/achievements/QuilGpgs.h"

namespace veltrix::screens {

using platform::AchievementState;
using platform::AchievementStates;
using platform::SignInStatus;

namespace {

platform::GameServiceClient& Service() {
    return QuilGpgs::Instance().Platform();
}

const AchievementState* Find(const AchievementStates& states, const std::string& id) {
    const auto found = std::ranges::find(states, id, &AchievementState::id);
    return found == states.end() ? nullptr : &*found;
}

float Fraction(float value) {
    return value - std::floor(value);
}

// Drops the fraction, so 7.9 gives 7. Zero, negative values and NaN all give 0, and the limit is
// applied as a double, which holds INT32_MAX exactly, so that the cast stays in range.
int32_t WholeSteps(const IKAchievement& kind) {
    // The value may come from a file, and be anything.
    const double value = kind.CurrentValue();
    return value > 0 ? static_cast<int32_t>(std::min<double>(value, INT32_MAX)) : 0;
}

/// The furthest that any of the kind's incremental achievements has come.
std::optional<int32_t> TryGetServerValue(IKAchievement& kind, const AchievementStates& states) {
    std::optional<int32_t> furthest;
    for (const std::string& id : kind.AchievementIds()) {
        const AchievementState* const state = Find(states, id);
        if (!state || !state->isIncremental) continue;
        // A completed achievement counts as its full steps even if its current count is lower.
        // With one completed at 10 of 10 and another at 25 of 50, the kind has come to 25.
        const int32_t steps = std::max(state->currentSteps, state->isCompleted ? state->totalSteps : 0);
        furthest = std::max(furthest.value_or(steps), steps);
    }
    return furthest;
}

}  // namespace

// Notes the value and total increment at registration, from which RaiseToServerValue works out
// what this run has earned. The kind is held by address, here and in pending callbacks, so it must
// outlive them.
void GooglePlayAchievements::RegisterAchievement(IKAchievement& kind) {
    // Registered again, a kind keeps its place in the order of syncs, and whether it was reconciled.
    const auto earlier = std::ranges::find(_sessionStarts, &kind, &SessionStart::kind);
    if (earlier == _sessionStarts.end()) {
        _sessionStarts.push_back({&kind, kind.CurrentValue(), kind.TotalIncrement()});
    } else {
        earlier->value = kind.CurrentValue();
        earlier->totalIncrement = kind.TotalIncrement();
    }
}

void GooglePlayAchievements::StartSync() {
    QuilGpgs::Instance().OnGpgsAuthenticated.Subscribe(this, [this](SignInStatus status) {
        if (status == SignInStatus::Success) SyncWithServer();
    });
    // A player who is signed in already is synced now; otherwise this returns at once and the
    // subscription above does it later.
    SyncWithServer();
}

void GooglePlayAchievements::SyncWithServer() {
    if (!Service().IsAuthenticated()) return;
    const auto onLoaded = [this](const States& states) {
        ReconcileWithServer(states);
        // Frees the chain before the reports below, which would otherwise all queue behind this
        // sync. The first to find the chain free takes it and the rest line up.
        CompleteReport();
        if (states.empty()) return;
        for (const SessionStart& start : _sessionStarts) {
            if (start.kind->CurrentValue() > 0) ReportAchievement(*start.kind);
        }
    };
    StartChain({this, &GooglePlayAchievements::SyncWithServer}, {this, onLoaded});
}

void GooglePlayAchievements::ReportAchievement(IKAchievement& kind) {
    if (!Service().IsAuthenticated() || kind.AchievementIds().empty()) return;
    const auto onLoaded = [this, &kind](const States& states) {
        // Empty states are treated as a failed load: the kind is kept for a retry and the chain is
        // released.
        if (states.empty()) {
            AddToFailed(kind);
            CompleteReport();
            return;
        }
        ReconcileWithServer(states);
        SendProgress(kind, states);
    };
    StartChain({this, [this, &kind] { ReportAchievement(kind); }}, {this, onLoaded});
}

// Only one chain runs at a time. A request that finds it busy is queued as a whole method call, so
// it checks the sign-in and the remaining ids afresh when its turn comes.
void GooglePlayAchievements::StartChain(Action retry, Callback<const States&> onLoaded) {
    if (std::exchange(_isBusy, true)) {
        _reportAchievementsQueue.push_back(std::move(retry));
    } else {
        Service().LoadAchievements(std::move(onLoaded));
    }
}

bool GooglePlayAchievements::CompleteReport() {
    // Cleared before any request runs, or StartChain would put each one straight back into the
    // queue.
    _isBusy = false;
    if (_reportAchievementsQueue.empty()) return false;
    // A request may return without starting a chain, for example after a sign-out, so the loop
    // goes on until one takes the chain or none is left.
    while (!_isBusy && !_reportAchievementsQueue.empty()) {
        const Action request = std::move(_reportAchievementsQueue.front());
        _reportAchievementsQueue.pop_front();
        request();
    }
    // True means that requests were waiting, even if none of them started a chain.
    return true;
}

void GooglePlayAchievements::ReconcileWithServer(const States& states) {
    bool isChanged = false;
    for (SessionStart& start : _sessionStarts) {
        // Read before the loop below, which removes completed ids from the list that this goes
        // through.
        const std::optional<int32_t> serverValue = TryGetServerValue(*start.kind, states);
        // Goes through a copy, since MarkCompleted erases from the kind's own list.
        for (const std::string& id : AchievementIdList(start.kind->AchievementIds())) {
            const AchievementState* const state = Find(states, id);
            if (state && state->isCompleted) isChanged |= MarkCompleted(*start.kind, id);
        }
        if (serverValue) RaiseToServerValue(start, *serverValue);
    }
    if (isChanged) _dataWrapper.Write();
}

// The service counts whole steps only. The fraction that it has never seen goes on top, and the first time so does
// whatever was earned in this run.
void GooglePlayAchievements::RaiseToServerValue(SessionStart& start, int32_t serverValue) {
    IKAchievement& kind = *start.kind;
    const float local = std::exchange(start.isReconciled, true)
                            ? Fraction(kind.CurrentValue())
                            : Fraction(start.value) + std::max(kind.TotalIncrement() - start.totalIncrement, 0.0f);
    // Values are only ever raised. Say a kind registered at 12.5 has earned 3 since and the
    // service has 20: the first time local is 0.5 + 3, so 15.5 becomes 23.5. Once the service has
    // 23, local is 0.5 and nothing changes.
    if (kind.CurrentValue() < local + serverValue) _raiseValueWithoutReport(kind, local + serverValue);
}

// Removes the id from further reports in any case, but gives true only when its hash is new.
// Writing the record is left to the caller, which can then save several at once.
bool GooglePlayAchievements::MarkCompleted(IKAchievement& kind, const std::string& id) {
    std::erase(kind.AchievementIds(), id);
    std::vector<int32_t>& hashes = _dataWrapper.Data().completedAchievementIdHashes;
    const int32_t hash = AchievementIdHash(id);
    if (std::ranges::count(hashes, hash) > 0) return false;
    hashes.push_back(hash);
    return true;
}

void GooglePlayAchievements::SendProgress(IKAchievement& kind, const States& states) {
    // Drops ids that the service doesn't know, which is what lets the loop below dereference Find
    // without a check.
    std::erase_if(kind.AchievementIds(), [&](const std::string& id) { return !Find(states, id); });
    const int32_t steps = WholeSteps(kind);
    // Shared by the callbacks, since answers can arrive after this method has returned.
    const auto report = std::make_shared<Report>();
    const Callback<bool> onAnswer{this, [this, &kind, report](bool success) {
                                      (success ? report->reported : report->failed) = true;
                                      TryComplete(kind, *report);
                                  }};
    for (const std::string& id : kind.AchievementIds()) {
        const AchievementState& state = *Find(states, id);
        // Steps already reached are not sent again: with 30 at the service and 25 here there is
        // nothing to do. Achievements without steps have no such test and are unlocked.
        if (state.isIncremental && state.currentSteps >= steps) continue;
        ++report->pending;
        if (state.isIncremental) {
            Service().SetStepsAtLeast(id, steps, onAnswer);
        } else {
            Service().UnlockAchievement(id, onAnswer);
        }
    }
    // Made in addition to the calls from the answers, so a kind with nothing to send still ends
    // its chain.
    TryComplete(kind, *report);
}

void GooglePlayAchievements::TryComplete(IKAchievement& kind, Report& report) {
    if (--report.pending > 0) return;
    // One success is enough to look at the states again, even if other sends failed.
    if (report.reported) {
        const auto onLoaded = [this, &kind](const States& states) {
            CompareAchievements(states, kind);
            // Queued requests go first; a failed kind is retried only when none were waiting.
            if (!CompleteReport()) RetryFailedAchievement(kind);
        };
        // Loads directly, because this chain still holds the busy flag and StartChain would queue
        // the request behind itself.
        return Service().LoadAchievements({this, onLoaded});
    }
    // Reached when no send succeeded: either some failed, or nothing had to be sent and the kind
    // is up to date.
    report.failed ? AddToFailed(kind) : RemoveFromFailed(kind);
    CompleteReport();
}

void GooglePlayAchievements::CompareAchievements(const States& states, IKAchievement& kind) {
    bool hasJustFailed = false;
    for (const std::string& id : AchievementIdList(kind.AchievementIds())) {
        const AchievementState* const state = Find(states, id);
        if (state && state->isCompleted) {
            // The event goes out only for a newly recorded completion whose write succeeded.
            // Completions found by ReconcileWithServer are recorded without one.
            if (MarkCompleted(kind, id) && _dataWrapper.Write().IsSuccess())
                AchievementsAnalytics::SendAchievementComplete(kind.TypeId(), id, kind.Type());
        } else if (!state || (state->currentSteps < WholeSteps(kind) && !IsFailed(kind))) {
            _failedAchievements.push_back(&kind);
            hasJustFailed = true;
        }
    }
    if (!hasJustFailed) RemoveFromFailed(kind);
}

bool GooglePlayAchievements::IsFailed(const IKAchievement& kind) const {
    return std::ranges::count(_failedAchievements, &kind) > 0;
}

void GooglePlayAchievements::AddToFailed(IKAchievement& kind) {
    if (!IsFailed(kind)) _failedAchievements.push_back(&kind);
}

void GooglePlayAchievements::RemoveFromFailed(IKAchievement& kind) {
    if (IsFailed(kind)) _failedAchievements.erase(std::ranges::find(_failedAchievements, &kind));
}

void GooglePlayAchievements::RetryFailedAchievement(IKAchievement& justReported) {
    // A kind that has just been reported is not tried again at once, which could go round without
    // end.
    if (_failedAchievements.empty() || _failedAchievements.front() == &justReported) return;
    IKAchievement& failed = *_failedAchievements.front();
    // Taken out before the report, so a kind that fails again joins the back, behind the others.
    _failedAchievements.pop_front();
    ReportAchievement(failed);
}

void GooglePlayAchievements::ShowAchievementsUI() {
    if (Service().IsAuthenticated()) return Service().ShowAchievementsUI();
    // However often the player asks while signed out, a sign-in opens the screen once: a handler for each ask would
    // open it as many times over.
    Event<SignInStatus>& authenticated = QuilGpgs::Instance().OnGpgsAuthenticated;
    authenticated.Unsubscribe(this, &GooglePlayAchievements::OnAuthenticatedForScreen);
    authenticated.Subscribe(this, &GooglePlayAchievements::OnAuthenticatedForScreen);
    QuilGpgs::Instance().Authenticate("achievements", true);
}

void GooglePlayAchievements::OnAuthenticatedForScreen(SignInStatus status) {
    // Unsubscribes whatever the result, so that after a canceled sign-in a later one doesn't open
    // the screen unasked.
    QuilGpgs::Instance().OnGpgsAuthenticated.Unsubscribe(this, &GooglePlayAchievements::OnAuthenticatedForScreen);
    if (status == SignInStatus::Success) Service().ShowAchievementsUI();
}

}  // namespace veltrix::screens
