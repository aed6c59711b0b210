/*
 * Forwards event award work to the awards manager, fixing the award type to Event for claims and
 * the resource type to Thumbnail for sprites. Both list forms of caching go through the single
 * one. Each call that needs the manager fetches the held reference anew and tests it, so
 * Initialize has to come first for anything to reach the awards.
 */
#include "liveops/events/SubControllerAwards.h"

#include "liveops/awards/AwardsManager.h"

namespace veltrix::events {

void SubControllerAwards::Initialize(awards::AwardsManager* awardsManager) {
    // The manager that is already held stays, and a later call does not replace it.
    if (!_awardsManager) _awardsManager = awardsManager;
}

void SubControllerAwards::CacheAward(uint32_t awardId) {
    if (awards::AwardsManager* manager = _awardsManager.Get()) {
        manager->CacheSprite(awardId, awards::AwardResourceType::Thumbnail, true);
    }
}

void SubControllerAwards::CacheAwards(const std::vector<uint32_t>& awardIds) {
    for (uint32_t awardId : awardIds) CacheAward(awardId);
}

void SubControllerAwards::CacheAwards(const std::vector<MasterConfigEventAward>& awards) {
    for (const MasterConfigEventAward& award : awards) CacheAward(award.awardId);
}

void SubControllerAwards::ClaimAward(uint32_t awardId, bool isSyncRequired) {
    if (awards::AwardsManager* manager = _awardsManager.Get()) {
        manager->ClaimAward(awards::ClaimAwardModel(awardId, awards::AwardType::Event, isSyncRequired));
    }
}

void SubControllerAwards::ClaimAward(uint32_t awardId, const awards::AwardParams& additionalParams,
                                     bool isSyncRequired) {
    if (awards::AwardsManager* manager = _awardsManager.Get()) {
        manager->ClaimAward(
            awards::ClaimAwardModel(awardId, awards::AwardType::Event, isSyncRequired, additionalParams));
    }
}

void SubControllerAwards::GetAwardSprite(uint32_t awardId, AwardSpriteRequestCallback callback) {
    awards::AwardsManager* manager = _awardsManager.Get();
    // The callback runs before this method returns, so a caller must be ready for an answer inside
    // its own call.
    if (!manager) return callback(false, nullptr);
    // Success is derived from the sprite alone: a null one is reported as (false, null), the same
    // answer as without a manager.
    manager->ProvideSprite(
        awardId, awards::AwardResourceType::Thumbnail,
        {this, [callback](uint32_t, const SpritePtr& sprite) { callback(sprite != nullptr, sprite); }});
}

awards::AwardIconViewDataPair SubControllerAwards::GetAwardIconDataPair(
    uint32_t awardId, awards::AwardType type, const awards::AwardParams* additionalParams) const {
    const awards::AwardsManager* manager = _awardsManager.Get();
    return manager ? manager->GetAwardIconDataPair(awardId, type, additionalParams) : awards::AwardIconViewDataPair();
}

}  // namespace veltrix::events
