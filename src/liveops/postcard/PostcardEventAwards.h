#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/states/CommonEventOnboardingController.h"
#include "liveops/events/types/CommonEventAwardsController.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::postcard {

class PostcardEvent;

/// The configured award of each stage: an award's `value` is its stage's 0-based index, so claiming a stage's award
/// is claiming its value's.
using PostcardEventAwardsController = events::CommonEventAwardsController;

/// The configured avatars: shown and reported, never granted by this module.
class PostcardEventAvatarsController {
public:
    static constexpr std::string_view kTag = "[avatars]";

    explicit PostcardEventAvatarsController(std::vector<events::MasterConfigEventAvatar> list)
        : _list(std::move(list)) {}

    bool IsAvatars() const { return !_list.empty(); }
    void UseNewAvatars(std::vector<events::MasterConfigEventAvatar> list) { _list = std::move(list); }
    void Cache() {}
    uint32_t GetAvatarId(uint32_t value) const;
    std::optional<uint32_t> SelectValue(std::optional<uint32_t> value);
    void TryClaimAvatar(uint32_t) {}
    uint32_t GetAny() const { return _list.empty() ? 0 : _list.front().avatarId; }

private:
    std::vector<events::MasterConfigEventAvatar> _list;
    std::optional<uint32_t> _currentValue;
};

/// The player's first steps in the event, each reported once as "lo_onboarding", stored one byte each.
using PostcardEventOnboarding = events::CommonEventOnboardingController;

/// The start-screen banner's "lo_show_banner" with the postcard's own parameters.
class PostcardEventBannerAnalytics final : public events_ui::CommonEventBannerAnalytics {
public:
    PostcardEventBannerAnalytics(PostcardEvent& event, events::AnalyticsEventMeta meta,
                                 std::function<uint32_t()> getSegment,
                                 std::function<platform::AnalyticsParams()> getAdditional)
        : CommonEventBannerAnalytics(std::move(meta), std::move(getSegment), std::move(getAdditional)), _event(event) {}

    void SendBannerShow() override;

private:
    PostcardEvent& _event;
};

}  // namespace veltrix::postcard
