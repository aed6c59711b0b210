#include "liveops/postcard/PostcardExt.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardStorage.h"

namespace veltrix::postcard {

bool MasterConfigEventExt::ValidatePostcard(const events::MasterConfigEvent* config) {
    return events::IsValidFourPackagesConfig(config, PostcardIdentity());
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
