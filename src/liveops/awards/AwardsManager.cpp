/*
 * Keeps the player's list of cups and event awards and brings it into step with stored data, cloud
 * saves and the user-awards server. Init builds the helper managers in dependency order and runs
 * the migrations; once the list is final, a synchronisation merges the server's awards and then
 * posts local ones. Claims, server answers and restored saves share one internal claim step, and
 * cups one internal progress step. An award that the server must learn of carries isSyncRequired
 * until an answer names it, so an unanswered post can be repeated by a later synchronisation.
 * Awards asked for before they are held wait in cachedAwards for the catalog.
 */
#include "liveops/awards/AwardsManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/data/IDataProvider.h"
#include "core/runtime/RoutineManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "liveops/awards/AwardsAnalytics.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/backend/UserAwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/data/AwardsMigrator.h"
#include "liveops/awards/models/AwardsSerializers.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::awards {

// Registers itself with the engine at once, so Instance() finds the manager before Init has run. A
// manager constructed later replaces the earlier one there.
AwardsManager::AwardsManager() {
    Engine::State<Ref<AwardsManager>>() = this;
}

AwardsManager::~AwardsManager() = default;

AwardsManager* AwardsManager::Instance() {
    return Engine::State<Ref<AwardsManager>>().Get();
}

// Can run once per object: _setup stays filled even when the start fails, so a second call throws
// std::logic_error in that case too. That throw comes from outside the try block and reaches the
// caller, unlike the standard exceptions that Start throws.
void AwardsManager::Init(const AwardsManagerSetup& setup, const AwardsManagerSettings& settings) {
    if (_setup) throw std::logic_error("AwardsManager is initialised already");
    _setup.emplace(setup);
    _settings = settings;
    _sounds = std::make_unique<AwardsSoundManager>(_settings);
    // A module that cannot start took the game down with it: the daily challenge's content then called into a list
    // that was never made, and a folder it could not list (no access, no file descriptors left) threw out of here, so
    // its initializer never finished and the whole start waited for it. It stays not initialised instead, says why,
    // lets the start go on, and its entry points do nothing.
    try {
        Start();
    } catch (const std::exception& failure) {
        AwardsAnalytics::SendGameHandledException(constants::kPackageId, GameHandledException::read_exception, "Init",
                                                  failure.what());
        Log::Error(std::string("[Awards] cannot start: ") + failure.what());
        // Start may have thrown before or after it subscribed, so the subscription is taken back
        // here in either case.
        _setup->QuilAppController.SessionStateChanged.Unsubscribe(this, &AwardsManager::OnSessionStateChanged);
        // Torn down in the reverse order of construction, because the later managers were built
        // with references to the earlier ones. The null _dataManager is also what many entry
        // points test before they touch any data.
        _migrator.reset();
        _userAwardsManager.reset();
        _awardsMetaManager.reset();
        _awardsBackend.reset();
        _dataManager.reset();
        _dataActualized = false;
        return;
    }
    // Set only after Start has returned. OnDataActualized can be raised inside Start, so a
    // listener that claims an award from that event still finds the module not initialised, and
    // its claim is ignored.
    _isInitialized = true;
    OnInitialized.Raise();
}

// The order matters: the backend takes the data manager, the catalog manager takes both, and the
// claim poster and the migrator take the backend. The data manager is initialised before any of
// them is built on it.
void AwardsManager::Start() {
    const AwardsManagerSetup& setup = *_setup;
    _kvcsContentProvider = std::make_unique<net::KVCSContentProvider>(setup.QuilAppController, setup.Network,
                                                                      core::FileDataType::OpsContent,
                                                                      std::string(constants::kPackageShortName));

    _dataManager = std::make_unique<AwardsDataManager>(setup.DataProvider, setup.JsonProvider, setup.LocalStorage);
    _dataManager->Initialize();

    _awardsBackend =
        std::make_unique<AwardsBackendController>(setup.Network, setup.LocalizationController, *_dataManager,
                                                  setup.QuilAppController, setup.AbController, setup.JsonProvider);

    _awardsMetaManager =
        std::make_unique<AwardsMetaManager>(*_awardsBackend, *_dataManager, setup.DataProvider, setup.JsonProvider);
    // Subscribed before Initialize, so an update announced during that call is heard as well.
    _awardsMetaManager->OnUpdated.Subscribe(this, &AwardsManager::CatalogUpdated);
    _awardsMetaManager->Initialize();
    // With a stored catalog, pictures can be cached right away without waiting for a download.
    if (_awardsMetaManager->AwardsCatalog()) CacheRequestedAwards();

    _userAwardsManager = std::make_unique<awards::UserAwardsManager>(*_awardsBackend, *this);

    _migrator = std::make_unique<AwardsMigrator>(*_dataManager, *_awardsBackend, *this, setup.JsonProvider);
    // The older migration runs first, and the legacy record is written only when it reports a
    // change.
    if (_migrator->ActualizeFor160(_settings)) _dataManager->SaveLegacy();
    // Subscribed before ActualizeFor200 starts, so its completion cannot be missed.
    _migrator->OnMigrationCompleted.Subscribe(this, &AwardsManager::HandleMigrationCompleted);
    _migrator->ActualizeFor200();
    setup.QuilAppController.SessionStateChanged.Subscribe(this, &AwardsManager::OnSessionStateChanged);

    // With the migration complete, the list is confirmed here and false sends it straight to
    // synchronisation. Otherwise HandleMigrationCompleted confirms it later, and until then
    // session changes and cloud restores are turned away.
    if (_migrator->MigrationCompleted()) {
        DataActualizedConfirmed(false);
    } else {
        _dataActualized = false;
    }
}

