#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/JsonProvider.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "liveops/tournaments/migrations/TournamentsLegacyModels.h"
#include "storage/Serializer.h"

// A value of the older tournaments' preference store, read as the move into the module's files reads it: the first
// byte picks the model, the rest is the stored text. Reading either gives a record or throws an exception that the
// move catches; never anything else. What reads converts into records that store and read back as they were.
namespace {

using namespace veltrix;
using namespace veltrix::tournaments;

template <class T>
void RoundTrip(const T& record) {
    const std::optional<Bytes> bytes = storage::SerializeContainerSafe(record);
    if (bytes && storage::DeserializeContainerSafe<T>(*bytes) != record) std::abort();
}

template <class T>
void Reads(const Json& json, void (*check)(const T&)) {
    T value;
    try {
        value = json.get<T>();
    } catch (const std::exception&) {
        return;
    }
    check(value);
}

void CheckAnswer(const legacy::BackendSingleResponse& answer) {
    const TournamentsResponseData data = answer.ToBackendSingleResponseData();
    if (data.IsUpdatedFromServer) std::abort();
    if (answer.tournament.has_value() != (data.Tournament() != nullptr)) std::abort();
    if (answer.tournament_result.has_value() != (data.TournamentResult() != nullptr)) std::abort();
    RoundTrip(data);
    // What it writes, it reads again to the same records.
    const Json again = answer;
    if (again.get<legacy::BackendSingleResponse>().ToBackendSingleResponseData() != data) std::abort();
}

void CheckFirstGames(const legacy::SavedGames& games) {
    for (const TournamentsSavedGameResultData& result : legacy::ValidResults(games)) {
        if (!result.IsValid()) std::abort();
    }
}

void CheckSecondGames(const std::vector<legacy::TournamentsSavedGameResult>& games) {
    for (const TournamentsSavedGameResultData& result : legacy::ValidResults(games)) {
        if (!result.IsValid()) std::abort();
    }
}

template <class T>
void Nothing(const T&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const core::EngineJsonProvider provider;
    Json json;
    try {
        json = provider.Parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const std::exception&) {
        return 0;
    }
    switch (data[0] % 6) {
        case 0: Reads<legacy::BackendSingleResponse>(json, CheckAnswer); break;
        case 1: Reads<legacy::SavedGames>(json, CheckFirstGames); break;
        case 2: Reads<std::vector<legacy::TournamentsSavedGameResult>>(json, CheckSecondGames); break;
        case 3: Reads<legacy::LastRequestDataOld>(json, Nothing); break;
        case 4: Reads<legacy::CachedResources>(json, Nothing); break;
        default: Reads<legacy::TournamentInfo>(json, Nothing); break;
    }
    return 0;
}
