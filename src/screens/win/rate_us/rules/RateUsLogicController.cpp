/*
 * Counts wins, losses and prompts in the shared record and decides from them whether to ask for a
 * rating. RegisterEvent and NeedShowRateUs both start with GetConfigFromNative, which merges
 * remote values into the defaults, works out when the quiet periods end and sizes the failure list
 * that later steps index. An answer has to pass CanShowRateUs, ConditionsCheck and
 * ImpressionsCheck in that order, and is then cached.
 */
#include "screens/win/rate_us/rules/RateUsLogicController.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "core/app/ApplicationUtils.h"
#include "screens/win/rate_us/NativeRateUsProviders.h"
#include "screens/win/rate_us/rules/RateUsData.h"
#include "screens/win/rate_us/rules/RateUsMigration.h"

namespace veltrix::screens {

using game_services::RateEventType;

namespace {

// The slots of the failure counter.
constexpr size_t kPlayedLevel = 0;
constexpr size_t kLastWonLevel = 1;
constexpr size_t kEarlierLevels = 2;

// The two top bits of a stored time say what kind of time it was.
constexpr uint64_t kLocalTimeMark = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// No stored time gives an empty span, which QuietPeriodEnd reads as no prompt yet.
TimeSpan TimeSince(int64_t storedTime) {
    if (storedTime == 0) return {};
    return DateTime::UtcNow() - DateTime{static_cast<int64_t>(storedTime & kTicksMask)};
}

/// A span of next to nothing stands for an event that never happened.
DateTime QuietPeriodEnd(TimeSpan sinceEvent, int32_t days) {
    if (std::abs(sinceEvent.TotalSeconds()) < 0.1) return DateTime::MinValue();
    // A crash 2 days ago with 5 quiet days gives an end 3 days from now.
    return (DateTime::UtcNow() - sinceEvent).AddDays(days);
}

}  // namespace

RateUsLogicController::RateUsLogicController(core::IDataProvider& preferences,
                                             const platform::IConfigController& remoteConfig,
                                             const INativeRateUsProvider& nativeProvider, RateUsConfig defaultConfig,
                                             const core::IJsonProvider& jsonProvider, RateUsDataWrapper& record)
    : _remoteConfig(remoteConfig),
      _nativeProvider(nativeProvider),
      _defaultConfig(std::move(defaultConfig)),
      _jsonProvider(jsonProvider),
      _record(record) {
    MigrateRateUsToLocalStorage(preferences, record);
}

RateUsData& RateUsLogicController::Data() const {
    return _record.Data();
}

int32_t RateUsLogicController::SuccessCounter() const {
    return Data().successCounter;
}

void RateUsLogicController::SetSuccessCounter(int32_t value) {
    Data().successCounter = value;
}

bool RateUsLogicController::AlreadyRated() const {
    return Data().isAlreadyRated;
}

void RateUsLogicController::SetAlreadyRated(bool value) {
    Data().isAlreadyRated = value;
}

int32_t RateUsLogicController::ActualImpressionIndex() const {
    return Data().actualImpressionIndex;
}

void RateUsLogicController::SetActualImpressionIndex(int32_t value) {
    Data().actualImpressionIndex = value;
}

int32_t RateUsLogicController::LastShowSuccess() const {
    return Data().lastShowSuccess;
}

void RateUsLogicController::SetLastShowSuccess(int32_t value) {
    Data().lastShowSuccess = value;
}

RateUsConfig RateUsLogicController::GetConfigFromNative() {
    const RateUsConfig config = _defaultConfig.WithRemoteValues(_remoteConfig);
    _crashEndTime = QuietPeriodEnd(_nativeProvider.GetLastCrashDateTime(), config.daysAfterCrash);
    _anrEndTime = QuietPeriodEnd(_nativeProvider.GetLastAnrDateTime(), config.daysAfterAnr);
    _promptEndTime = QuietPeriodEnd(TimeSince(Data().timeAfterShowingRate), config.daysAfterRate);
    // Two fixed slots plus the earlier levels: a prevLevelCounted of 3 gives 5. A new record gets
    // its zeros here, and a smaller count cuts off the oldest levels.
    Data().rateLevelFail.resize(kEarlierLevels + config.prevLevelCounted);
    _record.Write();
    return config;
}

void RateUsLogicController::RegisterEvent(RateEventType eventType) {
    // Has to precede the switch, since counting a win or a loss needs the failure list at its full
    // size.
    const RateUsConfig config = GetConfigFromNative();
    switch (eventType) {
        case RateEventType::Success: CountWin(); break;
        case RateEventType::Failure: ++Data().rateLevelFail[kPlayedLevel]; break;
        case RateEventType::ShowingRateUs: CountPrompt(config); break;
        case RateEventType::ShowingRateUsWithoutModule: SavePromptTime(config); break;
        default: throw std::out_of_range("eventType");
    }
    _record.Write();
}

// Shifts the failure list by one level at constant length: {2, 1, 0, 3} becomes {0, 2, 1, 0}. The
// losses of the level just won move to slot 1 and the oldest count drops out.
void RateUsLogicController::CountWin() {
    ++Data().successCounter;
    std::vector<int32_t>& failures = Data().rateLevelFail;
    failures.pop_back();
    failures.insert(failures.begin(), 0);
}

// A prompt that the win count did not call for changes nothing here. With thresholds {3, 10},
// index 0 and 4 wins, the last show becomes 4 and the index 1, so the next prompt waits for 10
// wins.
void RateUsLogicController::CountPrompt(const RateUsConfig& config) {
    if (!ImpressionsCheck(config)) return;
    SetLastShowSuccess(SuccessCounter());
    SavePromptTime(config);
    if (IsInThresholdMode(config)) ++Data().actualImpressionIndex;
}

void RateUsLogicController::SavePromptTime(const RateUsConfig& config) {
    const DateTime now = DateTime::UtcNow();
    _promptEndTime = now.AddDays(config.daysAfterRate);
    Data().timeAfterShowingRate = static_cast<int64_t>(now.ticks | kLocalTimeMark);
}

RateUsResponse RateUsLogicController::NeedShowRateUs() {
    const RateUsConfig config = GetConfigFromNative();
    if (!CanUseCachedResponse(config)) {
        // The checks stop at the first that fails: when CanShowRateUs says no, ConditionsCheck
        // does not run and LastFailedReasons still holds the result of an earlier check.
        _cachedResponse = {config, CanShowRateUs(config) && ConditionsCheck(config) && ImpressionsCheck(config)};
    }
    return *_cachedResponse;
}

bool RateUsLogicController::CanUseCachedResponse(const RateUsConfig& config) const {
    // A cached no stands even if the connection comes back. A cached yes is tested again for
    // connection, rating and the enabled flag, but not for quiet periods or wins.
    return _cachedResponse && (!_cachedResponse->result || CanShowRateUs(config));
}

bool RateUsLogicController::CanShowRateUs(const RateUsConfig& config) const {
    return core::ApplicationUtils::IsInternetConnection() && !Data().isAlreadyRated && config.isEnabled;
}

// Gathers the reasons that apply instead of stopping at the first. A day count of 0 or a negative
// loss limit switches its rule off.
bool RateUsLogicController::ConditionsCheck(const RateUsConfig& config) {
    using enum RateUsAnalytics::RateFailedReason;
    const DateTime now = DateTime::UtcNow();
    const std::vector<int32_t>& failures = Data().rateLevelFail;
    const int64_t earlierFailures = std::accumulate(failures.begin() + kEarlierLevels, failures.end(), int64_t{0});

    FailedReasons& reasons = _lastFailedReasons;
    reasons.clear();
    if (config.daysAfterAnr > 0 && now < _anrEndTime) reasons.push_back(anr);
    if (config.daysAfterCrash > 0 && now < _crashEndTime) reasons.push_back(crash);
    if (config.daysAfterRate > 0 && now < _promptEndTime) reasons.push_back(days_after_rate);
    // The limit itself still passes: with 2, a level won after 2 losses is accepted and one won
    // after 3 is not.
    if (config.actualLevelError >= 0 && failures[kLastWonLevel] > config.actualLevelError) {
        reasons.push_back(level_failed);
    }
    if (config.prevLevelError >= 0 && earlierFailures > config.prevLevelError) reasons.push_back(previous_level_failed);
    return reasons.empty();
}

// A negative index, handed over by the game or left by an older record, would read before the thresholds: it counts
// as interval mode.
bool RateUsLogicController::IsInThresholdMode(const RateUsConfig& config) const {
    return ActualImpressionIndex() >= 0 && ActualImpressionIndex() < std::ssize(config.impressions);
}

bool RateUsLogicController::ImpressionsCheck(const RateUsConfig& config) const {
    if (IsInThresholdMode(config)) return SuccessCounter() >= config.impressions[ActualImpressionIndex()];
    // Counts wins since the last counted prompt: after one at 12 wins, an interval of 5 allows the
    // next at 17. An interval below 1 turns these prompts off, and the 64-bit subtraction cannot
    // overflow.
    return config.interval >= 1 && int64_t{SuccessCounter()} - Data().lastShowSuccess >= config.interval;
}

void RateUsLogicController::SetAsRated() {
    Data().isAlreadyRated = true;
    _record.Write();
}

// Keeps the preferred language. The failure list may come in another length, since
// GetConfigFromNative resizes it before use.
void RateUsLogicController::MigrateFromCustomRate(const RateUsMigrationData& old) {
    RateUsData& data = Data();
    data.successCounter = old.successCounter;
    data.actualImpressionIndex = old.actualImpressionIndex;
    data.lastShowSuccess = old.lastShowSuccess;
    data.rateLevelFail = old.failedCounter;
    data.timeAfterShowingRate = old.timeAfterShowingRate;
    data.isAlreadyRated = old.alreadyRated;
    _record.Write();
}

}  // namespace veltrix::screens