void AwardsManager::HandleMigrationCompleted(bool anyAwardMigrated) {
    DataActualizedConfirmed(anyAwardMigrated);
}

// Declares the local list final and chooses how the first synchronisation begins: at once when
// nothing was migrated, or after the migrated awards have been posted and answered.
void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
    // MigrateSyncEventAwardsData can run the migration again later; without this, each such run
    // would confirm the list and start a synchronisation once more.
    _migrator->OnMigrationCompleted.Unsubscribe(this, &AwardsManager::HandleMigrationCompleted);
    _dataActualized = true;
    OnDataActualized.Raise();
    OnAwardsCountChanged();
    if (!anyAwardMigrated) {
        core::RoutineManager::StartCor(SyncAwards());
        return;
    }
    std::vector<AwardPtr> marked;
    for (const AwardChallengePtr& award : _dataManager->Data().challengeModels) {
        if (award->isSyncRequired) marked.push_back(award);
    }
    for (const AwardEventPtr& award : _dataManager->Data().eventModels) {
        if (award->isSyncRequired) marked.push_back(award);
    }
    if (marked.empty()) return;
    // Posted before the server's list is fetched. OnMigratedAwardsPosted starts the
    // synchronisation when the answer comes.
    _userAwardsManager->OnUserClaimedAwards(marked, {this, &AwardsManager::OnMigratedAwardsPosted});
}

void AwardsManager::OnMigratedAwardsPosted(const std::vector<UserClaimedAwardModel>& answered) {
    // Clears the marks of the answered awards first, so the synchronisation started next does not
    // post them a second time.
    OnSuccessPostUserClaimedAwards(answered);
    core::RoutineManager::StartCor(SyncAwards());
}

// Out of line: the header knows these types by name only.
void AwardsManager::SetDataManager(std::unique_ptr<AwardsDataManager> manager) {
    _dataManager = std::move(manager);
}
void AwardsManager::SetAwardsBackend(std::unique_ptr<AwardsBackendController> backend) {
    _awardsBackend = std::move(backend);
}
void AwardsManager::SetMetaManager(std::unique_ptr<AwardsMetaManager> manager) {
    _awardsMetaManager = std::move(manager);
}
void AwardsManager::SetUserAwardsManager(std::unique_ptr<awards::UserAwardsManager> manager) {
    _userAwardsManager = std::move(manager);
}
void AwardsManager::SetMigrator(std::unique_ptr<AwardsMigrator> migrator) {
    _migrator = std::move(migrator);
}

// Claims and progress.

AwardChallengePtr AwardsManager::FindChallenge(uint32_t id) const {
    // There is no data manager before Init or after a failed start; both lookups then report the
    // award as not held.
    if (!_dataManager) return nullptr;
    for (const AwardChallengePtr& award : _dataManager->Data().challengeModels) {
        if (award->awardId == id) return award;
    }
    return nullptr;
}

AwardEventPtr AwardsManager::FindEvent(uint32_t id) const {
    if (!_dataManager) return nullptr;
    for (const AwardEventPtr& award : _dataManager->Data().eventModels) {
        if (award->awardId == id) return award;
    }
    return nullptr;
}

void AwardsManager::SaveData() {
    // Writes the current data only. The legacy record has its own SaveLegacy, and code that
    // changes both must call both.
    if (_dataManager) _dataManager->Save();
}

AwardType AwardsManager::GetAwardType(std::string_view type) {
    return type == ToString(AwardBackendType::dc) ? AwardType::Challenge : AwardType::Event;
}

