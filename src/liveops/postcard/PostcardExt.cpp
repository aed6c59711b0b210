#include "liveops/postcard/PostcardExt.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/postcard/PostcardAnalytics.h"

namespace veltrix::postcard {

bool MasterConfigEventExt::ValidatePostcard(const events::MasterConfigEvent* config) {
    if (!config) return false;
    const uint32_t id = config->meta.eventId;
    // Absent and empty lists read alike from the wire, so the "null" reports stand for both.
    if (config->awards.empty()) {
        HandleException("awards", fmt::format("awards are empty. ev id: {}", id));
        return false;
    }
    if (config->packages.empty()) {
        HandleException("packages", fmt::format("packages are empty. ev id: {}", id));
        return false;
    }
    bool valid = true;
    for (const events::EventPackageType type :
         {events::EventPackageType::Banner, events::EventPackageType::Resources, events::EventPackageType::Localization,
          events::EventPackageType::Levels}) {
        valid = IsPackageValid(*config, type) && valid;
    }
    return valid;
}

bool MasterConfigEventExt::IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType type) {
    if (config.FindPackage(type)) return true;
    HandleException("packages", fmt::format("{} package null. ev id: {}", EnumName(type), config.meta.eventId));
    return false;
}

void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    PostcardAnalytics::HandledException("config", subject, message, events::ExceptionReason::invalid_value);
}

}  // namespace veltrix::postcard
