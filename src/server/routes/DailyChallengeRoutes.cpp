// The daily challenge's content service: the catalogue of the months that a client asks for, as far as the schedule
// runs them around the present, each month with its pack on the CDNs and its cup in the awards catalogue.
#include <charconv>

#include <fmt/format.h>

#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "server/Backend.h"
#include "server/Caching.h"
#include "server/LiveOpsPackages.h"
#include "storage/Serializer.h"

namespace veltrix::server {

using daily_challenge::DailyChallengeBackendResponseModel;
using daily_challenge::DateTimeExtensions;

namespace {

/// Served packs take ids after the shipped ones (1 to 12), in the same namespace: 100 + the calendar month.
constexpr uint32_t kServedFileIdBase = 100;
/// The served packs' version; raise it when their levels change, so that clients fetch them again.
constexpr uint32_t kServedPacksVersion = 2;

/// "3_2024" as the first of that month.
std::optional<DateTime> ParseMonth(const std::string& text) {
    const size_t separator = text.find('_');
    if (separator == std::string::npos) return std::nullopt;
    int month = 0;
    int year = 0;
    const auto read = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size();
    };
    if (!read(std::string_view(text).substr(0, separator), month) ||
        !read(std::string_view(text).substr(separator + 1), year) || month < 1 || month > 12 || year < 1970 ||
        year > 2105) {
        return std::nullopt;
    }
    return DateTime::From(year, month, 1);
}

/// The months that the schedule runs from `from` to `to`, but none after the present's next month: the window
/// reaches the next month from the 20th on, and a future further off is not published yet.
DailyChallengeBackendResponseModel MakeCatalogue(const Backend& backend, DateTime from, DateTime to) {
    const DateTime now = DateTime::UtcNow();
    const DateTime last = DateTimeExtensions::GetMonthDate(now).AddMonths(1);
    to = std::min(DateTimeExtensions::GetMonthDate(to), last);
    DailyChallengeBackendResponseModel catalogue{.Cdn = Backend::Cdns(), .IsRepeatable = true};
    if (from > to) return catalogue;
    const std::vector<LiveOpsPackage> packs = LiveOpsPackages(backend.content, "daily_challenge");
    for (const Occurrence& run : backend.schedule.Between("daily_challenge", from, to.AddMonths(1) - TimeSpan{1})) {
        const DateTime month = DateTimeExtensions::GetMonthDate(run.start);
        if (month < from || month > to) continue;
        const std::string file = fmt::format("served_{:02}.kvr", month.Month());
        const auto pack = std::ranges::find(packs, file, &LiveOpsPackage::file);
        if (pack == packs.end()) continue;
        const uint32_t fileId = kServedFileIdBase + static_cast<uint32_t>(month.Month());
        catalogue.Content.push_back({.Date = DateTimeExtensions::ToUnixTimestamp(month),
                                     .FileId = fileId,
                                     .AwardId = static_cast<uint32_t>(month.Year() * 100 + month.Month()),
                                     .UpdatedAt = kServedPacksVersion});
        if (std::ranges::find(catalogue.Files, fileId, &daily_challenge::DailyChallengeBackendFileModel::FileId) ==
            catalogue.Files.end()) {
            catalogue.Files.push_back(
                {.FileId = fileId, .Url = pack->url, .Crc = pack->crc, .UpdatedAt = kServedPacksVersion});
        }
    }
    return catalogue;
}

}  // namespace

void AddDailyChallengeRoutes(Backend& backend) {
    backend.router.Get("/api/v1/dc-content", [&backend](const Request& request) {
        const std::optional<DateTime> from = ParseMonth(request.headers.Get("x-quil-from"));
        const std::optional<DateTime> to = ParseMonth(request.headers.Get("x-quil-to"));
        if (!from || !to) return Response::Text("x-quil-from and x-quil-to name months, such as 3_2024", 400);
        const Bytes body = storage::SerializeContainer(MakeCatalogue(backend, *from, *to));
        Response answer = Cached(request, Response::Binary(body), "x-quil-etag");
        answer.headers.Set("X-Quil-Time", std::to_string(DateTime::UtcNow().ToUnixSeconds()));
        return answer;
    });
}

}  // namespace veltrix::server
