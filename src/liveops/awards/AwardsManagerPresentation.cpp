// The awards manager's services for display: tabs and badges, texts, pictures and icons.
#include "core/app/ApplicationUtils.h"
#include "core/extensions/SpriteExt.h"
#include "core/files/SafePath.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/culture/Calendars.h"
#include "localization/rtl/ArabicFixer.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::awards {

namespace {

// Ties a picture kind to the last segment of its content path and to the index under which the
// catalog entry holds that picture's checksum. The two must change together, or a picture would be
// checked against the checksum of the other kind.
struct ResourceKind {
    std::string_view pathPart;
    size_t crcIndex;
};

/// Null for a kind that has no picture.
const ResourceKind* KindOf(AwardResourceType kind) {
    static constexpr ResourceKind kThumbnail{"thumbnail", 0};
    static constexpr ResourceKind kFullscreen{"full_screen", 1};
    switch (kind) {
        case AwardResourceType::Thumbnail: return &kThumbnail;
        case AwardResourceType::Fullscreen: return &kFullscreen;
    }
    return nullptr;
}

// Looked up in the award's own localization map, which comes with its meta, and not among the
// texts that Text() reads.
constexpr std::string_view kAwardHeaderLocalizeKey = "title";

// Gives -1 for a null meta, for a missing key and for a value that ParseInt rejects, so callers
// can't tell these cases apart. They need only test for -1 before using the number.
int ParseParam(const AwardsCatalogAwardMetaModel* meta, std::string_view key) {
    if (!meta) return -1;
    const auto found = meta->uiParams.find(std::string(key));
    if (found == meta->uiParams.end()) return -1;
    return ParseInt(found->second).value_or(-1);
}

}  // namespace

// Tabs and unwatched counts.

std::vector<AwardsTabType> AwardsManager::GetAllTabs() const {
    // The options are a bit mask, so both tabs, one or neither may come out. The order of the
    // checks is the order of the tabs: Challenges stands before Events when both are on.
    const auto options = static_cast<int32_t>(GetOptions());
    std::vector<AwardsTabType> tabs;
    if (options & static_cast<int32_t>(ActiveOptions::Challenges)) tabs.push_back(AwardsTabType::Challenges);
    if (options & static_cast<int32_t>(ActiveOptions::Events)) tabs.push_back(AwardsTabType::Events);
    return tabs;
}

OrderedMap<AwardsTabType, int> AwardsManager::GetAllTabsWithCount() const {
    std::vector<AwardsTabType> tabs;
    return GetAllTabsWithCount(tabs);
}

// The out parameter is overwritten, not appended to. It lists the same tabs as the keys of the
// returned map.
OrderedMap<AwardsTabType, int> AwardsManager::GetAllTabsWithCount(std::vector<AwardsTabType>& tabs) const {
    tabs = GetAllTabs();
    OrderedMap<AwardsTabType, int> counts;
    for (const AwardsTabType tab : tabs) counts[tab] = GetUnwatchedCountByTab(tab);
    return counts;
}

// Moving out of the loop is fine because the getters return fresh vectors. The pointers still
// share the stored models, so a change made through the result, as in SetTabWatched, reaches the
// saved data.
std::vector<AwardPtr> AwardsManager::GetAwards(AwardsTabType tab) const {
    std::vector<AwardPtr> awards;
    if (tab == AwardsTabType::Challenges) {
        for (AwardChallengePtr& award : GetChallengesAwards()) awards.push_back(std::move(award));
    } else if (tab == AwardsTabType::Events) {
        for (AwardEventPtr& award : GetEventsAwards()) awards.push_back(std::move(award));
    }
    return awards;
}

// Counts over the filtered list, so a set adds at most one to the badge: the award that
// HighestWeightFilter chose for it. With badges switched off the count is zero whatever the awards
// hold.
int AwardsManager::GetUnwatchedCountByTab(AwardsTabType tab) const {
    if (!_settings.showNewAwardsBadges) return 0;
    int count = 0;
    for (const AwardPtr& award : GetAwards(tab)) {
        if (award->state == AwardState::Accepted && !award->isWatched) ++count;
    }
    return count;
}

