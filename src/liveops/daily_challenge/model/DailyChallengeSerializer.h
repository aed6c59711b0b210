#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::daily_challenge {

/// The four records that are containers of their own.
template <class T>
concept DailyChallengeRootRecord =
    std::same_as<T, DailyChallengeModuleDataModel> || std::same_as<T, DailyChallengeBackendResponseModel> ||
    std::same_as<T, DailyChallengeBackendDataModel> || std::same_as<T, DailyChallengeCacheManagerDataModel>;

/// Every encode and decode of the module's records goes through here. Failures come back as the error text.
struct DailyChallengeSerializer {
    template <DailyChallengeRootRecord T>
    static bool TrySerialize(const T& record, Bytes& bytes, std::string& error);

    /// A decoded catalogue's look-up tables are not built here.
    template <DailyChallengeRootRecord T>
    static bool TryDeserialize(ByteView bytes, T& record, std::string& error);
};

}  // namespace veltrix::daily_challenge
