/*
 * Looks up configured avatars by value, remembers the value last selected and reports the banner's
 * show through the postcard's own analytics.
 */
#include "liveops/postcard/PostcardEventAwards.h"

#include <fmt/format.h>

#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

uint32_t PostcardEventAvatarsController::GetAvatarId(uint32_t value) const {
    const auto found = std::ranges::find(_list, value, &events::MasterConfigEventAvatar::value);
    return found == _list.end() ? 0 : found->avatarId;
}

std::optional<uint32_t> PostcardEventAvatarsController::SelectValue(std::optional<uint32_t> value) {
    // No value keeps the earlier selection. A value the list lacks still becomes current and
    // returns 0, not nullopt.
    if (!value) return std::nullopt;
    _currentValue = value;
    return GetAvatarId(*value);
}

void PostcardEventBannerAnalytics::SendBannerShow() {
    PostcardAnalytics::OnBannerShown(_event, BannerType());
}

}  // namespace veltrix::postcard
