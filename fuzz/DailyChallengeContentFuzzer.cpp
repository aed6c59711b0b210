#include <cstdlib>
#include <filesystem>

#include "core/files/File.h"
#include "liveops/daily_challenge/model/DailyChallengeBackendApi.h"
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "net/kvr/HashValue.h"

using namespace veltrix;
using namespace veltrix::daily_challenge;

namespace {

/// The month pack is read from disk, as the game reads it.
const std::string& PackPath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("dc_fuzz_pack_" + std::to_string(getpid()))).string();
    return path;
}

}  // namespace

/// The first byte picks the input: 0 a catalogue body from the content service, else a month pack. Neither may crash
/// its reader, and a catalogue that decodes must pass the client's checks, build its tables and sort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ByteView input(data + 1, size - 1);
    if (data[0] == 0) {
        DailyChallengeBackendResponseModel response;
        std::string error;
        if (!DailyChallengeSerializer::TryDeserialize(input, response, error)) return 0;
        if (Validator::ValidateBackendResponse(response, false)) {
            // What the client keeps names a month and a pack, with a delivery network to fetch it from.
            for (const DailyChallengeBackendContentModel& content : response.Content) {
                if (content.Date == 0 || content.FileId == 0) std::abort();
            }
            if (response.Content.empty() || response.Cdn.empty() || response.Files.empty()) std::abort();
        }
        response.PrepareDictionary();
        std::ranges::stable_sort(response.Content, [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
        // Without files the tables stay empty: such a catalogue serves nothing.
        if (response.Files.empty()) return 0;
        for (const DailyChallengeBackendContentModel& content : response.Content) {
            if (response.FindContent(content.Date) == nullptr) std::abort();
        }
        return 0;
    }
    core::File::WriteAllBytes(PackPath(), input);
    for (const char* name : {"1", "15", "31", "month"}) {
        DailyChallengeResourcesProvider::GetResourceBytes(PackPath(), net::HashValue::Hash(name));
    }
    return 0;
}