int AwardsManager::GetTotalUnwatched() const {
    if (!_settings.showNewAwardsBadges) return 0;
    return GetUnwatchedCountByTab(AwardsTabType::Challenges) + GetUnwatchedCountByTab(AwardsTabType::Events);
}

// Marks the accepted awards that the tab lists and leaves the other states alone, so an award
// accepted later still counts as new.
void AwardsManager::SetTabWatched(AwardsTabType tab) {
    bool changed = false;
    for (const AwardPtr& award : GetAwards(tab)) {
        if (award->state != AwardState::Accepted || award->isWatched) continue;
        award->isWatched = true;
        changed = true;
    }
    if (!changed) return;
    // Saved here because CheckUnwatched saves only when the total differs. With badges off the
    // total stays 0, and the watched flags would otherwise not be stored by this call.
    SaveData();
    CheckUnwatched(false);
}

// Compares the fresh total with the one kept in the data and acts only on a difference. If the
// kept total is 3 and two awards were just watched, it becomes 1, is saved, and the event is
// raised once; a second call finds 1 and does nothing.
void AwardsManager::CheckUnwatched(bool disableNotify) {
    if (!_dataManager) return;
    const int total = GetTotalUnwatched();
    AwardsDataModel& data = _dataManager->Data();
    if (total == data.totalUnwatched) return;
    data.totalUnwatched = total;
    // The new total is already in the data by now. A silent call changes it in memory but neither
    // saves nor raises, so a later call with the same total won't notify either.
    if (disableNotify) return;
    SaveData();
    UnwatchedCountChanged.Raise();
}

// Collected awards.

const AwardsCatalogResponseAwardModel* AwardsManager::CatalogEntry(uint32_t awardId) const {
    // Null both when there is no meta manager and when the manager gives no entry for the award.
    // Callers treat the two alike.
    return _awardsMetaManager ? _awardsMetaManager->ProvideResponseAwardModel(awardId) : nullptr;
}

// Keeps one award for each set, the one with the greatest weight, and every award that belongs to
// no set. Awards without a catalog entry are dropped. Take A (set 7, weight 10), B (set 0), C (set
// 7, weight 20) and D (set 3, weight 5): A opens set 7, B goes to the singles, C replaces A, D
// opens set 3, and the result is C, D, B. The award's state plays no part in the choice.
template <class Award>
std::vector<std::shared_ptr<Award>> AwardsManager::HighestWeightFilter(
    const std::vector<std::shared_ptr<Award>>& awards) const {
    std::vector<std::shared_ptr<Award>> chosen;  // one for each set, in the order in which the sets came
    // Set id and best weight so far. Entry i describes chosen[i], so the two vectors must grow
    // together.
    std::vector<std::pair<uint32_t, int16_t>> sets;
    std::vector<std::shared_ptr<Award>> single;
    for (const std::shared_ptr<Award>& award : awards) {
        const AwardsCatalogResponseAwardModel* entry = CatalogEntry(award->awardId);
        if (!entry) continue;
        const AwardsCatalogAwardMetaModel& meta = *entry->meta;
        // Set id 0 means that the award stands alone and competes with no other.
        if (meta.set_id == 0) {
            single.push_back(award);
            continue;
        }
        const auto found =
            std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.first == meta.set_id; });
        if (found == sets.end()) {
            sets.emplace_back(meta.set_id, meta.weight);
            chosen.push_back(award);
        } else if (meta.weight > found->second) {
            // Reached only for a strictly greater weight; at equal weights the award that came
            // first stays.
            found->second = meta.weight;
            chosen[found - sets.begin()] = award;
        }
    }
    // The singles join only after the loop. Added earlier, they would shift the positions that
    // chosen shares with sets.
    chosen.insert(chosen.end(), single.begin(), single.end());
    return chosen;
}

