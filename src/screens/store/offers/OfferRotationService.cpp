/*
 * Works out which special offer is on sale from the time that has passed since a stored first
 * opening. The day index and the end times cut that time into equal periods with the same two
 * helpers, so an offer gives way at the moment its day ends. No result is cached: a call reads the
 * clock and the store front controller afresh. Asking for the day or for the rotation's end stores
 * the present moment as the first opening if there is none yet, while `CalculateEndTime` only
 * reads it.
 */
#include "screens/store/offers/OfferRotationService.h"

#include <algorithm>
#include <cmath>

#include "game_data/profiles/UserProfileManager.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"

namespace veltrix::screens {

namespace {

constexpr double kMinutesPerDay = 24 * 60;

double PeriodsSince(DateTime start, double periodMinutes) {
    return std::floor((DateTime::UtcNow() - start).TotalMinutes() / periodMinutes);
}

// The end is exclusive: a moment on the boundary already belongs to the next period. With periods
// of 1440 minutes, both minute 1440 and minute 1500 give period 1 and an end at minute 2880.
DateTime EndOfPeriod(DateTime start, double periodMinutes) {
    return start.AddMinutes((PeriodsSince(start, periodMinutes) + 1) * periodMinutes);
}

}  // namespace

OfferRotationService::OfferRotationService(StoreFrontController& storeFront) : _storeFront(storeFront) {}

// Ticks outside the range of dates, or at its very start, count as never stored.
std::optional<DateTime> OfferRotationService::StoredFirstOpenTime() const {
    const DateTime time{_storeFront->FirstOpenTime()};
    return time > DateTime::MinValue() && time <= DateTime::MaxValue() ? std::optional(time) : std::nullopt;
}

DateTime OfferRotationService::EnsureFirstOpenTime() {
    if (!StoredFirstOpenTime()) _storeFront->SetFirstOpenTime(DateTime::UtcNow().ticks);
    return DateTime{_storeFront->FirstOpenTime()};
}

int32_t OfferRotationService::GetCurrentDayIndex() {
    // A clock set back behind the first opening gives a negative period, since ten minutes before
    // it floors to -1. Such a day counts as day 0.
    return std::max(static_cast<int32_t>(PeriodsSince(EnsureFirstOpenTime(), kMinutesPerDay)), 0);
}

DateTime OfferRotationService::GetRotationEndTime() {
    return EndOfPeriod(EnsureFirstOpenTime(), kMinutesPerDay);
}

DateTime OfferRotationService::CalculateEndTime(const Item& item) {
    const std::optional<DateTime> firstOpen = StoredFirstOpenTime();
    // The test of the cooldown also keeps a zero from reaching the division in `PeriodsSince`.
    return item.cooldown > 0 && firstOpen ? EndOfPeriod(*firstOpen, item.cooldown) : DateTime();
}

std::optional<IOfferRotationService::Item> OfferRotationService::GetCurrentRotationOffer() {
    // The menu asks every second, so of the placements' items only those that can take turns are copied.
    std::vector<Item> items = _storeFront->GetItemsInPlacement(store_ids::kOffersPlacement, store_ids::IsRotationOffer);
    std::ranges::move(_storeFront->GetItemsInPlacement(store_ids::kBundlesPlacement, store_ids::IsRotationOffer),
                      std::back_inserter(items));
    return GetCurrentRotationOffer(items);
}

std::optional<IOfferRotationService::Item> OfferRotationService::GetCurrentRotationOffer(
    const std::vector<Item>& items) {
    if (_storeFront->IsOfferCooldownActive()) return std::nullopt;
    const int32_t day = GetCurrentDayIndex();
    const game_data::UserProfileManager& profile = _storeFront->UserProfileManager();
    const bool hasBought = profile.IsSpecialOfferPurchased() || profile.IsMasterOfferPurchased();

    // Holds pointers into `items`, so the chosen offer is copied out on return. An offer absent
    // from `items` shortens the cycle, and one left alone is on sale every day.
    std::vector<const Item*> cycle;
    const auto add = [&](const char* itemId) {
        if (const auto found = std::ranges::find(items, itemId, &Item::id); found != items.end())
            cycle.push_back(&*found);
    };
    if (day == 0) {
        add(store_ids::kStarterPack);
    } else {
        if (!hasBought) add(store_ids::kSpecialOffer);
        add(store_ids::kMasterOffer);
        if (hasBought) add(store_ids::kSuperOffer);
    }
    if (cycle.empty()) return std::nullopt;

    // Day 0 belongs to the starter pack, so a cycle starts on day 1 at the earliest. For a buyer
    // whose cycle starts on day 3, day 6 gives 3 % 2 = 1, the super offer.
    const int32_t startDay = hasBought ? std::max(_storeFront->GetRotationCycleStartDayIndex(), 1) : 1;
    // A day before the start must become 0 first: the remainder is taken unsigned, and a negative
    // number would turn into a huge one.
    return *cycle[std::max(day - startDay, 0) % cycle.size()];
}

}  // namespace veltrix::screens
