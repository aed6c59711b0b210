#include <cstdlib>
#include <string>

#include "engine/base/Clock.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/RequestHeaders.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "server/Backend.h"
#include "storage/Serializer.h"

namespace veltrix::server {
void AddTournamentsRoutes(Backend& backend);
}  // namespace veltrix::server

// One exchange with the local back end's tournaments route, as the game makes it: any request body, user and known
// tournament, at any time of the schedule's runs. A request that decodes, from a user, is answered, and what comes
// back is what the game accepts from a back end: a body that decodes, a first answer that it takes, and the time
// headers that it reads.
namespace {

using namespace veltrix;
using namespace veltrix::tournaments;

// The shipped schedule's tournaments, so that the fuzzer needs no files.
constexpr std::string_view kSchedule = R"({"epoch": "2024-01-01", "slots": [
    {"id": 20, "kind": "tournaments", "period": "3d", "phase": "8h", "duration": "2d20h",
     "data": {"awards": [2001, 2002, 2003]}}]})";

/// The next text of the input: a length byte, then that many bytes.
std::string Take(ByteView& bytes) {
    if (bytes.empty()) return {};
    const size_t size = std::min<size_t>(bytes[0] % 48, bytes.size() - 1);
    std::string text(reinterpret_cast<const char*>(bytes.data() + 1), size);
    bytes = bytes.subspan(size + 1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Up to six days on from a run's start, in minutes: during a run, between two, and after the known one ended.
    const int minutes = (data[0] | data[1] << 8) % (6 * 24 * 60);
    const uint8_t flags = data[2];
    ByteView bytes(data + 3, size - 3);
    Clock::SetManual(DateTime::From(2026, 3, 14, 8).AddSeconds(minutes * 60.0));

    server::Backend backend{
        .content = server::ContentFolder(""), .store = server::Store(), .schedule = server::Schedule::Parse(kSchedule)};
    server::AddTournamentsRoutes(backend);
    const auto exchange = [&](const std::string& kuid, const std::string& state, Bytes body) {
        server::Request request{
            .method = "POST",
            .path = std::string(TournamentsServerLink::kBasePath) + std::string(constants::kBackendEndpoint),
            .body = std::move(body)};
        if (!kuid.empty()) request.headers.Set("X-Quil-Kuid", kuid);
        if (!state.empty()) request.headers.Set("X-Quil-State", state);
        return backend.router.Answer(std::move(request));
    };

    const std::string kuid = Take(bytes);
    std::string state = Take(bytes);
    // Most of the time the known tournament is one that the back end gave: the current one, or one run back.
    if (flags & 1) {
        const server::Response first = exchange("fuzz", "", storage::SerializeContainer(TournamentsRequestData{}));
        state = first.headers.Get("X-Quil-State");
        if (flags & 2) Clock::SetManual(DateTime::UtcNow().AddSeconds(3 * 86400.0));
    }
    const Bytes body(bytes.begin(), bytes.end());
    const bool decodes = storage::DeserializeContainerSafe<TournamentsRequestData>(body).has_value();
    const server::Response response = exchange(kuid, state, body);

    int64_t time = 0;
    if (!RequestHeadersBuilder::RetrieveLongHeader(&response.headers, "X-Quil-Time", time)) std::abort();
    if (kuid.empty() || !decodes) {
        if (response.status != 401 && response.status != 400) std::abort();
        return 0;
    }
    if (response.status != 200) std::abort();
    if (!RequestHeadersBuilder::RetrieveLongHeader(&response.headers, "X-Quil-Update-Time", time)) std::abort();
    const std::optional<TournamentsResponseData> answer =
        storage::DeserializeContainerSafe<TournamentsResponseData>(response.body);
    if (!answer) std::abort();
    if (state.empty() && !SingleResponseBuilder::IsValidFirstResponse(*answer)) std::abort();
    return 0;
}
