/*
 * Decides whether an event configuration holds the collections and packages it needs, and reports
 * what is absent through `EventTypeAnalytics`. In both validators an empty collection ends the
 * check at its first report, while the package search runs to the end of its list, so one call can
 * report several absent packages. The message helper at the end works apart from them, on its
 * arguments alone.
 */
#include "liveops/events/types/EventConfigValidation.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/events/types/EventTypeAnalytics.h"

namespace veltrix::events {

bool IsValidConfigEvent(const MasterConfigEvent* event, std::span<const EventPackageType> requiredPackages,
                        const EventTypeIdentity& type) {
    // Rejected without a report, since every report below carries the event id.
    if (!event) return false;
    const uint32_t id = event->meta.eventId;
    const auto fail = [&](ExceptionReason reason, std::string_view message) {
        // `message` is known only at run time, so the compiler can't check its placeholders: a
        // malformed one throws here.
        EventTypeAnalytics::HandledException(type, "config", reason, "MasterConfigEvent",
                                             fmt::format(fmt::runtime(message), id));
        return false;
    };
    // Empty and absent collections are stored alike, so each "null" check reads as empty.
    if (event->specificConfigData.empty()) {
        return fail(ExceptionReason::no_data, "Specific config data is null or empty. EventId: {0}");
    }
    if (event->packages.empty()) return fail(ExceptionReason::invalid_value, "Packages are empty. EventId: {0}");
    if (event->awards.empty()) return fail(ExceptionReason::invalid_value, "Awards are empty. EventId: {0}");
    bool valid = true;
    for (const EventPackageType packageType : requiredPackages) {
        // With Banner and Levels required and both absent, this gives two reports and one false;
        // an empty `requiredPackages` passes.
        if (event->FindPackage(packageType)) continue;
        valid = false;
        EventTypeAnalytics::PackageTypeException(
            type, packageType, ExceptionReason::no_data, "MasterConfigEventPackage",
            fmt::format("event_id:{} package:{} - package is null", id, EnumName(packageType)));
    }
    return valid;
}

// `specificConfigData` is not looked at here. Awards come first, so a configuration without awards
// and packages reports only the awards.
bool IsValidFourPackagesConfig(const MasterConfigEvent* event, const EventTypeIdentity& type) {
    if (!event) return false;
    const uint32_t id = event->meta.eventId;
    const auto fail = [&](std::string_view subject, const std::string& message) {
        EventTypeAnalytics::HandledException(type, "config", ExceptionReason::invalid_value, subject, message);
    };
    // The wire gives an empty list back as an absent one, so both are reported as absent.
    if (event->awards.empty()) {
        fail("awards", fmt::format("awards are null. ev id: {}", id));
        return false;
    }
    if (event->packages.empty()) {
        fail("packages", fmt::format("packages are null. ev id: {}", id));
        return false;
    }
    bool valid = true;
    for (const EventPackageType packageType : {EventPackageType::Banner, EventPackageType::Resources,
                                               EventPackageType::Localization, EventPackageType::Levels}) {
        if (event->FindPackage(packageType)) continue;
        valid = false;
        fail("packages", fmt::format("{} package null. ev id: {}", EnumName(packageType), id));
    }
    return valid;
}

// A true flag means that download is missing. An empty message with `banner` and `levels` set
// becomes "download_banner,download_levels"; with no flag set the message comes back unchanged.
std::string AppendMissingDownloads(std::string message, bool banner, bool resources, bool levels) {
    const auto add = [&](bool missing, std::string_view text) {
        if (!missing) return;
        if (!message.empty()) message += ',';
        message += text;
    };
    add(banner, "download_banner");
    add(resources, "download_packs");
    add(levels, "download_levels");
    return message;
}

}  // namespace veltrix::events
