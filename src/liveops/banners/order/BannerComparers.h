#pragma once

#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/banners/carousel/QuilBannerHolder.h"

// Each comparer answers a negative number when the first banner goes before the second, and 0 when it cannot tell.
namespace veltrix::banners {

using BannerComparer = std::function<int(const QuilBannerHolder& x, const QuilBannerHolder& y)>;

/// Newer banners first, then as they stand.
struct OrderComparer {
    int operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const;
};

/// By the order of the features that own them.
struct BannersOrderComparer {
    Ref<BannersSystemsLibrary> systemIdLibrary;
    std::vector<UiSystem> systemsOrder;
    BannerComparer fallbackComparer = OrderComparer();

    int operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const;
};

/// Knows which events are being opened to the player step by step.
class IGradualConditions {
public:
    virtual ~IGradualConditions() = default;

    /// The event has conditions of its own, and the player has not met them.
    virtual bool IsEventLocked(uint32_t eventType, uint32_t eventId) const = 0;
};

struct GradualOrderComparerData {
    std::vector<uint32_t> ignoredSystems;
    std::vector<uint32_t> ignoredSubsystems;
    std::vector<uint32_t> prioritySystems;
    std::vector<uint32_t> prioritySubsystems;
};

/// Priority banners first, then locked ones, then the default order.
struct GradualOrderComparer {
    GradualOrderComparerData data;
    /// May be null.
    Ref<IGradualConditions> conditions;

    int operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const;
};

}  // namespace veltrix::banners
