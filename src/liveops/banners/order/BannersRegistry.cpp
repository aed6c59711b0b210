#include "liveops/banners/order/BannersRegistry.h"

#include "liveops/banners/BannersAnalytics.h"

namespace veltrix::banners {

bool BannersRegistry::Add(QuilBannerHolder& holder) {
    if (std::count(_order.begin(), _order.end(), &holder) > 0) return false;
    DropDestroyed();
    const auto goesBefore = [&](const QuilBannerHolder* other) { return _comparer(holder, *other) < 0; };
    _order.insert(std::find_if(_order.begin(), _order.end(), goesBefore), holder);
    Renumber();
    return true;
}

bool BannersRegistry::Remove(QuilBannerHolder& holder) {
    if (std::erase(_order, &holder) == 0) return false;
    DropDestroyed();
    Renumber();
    return true;
}

void BannersRegistry::DropDestroyed() {
    for (size_t dropped = std::erase(_order, nullptr); dropped > 0; --dropped) {
        ReportBannersFailure("order_provider", platform::HandledExceptionReason::no_data, "banner holder is null");
    }
}

void BannersRegistry::Renumber() {
    for (int index = 0; QuilBannerHolder * holder : _order) holder->index = index++;
}

}  // namespace veltrix::banners
