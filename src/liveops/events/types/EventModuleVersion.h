#pragma once

#include <string_view>

namespace veltrix::events {

/// Whether `stored` is a dotted version (up to four whole numbers) no lower than `minimum`; an unreadable one is not.
bool IsModuleVersionAtLeast(std::string_view stored, std::string_view minimum);

/// Whether the packages that an event type kept under its stored module version must go after an upgrade: never for
/// a record never stored or one of this version; otherwise when the stored version is older than the oldest one whose
/// packages stay usable, or cannot be read, which costs only a download.
bool NeedClearPackages(bool isNewRecord, std::string_view stored, std::string_view current,
                       std::string_view minCompatible);

}  // namespace veltrix::events