std::vector<AwardChallengePtr> AwardsManager::GetChallengesAwards() const {
    if (!_dataManager) return {};
    return HighestWeightFilter(_dataManager->Data().challengeModels);
}

std::vector<AwardEventPtr> AwardsManager::GetEventsAwards() const {
    if (!_dataManager) return {};
    return HighestWeightFilter(_dataManager->Data().eventModels);
}

// Reads the stored list directly, without the weight filter, and stops at the first match. A
// locked challenge counts here as well as an accepted one, while HasCollectedEventAwards takes
// accepted awards only. An award unknown to the catalog doesn't count.
bool AwardsManager::HasCollectedDailyChallengesAwards() const {
    if (!_dataManager) return false;
    return std::any_of(_dataManager->Data().challengeModels.begin(), _dataManager->Data().challengeModels.end(),
                       [this](const AwardChallengePtr& award) {
                           return (award->state == AwardState::Accepted || award->state == AwardState::Locked) &&
                                  CatalogEntry(award->awardId);
                       });
}

bool AwardsManager::HasCollectedEventAwards() const {
    if (!_dataManager) return false;
    return std::any_of(_dataManager->Data().eventModels.begin(), _dataManager->Data().eventModels.end(),
                       [this](const AwardEventPtr& award) {
                           return award->state == AwardState::Accepted && CatalogEntry(award->awardId);
                       });
}

// Groups accepted event awards by the year of receipt, newest year first and newest award first
// within a year. Awards received in 2023, 2025 and again 2023 give 2025 with one award, then 2023
// with two. Years without awards don't appear.
std::vector<std::pair<int, std::vector<AwardEventPtr>>> AwardsManager::GetCollectedEventAwardsByYears() const {
    std::map<int, std::vector<AwardEventPtr>, std::greater<>> byYear;
    for (const AwardEventPtr& award : GetEventsAwards()) {
        if (award->state != AwardState::Accepted) continue;
        byYear[ToDateTimeFromUnix(award->receivedTimestamp).Year()].push_back(award);
    }
    std::vector<std::pair<int, std::vector<AwardEventPtr>>> years;
    for (auto& [year, awards] : byYear) {
        // A stable sort keeps the order of GetEventsAwards for awards received in the same second.
        std::stable_sort(awards.begin(), awards.end(), [](const AwardEventPtr& a, const AwardEventPtr& b) {
            return a->receivedTimestamp > b->receivedTimestamp;
        });
        years.emplace_back(year, std::move(awards));
    }
    return years;
}

// -1 when there is no manager, no meta, or no readable number under the key.
int AwardsManager::GetMonthParam(uint32_t awardId) const {
    return ParseParam(_awardsMetaManager ? _awardsMetaManager->ProvideMeta(awardId) : nullptr, constants::kDcMonth);
}

int AwardsManager::GetYearParam(uint32_t awardId) const {
    return ParseParam(_awardsMetaManager ? _awardsMetaManager->ProvideMeta(awardId) : nullptr, constants::kDcYear);
}

// Texts.

bool AwardsManager::IsArabic() const {
    return Localization().IsArabic();
}

// A missing key gives an empty string. The text comes back without ArabicFix, so that callers can
// first put their values into it.
std::string AwardsManager::Text(std::string_view key) const {
    return Localization().TryGetValue(localization::StringKey(key)).value_or(std::string());
}

// Belongs at the end, on the finished text: digits inserted by Format are then converted along
// with the rest. In other languages the text passes through unchanged.
std::string AwardsManager::ArabicFix(const std::string& text) const {
    if (text.empty() || !IsArabic()) return text;
    // Letters joined and digits written as the language writes them; the label sets the direction, so the order
    // stays logical.
    return localization::ArabicFixer::Fix(text, /*showTashkeel=*/false, Localization().UseHindu(),
                                          /*needReverse=*/false);
}

// The enumerator's name is itself the localization key, so renaming an enumerator changes which
// text is looked up.
std::string AwardsManager::GetLocalization(AmLocalizationKeys key) const {
    return ArabicFix(Text(EnumName(key)));
}

