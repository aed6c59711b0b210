#pragma once

#include "storage/LazyDataWrapper.h"
#include "storage/SerializerFacade.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {

/// What rate-us remembers between runs.
struct RateUsData {
    /// Won levels.
    int32_t successCounter = 0;
    bool isAlreadyRated = false;
    /// The threshold of the next planned prompt.
    int32_t actualImpressionIndex = 0;
    /// `successCounter` at the last counted prompt.
    int32_t lastShowSuccess = 0;
    /// Lost attempts: on the level being played, on the level won last, and then on the earlier ones, newest first.
    std::vector<int32_t> rateLevelFail;
    /// The last counted prompt in UTC ticks, with the top bit set; 0 for none.
    int64_t timeAfterShowingRate = 0;
    std::string preferredLanguageCode;

    static constexpr auto Schema = storage::Record<1, 1>(
        "RateUsData", storage::Field<1>(&RateUsData::successCounter), storage::Field<2>(&RateUsData::isAlreadyRated),
        storage::Field<3>(&RateUsData::actualImpressionIndex), storage::Field<4>(&RateUsData::lastShowSuccess),
        storage::ArrayField<5>(&RateUsData::rateLevelFail), storage::Field<6>(&RateUsData::timeAfterShowingRate),
        storage::Field<7>(&RateUsData::preferredLanguageCode));
};

using RateUsSerializerFacade = storage::SerializerFacade<"RateUsSerializerFacade", RateUsData>;

/// The record's file.
class RateUsDataWrapper final : public storage::LazyDataWrapper<RateUsData> {
public:
    /// In the module's folder under the live-ops save root.
    static std::unique_ptr<RateUsDataWrapper> Create(storage::LocalStorage& storage);
};

}  // namespace veltrix::screens
