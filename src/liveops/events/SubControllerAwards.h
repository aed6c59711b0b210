#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "liveops/awards/AwardTypes.h"
#include "liveops/awards/icons/AwardIconSettings.h"
#include "liveops/events/EventsRecords.h"

namespace veltrix::awards {
class AwardsManager;
}

namespace veltrix::events {

/// The framework's door to the awards: event awards are claimed, cached and shown through it. Without a manager every
/// call does nothing, and sprites come back as failures.
class SubControllerAwards final : public Object {
public:
    /// (success, sprite).
    using AwardSpriteRequestCallback = Callback<bool, const SpritePtr&>;

    void Initialize(awards::AwardsManager* awardsManager);

    /// Loads the award's thumbnail ahead, and asks the catalog again for an award that it lacks.
    void CacheAward(uint32_t awardId);
    void CacheAwards(const std::vector<uint32_t>& awardIds);
    void CacheAwards(const std::vector<MasterConfigEventAward>& awards);
    void ClaimAward(uint32_t awardId, bool isSyncRequired);
    void ClaimAward(uint32_t awardId, const awards::AwardParams& additionalParams, bool isSyncRequired);
    void GetAwardSprite(uint32_t awardId, AwardSpriteRequestCallback callback);
    awards::AwardIconViewDataPair GetAwardIconDataPair(uint32_t awardId, awards::AwardType type,
                                                       const awards::AwardParams* additionalParams) const;

private:
    Ref<awards::AwardsManager> _awardsManager;
};

}  // namespace veltrix::events