std::string AwardsManager::GetLocalizedRetryTitle(bool isOffline) const {
    return GetLocalization(isOffline ? AmLocalizationKeys::um_awards_toast_network_no_title
                                     : AmLocalizationKeys::um_awards_toast_network_bad_title);
}

std::string AwardsManager::GetLocalizedRetryDescription(bool isOffline) const {
    return GetLocalization(isOffline ? AmLocalizationKeys::um_awards_toast_network_no_desc
                                     : AmLocalizationKeys::um_awards_toast_network_bad_desc);
}

std::string AwardsManager::GetDcCompleted() const {
    return GetLocalization(AmLocalizationKeys::um_awards_dc_completed);
}

// The numbers go in before ArabicFix, so that they get the same digits as the text around them.
std::string AwardsManager::GetProgressTextLocalized(int current, int required) const {
    return ArabicFix(Format(Text(EnumName(AmLocalizationKeys::awards_challenges_progress)), current, required));
}

std::string AwardsManager::GetProgressTextLocalized(const AwardChallengeModel& award) const {
    return GetProgressTextLocalized(award.currentValue, award.requiredValue);
}

std::string AwardsManager::GetMonthLocalized(int month, bool fullName, bool withFix) const {
    // The enumerator's name serves as a key prefix and the month is padded to two digits: month 3
    // with fullName set looks up "month_full_03".
    const AmLocalizationKeys prefix = fullName ? AmLocalizationKeys::month_full_ : AmLocalizationKeys::month_short_;
    const std::string text = Text(Format("{0}{1:00}", EnumName(prefix), month));
    // With withFix false the text stays raw, which suits a month that goes into a longer text
    // fixed as a whole.
    return withFix ? ArabicFix(text) : text;
}

// Returns the filled mask without ArabicFix, which is left to the caller. Day, month and year are
// arguments 0, 1 and 2, so each language's mask can set its own order.
std::string AwardsManager::GetNewDateLocalized(int day, int month, int year) const {
    return Format(Text(EnumName(AmLocalizationKeys::awards_date_mask)), day, month, year);
}

std::string AwardsManager::GetCollectedDateTextLocalized(AwardSeconds seconds) const {
    // The Hijri calendar needs both the Arabic language and its setting. The conversion replaces
    // day, month and year together, before any of them is formatted.
    const bool hijri = IsArabic() && Localization().UseHijriCalendar();
    const localization::CalendarDate date = localization::DateInCalendar(ToDateTimeFromUnix(seconds), hijri);
    return ArabicFix(GetNewDateLocalized(date.day, date.month, date.year));
}

std::string AwardsManager::LocalizeSectionHeader(const std::string& key) const {
    return Text(key);
}

// Tournament awards share one title from the localization. Others bring their title in their meta,
// already in text form. Without a meta or a title the result is empty, which callers must be ready
// to show.
std::string AwardsManager::GetAwardLocalized(const AbstractAwardModel& award) const {
    const AwardsCatalogAwardMetaModel* meta =
        _awardsMetaManager ? _awardsMetaManager->ProvideMeta(award.awardId) : nullptr;
    if (!meta) return {};
    if (meta->type == ToString(AwardBackendType::tournaments)) {
        return GetLocalization(AmLocalizationKeys::tournaments_award_key);
    }
    const auto title = meta->localization.find(std::string(kAwardHeaderLocalizeKey));
    return title != meta->localization.end() ? ArabicFix(title->second) : std::string();
}

std::string AwardsManager::GetLocalizedTab(AwardsTabType tab) const {
    const std::string key = EnumName(AmLocalizationKeys::awards_tab_) + ToLower(ToString(tab));
    const std::string text = Text(key);
    // A tab without a text shows its key rather than an empty label.
    return ArabicFix(text.empty() ? key : text);
}

std::string AwardsManager::GetYearLocalized(const std::string& year) const {
    return ArabicFix(year);
}

