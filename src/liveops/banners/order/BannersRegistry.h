#pragma once

#include "liveops/banners/order/BannerComparers.h"

namespace veltrix::banners {

/// The banners that have a slot, in order. Each one's `index` is its place.
class BannersRegistry final : public Object {
public:
    explicit BannersRegistry(BannerComparer comparer) : _comparer(std::move(comparer)) {}

    const BannerHolders& Order() const { return _order; }
    int ActiveBannersCount() const { return static_cast<int>(_order.size()); }

    /// A newcomer goes after every banner that it does not go before. These tell whether anything changed.
    bool Add(QuilBannerHolder& holder);
    /// Also gives the holder's place, -1 when it has none.
    bool Add(QuilBannerHolder& holder, int& index);
    bool Remove(QuilBannerHolder& holder);
    /// The holders keep their last index.
    void Clear();
    void Dispose() { Clear(); }

    /// With the new count, after every change.
    Event<int> ActiveBannersCountChanged;

private:
    void DropDestroyed();
    void Renumber();

    BannerComparer _comparer;
    BannerHolders _order;
};

}  // namespace veltrix::banners
