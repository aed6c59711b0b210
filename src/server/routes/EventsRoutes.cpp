// The events framework's back end: the master configuration of the events that the schedule runs around the present,
// and the CDN list that its packages are fetched from.
#include <nlohmann/json.hpp>

#include "liveops/events/EventConditionType.h"
#include "liveops/events/EventsRecords.h"
#include "server/Backend.h"
#include "server/Caching.h"
#include "server/LiveOpsPackages.h"
#include "storage/Serializer.h"

namespace veltrix::server {

using events::EventConditionType;
using events::EventPackageType;
using events::MasterConfig;
using events::MasterConfigEvent;
using events::MasterConfigEventPackage;

namespace {

/// The event types that the game knows; the schedule's other events are not offered.
constexpr std::array<uint32_t, 3> kEventTypes = {101, 107, 108};

/// Ended events stay listed for as long as the game lets their finish be seen.
const TimeSpan kEndedFor = TimeSpan::FromHours(48);
const TimeSpan kStartingWithin = TimeSpan::FromDays(1);

constexpr std::array<std::pair<EventPackageType, std::string_view>, 4> kPackageNames = {{
    {EventPackageType::Banner, "banner"},
    {EventPackageType::Resources, "resources"},
    {EventPackageType::Localization, "localization"},
    {EventPackageType::Levels, "levels"},
}};

/// The type's packages, "<type>_<name>.bundle" or ".kvr" among the events module's packed files. Every event of a
/// type shares them, since the device keeps one save slot per type and kind; the CRC is the version, which changes
/// exactly when the bytes do.
/// A slot's "packages" may name other files of a kind, "<type>_<name>_<variant>", which then get a save slot of their
/// own: events of one type that play different balances run side by side.
std::vector<MasterConfigEventPackage> Packages(const std::vector<LiveOpsPackage>& files, uint32_t type,
                                               const Occurrence& run) {
    const Json none = Json::object();
    const Json& variants = run.data->contains("packages") ? run.data->at("packages") : none;
    std::vector<MasterConfigEventPackage> packages;
    for (const auto& [packageType, name] : kPackageNames) {
        const std::string variant = variants.value(std::string(name), std::string());
        const std::string stem = fmt::format("{}_{}", type, name) + (variant.empty() ? "" : "_" + variant);
        const uint32_t slot = variant.empty() ? 0 : static_cast<uint32_t>(run.slot) * 10;
        for (const LiveOpsPackage& file : files) {
            if (file.file != stem + ".bundle" && file.file != stem + ".kvr") continue;
            packages.push_back({.packageType = packageType,
                                .packageId = type * 100 + slot + static_cast<uint32_t>(packageType),
                                .updatedAtUnix = file.crc,
                                .sizeBytes = static_cast<uint32_t>(file.sizeBytes),
                                .url = file.url,
                                .crc = file.crc});
            break;
        }
    }
    return packages;
}

/// A slot's "conditions" name start conditions by kind number; the date of the run is always one of them, counted in
/// UTC unless "date" is "local", and the duration runs from it.
OrderedMap<uint32_t, uint32_t> StartConditions(const Occurrence& run) {
    OrderedMap<uint32_t, uint32_t> conditions;
    const Json& data = *run.data;
    if (const auto extra = data.find("conditions"); extra != data.end() && extra->is_object()) {
        for (const auto& [kind, value] : extra->items()) {
            conditions[static_cast<uint32_t>(std::stoul(kind))] = value.get<uint32_t>();
        }
    }
    const bool isLocal = data.value("date", std::string("utc")) == "local";
    const auto dateKind = isLocal ? EventConditionType::DateLocal : EventConditionType::DateUtc;
    conditions[static_cast<uint32_t>(dateKind)] = static_cast<uint32_t>(run.start.ToUnixSeconds());
    return conditions;
}

MasterConfigEvent MakeEvent(const std::vector<LiveOpsPackage>& files, const Occurrence& run, uint32_t type) {
    MasterConfigEvent event;
    event.meta = {.eventType = type,
                  .eventId = run.id,
                  .updatedAtUnix = static_cast<uint32_t>(run.start.ToUnixSeconds()),
                  .analyticsId = fmt::format("{}_{}", type, run.id),
                  .durationSec = static_cast<uint32_t>((run.end - run.start).TotalSeconds()),
                  .startConditions = StartConditions(run)};
    event.packages = Packages(files, type, run);
    for (const Json& award : run.data->value("awards", Json::array())) {
        event.awards.push_back({.awardId = award.get<uint32_t>(), .value = static_cast<uint32_t>(event.awards.size())});
    }
    if (const auto specific = run.data->find("specific"); specific != run.data->end()) {
        const std::string text = specific->dump();
        event.specificConfigData.assign(text.begin(), text.end());
    }
    return event;
}

MasterConfig MakeMasterConfig(const Backend& backend) {
    MasterConfig config{.success = true};
    const DateTime now = DateTime::UtcNow();
    const std::vector<LiveOpsPackage> files = LiveOpsPackages(backend.content, "events");
    for (const Occurrence& run : backend.schedule.Around("events", now, kEndedFor, kStartingWithin)) {
        const uint32_t type = run.data->value("type", 0u);
        if (run.id == 0 || std::ranges::find(kEventTypes, type) == kEventTypes.end()) continue;
        config.content.push_back(MakeEvent(files, run, type));
    }
    return config;
}

}  // namespace

void AddEventsRoutes(Backend& backend) {
    backend.router.Get("/api/v2/event_core", [&backend](const Request& request) {
        return Cached(request, Response::Binary(storage::SerializeContainer(MakeMasterConfig(backend))), "x-quil-etag");
    });
    backend.router.Get("/api/v2/coord", [](const Request&) {
        const events::CdnResponse answer{.success = true, .content = events::CdnContent{.api = Backend::Cdns()}};
        return Response::Binary(storage::SerializeContainer(answer));
    });
}

}  // namespace veltrix::server