void AwardsManager::ConfigureToastTexts(kit::ToastControllerSettings& settings, ToastType& type) const {
    // Asked once and reused, so that the toast's type, title and description agree even if the
    // connection changes meanwhile.
    const bool offline = !core::ApplicationUtils::IsInternetConnection();
    type = offline ? ToastType::offline : ToastType::error;
    settings.titleText = GetLocalizedRetryTitle(offline);
    settings.descriptionText = GetLocalizedRetryDescription(offline);
}

// Pictures.

std::optional<std::string> AwardsManager::ContentPath(uint32_t awardId, AwardResourceType kind) const {
    // The path built here is the catalog's resource name, a slash and the kind's segment: "x/y"
    // with a thumbnail gives "x/y/thumbnail". It is also the key for loading, loaded and given-up
    // sprites and for the route, so all of them must get it from here.
    const ResourceKind* resource = KindOf(kind);
    const AwardsCatalogResponseAwardModel* entry = CatalogEntry(awardId);
    // The path names a file in the cache: one from the catalog must stay inside it.
    if (!resource || !entry || !core::SafePath::IsSafeRelative(entry->res)) return std::nullopt;
    return entry->res + "/" + std::string(resource->pathPart);
}

// Brings a picture into the content cache ahead of need, without making a sprite or counting a
// use. An award the catalog doesn't know yet is noted through AddAwardsToCached instead.
void AwardsManager::CacheSprite(uint32_t awardId, AwardResourceType kind, bool requestCatalogForNewAward) {
    const ResourceKind* resource = KindOf(kind);
    if (!resource || awardId == 0 || !_awardsMetaManager) return;
    const AwardsCatalogResponseAwardModel* entry = CatalogEntry(awardId);
    if (!entry) {
        AddAwardsToCached(awardId, kind);
        if (kind == AwardResourceType::Fullscreen && (FindEvent(awardId) || FindChallenge(awardId))) {
            _heldFullscreenAsked.insert(awardId);
        }
        // Comes after the award has been noted, so that it is already on record when the check
        // starts.
        if (requestCatalogForNewAward) StartCatalogCheck();
        return;
    }
    const std::optional<std::string> path = ContentPath(awardId, kind);
    // Skips a path that LoadSprite is already fetching and one whose caching has failed. The
    // latter mark doesn't stop LoadSprite, and a successful load clears it.
    if (!path || _loadingSprites.contains(*path) || _spritesGivenUp.contains(*path)) return;
    const uint32_t crc = entry->GetCrc(resource->crcIndex);
    // The provider checks a cached file itself, so that a damaged one is fetched again; a whole one asks nothing of
    // the route and need not wait for it.
    if (_kvcsContentProvider->ContentCached(*path)) {
        CachePicture(*path, crc, false);
        return;
    }
    // The path and checksum are captured by value, since the route may run this later, when the
    // catalog entry may be a different one.
    _picturesRoute.Ask(*path, [this, path = *path, crc](bool lastTry) { return CachePicture(path, crc, lastTry); });
}

// Starts the caching and returns true while a download is still needed, false when the file is
// already in the cache. The last try goes without retry delays, so its failure is reported without
// further waiting.
bool AwardsManager::CachePicture(const std::string& path, uint32_t crc, bool lastTry) {
    _kvcsContentProvider->CacheContent(
        {.contentPath = path,
         .onFailed = {this,
                      [this, path] {
                          _spritesGivenUp.insert(path);
                          _picturesRoute.Failed(path);
                      }},
         .crc = crc,
         .cdns = _picturesRoute.InAskingOrder(_awardsMetaManager->ProvideCdns(), !lastTry),
         .onCached = {this, [this, path](const std::string& cdn) { _picturesRoute.Answered(path, cdn); }},
         .timeOutSeconds = constants::kPictureTimeoutSeconds,
         .retryDelays = lastTry ? std::vector<int>() : net::KNetworkRequestModel::DefaultDelays()});
    // A download under way has taken the path out of the cache until it is verified.
    return !_kvcsContentProvider->ContentCached(path);
}

