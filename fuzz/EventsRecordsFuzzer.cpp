#include <cstdlib>

#include "liveops/events/EventsCoreSerializer.h"

using namespace veltrix;
using namespace veltrix::events;

namespace {

/// What reads must write, and read back to the same record: its second writing gives the same bytes.
template <class T>
void CheckRoundTrip(ByteView bytes) {
    std::string error;
    const std::optional<T> record = TryDeserialize<T>(bytes, error);
    if (!record) return;
    const std::optional<Bytes> written = TrySerialize(*record, error);
    if (!written) std::abort();
    const std::optional<T> again = TryDeserialize<T>(*written, error);
    if (!again || TrySerialize(*again, error) != written) std::abort();
}

}  // namespace

/// The server's two answers, the master configuration and the CDN list: no body crashes a reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip<MasterConfig>(ByteView(data, size));
    CheckRoundTrip<CdnResponse>(ByteView(data, size));
    return 0;
}
