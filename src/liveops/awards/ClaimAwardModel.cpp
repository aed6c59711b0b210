/*
 * Builds an award claim from several forms of receipt time, all reduced to whole seconds since
 * 1970. The first three constructors convert their time and delegate to the last, which alone
 * fills the fields, so a new field needs setting in one place.
 */
#include "liveops/awards/ClaimAwardModel.h"

#include "liveops/awards/DateTimeExtensions.h"

namespace veltrix::awards {

// The clock is read here, so the model has to be built at the moment the award is earned.
ClaimAwardModel::ClaimAwardModel(uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 std::optional<AwardParams> additionalParams)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, NowUnixTime(), false, std::move(additionalParams)) {}

// A date-time of 1970-01-02 00:00 is stored as 86400; one before 1970 is stored as 0.
ClaimAwardModel::ClaimAwardModel(uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 DateTime receivedTime, std::optional<AwardParams> additionalParams)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, ToUnixTime(receivedTime), false,
                      std::move(additionalParams)) {}

ClaimAwardModel::ClaimAwardModel(uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 DateTime receivedTime, bool isWatched, std::optional<AwardParams> additionalParams)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, ToUnixTime(receivedTime), isWatched,
                      std::move(additionalParams)) {}

ClaimAwardModel::ClaimAwardModel(uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 AwardSeconds receivedTime, bool isWatched, std::optional<AwardParams> additionalParams)
    : _awardId(awardId),
      _awardType(awardType),
      _isSyncRequired(isSyncRequired),
      _receivedTime(receivedTime),
      _isWatched(isWatched),
      _additionalParams(std::move(additionalParams)) {}

}  // namespace veltrix::awards