// The success wrapper carries the lifetime of the caller's callback. Deliver can thus see that the
// receiver is gone and give its use back. A failure arrives as a null sprite under the same award
// id.
void AwardsManager::ProvideSprite(uint32_t awardId, AwardResourceType kind, SpriteCallback callback) {
    LoadSprite(awardId, kind,
               {callback.Lifetime(), [callback, awardId](const SpritePtr& sprite) { callback(awardId, sprite); }},
               {this, [callback, awardId] { callback(awardId, nullptr); }});
}

void AwardsManager::ProvideSprite(uint32_t awardId, AwardResourceType kind, Callback<const SpritePtr&> onSuccess,
                                  Action onFailed) {
    LoadSprite(awardId, kind, std::move(onSuccess), std::move(onFailed));
}

void AwardsManager::GetAwardSpriteAsync(uint32_t awardId, AwardType type, AwardResourceType kind,
                                        SpriteCallback callback, bool) {
    LoadSprite(awardId, kind,
               {callback.Lifetime(), [callback, awardId](const SpritePtr& sprite) { callback(awardId, sprite); }},
               {this, [this, callback, awardId, type] {
                    // The event is raised before the callback, so its listeners hear of the
                    // failure before the asker gets a null sprite.
                    AwardLoadFail.Raise(type, awardId);
                    callback(awardId, nullptr);
                }});
}

void AwardsManager::GetAwardSpriteAsync(const AwardPtr& award, AwardResourceType kind,
                                        Callback<const AwardPtr&, const SpritePtr&> callback, bool) {
    // Without an award nothing is loaded and the callback isn't called. Otherwise the lambdas hold
    // the shared pointer, which keeps the award alive until the load ends.
    if (!award) return;
    LoadSprite(award->awardId, kind,
               {callback.Lifetime(), [callback, award](const SpritePtr& sprite) { callback(award, sprite); }},
               {this, [this, callback, award] {
                    AwardLoadFail.Raise(award->type, award->awardId);
                    callback(award, nullptr);
                }});
}

// Serves a request in one of three ways: from a loaded sprite, by joining a load under way, or by
// a new request. Each delivered sprite is one use, to be given back through ReleaseSprite. Two
// icons that ask during one load leave a count of 2, a third later makes it 3, and the texture
// goes only after three releases. A kind without a picture calls neither callback.
void AwardsManager::LoadSprite(uint32_t awardId, AwardResourceType kind, Callback<const SpritePtr&> onSuccess,
                               Action onFailed) {
    const ResourceKind* resource = KindOf(kind);
    if (!resource) return;
    const std::optional<std::string> path = ContentPath(awardId, kind);
    if (!path) {
        onFailed();
        return;
    }
    if (const auto loaded = _loadedSprites.find(*path); loaded != _loadedSprites.end()) {
        // An entry can outlast its sprite, because ReleaseSprite leaves the path in the map. Only
        // a sprite that still has a count may be handed out.
        const auto usages =
            loaded->second ? _loadedSpritesUsages.find(loaded->second.get()) : _loadedSpritesUsages.end();
        if (usages != _loadedSpritesUsages.end()) {
            // Counted before delivery, since the receiver may release the sprite inside its
            // callback.
            ++usages->second;
            Deliver(onSuccess, loaded->second);
            return;
        }
        // A released sprite leaves a stale entry; removing it lets the load start afresh.
        _loadedSprites.erase(loaded);
    }
    if (const auto loading = _loadingSprites.find(*path); loading != _loadingSprites.end()) {
        loading->second->onSuccess.push_back(std::move(onSuccess));
        loading->second->onFailed.push_back(std::move(onFailed));
        // One more waiter means one more use when the sprite arrives, so this must keep step with
        // the callbacks added above.
        ++loading->second->subscribers;
        _kvcsContentProvider->ForceUseLastAttemptRequestContent(*path);
        return;
    }
    auto request = std::make_shared<SpriteRequest>();
    request->onSuccess.push_back(std::move(onSuccess));
    request->onFailed.push_back(std::move(onFailed));
    request->subscribers = 1;
    // Registered before the provider is asked. Should it answer within the call, OnSpriteLoaded
    // must find the request, or it would unload the bundle and tell nobody.
    _loadingSprites[*path] = request;
    // Can't be null here: ContentPath gave a path, which it does only for an award with a catalog
    // entry.
    const AwardsCatalogResponseAwardModel* entry = CatalogEntry(awardId);
    _kvcsContentProvider->RequestContent(
        {.contentPath = *path,
         .onSuccess = {this, [this, path = *path](const BundlePtr& bundle) { OnSpriteLoaded(path, bundle); }},
         .onFailed = {this,
                      [this, path = *path] {
                          // The route learns of the failure before the waiters do, so a waiter
                          // that asks again at once does so with the route up to date.
                          _picturesRoute.Failed(path);
                          OnSpriteLoadFailed(path);
                      }},
         .crc = entry->GetCrc(resource->crcIndex),
         .cdns = _picturesRoute.InAskingOrder(_awardsMetaManager->ProvideCdns(), /*retried=*/false),
         .onCached = {this, [this, path = *path](const std::string& cdn) { _picturesRoute.Answered(path, cdn); }},
         .timeOutSeconds = constants::kPictureTimeoutSeconds,
         .retryDelays = {}});
    // A picture that waits out a retry of its caching is wanted on a screen now.
    _kvcsContentProvider->ForceUseLastAttemptRequestContent(*path);
}

