#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "storage/SerializerFacade.h"

namespace veltrix::daily_challenge {

/// The four records that are containers of their own, in the facade's order.
using DailyChallengeSerializerFacade =
    storage::SerializerFacade<"DailyChallengeSerializer", DailyChallengeModuleDataModel,
                              DailyChallengeBackendResponseModel, DailyChallengeBackendDataModel,
                              DailyChallengeCacheManagerDataModel>;

template <class T>
concept DailyChallengeRootRecord = DailyChallengeSerializerFacade::IsTypeSupported<T>();

/// Every encode and decode of the module's records goes through here. Failures come back as the error text, with no
/// bytes.
struct DailyChallengeSerializer {
    static constexpr auto kSupportedTypes = DailyChallengeSerializerFacade::kSupportedTypes;

    template <class T>
    static constexpr bool IsTypeSupported() {
        return DailyChallengeRootRecord<T>;
    }

    template <DailyChallengeRootRecord T>
    static bool TrySerialize(const T& record, Bytes& bytes, std::string& error);

    /// A decoded catalogue's look-up tables are not built here.
    template <DailyChallengeRootRecord T>
    static bool TryDeserialize(ByteView bytes, T& record, std::string& error);

    /// Any stored record; one that is not a root of this module fails with the facade's message.
    template <storage::StoredRecord T>
    static bool TrySerializeGeneric(const T& record, Bytes& bytes, std::string& error) {
        error.clear();
        std::optional<Bytes> encoded = DailyChallengeSerializerFacade::TrySerialize(record, &error);
        bytes = encoded ? std::move(*encoded) : Bytes();
        return encoded.has_value();
    }

    template <storage::StoredRecord T>
    static bool TryDeserializeGeneric(ByteView bytes, T& record, std::string& error) {
        error.clear();
        std::optional<T> decoded = DailyChallengeSerializerFacade::TryDeserialize<T>(bytes, &error);
        if (decoded) record = std::move(*decoded);
        return decoded.has_value();
    }
};

}  // namespace veltrix::daily_challenge
