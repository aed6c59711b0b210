#include "liveops/awards/backend/UserAwardsManager.h"

#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/backend/AwardsBackendController.h"

namespace veltrix::awards {

UserAwardsManager::UserAwardsManager(AwardsBackendController& backend, AwardsManager& manager)
    : _backend(backend), _manager(manager) {}

void UserAwardsManager::OnUserClaimedAward(const AwardPtr& award, OnPosted onSuccess) {
    if (!award || !award->isSyncRequired) return;
    OnUserClaimedAwards({award}, std::move(onSuccess));
}

void UserAwardsManager::OnUserClaimedAwards(const std::vector<AwardPtr>& awards, OnPosted onSuccess) {
    if (!awards.empty()) _manager.UpdateAwardsCatalogForced();
    std::vector<UserClaimedAwardModel> claimed;
    for (const AwardPtr& award : awards) {
        if (!award || !award->isSyncRequired) continue;
        UserClaimedAwardModel& entry =
            claimed.emplace_back(UserClaimedAwardModel{.id = award->awardId, .obtained_at = award->receivedTimestamp});
        if (const auto* event = dynamic_cast<const AwardEventModel*>(award.get())) {
            // Records are values here, so the claim holds the map as it is now; a later claim that widens the
            // award's map is posted on its own, with the wider map.
            entry.additional_params = event->additionalParams;
        }
    }
    if (!claimed.empty()) _backend.PostUserClaimedAwards(std::move(claimed), std::move(onSuccess));
}

}  // namespace veltrix::awards