void AwardsManager::FailSpriteRequest(const std::string& path) {
    const auto found = _loadingSprites.find(path);
    if (found == _loadingSprites.end()) return;
    // The shared pointer keeps the callbacks alive after the erase. The entry goes first, so that
    // a callback which asks for the same picture starts a new request instead of joining this
    // finished one.
    const SpriteRequestPtr request = found->second;
    _loadingSprites.erase(found);
    for (const Action& failed : request->onFailed) failed();
}

void AwardsManager::OnSpriteLoadFailed(const std::string& path) {
    FailSpriteRequest(path);
}

// Turns the bundle into a sprite, records it with its uses and hands it to the waiters. Every way
// out removes the request from the loading map, or later askers would join a load that never ends.
void AwardsManager::OnSpriteLoaded(const std::string& path, const BundlePtr& bundle) {
    const auto found = _loadingSprites.find(path);
    if (found == _loadingSprites.end() || found->second->subscribers == 0 || found->second->onSuccess.empty()) {
        if (bundle) bundle->Unload();
        if (found != _loadingSprites.end()) _loadingSprites.erase(found);
        return;
    }
    try {
        const std::vector<std::string> names = bundle ? bundle->AssetNames() : std::vector<std::string>();
        // A picture bundle must hold exactly one asset. A null bundle counts as having none and
        // fails the same way.
        if (names.size() != 1) {
            if (bundle) bundle->Unload(true);
            FailSpriteRequest(path);
            return;
        }
        SpritePtr sprite = bundle->LoadSprite(names.front());
        bundle->Unload();
        if (!sprite) {
            // The cached file yielded no sprite, so it is invalidated before the waiters are told;
            // one that asks again then doesn't get the same file back.
            _kvcsContentProvider->InvalidateContent(path);
            FailSpriteRequest(path);
            return;
        }
        sprite->SetName(path);
        // Held before the erase, which would otherwise destroy the request whose subscribers and
        // callbacks are used below.
        const SpriteRequestPtr request = found->second;
        _loadingSprites.erase(found);
        // Recorded before delivery, so a callback that asks for the same path gets this sprite and
        // doesn't begin a second load.
        _loadedSprites[path] = sprite;
        _spritesGivenUp.erase(path);
        // Counted before the callbacks: a holder that gives the sprite back inside its callback found no count, and
        // the sprite then stayed loaded for the rest of the run.
        _loadedSpritesUsages[sprite.get()] += request->subscribers;
        for (const Callback<const SpritePtr&>& success : request->onSuccess) Deliver(success, sprite);
    } catch (const std::exception&) {
        _kvcsContentProvider->InvalidateContent(path);
        if (bundle) bundle->Unload();
        FailSpriteRequest(path);
    }
}

