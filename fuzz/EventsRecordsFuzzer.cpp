#include <cstdlib>

#include "liveops/events/EventLinks.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/gradual/GradualConditionsModels.h"
#include "storage/Serializer.h"

using namespace veltrix;
using namespace veltrix::events;

namespace {

/// What reads must write, and read back to the same record: its second writing gives the same bytes.
template <class T>
void CheckRoundTrip(ByteView bytes) {
    const std::optional<T> record = storage::DeserializeContainerSafe<T>(bytes);
    if (!record) return;
    const std::optional<Bytes> written = storage::SerializeContainerSafe(*record);
    if (!written) std::abort();
    const std::optional<T> again = storage::DeserializeContainerSafe<T>(*written);
    if (!again || storage::SerializeContainerSafe(*again) != written) std::abort();
}

}  // namespace

/// The server's two answers, the master configuration and the CDN list, the gradual launch's configuration and its
/// record, and the links that reach the events: no input crashes a reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip<MasterConfig>(ByteView(data, size));
    CheckRoundTrip<CdnResponse>(ByteView(data, size));
    CheckRoundTrip<GradualConditionsMasterConfig>(ByteView(data, size));
    CheckRoundTrip<GradualConditionsCommonDataModel>(ByteView(data, size));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    uint32_t eventId = 0;
    const EventDeeplink link(text);
    if (!link.isValid && (link.parameters || !link.target.empty())) std::abort();
    link.IsEventIdParameter(eventId);
    const EventNotificationIntent intent(text);
    if (intent.isValidEventId && !intent.isValid) std::abort();
    return 0;
}
