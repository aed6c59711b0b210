/*
 * Keeps the holders in order by inserting each newcomer at its place, without sorting the rest
 * again. Adding or removing one also drops holders destroyed meanwhile and renumbers the others
 * before the count is raised, so listeners find indexes that match the order.
 */
#include "liveops/banners/order/BannersRegistry.h"

#include "liveops/banners/BannersAnalytics.h"

namespace veltrix::banners {

bool BannersRegistry::Add(QuilBannerHolder& holder) {
    if (std::count(_order.begin(), _order.end(), &holder) > 0) return false;
    // The comparer dereferences each entry, so null ones must go first.
    DropDestroyed();
    const auto goesBefore = [&](const QuilBannerHolder* other) { return _comparer(holder, *other) < 0; };
    // An answer of 0 does not stop the search, so the newcomer lands behind a banner it ties with.
    _order.insert(std::find_if(_order.begin(), _order.end(), goesBefore), holder);
    Renumber();
    ActiveBannersCountChanged.Raise(ActiveBannersCount());
    return true;
}

bool BannersRegistry::Add(QuilBannerHolder& holder, int& index) {
    const bool added = Add(holder);
    const auto found = std::find(_order.begin(), _order.end(), &holder);
    // Looked up even when nothing was added, so a holder already listed still gets its place.
    index = found == _order.end() ? -1 : static_cast<int>(found - _order.begin());
    return added;
}

bool BannersRegistry::Remove(QuilBannerHolder& holder) {
    if (std::erase(_order, &holder) == 0) return false;
    DropDestroyed();
    Renumber();
    ActiveBannersCountChanged.Raise(ActiveBannersCount());
    return true;
}

void BannersRegistry::Clear() {
    _order.clear();
    ActiveBannersCountChanged.Raise(0);
}

void BannersRegistry::DropDestroyed() {
    for (size_t dropped = std::erase(_order, nullptr); dropped > 0; --dropped) {
        ReportBannersFailure("order_provider", platform::HandledExceptionReason::no_data, "", "banner holder is null");
    }
}

void BannersRegistry::Renumber() {
    for (int index = 0; QuilBannerHolder * holder : _order) holder->index = index++;
}

}  // namespace veltrix::banners
