/*
 * Forwards the typed encode and decode to the header's generic versions and instantiates both for
 * the root records, which keeps the template bodies out of the header.
 */
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"

namespace veltrix::daily_challenge {

template <DailyChallengeRootRecord T>
bool DailyChallengeSerializer::TrySerialize(const T& record, Bytes& bytes, std::string& error) {
    return TrySerializeGeneric(record, bytes, error);
}

template <DailyChallengeRootRecord T>
bool DailyChallengeSerializer::TryDeserialize(ByteView bytes, T& record, std::string& error) {
    return TryDeserializeGeneric(bytes, record, error);
}

// The two bodies are visible only in this source, so a root type without its own line below would
// compile in other sources and then fail to link.
#define VELTRIX_DC_SERIALIZER(Type)                                                                \
    template bool DailyChallengeSerializer::TrySerialize<Type>(const Type&, Bytes&, std::string&); \
    template bool DailyChallengeSerializer::TryDeserialize<Type>(ByteView, Type&, std::string&);

VELTRIX_DC_SERIALIZER(DailyChallengeModuleDataModel)
VELTRIX_DC_SERIALIZER(DailyChallengeBackendResponseModel)
VELTRIX_DC_SERIALIZER(DailyChallengeBackendDataModel)
VELTRIX_DC_SERIALIZER(DailyChallengeCacheManagerDataModel)

#undef VELTRIX_DC_SERIALIZER

}  // namespace veltrix::daily_challenge
