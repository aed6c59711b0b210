#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "screens/win/rate_us/RateUsAnalytics.h"
#include "screens/win/rate_us/rules/RateUsConfig.h"

namespace veltrix::core {
class IDataProvider;
class IJsonProvider;
}  // namespace veltrix::core

namespace veltrix::screens {

class INativeRateUsProvider;
class RateUsDataWrapper;
struct RateUsData;

struct RateUsResponse {
    RateUsConfig config;
    /// Whether to ask now.
    bool result = false;
};

/// The counters of an older prompt of the game's own, in the form of `RateUsData`.
struct RateUsMigrationData {
    int32_t successCounter = 0;
    int32_t actualImpressionIndex = 0;
    int32_t lastShowSuccess = 0;
    std::vector<int32_t> failedCounter;
    int64_t timeAfterShowingRate = 0;
    bool alreadyRated = false;
};

/// Decides when to ask for a rating: after enough wins, not after a struggle, and not soon after a crash or a prompt.
class RateUsLogicController final : public Object {
public:
    using FailedReasons = std::vector<RateUsAnalytics::RateFailedReason>;

    /// The collaborators must outlive it.
    RateUsLogicController(core::IDataProvider& preferences, const platform::IConfigController& remoteConfig,
                          const INativeRateUsProvider& nativeProvider, RateUsConfig defaultConfig,
                          const core::IJsonProvider& jsonProvider, RateUsDataWrapper& record);

    /// Throws `std::out_of_range` for an unknown type.
    void RegisterEvent(game_services::RateEventType eventType);

    /// The answer is kept until `ClearCachedResponse`; a positive one only while `CanShowRateUs`.
    RateUsResponse NeedShowRateUs();
    bool CanUseCachedResponse(const RateUsConfig& config) const;
    void ClearCachedResponse() { _cachedResponse.reset(); }

    /// The configuration in force. It also brings the quiet periods and the failure counter up to date.
    RateUsConfig GetConfigFromNative();
    bool CanShowRateUs(const RateUsConfig& config) const;

    void SetAsRated();
    void MigrateFromCustomRate(const RateUsMigrationData& old);

    /// Of the last conditions check.
    FailedReasons& LastFailedReasons() { return _lastFailedReasons; }

    // A change made through these, or through `Data`, is stored with the next write.
    int32_t SuccessCounter() const;
    void SetSuccessCounter(int32_t value);
    bool AlreadyRated() const;
    void SetAlreadyRated(bool value);
    int32_t ActualImpressionIndex() const;
    void SetActualImpressionIndex(int32_t value);
    int32_t LastShowSuccess() const;
    void SetLastShowSuccess(int32_t value);
    RateUsData& Data() const;

private:
    bool ConditionsCheck(const RateUsConfig& config);
    bool ImpressionsCheck(const RateUsConfig& config) const;
    bool IsInThresholdMode(const RateUsConfig& config) const;
    void CountWin();
    void CountPrompt(const RateUsConfig& config);
    void SavePromptTime(const RateUsConfig& config);

    const platform::IConfigController& _remoteConfig;
    const INativeRateUsProvider& _nativeProvider;
    RateUsConfig _defaultConfig;
    /// Kept with the other collaborators; no rule reads it.
    [[maybe_unused]] const core::IJsonProvider& _jsonProvider;
    RateUsDataWrapper& _record;
    FailedReasons _lastFailedReasons;
    std::optional<RateUsResponse> _cachedResponse;
    /// When the quiet periods end, in UTC.
    DateTime _crashEndTime;
    DateTime _anrEndTime;
    DateTime _promptEndTime;
};

}  // namespace veltrix::screens
