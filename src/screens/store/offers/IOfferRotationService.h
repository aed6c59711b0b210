#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "game_data/store/StoreFrontItemData.h"

namespace veltrix::screens {

/// Which special offer is on sale today. Dates are in UTC, and the zero date means none.
class IOfferRotationService {
public:
    using Item = game_data::StoreFrontItemData;

    virtual ~IOfferRotationService() = default;

    virtual std::optional<Item> GetCurrentRotationOffer(const std::vector<Item>& items) = 0;
    /// Among the catalogue's offers and bundles.
    virtual std::optional<Item> GetCurrentRotationOffer() = 0;
    /// The end of the present period, if the time since the first opening is cut into the item's cooldowns.
    virtual DateTime CalculateEndTime(const Item& item) = 0;
    virtual DateTime GetRotationEndTime() = 0;
    /// Days are 24 hours from the first time that one was asked for.
    virtual int32_t GetCurrentDayIndex() = 0;
};

/// Bound outside in-app mode.
class DummyOfferRotationService final : public Object, public IOfferRotationService {
public:
    std::optional<Item> GetCurrentRotationOffer(const std::vector<Item>&) override { return std::nullopt; }
    std::optional<Item> GetCurrentRotationOffer() override { return std::nullopt; }
    DateTime CalculateEndTime(const Item&) override { return {}; }
    DateTime GetRotationEndTime() override { return {}; }
    int32_t GetCurrentDayIndex() override { return -1; }
};

}  // namespace veltrix::screens
