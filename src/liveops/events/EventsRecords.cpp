#include "liveops/events/EventsRecords.h"

#include <algorithm>

namespace veltrix::events {

namespace {

/// Equal lengths, and each entry of `first` equals the first entry of `second` with its id.
template <class Entry, class Id>
bool SameById(const std::vector<Entry>& first, const std::vector<Entry>& second, Id Entry::* id) {
    if (first.size() != second.size()) return false;
    return std::ranges::all_of(first, [&](const Entry& entry) {
        const auto match = std::ranges::find(second, entry.*id, id);
        return match != second.end() && *match == entry;
    });
}

}  // namespace

bool MasterConfigEventMeta::operator==(const MasterConfigEventMeta& other) const {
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
           specificConfigData == other.specificConfigData;
}

const MasterConfigEventPackage* MasterConfigEventPackageExt::GetPackage(
    const std::vector<MasterConfigEventPackage>* packages, EventPackageType type) {
    if (!packages) return nullptr;
    const auto found = std::ranges::find(*packages, type, &MasterConfigEventPackage::packageType);
    return found == packages->end() ? nullptr : &*found;
}

}  // namespace veltrix::events
