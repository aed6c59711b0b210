#pragma once

#include <span>

#include "liveops/events/EventsRecords.h"
#include "liveops/events/types/EventTypeIdentity.h"

namespace veltrix::events {

/// Whether a configuration entry can become an event of a type: it has its own settings, packages, awards, and a
/// package of each type the type needs. Every failure is reported under the type's name; all required packages are
/// checked, so an entry lacking two gives two reports.
bool IsValidConfigEvent(const MasterConfigEvent* event, std::span<const EventPackageType> requiredPackages,
                        const EventTypeIdentity& type);

/// Whether a configuration entry can become an event of a type that runs on the four packages (Banner, Resources,
/// Localization, Levels) and has awards. Every failure is reported under the type's name; all four packages are
/// checked, so an entry lacking two gives two reports.
bool IsValidFourPackagesConfig(const MasterConfigEvent* event, const EventTypeIdentity& type);

/// The downloads an event still waits for, as the state reports name them: "download_banner", "download_packs" and
/// "download_levels", each after a comma when `message` is not empty.
std::string AppendMissingDownloads(std::string message, bool banner, bool resources, bool levels);

}  // namespace veltrix::events
