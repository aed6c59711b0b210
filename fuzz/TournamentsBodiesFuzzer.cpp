/*
 * Runs one of three checks on the bytes after the first. Requests and responses take the same
 * path: a body that does not decode ends the run quietly, and one that does goes through its
 * validity checks and then a store and reload. The failure body is instead turned into a message
 * whose length and characters are tested.
 */
#include <cctype>
#include <cstdlib>

#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "storage/Serializer.h"

// The bodies of the tournaments server, both ways: what decodes is checked, stored and read back as it was; and a
// failure's body, which the next request carries in a header. The first byte picks the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltrix;
    using namespace veltrix::tournaments;
    if (size == 0) return 0;
    const ByteView bytes(data + 1, size - 1);
    // For example, a first byte of 5 leaves 2 and comes here, 3 goes to the request, and 4 falls
    // through to the response.
    if (data[0] % 3 == 2) {
        TimeStampController timeStamps;
        BackendErrorResponseController errors(timeStamps);
        errors.SetLastErrorData(503, Bytes(bytes.begin(), bytes.end()));
        const std::string& message = errors.LastErrorMessage;
        if (message.size() > constants::kMaxErrorMessageLength) std::abort();
        for (const char c : message) {
            // The cast is needed because isalnum is undefined for negative values, which bytes
            // from 0x80 up become where char is signed.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') std::abort();
        }
        return 0;
    }
    if (data[0] % 3 == 0) {
        const std::optional<TournamentsRequestData> request =
            storage::DeserializeContainerSafe<TournamentsRequestData>(bytes);
        if (!request) return 0;
        for (const TournamentsRequestGameData& game : request->Games) (void)game.IsValid();
        const std::optional<Bytes> again = storage::SerializeContainerSafe(*request);
        // A failed reload is an empty optional, which also differs from the request, so it aborts
        // too. A refusal to serialize is accepted.
        if (again && storage::DeserializeContainerSafe<TournamentsRequestData>(*again) != request) std::abort();
        return 0;
    }
    const std::optional<TournamentsResponseData> response =
        storage::DeserializeContainerSafe<TournamentsResponseData>(bytes);
    if (!response) return 0;
    const bool first = SingleResponseBuilder::IsValidFirstResponse(*response);
    (void)SingleResponseBuilder::IsValidResponse(*response, *response);
    // An accepted first response may carry no tournament, but one that it does carry must be
    // valid.
    if (first && response->Tournament() && !response->Tournament()->IsValid()) std::abort();
    const std::optional<Bytes> again = storage::SerializeContainerSafe(*response);
    if (again && storage::DeserializeContainerSafe<TournamentsResponseData>(*again) != response) std::abort();
    return 0;
}
