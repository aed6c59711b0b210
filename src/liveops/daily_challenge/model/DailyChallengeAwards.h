#pragma once

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::daily_challenge {

class DailyChallengeDataController;
class DailyChallengeResourceManager;

/// A month's counters on its cup: the days of the month, and the completed ones (all once the month is completed).
awards::ChallengeAwardValueModel CupValues(uint32_t awardId, const DailyChallengeMonthDataModel& month);

/// Registers every month with progress as a Challenge award of its cup, and keeps its counters current, so that the
/// cup is granted when the month is complete.
class DailyChallengeAwardsManager final : public Object {
public:
    DailyChallengeAwardsManager(awards::AwardsManager& awardsManager, DailyChallengeDataController& dataController,
                                DailyChallengeResourceManager& resourceManager);

    void Initialize();
    void ResourceManagerOnContentUpdated();
    void AddAwardsToAwardModule(const OrderedMap<uint32_t, DailyChallengeBackendContentModel>& contents);
    void OnMonthProgressChanged(const DailyChallengeMonthDataModel& month, DateTime monthDate);
    static awards::ClaimAwardModel GetClaimAwardModel(const DailyChallengeMonthDataModel& month,
                                                      const DailyChallengeBackendContentModel& content);

private:
    awards::AwardsManager& _awardsManager;
    DailyChallengeDataController& _dataController;
    DailyChallengeResourceManager& _resourceManager;
};

/// The cup pictures of the calendar and cup screens, through the awards picture cache.
class DailyChallengeCupsProvider final : public Object {
public:
    DailyChallengeCupsProvider(DailyChallengeDataController& dataController,
                               DailyChallengeResourceManager& resourceManager, awards::AwardsManager& awardsManager);

    void UpdateAwardsCatalog() { _awardsManager.UpdateAwardsCatalog(); }
    /// Pre-loads the current month's cup, or waits for the awards or the catalogue.
    void TryCacheCupsForCurrentMonth();
    /// `onFailure` gets false when the month has no cup, true when the picture failed.
    void LoadCupSprite(DateTime date, Callback<const SpritePtr&, DateTime> onSuccess, Callback<bool> onFailure,
                       awards::AwardResourceType type);
    void UnloadSprite(const SpritePtr& sprite) { _awardsManager.ReleaseSprite(sprite); }
    void CacheHResCupForMonth(DateTime monthDate);

    Event<bool> CatalogUpdated;

private:
    void OnCatalogUpdated(bool success) { CatalogUpdated.Raise(success); }

    DailyChallengeDataController& _dataController;
    DailyChallengeResourceManager& _resourceManager;
    awards::AwardsManager& _awardsManager;
    bool _subscribedForCupsProviderInited = false;
    bool _subscribedForResourcesManagerInited = false;
};

}  // namespace veltrix::daily_challenge
