#include <cstdlib>

#include "liveops/preparation/PreparationRecords.h"
#include "storage/Serializer.h"

using namespace veltrix;
using namespace veltrix::preparation;

namespace {

/// A record that reads must write, and its second writing must give the same bytes.
template <class T>
std::optional<T> CheckRoundTrip(ByteView bytes) {
    std::optional<T> record = storage::DeserializeContainerSafe<T>(bytes);
    if (!record) return std::nullopt;
    const std::optional<Bytes> written = storage::SerializeContainerSafe(*record);
    if (!written) std::abort();
    const std::optional<T> again = storage::DeserializeContainerSafe<T>(*written);
    if (!again || storage::SerializeContainerSafe(*again) != written) std::abort();
    return record;
}

}  // namespace

/// A Levels package's balance and segments, and the records read back from disk: no bytes crash a reader, and a
/// segment that reads can be checked and prepared in every levels mode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    if (const auto balance = CheckRoundTrip<EventBalance>(bytes)) {
        std::string error;
        balance->IsDataValid(error);
    }
    if (const auto segment = CheckRoundTrip<SegmentBalance>(bytes)) {
        for (const LevelsMode mode : {LevelsMode::Default, LevelsMode::AnyLevel, LevelsMode::ScorePoints,
                                      LevelsMode::Currency, LevelsMode{7}}) {
            SegmentBalance prepared = *segment;
            std::string error;
            prepared.IsDataValid({mode}, error);
            prepared.IsDataValid(std::vector<uint32_t>{1, 2}, std::vector<uint32_t>{3}, error);
            prepared.Prepare(mode);
            bool isLast = false;
            for (const int32_t progress : {-1, 0, 5, 1 << 30}) prepared.GetRewardInfo(progress, isLast);
            prepared.GetRewardsInfo(0, 1 << 30);
        }
    }
    CheckRoundTrip<EventPersistantData>(bytes);
    CheckRoundTrip<EventsPersistantData>(bytes);
    CheckRoundTrip<EventPackagesPersistantData>(bytes);
    CheckRoundTrip<EventConfigData>(bytes);
    return 0;
}
