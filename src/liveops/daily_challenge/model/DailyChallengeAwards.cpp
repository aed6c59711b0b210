/*
 * Turns monthly progress into cup awards and supplies the cup pictures. The awards manager matches
 * catalogue entries with the player's months and pushes a claim and a pair of counters per cup:
 * for the whole catalogue after a migration or content update, for one month when its progress
 * changes. It reacts to nothing until Initialize has subscribed it, whereas the cups provider
 * subscribes and starts pre-loading in its constructor. The provider resolves a date to a
 * catalogue entry and uses that entry's AwardId to ask the awards module for sprites.
 */
#include "liveops/daily_challenge/model/DailyChallengeAwards.h"

#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"

namespace veltrix::daily_challenge {

using awards::AwardType;
using awards::ChallengeAwardValueModel;
using awards::ClaimAwardModel;

// The completed-month flag wins over the day list. With 12 completed days in an April, the result
// is 12 of 30; once the flag is set it is 30 of 30, even if fewer days are marked.
ChallengeAwardValueModel CupValues(uint32_t awardId, const DailyChallengeMonthDataModel& month) {
    const DateTime date = DateTimeExtensions::FromUnixTimestamp(month.Key);
    // The year matters for February: 29 days are required in 2024, 28 in 2023.
    const int required = DateTime::DaysInMonth(date.Year(), date.Month());
    const int current =
        month.IsCompletedMonth ? required : static_cast<int>(std::ranges::count_if(month.Days, IsCompletedProgress));
    return {awardId, current, required};
}

DailyChallengeAwardsManager::DailyChallengeAwardsManager(awards::AwardsManager& awardsManager,
                                                         DailyChallengeDataController& dataController,
                                                         DailyChallengeResourceManager& resourceManager)
    : _awardsManager(awardsManager), _dataController(dataController), _resourceManager(resourceManager) {}

// Migration and content updates share one handler because either can change which months match the
// catalogue. Nothing is pushed here; the first push comes with the first event.
void DailyChallengeAwardsManager::Initialize() {
    _dataController.MigrationCompleted.Subscribe(this, &DailyChallengeAwardsManager::ResourceManagerOnContentUpdated);
    _resourceManager.OnContentUpdated.Subscribe(this, &DailyChallengeAwardsManager::ResourceManagerOnContentUpdated);
    _dataController.ProgressChanged.Subscribe(this, &DailyChallengeAwardsManager::OnMonthProgressChanged);
}

void DailyChallengeAwardsManager::ResourceManagerOnContentUpdated() {
    AddAwardsToAwardModule(_dataController.CacheManagerDataWrapper().Data().CachedContent);
}

ClaimAwardModel DailyChallengeAwardsManager::GetClaimAwardModel(const DailyChallengeMonthDataModel& month,
                                                                const DailyChallengeBackendContentModel& content) {
    // An unfinished month yields a model too, with the last field false, so callers need not
    // filter by completion.
    return {content.AwardId, AwardType::Challenge, month.IsCompletedMonth};
}

// Both lists grow together in the loop, so each claim has its counters at the same index. They are
// rebuilt from the current months on every call.
void DailyChallengeAwardsManager::AddAwardsToAwardModule(
    const OrderedMap<uint32_t, DailyChallengeBackendContentModel>& contents) {
    std::vector<ClaimAwardModel> claims;
    std::vector<ChallengeAwardValueModel> values;
    const MonthsTable& months = _dataController.Data().Months;
    for (const auto& [key, content] : contents) {
        // A month without a cup would put a bogus award 0 into the player's collection; the one-month path refuses
        // it too.
        if (content.AwardId == 0) continue;
        // Progress is looked up by month date, so the entry's timestamp is normalised first; a raw
        // timestamp could miss its month.
        const auto month =
            months.find(DateTimeExtensions::GetMonthUnixDate(DateTimeExtensions::FromUnixTimestamp(content.Date)));
        // A month the player has no record for gets neither a claim nor counters.
        if (month == months.end()) continue;
        claims.push_back(GetClaimAwardModel(month->second, content));
        values.push_back(CupValues(content.AwardId, month->second));
    }
    // Claims go before counters, the same order as in the one-month path.
    _awardsManager.ClaimAwards(claims, true);
    _awardsManager.SetChallengeAwardsValues(values);
}

void DailyChallengeAwardsManager::OnMonthProgressChanged(const DailyChallengeMonthDataModel& month,
                                                         DateTime monthDate) {
    // Progress can change before the catalogue has an entry for the month. Returning early loses
    // nothing, since the next full pass reads the same month from the stored data.
    const DailyChallengeBackendContentModel* content = _dataController.GetContentByDate(monthDate);
    if (!content || content->AwardId == 0) return;
    _awardsManager.ClaimAward(GetClaimAwardModel(month, *content));
    _awardsManager.SetChallengeAwardValues(CupValues(content->AwardId, month));
}

DailyChallengeCupsProvider::DailyChallengeCupsProvider(DailyChallengeDataController& dataController,
                                                       DailyChallengeResourceManager& resourceManager,
                                                       awards::AwardsManager& awardsManager)
    : _dataController(dataController), _resourceManager(resourceManager), _awardsManager(awardsManager) {
    _awardsManager.OnCatalogUpdated.Subscribe(this, &DailyChallengeCupsProvider::OnCatalogUpdated);
    TryCacheCupsForCurrentMonth();
}

// Works as its own retry handler. Each run first drops the subscriptions of the previous run and
// then caches or waits again, so repeated calls do not pile up subscriptions.
void DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth() {
    if (_subscribedForCupsProviderInited) {
        _awardsManager.OnInitialized.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
        _awardsManager.OnDataActualized.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
        _subscribedForCupsProviderInited = false;
    }
    if (_subscribedForResourcesManagerInited) {
        _resourceManager.OnContentUpdated.Unsubscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
        _subscribedForResourcesManagerInited = false;
    }
    // Both conditions are needed and either event may come last, so it waits on both and checks
    // again whenever one fires.
    if (!_awardsManager.IsInitialized() || !_awardsManager.DataActualized()) {
        _awardsManager.OnInitialized.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
        _awardsManager.OnDataActualized.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
        _subscribedForCupsProviderInited = true;
        return;
    }
    if (const DailyChallengeBackendContentModel* content =
            _dataController.GetContentByDate(DailyChallengeTimeManager::Today())) {
        _awardsManager.CacheSprite(content->AwardId, awards::AwardResourceType::Thumbnail, true);
        _awardsManager.CacheSprite(content->AwardId, awards::AwardResourceType::Fullscreen, true);
        return;
    }
    // The awards are ready but the catalogue has no entry for today, so the next content update
    // triggers another try.
    _resourceManager.OnContentUpdated.Subscribe(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _subscribedForResourcesManagerInited = true;
}

void DailyChallengeCupsProvider::LoadCupSprite(DateTime date, Callback<const SpritePtr&, DateTime> onSuccess,
                                               Callback<bool> onFailure, awards::AwardResourceType type) {
    const DailyChallengeBackendContentModel* content = _dataController.GetContentByDate(date);
    // A missing entry is reported to analytics, while an entry without a cup below is a normal
    // case and fails silently.
    if (!content) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::NoExpectedData, std::to_string(date.Month()),
                                                     ErrorType::cup);
        onFailure(false);
        return;
    }
    if (content->AwardId == 0) {
        onFailure(false);
        return;
    }
    // The date is captured and handed back with the sprite, so the caller can tell which request
    // an answer belongs to. A null sprite in the success callback counts as a picture failure.
    _awardsManager.ProvideSprite(content->AwardId, type,
                                 {this,
                                  [onSuccess, onFailure, date](const SpritePtr& sprite) {
                                      if (sprite) {
                                          onSuccess(sprite, date);
                                      } else {
                                          onFailure(true);
                                      }
                                  }},
                                 {this, [onFailure] { onFailure(true); }});
}

// Does nothing while the awards are not initialized, and sets up no retry, unlike the pre-load of
// the current month.
void DailyChallengeCupsProvider::CacheHResCupForMonth(DateTime monthDate) {
    if (!_awardsManager.IsInitialized()) return;
    const auto& cached = _dataController.CacheManagerDataWrapper().Data().CachedContent;
    // The date is not rounded to its month here: it must convert to exactly the timestamp the
    // cached content is keyed by, otherwise nothing is cached.
    const auto found = cached.find(DateTimeExtensions::ToUnixTimestamp(monthDate));
    if (found != cached.end()) {
        _awardsManager.CacheSprite(found->second.AwardId, awards::AwardResourceType::Fullscreen, true);
    }
}

}  // namespace veltrix::daily_challenge
