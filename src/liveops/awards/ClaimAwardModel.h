#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "liveops/awards/AwardTypes.h"

namespace veltrix::awards {

/// An award that a live-ops module grants.
class ClaimAwardModel {
public:
    /// Received now, not watched. The events, tournaments and the daily challenge claim with this one.
    ClaimAwardModel(uint32_t awardId, AwardType awardType, bool isSyncRequired,
                    std::optional<AwardParams> additionalParams = std::nullopt);
    ClaimAwardModel(uint32_t awardId, AwardType awardType, bool isSyncRequired, DateTime receivedTime,
                    std::optional<AwardParams> additionalParams = std::nullopt);
    ClaimAwardModel(uint32_t awardId, AwardType awardType, bool isSyncRequired, DateTime receivedTime, bool isWatched,
                    std::optional<AwardParams> additionalParams);
    ClaimAwardModel(uint32_t awardId, AwardType awardType, bool isSyncRequired, AwardSeconds receivedTime,
                    bool isWatched, std::optional<AwardParams> additionalParams);

    uint32_t AwardId() const { return _awardId; }
    awards::AwardType AwardType() const { return _awardType; }
    bool IsSyncRequired() const { return _isSyncRequired; }
    AwardSeconds ReceivedTime() const { return _receivedTime; }
    bool IsWatched() const { return _isWatched; }
    /// Null when none were given.
    const AwardParams* AdditionalParams() const { return _additionalParams ? &*_additionalParams : nullptr; }

private:
    uint32_t _awardId;
    awards::AwardType _awardType;
    bool _isSyncRequired;
    AwardSeconds _receivedTime;
    bool _isWatched;
    std::optional<AwardParams> _additionalParams;
};

/// The daily challenge's progress on one cup.
struct ChallengeAwardValueModel {
    ChallengeAwardValueModel(uint32_t awardId, int32_t currentValue, int32_t requiredValue)
        : AwardId(awardId), CurrentValue(currentValue), RequiredValue(requiredValue) {}

    uint32_t AwardId;
    int32_t CurrentValue;
    int32_t RequiredValue;
};

}  // namespace veltrix::awards
