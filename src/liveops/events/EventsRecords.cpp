/*
 * Decides whether two event records or whole configurations mean the same thing, and looks up
 * packages by type. A configuration comparison pairs events by id and hands each pair down to the
 * event's own equality, which in turn compares the meta, the three id-keyed lists and the raw
 * settings bytes. Order matters only in those bytes; lists, events and start conditions may arrive
 * in another order and still be equal.
 */
#include "liveops/events/EventsRecords.h"

#include <algorithm>
#include <span>

namespace veltrix::events {

namespace {

/// Equal lengths, and each entry of `first` equals the first entry of `second` with its id.
template <class Entry, class Id>
bool SameById(const std::vector<Entry>& first, const std::vector<Entry>& second, Id Entry::* id) {
    // The search below runs only from `first` to `second`, so ids {1, 2} would all be found in {1,
    // 2, 3}; the size check is what makes that pair unequal.
    if (first.size() != second.size()) return false;
    return std::ranges::all_of(first, [&](const Entry& entry) {
        const auto match = std::ranges::find(second, entry.*id, id);
        return match != second.end() && *match == entry;
    });
}

}  // namespace

bool MasterConfigEventMeta::operator==(const MasterConfigEventMeta& other) const {
    // Kinds {1: 5, 2: 7} equal {2: 7, 1: 5}, while {1: 5, 2: 8} differs at kind 2. `contains` runs
    // first, so `at` is only asked for a kind that is present.
    const bool sameConditions =
        startConditions.size() == other.startConditions.size() &&
        std::ranges::all_of(startConditions, [&](const auto& entry) {
            return other.startConditions.contains(entry.first) && other.startConditions.at(entry.first) == entry.second;
        });
    return eventType == other.eventType && eventId == other.eventId && updatedAtUnix == other.updatedAtUnix &&
           analyticsId == other.analyticsId && durationSec == other.durationSec && sameConditions;
}

bool MasterConfigEvent::operator==(const MasterConfigEvent& other) const {
    return meta == other.meta && SameById(packages, other.packages, &MasterConfigEventPackage::packageId) &&
           SameById(awards, other.awards, &MasterConfigEventAward::awardId) &&
           SameById(avatars, other.avatars, &MasterConfigEventAvatar::avatarId) &&
           MasterConfigEventExt::ByteArrayCompare(&specificConfigData, &other.specificConfigData);
}

bool MasterConfigEventExt::ByteArrayCompare(const std::vector<uint8_t>* first, const std::vector<uint8_t>* second) {
    // A null pointer becomes an empty span, so null equals both null and an empty vector, and
    // neither pointer is dereferenced unchecked.
    const std::span<const uint8_t> a = first ? std::span<const uint8_t>(*first) : std::span<const uint8_t>();
    const std::span<const uint8_t> b = second ? std::span<const uint8_t>(*second) : std::span<const uint8_t>();
    return std::ranges::equal(a, b);
}

std::optional<MasterConfigEvent> MasterConfigEventExt::CreateCopy(const MasterConfigEvent* event) {
    // The records hold their meta, lists and start conditions by value, so a copy shares none of them.
    if (!event) return std::nullopt;
    return *event;
}

bool MasterConfigExt::IsEquals(const MasterConfig* first, const MasterConfig* second) {
    const auto hasContent = [](const MasterConfig* config) { return config && !config->content.empty(); };
    // Past this line `first` has at least one event, so a null or empty `second` fails the next
    // check.
    if (!hasContent(first)) return !hasContent(second);
    if (!second || first->content.size() != second->content.size()) return false;
    return std::ranges::all_of(first->content, [&](const MasterConfigEvent& event) {
        const auto other = std::ranges::find(second->content, event.meta.eventId,
                                             [](const MasterConfigEvent& candidate) { return candidate.meta.eventId; });
        return other != second->content.end() && MasterConfigEventExt::IsEquals(&event, &*other);
    });
}

const MasterConfigEventPackage* MasterConfigEventPackageExt::GetPackage(
    const std::vector<MasterConfigEventPackage>* packages, EventPackageType type) {
    if (!packages) return nullptr;
    const auto found = std::ranges::find(*packages, type, &MasterConfigEventPackage::packageType);
    // The result points into the caller's vector and is valid only as long as that element stays
    // in place.
    return found == packages->end() ? nullptr : &*found;
}

}  // namespace veltrix::events
