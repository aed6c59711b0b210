#pragma once

#include <functional>
#include <memory>

#include "core/ids/QuilId.h"
#include "engine/base/Hash.h"
#include "engine/ui/builder/Element.h"

namespace veltrix::banners {

struct QuilBannerId {
    uint32_t systemId = 0;
    uint32_t subsystemId = 0;
    uint32_t itemId = 0;

    static QuilBannerId FromQuilId(const core::QuilId& id) { return {id.systemId, id.subsystemId, id.itemId}; }
    core::QuilId ToQuilId() const { return {systemId, subsystemId, itemId}; }
    std::string ToString() const;

    auto operator<=>(const QuilBannerId&) const = default;
};

/// The state of a banner's content, kept by its owner.
enum class BannerState : int32_t { None, Locked, UnlockAnimation, Active, Paused, Completed };

/// Shared by a banner's provider, its view and the carousel's order. Dates are Unix seconds.
struct BannerData {
    BannerData(bool wasShownBefore, core::QuilId quilId, uint32_t startDate)
        : wasShownBefore(wasShownBefore), startDate(startDate), quilId(quilId) {}
    BannerData(bool wasShownBefore, QuilBannerId id, uint32_t startDate)
        : BannerData(wasShownBefore, id.ToQuilId(), startDate) {}
    /// Older sources still pass a priority; the order no longer reads one.
    BannerData(int /*priority*/, bool wasShownBefore, QuilBannerId id, uint32_t startDate)
        : BannerData(wasShownBefore, id, startDate) {}
    virtual ~BannerData() = default;

    QuilBannerId BannerId() const { return QuilBannerId::FromQuilId(quilId); }

    /// Such banners are there together when the carousel opens; new ones enter one by one.
    bool wasShownBefore;
    uint32_t startDate;
    core::QuilId quilId;
    BannerState currentBannerState = BannerState::None;
};

/// A request to show a banner.
struct BannerCreationData {
    std::shared_ptr<BannerData> bannerData;
    /// Gives an element with an `IBannerView` on its root. It may be called after the provider is gone.
    std::function<ui::Element()> viewTemplateGetter;

    bool IsValid() const { return bannerData && viewTemplateGetter; }
};

}  // namespace veltrix::banners

template <>
struct std::hash<veltrix::banners::QuilBannerId> {
    size_t operator()(const veltrix::banners::QuilBannerId& id) const {
        return veltrix::engine::HashNumbers({id.systemId, id.subsystemId, id.itemId});
    }
};
