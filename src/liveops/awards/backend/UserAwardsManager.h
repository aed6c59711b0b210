#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/awards/models/AwardModels.h"
#include "liveops/awards/models/WireModels.h"

namespace veltrix::awards {

class AwardsBackendController;
class AwardsManager;

/// Posts claimed awards that the user-profile server does not have yet.
class UserAwardsManager final : public Object {
public:
    using OnPosted = Callback<const std::vector<UserClaimedAwardModel>&>;

    UserAwardsManager(AwardsBackendController& backend, AwardsManager& manager);

    /// Nothing for an award that needs no posting.
    void OnUserClaimedAward(const AwardPtr& award, OnPosted onSuccess);
    /// Refreshes the catalog for a non-empty list, then posts those that need it.
    void OnUserClaimedAwards(const std::vector<AwardPtr>& awards, OnPosted onSuccess);

private:
    AwardsBackendController& _backend;
    AwardsManager& _manager;
};

}  // namespace veltrix::awards
