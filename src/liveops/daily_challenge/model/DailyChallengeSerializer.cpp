#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"

#include "storage/Serializer.h"

namespace veltrix::daily_challenge {

template <DailyChallengeRootRecord T>
bool DailyChallengeSerializer::TrySerialize(const T& record, Bytes& bytes, std::string& error) {
    error.clear();
    std::optional<Bytes> encoded = storage::SerializeContainerSafe(record, &error);
    if (!encoded) return false;
    bytes = std::move(*encoded);
    return true;
}

template <DailyChallengeRootRecord T>
bool DailyChallengeSerializer::TryDeserialize(ByteView bytes, T& record, std::string& error) {
    error.clear();
    std::optional<T> decoded = storage::DeserializeContainerSafe<T>(bytes, &error);
    if (!decoded) return false;
    record = std::move(*decoded);
    return true;
}

#define VELTRIX_DC_SERIALIZER(Type)                                                                \
    template bool DailyChallengeSerializer::TrySerialize<Type>(const Type&, Bytes&, std::string&); \
    template bool DailyChallengeSerializer::TryDeserialize<Type>(ByteView, Type&, std::string&);

VELTRIX_DC_SERIALIZER(DailyChallengeModuleDataModel)
VELTRIX_DC_SERIALIZER(DailyChallengeBackendResponseModel)
VELTRIX_DC_SERIALIZER(DailyChallengeBackendDataModel)
VELTRIX_DC_SERIALIZER(DailyChallengeCacheManagerDataModel)

#undef VELTRIX_DC_SERIALIZER

}  // namespace veltrix::daily_challenge
