/*
 * Decides which of two banner holders goes first. Every comparer settles missing data before
 * reading any, so the rules after that can dereference freely. BannersOrderComparer and
 * GradualOrderComparer then try rules of their own, and pass a tie on to a simpler comparer that
 * goes by start date unless another fallback is set.
 */
#include "liveops/banners/order/BannerComparers.h"

#include "liveops/banners/BannersAnalytics.h"

namespace veltrix::banners {

namespace {

const BannerData* DataOf(const QuilBannerHolder& holder) {
    return holder.CreationData().bannerData.get();
}

template <class T>
int Compare(T x, T y) {
    // Gives -1, 0 or 1 without subtracting, so unsigned values cannot wrap: 2 against 5 is 0 - 1 =
    // -1.
    return (x > y) - (x < y);
}

/// The one without data goes first.
std::optional<int> CompareMissingData(const QuilBannerHolder& x, const QuilBannerHolder& y) {
    if (DataOf(x) && DataOf(y)) return std::nullopt;
    // false sorts below true, so a missing x against a present y gives -1, and two missing ones
    // give 0.
    return Compare(DataOf(x) != nullptr, DataOf(y) != nullptr);
}

std::optional<int> ReportMissingData(std::string_view source, const QuilBannerHolder& x, const QuilBannerHolder& y) {
    const auto order = CompareMissingData(x, y);
    // Tests that there is an answer, not its value, so two missing banners, which compare as 0,
    // are reported too.
    if (order) {
        ReportBannersFailure(source, "invalid_usage", "", "banner or meta to compare is null");
    }
    return order;
}

bool IsListed(const BannerData& banner, const std::vector<uint32_t>& systems, const std::vector<uint32_t>& subsystems) {
    return std::ranges::count(systems, banner.quilId.systemId) ||
           std::ranges::count(subsystems, banner.quilId.subsystemId);
}

}  // namespace

int OrderComparer::operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const {
    if (const auto order = ReportMissingData("order_comparer", x, y)) return *order;
    // The swapped arguments put the later date first: x at 20 and y at 10 give Compare(10, 20) =
    // -1.
    const int byDate = Compare(DataOf(y)->startDate, DataOf(x)->startDate);
    return byDate != 0 ? byDate : Compare(x.index, y.index);
}

int BannersOrderComparer::operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const {
    if (const auto order = CompareMissingData(x, y)) return *order;
    const auto rank = [this](const QuilBannerHolder& holder) {
        return std::ranges::find(systemsOrder, systemIdLibrary->TryGetValue(DataOf(holder)->quilId),
                                 [](UiSystem system) { return std::optional(system); });
    };
    // A system that is not listed ranks as end(). Unless both are listed, at different places, the
    // fallback decides.
    const bool areRanked = rank(x) != systemsOrder.end() && rank(y) != systemsOrder.end();
    return areRanked && rank(x) != rank(y) ? Compare(rank(x), rank(y)) : fallbackComparer(x, y);
}

int GradualOrderComparer::operator()(const QuilBannerHolder& x, const QuilBannerHolder& y) const {
    if (const auto order = ReportMissingData("gradual_order_comparer", x, y)) return *order;
    const BannerData& first = *DataOf(x);
    const BannerData& second = *DataOf(y);
    const auto hasPriority = [this](const BannerData& banner) {
        return IsListed(banner, data.prioritySystems, data.prioritySubsystems);
    };
    // Without conditions nothing counts as locked here, and an ignored banner never does.
    const auto isLocked = [this](const BannerData& banner) {
        return !IsListed(banner, data.ignoredSystems, data.ignoredSubsystems) && conditions &&
               conditions->IsEventLocked(banner.quilId.subsystemId, banner.quilId.itemId);
    };

    int order = 0;
    // A rule that applies to either banner shuts out the later ones, even on a tie: two priority
    // banners go straight to date order, whatever their states.
    if (hasPriority(first) || hasPriority(second)) {
        order = Compare(hasPriority(second), hasPriority(first));
    } else if (first.currentBannerState != BannerState::None || second.currentBannerState != BannerState::None) {
        if (first.currentBannerState == BannerState::Locked && second.currentBannerState != BannerState::Locked)
            order = -1;
    } else {
        order = Compare(isLocked(second), isLocked(first));
    }
    return order != 0 ? order : OrderComparer()(x, y);
}

}  // namespace veltrix::banners