// Adds an award or enriches a held event award. True means that the list changed, and only then is
// `award` set; on false it is null. The caller must have made sure that the data manager exists,
// and it is left to recount, announce and post the change.
bool AwardsManager::ClaimAwardInternal(uint32_t id, AwardType type, AwardPtr& award, bool isSyncRequired,
                                       AwardSeconds timestamp, bool isWatched, const AwardParams* additionalParams) {
    award = nullptr;
    AwardPtr created;
    if (type == AwardType::Event) {
        if (const AwardEventPtr existing = FindEvent(id)) {
            // An award already held changes only when the new claim knows more about it.
            const size_t known = existing->additionalParams.size();
            // Missing parameters count as 0, so a claim without them always stops here and the
            // dereference below never meets null. With 2 parameters held, a claim with 2 is
            // refused and one with 3 goes on.
            if (known >= (additionalParams ? additionalParams->size() : 0)) return false;
            // The new set replaces the old one whole rather than being merged into it. The time
            // received and the watched flag of the held award stay as they were.
            existing->additionalParams = *additionalParams;
            existing->isSyncRequired = isSyncRequired;
            award = existing;
            return true;
        }
        auto event = std::make_shared<AwardEventModel>();
        event->state = AwardState::Accepted;
        if (additionalParams) event->additionalParams = *additionalParams;
        _dataManager->Data().eventModels.push_back(event);
        created = event;
    } else if (type == AwardType::Challenge) {
        if (FindChallenge(id)) return false;
        auto challenge = std::make_shared<AwardChallengeModel>();
        // A claimed cup starts locked. It becomes accepted only through
        // SetChallengeAwardValuesInternal, so code that adds a finished cup calls that next, with
        // 1 of 1.
        challenge->state = AwardState::Locked;
        _dataManager->Data().challengeModels.push_back(challenge);
        created = challenge;
    } else {
        return false;
    }
    created->type = type;
    created->awardId = id;
    created->receivedTimestamp = timestamp;
    created->isSyncRequired = isSyncRequired;
    created->isWatched = isWatched;
    // Needs the award in its list with awardId already set: from here on FindEvent or
    // FindChallenge finds it, and AddAwardsToCachedInternal refuses to make it pending again.
    RemoveAwardsFromCached(id);
    award = created;
    // True asks for a delayed catalog check, since a fresh award may be one that the held catalog
    // does not know yet.
    CacheSprite(id, AwardResourceType::Thumbnail, true);
    return true;
}

// The mark, the time and the watched flag are passed beside the claim so that a caller can
// overrule what the claim says, as ClaimAward does with the watched flag.
bool AwardsManager::ClaimAwardInternal(const ClaimAwardModel& claim, AwardPtr& award, bool isSyncRequired,
                                       AwardSeconds timestamp, bool isWatched) {
    return ClaimAwardInternal(claim.AwardId(), claim.AwardType(), award, isSyncRequired, timestamp, isWatched,
                              claim.AdditionalParams());
}

