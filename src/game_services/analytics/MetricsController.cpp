/*
 * Maintains the metrics for session minutes and for levels started and finished. Initialisation
 * registers the metrics, subscribes to the timer, the app and the ads manager, and only then
 * starts the clock. Ticks turn elapsed time into whole minutes, while focus, background and
 * interstitial changes set freeze flags on the timer. Focus and app state changes also check
 * whether a new session has begun, which starts the minute count afresh.
 */
#include "game_services/analytics/MetricsController.h"

#include "core/container/ProjectContext.h"

namespace veltrix::game_services {

using namespace platform;
using core::ProjectContext;

namespace {

constexpr char kSessionTimeKey[] = "p_session_time_ns";
constexpr char kLevelStartKey[] = "p_lev_start";
constexpr char kLevelFinishKey[] = "p_lev_finish";

/// A level counter is kept once for each lifetime, under its key with this suffix.
constexpr std::pair<const char*, MetricType> kLifetimes[] = {
    {"_s", MetricType::Session}, {"_ns", MetricType::SessionNs}, {"", MetricType::Lifetime}};

}  // namespace

// Both services are fetched and used without a null check during initialisation, so they are
// declared as dependencies here.
MetricsController::MetricsController() {
    DependsOn<IQuilMetrics, IQuilAppController>();
}

void MetricsController::OnInitialize() {
    _metrics = ProjectContext::GetInstance<IQuilMetrics>();
    _quilAppController = ProjectContext::GetInstance<IQuilAppController>();

    std::vector<Metric> metrics = {Metric::Create(kSessionTimeKey, 0, MetricType::SessionNs)};
    // The key is a std::string so that the suffix can be appended. Two keys with three lifetimes
    // each make six metrics, such as "p_lev_start_s", "p_lev_start_ns" and "p_lev_start".
    for (const std::string key : {kLevelStartKey, kLevelFinishKey}) {
        for (const auto& [suffix, type] : kLifetimes) metrics.push_back(Metric::Create(key + suffix, 0, type));
    }
    _metrics->RegisterMetrics(metrics);

    _sessionNsTimer.Tick.Subscribe(this, &MetricsController::OnTick);
    _quilAppController->EngineFocusChanged.Subscribe(this, &MetricsController::OnFocusChanged);
    // Handled where raised, not posted to the next frame: the app controller here raises every state on the main
    // thread, and a posted background would let the clock count the time away up to the first frame back.
    _quilAppController->AppStateChanged.Subscribe(this, &MetricsController::OnAppStateChanged);
    ProjectContext::AddCallback<IAdsManager>({this, &MetricsController::OnAdsManagerReady});

    // Remembers the session before the clock starts, so the first check does not mistake the
    // current session for a new one.
    _currentSessionNs = _quilAppController->SessionNs();
    _sessionNsTimer.Start();
    SetInitialized();
}

void MetricsController::IncrementLevelStart() {
    IncrementAllLifetimes(kLevelStartKey);
}

void MetricsController::IncrementLevelFinish() {
    IncrementAllLifetimes(kLevelFinishKey);
}

void MetricsController::IncrementAllLifetimes(const std::string& key) {
    // Goes through the same table as the registration, so the names built here match the
    // registered ones.
    for (const auto& [suffix, type] : kLifetimes) _metrics->IncrementMetric(key + suffix, 1);
}

void MetricsController::OnAdsManagerReady(IAdsManager& adsManager) {
    // Drops the subscription to an earlier manager first, so that its ads no longer affect the
    // timer.
    if (_adsManager) _adsManager->InterstitialStateChanged.UnsubscribeAll(this);
    _adsManager = adsManager;
    adsManager.InterstitialStateChanged.Subscribe(this, &MetricsController::OnInterstitialStateChanged);
}

void MetricsController::OnTick(float seconds) {
    // The timer gives the total time, so only the minutes since the last count are added. At 125
    // seconds with 1 minute counted, it adds 1; if the next tick comes at 310 seconds, it adds 3.
    const int32_t minutes = FloorToInt(seconds / 60);
    if (minutes <= _lastIncrementedMinute) return;
    _metrics->IncrementMetric(kSessionTimeKey, minutes - _lastIncrementedMinute);
    _lastIncrementedMinute = minutes;
}

void MetricsController::OnFocusChanged(bool hasFocus) {
    // Focus, background and ads each have a flag of their own, so the end of one cause does not
    // clear another.
    SetTimerFreezeFlag(MetricsControllerFreezeFlags::ApplicationNotFocused, !hasFocus);
    CheckSession();
}

void MetricsController::OnAppStateChanged(QuilAppState state) {
    SetTimerFreezeFlag(MetricsControllerFreezeFlags::ApplicationPaused, state == QuilAppState::background);
    CheckSession();
}

void MetricsController::OnInterstitialStateChanged(AdState state) {
    // States that match neither branch leave the flag as it was.
    if (IsClosedOrNotShown(state)) {
        SetTimerFreezeFlag(MetricsControllerFreezeFlags::AdsShown, false);
    } else if (state == AdState::showing || state == AdState::shown) {
        SetTimerFreezeFlag(MetricsControllerFreezeFlags::AdsShown, true);
    }
}

void MetricsController::CheckSession() {
    const int32_t sessionNs = _quilAppController->SessionNs();
    if (sessionNs == _currentSessionNs) return;
    _currentSessionNs = sessionNs;
    // The minute mark and the timer must be reset together: with an old mark of 7 kept, the first
    // 7 minutes of the new session would not be counted.
    _lastIncrementedMinute = 0;
    _sessionNsTimer.Restart();
}

}  // namespace veltrix::game_services
