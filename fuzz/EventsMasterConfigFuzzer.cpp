#include <cstdlib>

#include "liveops/events/EventsCoreSerializer.h"

using namespace veltrix;
using namespace veltrix::events;

/// Whatever the server sends, reading it never crashes, and what reads must write and read back to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<MasterConfig> config = TryDeserialize<MasterConfig>(ByteView(data, size), error);
    if (!config) return 0;
    const std::optional<Bytes> written = TrySerialize(*config, error);
    if (!written) std::abort();
    const std::optional<MasterConfig> again = TryDeserialize<MasterConfig>(*written, error);
    if (!again || again->success != config->success || again->errors != config->errors ||
        again->content != config->content) {
        std::abort();
    }
    return 0;
}