// Saves before posting, so a marked award whose post is never answered is still marked in the
// stored list and can go out with a later synchronisation. A claim that changes nothing ends
// early, without an event, a save or a post.
void AwardsManager::ClaimAward(const ClaimAwardModel& claim) {
    if (!_isInitialized) return;
    AwardPtr award;
    if (!ClaimAwardInternal(claim, award, claim.IsSyncRequired(), claim.ReceivedTime(), false)) return;
    CheckUnwatched(false);
    OnAwardsCountChanged();
    SaveData();
    _userAwardsManager->OnUserClaimedAward(award, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
}

// Takes the claims one by one and sends those that changed the list as one post. With
// saveAwardsData false, the count event and the save are left out here and fall to the caller.
bool AwardsManager::ClaimAwards(std::span<const ClaimAwardModel> claims, bool saveAwardsData) {
    if (!_isInitialized) return false;
    std::vector<AwardPtr> kept;
    for (const ClaimAwardModel& claim : claims) {
        AwardPtr award;
        if (ClaimAwardInternal(claim, award, claim.IsSyncRequired(), claim.ReceivedTime(), claim.IsWatched())) {
            kept.push_back(award);
        }
    }
    // Each claim was refused, for instance because the awards are held already, so there is
    // nothing to post or recount.
    if (kept.empty()) return false;
    _userAwardsManager->OnUserClaimedAwards(kept, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
    if (saveAwardsData) {
        OnAwardsCountChanged();
        SaveData();
    }
    CheckUnwatched(false);
    return true;
}

// Writes a cup's progress and accepts it when the goal is met. True means that the values were
// written, not that they differ from the old ones; null and a finished cup give false. From 29 of
// 30, an update to 30 of 30 accepts the cup, stamps it and marks it for posting, and the same
// update sent again returns false.
bool AwardsManager::SetChallengeAwardValuesInternal(AwardChallengeModel* award, int32_t currentValue,
                                                    int32_t requiredValue, bool disableWatchedFlag) {
    if (!award) return false;
    // Read from the stored values, so it must come before the new ones are written below.
    const bool wasComplete = award->requiredValue == award->currentValue;
    if (award->state == AwardState::Accepted && wasComplete) return false;  // a whole cup never changes again
    if (currentValue == requiredValue && award->state != AwardState::Accepted) {
        award->state = AwardState::Accepted;
        // The stamp is the present moment. Callers that add a cup with a known win time put that
        // time back after this call.
        award->receivedTimestamp = NowUnixTime();
        award->isSyncRequired = true;
        // Left false for a cup that the player has just finished, so that it counts as new; the
        // server merge and the cloud restore pass true, because their cups are no news.
        award->isWatched = disableWatchedFlag || wasComplete;
    }
    award->requiredValue = requiredValue;
    award->currentValue = currentValue;
    return true;
}

void AwardsManager::SetChallengeAwardsValues(std::span<const ChallengeAwardValueModel> updates) {
    if (!_isInitialized) return;
    bool changed = false;
    std::vector<AwardPtr> collected;
    for (const ChallengeAwardValueModel& update : updates) {
        const AwardChallengePtr award = FindChallenge(update.AwardId);
        // The |= operator evaluates its right side even when changed is already true, so each
        // update is applied. An id that is not held gives a null cup, which returns false.
        changed |= SetChallengeAwardValuesInternal(award.get(), update.CurrentValue, update.RequiredValue, false);
        // Tests the mark rather than the result of this update, so a cup whose earlier post was
        // not answered is sent again here.
        if (award && award->isSyncRequired) collected.push_back(award);
    }
    if (changed) {
        OnAwardsCountChanged();
        SaveData();
    }
    if (!collected.empty()) {
        _userAwardsManager->OnUserClaimedAwards(collected, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
    }
}

// The single form of SetChallengeAwardsValues, with the same order: progress is stored first, then
// a marked cup is posted, even when this update changed nothing.
void AwardsManager::SetChallengeAwardValues(const ChallengeAwardValueModel& update) {
    if (!_isInitialized) return;
    const AwardChallengePtr award = FindChallenge(update.AwardId);
    if (SetChallengeAwardValuesInternal(award.get(), update.CurrentValue, update.RequiredValue, false)) {
        OnAwardsCountChanged();
        SaveData();
    }
    if (award && award->isSyncRequired) {
        _userAwardsManager->OnUserClaimedAward(award, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
    }
}

// Clears the mark of those awards alone that the answer names. An award left out of it keeps
// isSyncRequired and stays due for a later post. Ids that are not held, or not marked, are passed
// over, and without any cleared mark nothing is saved.
void AwardsManager::OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& answered) {
    const std::map<uint32_t, AwardPtr> local = _dataManager->GetLocalAwardsAsDictionary();
    bool cleared = false;
    for (const UserClaimedAwardModel& award : answered) {
        const auto found = local.find(award.id);
        if (found == local.end() || !found->second->isSyncRequired) continue;
        found->second->isSyncRequired = false;
        cleared = true;
    }
    if (cleared) SaveData();
}

// Catalog and pending awards.

void AwardsManager::CatalogUpdated(bool success) {
    // Raised for a failed update too, so listeners learn of both outcomes; the steps after it need
    // a catalog that has arrived.
    OnCatalogUpdated.Raise(success);
    if (!success) return;
    CacheRequestedAwards();
    // Only awards that the catalog knows are counted: without a recount here, a claimed award that the catalog did not
    // know yet never showed its badge, since the claim's own recount had left it out.
    CheckUnwatched(false);
}

// Asks for the pictures of pending and held awards again. The flag is false throughout: with true,
// an award that the catalog still lacks would schedule a check, the check would update the
// catalog, and the update would lead back here, over and over.
void AwardsManager::CacheRequestedAwards() {
    const auto pending = _dataManager->Data().cachedAwards;  // caching can change the map
    for (const auto& [id, entry] : pending) {
        // A full-screen request brings the thumbnail as well, while a thumbnail request brings
        // only itself.
        if (entry.resourceType == AwardResourceType::Fullscreen) CacheSprite(id, AwardResourceType::Fullscreen, false);
        CacheSprite(id, AwardResourceType::Thumbnail, false);
    }
    // Asked again as pictures of held awards; those the catalog still lacks come back into the set.
    for (const uint32_t id : std::exchange(_heldFullscreenAsked, {})) {
        // The set was emptied before the loop, which walks its own copy, so ids inserted again
        // meanwhile do not disturb it. An id that is in neither list any more is dropped.
        if (FindEvent(id) || FindChallenge(id)) CacheSprite(id, AwardResourceType::Fullscreen, false);
    }
    for (const AwardChallengePtr& award : _dataManager->Data().challengeModels) {
        CacheSprite(award->awardId, AwardResourceType::Thumbnail, false);
    }
    for (const AwardEventPtr& award : _dataManager->Data().eventModels) {
        CacheSprite(award->awardId, AwardResourceType::Thumbnail, false);
    }
}

// Makes an award pending, or raises its request from thumbnail to full-screen, never the other
// way. For a new id, Thumbnail adds it, Fullscreen then upgrades it, and another Thumbnail returns
// false. Id 0 and held awards are refused. True tells the caller that there is something to save.
bool AwardsManager::AddAwardsToCachedInternal(uint32_t id, AwardResourceType kind) {
    if (id == 0 || FindEvent(id) || FindChallenge(id)) return false;
    auto& cached = _dataManager->Data().cachedAwards;
    const auto found = cached.find(id);
    if (found != cached.end()) {
        if (found->second.resourceType != AwardResourceType::Thumbnail || kind != AwardResourceType::Fullscreen) {
            return false;
        }
        // Only the kind changes; the entry keeps the time of its first request.
        found->second.resourceType = kind;
        return true;
    }
    cached.emplace(id, CachedAwardData{kind, static_cast<uint32_t>(NowUnixTime())});
    return true;
}

void AwardsManager::AddAwardsToCached(uint32_t id, AwardResourceType kind) {
    if (_dataManager && AddAwardsToCachedInternal(id, kind)) SaveData();
}

void AwardsManager::RemoveAwardsFromCached(uint32_t id) {
    if (!_dataManager) return;
    auto& cached = _dataManager->Data().cachedAwards;
    const auto found = cached.find(id);
    if (found == cached.end()) return;
    // The award is held from now on: a full-screen picture still waiting for the catalog stays asked for.
    if (found->second.resourceType == AwardResourceType::Fullscreen) _heldFullscreenAsked.insert(id);
    // Erased only after its kind has been read above, because erasing invalidates the iterator.
    cached.erase(id);
    SaveData();
}

// Each call restarts the delay, so a burst of new awards ends in one check, kCacheRequestDelay
// seconds after the last of them.
void AwardsManager::StartCatalogCheck() {
    _catalogCheck.Stop();
    _catalogCheck = core::RoutineManager::StartCor(UpdateAwardsCatalogRoutine());
}

Routine AwardsManager::UpdateAwardsCatalogRoutine() {
    co_await WaitSeconds(constants::kCacheRequestDelay);
    // The wait is over: a StartCatalogCheck called from here on finds no handle to this routine
    // and cannot stop it halfway.
    _catalogCheck = nullptr;
    for (const auto& [id, entry] : _dataManager->Data().cachedAwards) {
        if (!_awardsMetaManager->ProvideResponseAwardModel(id)) {
            // One unknown award is reason enough to ask. The routine ends right after, so the loop
            // never continues over a map that the update may have changed.
            _awardsMetaManager->UpdateAwardsCatalog();
            co_return;
        }
    }
}

void AwardsManager::UpdateAwardsCatalog() {
    // From its construction on the catalog manager holds the stored catalog or an empty one, so this asks only once
    // a catalog was taken away.
    if (_awardsMetaManager && !_awardsMetaManager->AwardsCatalog()) _awardsMetaManager->UpdateAwardsCatalog();
}

void AwardsManager::UpdateAwardsCatalogForced() {
    if (_awardsMetaManager) _awardsMetaManager->UpdateAwardsCatalog();
}

bool AwardsManager::IsCatalogHasAwards() const {
    return _awardsMetaManager && !_awardsMetaManager->RuntimeAwardsDict().empty();
}

bool AwardsManager::IsCatalogWasLoaded() const {
    // A catalog object alone proves nothing, since an empty one is held when none was stored; a
    // filled cdn tells the two apart.
    return _awardsMetaManager && _awardsMetaManager->AwardsCatalog() &&
           !_awardsMetaManager->AwardsCatalog()->cdn.empty();
}

// Counting and options.

int AwardsManager::GetAwardsCountByType(AwardBackendType type) const {
    return GetAwardsCountByType(ToString(type));
}

int AwardsManager::GetAwardsCountByType(std::string_view type) const {
    // The lambda keeps only a view of the text, which is enough because the predicate is used up
    // before this call returns.
    return GetAwardsCountByType([type](std::string_view metaType) { return metaType == type; });
}

int AwardsManager::GetAwardsCountByType(const std::function<bool(std::string_view)>& predicate) const {
    if (!_dataManager) return 0;
    int count = 0;
    const auto countAward = [&](const AbstractAwardModel& award) {
        // A cup still in progress is locked and does not count.
        if (award.state != AwardState::Accepted) return;
        const AwardsCatalogAwardMetaModel* meta = _awardsMetaManager->ProvideMeta(award.awardId);
        // Awards without metadata are left out, so the number can grow when a newer catalog
        // arrives although no award was added.
        if (meta && predicate(meta->type)) ++count;
    };
    for (const AwardChallengePtr& award : _dataManager->Data().challengeModels) countAward(*award);
    for (const AwardEventPtr& award : _dataManager->Data().eventModels) countAward(*award);
    return count;
}

ActiveOptions AwardsManager::GetOptions() const {
    return _dataManager ? _dataManager->Data().options : ActiveOptions::None;
}

void AwardsManager::SetOptions(ActiveOptions options) {
    // Setting the same options again costs no save.
    if (!_dataManager || _dataManager->Data().options == options) return;
    _dataManager->Data().options = options;
    SaveData();
}

// Synchronisation.

Routine AwardsManager::SyncAwards() {
    // Raised before the wait for the user id, which can be long, so that a session change
    // meanwhile does not start a second synchronisation. Each of the three callbacks below lowers
    // it again.
    _isSyncing = true;
    while (_setup->QuilAppController.Kuid().empty()) co_await WaitRealSeconds(1);
    _awardsBackend->GetUserAwards({this, &AwardsManager::OnUserAwardsReceived},
                                  {this, &AwardsManager::OnGetUserAwardsFailed},
                                  {this, &AwardsManager::OnAwardsNotModified});
}

void AwardsManager::OnSessionStateChanged(platform::QuilSessionState state) {
    using enum platform::QuilSessionState;
    // Until the migrations are done the list is not final, and DataActualizedConfirmed takes care
    // of the posting itself.
    if ((state != started && state != merged) || !_dataActualized) return;
    const std::map<uint32_t, AwardPtr> local = _dataManager->GetLocalAwardsAsDictionary();
    if (std::ranges::none_of(local, [](const auto& entry) { return entry.second->isSyncRequired; })) return;
    // A synchronisation that waits out a retry delay goes at once. A server error's stop holds for the whole run.
    _awardsBackend->RunWaitingUserProfileRequestsNow();
    // A synchronisation under way posts the marked awards itself once the server has answered, so
    // a second one is not needed.
    if (!_isSyncing) core::RoutineManager::StartCor(SyncAwards());
}

void AwardsManager::OnGetUserAwardsFailed(const AwardsRequestFailedResult&) {
    // Nothing changes; the stored timestamp stays, so the next synchronisation asks again.
    _isSyncing = false;
}

// The server has nothing new to merge, but awards marked here may still be unknown to it, so the
// posting half runs all the same.
void AwardsManager::OnAwardsNotModified() {
    _isSyncing = false;
    SyncLocalAwardsToRemote(_dataManager->GetLocalAwardsAsDictionary());
}

void AwardsManager::OnUserAwardsReceived(const std::string&, const std::vector<UserAwardsResponseAwardModel>& awards) {
    _isSyncing = false;
    // Taken before the merge: the merge uses it to tell held awards from new ones, and the posting
    // afterwards covers only ids held before the answer, not those that it has just brought.
    const std::map<uint32_t, AwardPtr> snapshot = _dataManager->GetLocalAwardsAsDictionary();
    // An id that an answer repeats keeps its first entry rather than costing the whole answer: its timestamp is
    // stored all the same, so awards refused here would not come again.
    OrderedMap<uint32_t, const UserAwardsResponseAwardModel*> remote;
    // The map points into the answer, so it must not be kept beyond this call.
    for (const UserAwardsResponseAwardModel& award : awards) remote.emplace(award.id, &award);
    if (SyncRemoteAwardsToLocal(remote, snapshot)) {
        OnAwardsCountChanged();
        SaveData();
        // An award new to this device may be missing from the held catalog, which would leave it
        // without a title and pictures.
        _awardsMetaManager->UpdateAwardsCatalog();
    }
    SyncLocalAwardsToRemote(snapshot);
}

// Adds the server's awards that are not held and completes the cups that it lists. Held event
// awards stay untouched. Returns whether the local list changed.
bool AwardsManager::SyncRemoteAwardsToLocal(const OrderedMap<uint32_t, const UserAwardsResponseAwardModel*>& remote,
                                            const std::map<uint32_t, AwardPtr>& snapshot) {
    bool changed = false;
    for (const auto& [id, award] : remote) {
        const AwardType type = GetAwardType(award->type);
        if (snapshot.contains(id)) {
            if (type == AwardType::Challenge) {
                if (const AwardChallengePtr challenge = FindChallenge(id)) {
                    // The server lists a cup only as won, without its progress, so it is completed
                    // as 1 of 1. A cup held at 12 of 30 becomes accepted with 1 of 1, while one
                    // accepted at 30 of 30 is refused and keeps its numbers.
                    changed |= SetChallengeAwardValuesInternal(challenge.get(), 1, 1, true);
                }
            }
            continue;
        }
        AwardPtr created;
        // Not marked, because the record came from the server, and already watched, so that it
        // raises no badge. A new cup is still locked at this point and is accepted by the step
        // below.
        changed |= ClaimAwardInternal(id, type, created, false, award->obtained_at, true, &award->additional_params);
        if (type != AwardType::Challenge) continue;
        if (const AwardChallengePtr challenge = FindChallenge(id)) {
            changed |= SetChallengeAwardValuesInternal(challenge.get(), 1, 1, true);
            // A cup that the server holds keeps the time at which it was obtained: stamped now, it showed the day of
            // the synchronisation as its date, and its posting back overwrote the server's own record of the win.
            if (challenge == created) challenge->receivedTimestamp = award->obtained_at;
        }
    }
    return changed;
}

void AwardsManager::SyncLocalAwardsToRemote(const std::map<uint32_t, AwardPtr>& awards) {
    std::vector<AwardPtr> marked;
    for (const auto& [id, award] : awards) {
        if (award->isSyncRequired) marked.push_back(award);
    }
    // Without marked awards no request goes out.
    if (!marked.empty()) {
        _userAwardsManager->OnUserClaimedAwards(marked, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
    }
}

// Cloud saves and clearing.

std::optional<Bytes> AwardsManager::GetSyncData() const {
    if (!_dataManager) return std::nullopt;
    AwardsSyncData sync;
    for (const AwardChallengePtr& award : _dataManager->Data().challengeModels) {
        // The save holds only ids and times: a cup in progress is left out, and its counters do
        // not travel with the save.
        if (award->IsComplete()) sync.challengeAwardsDict[award->awardId] = award->receivedTimestamp;
    }
    for (const AwardEventPtr& award : _dataManager->Data().eventModels) {
        if (award->state == AwardState::Accepted) sync.eventAwardsDict[award->awardId] = award->receivedTimestamp;
    }
    std::string error;
    std::optional<Bytes> bytes = AwardsDataModelsSerializer::TrySerialize(sync, &error);
    if (!bytes) {
        // The serializer's failures are texts with no source of their own: the record's name stands in for it.
        AwardsAnalytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error,
                                                  "AwardsSyncData", error);
    }
    return bytes;
}

// Adds the awards of a cloud save to the list and never removes any. False means that the bytes
// were not applied: no data, migrations unfinished, or a save that is empty or unreadable. True
// includes a save that brought nothing new.
bool AwardsManager::SetSyncData(ByteView bytes) {
    if (!_dataManager || !_dataActualized || bytes.empty()) return false;
    std::string error;
    const std::optional<AwardsSyncData> sync =
        AwardsDataModelsSerializer::TryDeserialize<AwardsSyncData>(bytes, &error);
    if (!sync) {
        // As in `GetSyncData`, the record's name stands in for the failure's source.
        AwardsAnalytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error, "AwardsSyncData",
                                                  error);
        return false;
    }
    std::vector<ClaimAwardModel> claims;
    for (const auto& [id, seconds] : sync->challengeAwardsDict) {
        // Restored awards are marked for posting, since the server may not know them, and count as
        // watched. They carry no parameters, so a held event award is left as it is.
        claims.emplace_back(id, AwardType::Challenge, true, seconds, true, std::nullopt);
    }
    for (const auto& [id, seconds] : sync->eventAwardsDict) {
        claims.emplace_back(id, AwardType::Event, true, seconds, true, std::nullopt);
    }
    std::vector<AwardPtr> collected;
    for (const ClaimAwardModel& claim : claims) {
        AwardPtr created;
        if (ClaimAwardInternal(claim, created, true, claim.ReceivedTime(), true)) collected.push_back(created);
        if (claim.AwardType() != AwardType::Challenge) continue;
        const AwardChallengePtr challenge = FindChallenge(claim.AwardId());
        if (!challenge) continue;
        SetChallengeAwardValuesInternal(challenge.get(), 1, 1, true);
        // A restored cup keeps the time at which it was won: stamped now, it lost the date that the save held, and
        // its posting overwrote the server's record of the win with the day of the restore.
        if (challenge == created) challenge->receivedTimestamp = claim.ReceivedTime();
        // Covers a cup held before the restore, for which `created` is null, when it is accepted
        // and still marked. A cup created just now is in the list already and would otherwise be
        // posted twice.
        if (challenge != created && challenge->state == AwardState::Accepted && challenge->isSyncRequired) {
            collected.push_back(challenge);
        }
    }
    if (collected.empty()) return true;
    _userAwardsManager->OnUserClaimedAwards(collected, {this, &AwardsManager::OnSuccessPostUserClaimedAwards});
    OnAwardsCountChanged();
    SaveData();
    return true;
}

// Turns plain ids and times into accepted legacy event records and hands them to the overload
// below, which drops empty ids and those already known.
void AwardsManager::MigrateSyncEventAwardsData(const std::map<std::string, int64_t>& receivedById) {
    std::vector<AwardEvent> awards;
    for (const auto& [id, received] : receivedById) {
        AwardEvent award;
        award.id = id;
        award.award_type = AwardType::Event;
        award.state = AwardState::Accepted;
        award.received_timestamp = received;
        awards.push_back(std::move(award));
    }
    MigrateSyncEventAwardsData(std::move(awards));
}

// Puts old event awards into the legacy record and lets the migrator carry them over, instead of
// claiming them directly.
void AwardsManager::MigrateSyncEventAwardsData(std::vector<AwardEvent> awards) {
    if (awards.empty() || !_dataManager) return;
    bool added = false;
    for (AwardEvent& award : awards) {
        if (award.id.empty()) continue;
        AwardsManagerData* legacy = _dataManager->LegacyData();
        if (!legacy) continue;
        // The list searched includes the records added in this same loop, so an id repeated in the
        // input is added once.
        const bool known = std::any_of(legacy->MedalsEvents.begin(), legacy->MedalsEvents.end(),
                                       [&](const AwardEvent& event) { return event.id == award.id; });
        if (known) continue;
        if (!added) {
            // Both migration flags are lowered with the first new record only; when all records
            // are known, the finished migration is not reopened.
            legacy->IsMigratedTo200 = false;
            _dataManager->Data().isDataMigratedToAwardsApi = false;
        }
        award.is_watched = true;
        award.is_migrated = false;
        legacy->MedalsEvents.push_back(std::move(award));
        added = true;
    }
    if (!added) return;
    // The two flags live in different stores, so both are written before the migrator runs again.
    SaveData();
    _dataManager->SaveLegacy();
    if (_migrator->MigrationCompleted()) {
        _migrator->ActualizeFor200();
    } else {
        // A migration that has not completed is left to finish first, and its completion event
        // then starts the run that covers the new records.
        _migrator->OnMigrationCompleted.Subscribe(this, &AwardsManager::RerunMigrationAfterSync);
    }
}

void AwardsManager::RerunMigrationAfterSync(bool) {
    // Unsubscribed before the new run, whose own completion raises the same event and would
    // otherwise start yet another run.
    _migrator->OnMigrationCompleted.Unsubscribe(this, &AwardsManager::RerunMigrationAfterSync);
    _migrator->ActualizeFor200();
}

std::vector<AwardEvent> AwardsManager::GetLegacyAwards(core::IDataProvider* provider) {
    if (!provider) return {};
    const std::string key(constants::kDataKey);
    // Reads straight from the provider, so no manager has to exist. A missing key falls back to a
    // default record.
    return provider->GetValue<AwardsManagerData>(key, AwardsManagerData()).MedalsEvents;
}

void AwardsManager::SetLegacyAwards(core::IDataProvider* provider, const std::vector<AwardEvent>* awards) {
    if (!provider || !awards) return;
    const std::string key(constants::kDataKey);
    // The whole record is read first, so that writing it back replaces the event list alone and
    // keeps its other fields.
    AwardsManagerData data = provider->GetValue<AwardsManagerData>(key, AwardsManagerData());
    data.MedalsEvents = *awards;
    provider->SetValue(key, data);
}

void AwardsManager::Clear() {
    if (_dataManager) _dataManager->Clear();
}

void AwardsManager::RemoveAwards(Action onDone) {
    Clear();
    // Called before this method returns, and also when there was no data manager to clear.
    onDone();
}

}  // namespace veltrix::awards