void AwardsManager::Deliver(const Callback<const SpritePtr&>& onSuccess, const SpritePtr& sprite) {
    // Each waiter was counted as a user; one that has gone since, such as a closed screen's icon, gives its use back
    // here, or the picture would stay loaded for the rest of the run.
    if (onSuccess) {
        onSuccess(sprite);
    } else {
        ReleaseSprite(sprite);
    }
}

// Gives back one use and destroys the sprite with the last one. A null sprite, or one without a
// count, is ignored, so a release after the last changes nothing.
void AwardsManager::ReleaseSprite(const SpritePtr& sprite) {
    if (!sprite) return;
    const auto usages = _loadedSpritesUsages.find(sprite.get());
    if (usages == _loadedSpritesUsages.end()) return;
    if (usages->second > 0) --usages->second;
    if (usages->second > 0) return;
    // The count is keyed by the sprite's address. It must go along with the sprite, since a later
    // sprite could get the same address and inherit the count.
    _loadedSpritesUsages.erase(usages);
    // The path stays known; the next load finds the sprite gone and loads it again.
    for (auto& [path, loaded] : _loadedSprites) {
        if (loaded == sprite) core::DestroyWithTexture(loaded);
    }
}

// Zero for a null sprite and for one that isn't counted, such as one already released.
int AwardsManager::SpriteUsages(const SpritePtr& sprite) const {
    const auto usages = sprite ? _loadedSpritesUsages.find(sprite.get()) : _loadedSpritesUsages.end();
    return usages != _loadedSpritesUsages.end() ? usages->second : 0;
}

// Icons.

AwardIconLayoutPool* AwardsManager::IconLayoutPool() const {
    return AwardIconLayoutPool::GetOrCreate(_settings.awardIconSettings);
}

// Takes a layout from the pool or makes a new one; null when the pool or the settings are absent
// or yield none. A pooled layout is moved only if a parent is given, while a new one gets its
// parent when made.
AwardIconLayout* AwardsManager::GetIconLayoutInstance(const AwardParams* params, bool fromPool, Node* parent) const {
    AwardIconLayout* layout = nullptr;
    if (fromPool) {
        if (AwardIconLayoutPool* pool = IconLayoutPool()) layout = pool->Get(params);
        if (layout && parent) layout->GetNode()->SetParent(parent);
    } else if (_settings.awardIconSettings) {
        layout = _settings.awardIconSettings->MakeLayout(params, parent);
    }
    // Runs for pooled and new layouts alike, so that a reused one takes on the present parameters.
    if (layout) layout->ProceedAdditionalParams(params);
    return layout;
}

// The counterpart of GetIconLayoutInstance with fromPool set. Without a pool it does nothing.
void AwardsManager::ReleaseIconLayoutInstance(AwardIconLayout* layout) const {
    if (AwardIconLayoutPool* pool = IconLayoutPool()) pool->Release(layout);
}

AwardIconViewDataPair AwardsManager::GetAwardIconDataPair(uint32_t awardId, AwardType type,
                                                          const AwardParams* params) const {
    // Parameters passed in win. Otherwise they come from the stored award, but only if it is an
    // event award: the cast gives null for another type or for no award, and params then stays
    // null. The pointer leads into the stored model and isn't a copy.
    if (!params && _dataManager) {
        const auto* award = dynamic_cast<const AwardEventModel*>(_dataManager->GetLocalAwardById(awardId));
        if (award) params = &award->additionalParams;
    }
    AwardIconViewDataPair pair;
    if (_settings.awardIconSettings) pair.view = _settings.awardIconSettings->view;
    // The layout is made new rather than taken from the pool.
    pair.data = {.awardId = awardId, .awardType = type, .layout = GetIconLayoutInstance(params, false), .height = 0};
    return pair;
}

}  // namespace veltrix::awards
