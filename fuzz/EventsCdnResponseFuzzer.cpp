/*
 * Reads the input as a CdnResponse, writes it and reads it again, aborting if the writing or
 * second reading fails or if success, content.api or errors differ.
 */
#include <cstdlib>

#include "liveops/events/EventsCoreSerializer.h"

using namespace veltrix;
using namespace veltrix::events;

/// The CDN list reads without crashing, and what reads survives a second trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<CdnResponse> answer = TryDeserialize<CdnResponse>(ByteView(data, size), error);
    // Refused input is a normal outcome; only a record that read is held to the round trip.
    if (!answer) return 0;
    const std::optional<Bytes> written = TrySerialize(*answer, error);
    if (!written) std::abort();
    const std::optional<CdnResponse> again = TryDeserialize<CdnResponse>(*written, error);
    if (!again || again->success != answer->success || again->content.api != answer->content.api ||
        again->errors != answer->errors) {
        std::abort();
    }
    return 0;
}
