/*
 * Counts how many copies of an event's configured awards the player holds, by gathering the
 * configured ids and tallying the matching held awards.
 */
#include "soak/Awards.h"

#include <algorithm>
#include <map>
#include <set>

#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"

namespace veltrix::soak {

HeldAwards HeldAwards::Of(const std::vector<events::MasterConfigEventAward>& awards) {
    std::set<uint32_t> ids;
    for (const events::MasterConfigEventAward& award : awards) ids.insert(award.awardId);
    std::map<uint32_t, int> copies;
    const awards::AwardsManager* manager = awards::AwardsManager::Instance();
    // Without a manager or its data, nothing is tallied and both totals stay 0.
    if (manager && manager->DataManager()) {
        for (const awards::AwardEventPtr& held : manager->DataManager()->Data().eventModels) {
            if (held && ids.contains(held->awardId)) ++copies[held->awardId];
        }
    }
    HeldAwards held;
    // With 5 and 7 configured and 5, 5, 7, 9 held, the total is 3 and the most copies 2.
    for (const auto& [id, count] : copies) {
        held.total += count;
        held.mostCopies = std::max(held.mostCopies, count);
    }
    return held;
}

}  // namespace veltrix::soak
