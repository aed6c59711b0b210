#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "liveops/awards/AwardPicturesRoute.h"
#include "liveops/awards/AwardTypes.h"
#include "liveops/awards/AwardsAnalytics.h"
#include "liveops/awards/AwardsManagerSettings.h"
#include "liveops/awards/AwardsSoundManager.h"
#include "liveops/awards/ClaimAwardModel.h"
#include "liveops/awards/icons/AwardIconSettings.h"
#include "liveops/awards/models/AwardModels.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/awards/models/WireModels.h"

namespace veltrix::core {
class IDataProvider;
class IJsonProvider;
}  // namespace veltrix::core
namespace veltrix::platform {
class IQuilAppController;
enum class QuilSessionState : int32_t;
class IQuilAbController;
}  // namespace veltrix::platform
namespace veltrix::net {
class KNetwork;
class KVCSContentProvider;
}  // namespace veltrix::net
namespace veltrix::localization {
class LocalizationControllerBase;
}
namespace veltrix::storage {
class LocalStorage;
}
namespace veltrix::kit {
struct ToastControllerSettings;
}

namespace veltrix::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsMetaManager;
class AwardsMigrator;
class IAwardsAdapterChallenges;
class UserAwardsManager;

/// What the awards module works with; the game's awards feature builds it.
struct AwardsManagerSetup {
    AwardsManagerSetup(core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider,
                       platform::IQuilAppController& appController, net::KNetwork& network,
                       localization::LocalizationControllerBase& localizationController,
                       const platform::IQuilAbController& abController, storage::LocalStorage& localStorage,
                       IAwardsAdapterChallenges* adapterChallenges)
        : DataProvider(dataProvider),
          JsonProvider(jsonProvider),
          QuilAppController(appController),
          Network(network),
          LocalizationController(localizationController),
          AbController(abController),
          LocalStorage(localStorage),
          AdapterChallenges(adapterChallenges) {}

    core::IDataProvider& DataProvider;
    const core::IJsonProvider& JsonProvider;
    platform::IQuilAppController& QuilAppController;
    net::KNetwork& Network;
    localization::LocalizationControllerBase& LocalizationController;
    const platform::IQuilAbController& AbController;
    storage::LocalStorage& LocalStorage;
    /// While the daily challenge is off, its twin, which opens nothing.
    IAwardsAdapterChallenges* AdapterChallenges;
};

/// Keys, or key prefixes, of the awards' texts.
enum class AmLocalizationKeys {
    awards_tab_ = 0,
    month_full_ = 1,
    month_short_ = 2,
    awards_challenges_progress = 3,
    awards_date_mask = 4,
    um_awards_dc_completed = 5,
    um_awards_toast_network_no_title = 6,
    um_awards_toast_network_no_desc = 7,
    um_awards_toast_network_bad_title = 8,
    um_awards_toast_network_bad_desc = 9,
    tournaments_award_key = 10,
};

/// A row of the awards screen.
struct AwardsRowDataAbstract {
    std::vector<AwardPtr> Awards;
    int CountInRow = 0;
};
struct ChallengeRowData : AwardsRowDataAbstract {};
struct EventRowData : AwardsRowDataAbstract {};

/// The player's trophy collection: a cup for each completed daily-challenge month and the trophies of events,
/// tournaments and postcard events. It keeps the list, takes claims and progress from the live-ops modules, keeps it
/// in step with the user-profile server once a run, and serves the awards' texts, pictures and icons.
class AwardsManager final : public Object {
public:
    using SpriteCallback = Callback<uint32_t, const SpritePtr&>;

    AwardsManager();
    ~AwardsManager() override;

    /// The newest manager.
    static AwardsManager* Instance();

    /// Builds and starts the module. Once. A module that cannot start is reported and stays not initialised.
    void Init(const AwardsManagerSetup& setup, const AwardsManagerSettings& settings);

    bool IsInitialized() const { return _isInitialized; }
    /// The local list is final after the migrations, and may be synchronised.
    bool DataActualized() const { return _dataActualized; }
    const AwardsManagerSettings& Settings() const { return _settings; }
    const AwardsSoundManager& Sounds() const { return *_sounds; }
    net::KVCSContentProvider& KvcsContentProvider() const { return *_kvcsContentProvider; }
    IAwardsAdapterChallenges* AdapterChallenges() const { return _setup ? _setup->AdapterChallenges : nullptr; }
    platform::IQuilAppController& AppController() const { return _setup->QuilAppController; }
    storage::LocalStorage& LocalStorage() const { return _setup->LocalStorage; }
    AwardsDataManager* DataManager() const { return _dataManager.get(); }
    AwardsBackendController* AwardsBackend() const { return _awardsBackend.get(); }
    /// The catalog manager. Not named after its class: a member of that name would hide the class inside this one.
    AwardsMetaManager* MetaManager() const { return _awardsMetaManager.get(); }
    awards::UserAwardsManager* UserAwardsManager() const { return _userAwardsManager.get(); }
    AwardsMigrator* Migrator() const { return _migrator.get(); }
    void SetIsInitialized(bool value) { _isInitialized = value; }
    void SetDataActualized(bool value) { _dataActualized = value; }
    void SetSounds(std::unique_ptr<AwardsSoundManager> sounds) { _sounds = std::move(sounds); }
    void SetDataManager(std::unique_ptr<AwardsDataManager> manager);
    void SetAwardsBackend(std::unique_ptr<AwardsBackendController> backend);
    void SetMetaManager(std::unique_ptr<AwardsMetaManager> manager);
    void SetUserAwardsManager(std::unique_ptr<awards::UserAwardsManager> manager);
    void SetMigrator(std::unique_ptr<AwardsMigrator> migrator);

    // Claims and progress.

    /// Always stored as not watched.
    void ClaimAward(const ClaimAwardModel& claim);
    /// True when any claim changed the list.
    bool ClaimAwards(std::span<const ClaimAwardModel> claims, bool saveAwardsData);
    void SetChallengeAwardsValues(std::span<const ChallengeAwardValueModel> updates);
    void SetChallengeAwardValues(const ChallengeAwardValueModel& update);
    /// "dc" is a cup; any other text an event's award.
    static AwardType GetAwardType(std::string_view type);

    // Catalog.

    /// Only while no catalog is held.
    void UpdateAwardsCatalog();
    void UpdateAwardsCatalogForced();
    bool IsCatalogHasAwards() const;
    bool IsCatalogWasLoaded() const;
    /// The retry row of the challenges tab: the daily challenge fetches its month again.
    void ShowChallengesAwardsRetry() { OnShowChallengesAwardsRetry.Raise(); }

    // Counting and options.

    /// Accepted awards that the catalog knows, of a type.
    int GetAwardsCountByType(AwardBackendType type) const;
    int GetAwardsCountByType(std::string_view type) const;
    int GetAwardsCountByType(const std::function<bool(std::string_view)>& predicate) const;
    ActiveOptions GetOptions() const;
    void SetOptions(ActiveOptions options);

    // Tabs and unwatched counts.

    std::vector<AwardsTabType> GetAllTabs() const;
    OrderedMap<AwardsTabType, int> GetAllTabsWithCount() const;
    OrderedMap<AwardsTabType, int> GetAllTabsWithCount(std::vector<AwardsTabType>& tabs) const;
    /// Empty for None.
    std::vector<AwardPtr> GetAwards(AwardsTabType tab) const;
    int GetUnwatchedCountByTab(AwardsTabType tab) const;
    int GetTotalUnwatched() const;
    void SetTabWatched(AwardsTabType tab);
    /// Recounts; a new total is stored and, unless told not to, saved and announced.
    void CheckUnwatched(bool disableNotify = false);

    // Collected awards, as the awards screen shows them: the heaviest of each set.

    bool HasCollectedDailyChallengesAwards() const;
    bool HasCollectedEventAwards() const;
    std::vector<AwardChallengePtr> GetChallengesAwards() const;
    std::vector<AwardEventPtr> GetEventsAwards() const;
    /// Newest year first, each newest first.
    std::vector<std::pair<int, std::vector<AwardEventPtr>>> GetCollectedEventAwardsByYears() const;
    /// -1 when unknown.
    int GetMonthParam(uint32_t awardId) const;
    int GetYearParam(uint32_t awardId) const;

    // Texts. Shaped ones have their Arabic letters joined and their digits in the language's own, in logical order: the
    // game's labels and the kit's controls set the direction themselves.

    bool IsArabic() const;
    /// Unchanged outside Arabic.
    std::string ArabicFix(const std::string& text) const;
    localization::LocalizationControllerBase& Localization() const { return _setup->LocalizationController; }
    std::string GetLocalization(AmLocalizationKeys key) const;
    std::string GetLocalizedRetryTitle(bool isOffline) const;
    std::string GetLocalizedRetryDescription(bool isOffline) const;
    std::string GetDcCompleted() const;
    std::string GetProgressTextLocalized(int current, int required) const;
    std::string GetProgressTextLocalized(const AwardChallengeModel& award) const;
    std::string GetMonthLocalized(int month, bool fullName, bool withFix) const;
    /// Unshaped.
    std::string GetNewDateLocalized(int day, int month, int year) const;
    /// Hijri where the Arabic language files say so.
    std::string GetCollectedDateTextLocalized(AwardSeconds seconds) const;
    /// Unshaped.
    std::string LocalizeSectionHeader(const std::string& key) const;
    /// The catalog's title; the tournaments' common one for their medals; empty without metadata.
    std::string GetAwardLocalized(const AbstractAwardModel& award) const;
    /// Its key when there is no text.
    std::string GetLocalizedTab(AwardsTabType tab) const;
    std::string GetYearLocalized(const std::string& year) const;
    void ConfigureToastTexts(kit::ToastControllerSettings& settings, ToastType& type) const;

    // Pictures. Every holder gives back each sprite that it got once with `ReleaseSprite`.

    /// Into the disk cache only. An award that the catalog lacks becomes pending, and with the flag the catalog is
    /// checked for it a little later.
    void CacheSprite(uint32_t awardId, AwardResourceType kind, bool requestCatalogForNewAward);
    /// Calls back with null on failure.
    void ProvideSprite(uint32_t awardId, AwardResourceType kind, SpriteCallback callback);
    void ProvideSprite(uint32_t awardId, AwardResourceType kind, Callback<const SpritePtr&> onSuccess, Action onFailed);
    /// As `ProvideSprite`, and a failure raises `AwardLoadFail` first.
    void GetAwardSpriteAsync(uint32_t awardId, AwardType type, AwardResourceType kind, SpriteCallback callback,
                             bool isForceSingleRequest = false);
    void GetAwardSpriteAsync(const AwardPtr& award, AwardResourceType kind,
                             Callback<const AwardPtr&, const SpritePtr&> callback, bool isForceSingleRequest = false);
    void ReleaseSprite(const SpritePtr& sprite);
    /// The holders of a loaded picture.
    int SpriteUsages(const SpritePtr& sprite) const;

    // Icons.

    bool ShowProgressOnZero() const { return _settings.showProgressOnZero; }
    /// Null without icon settings.
    AwardIconLayoutPool* IconLayoutPool() const;
    AwardIconLayout* GetIconLayoutInstance(const AwardParams* params, bool fromPool, Node* parent = nullptr) const;
    void ReleaseIconLayoutInstance(AwardIconLayout* layout) const;
    /// Without parameters, an owned event award's own.
    AwardIconViewDataPair GetAwardIconDataPair(uint32_t awardId, AwardType type, const AwardParams* params) const;

    // Cloud saves and clearing.

    /// Null without data or when it does not encode.
    std::optional<Bytes> GetSyncData() const;
    bool SetSyncData(ByteView bytes);
    void MigrateSyncEventAwardsData(const std::map<std::string, int64_t>& receivedById);
    void MigrateSyncEventAwardsData(std::vector<AwardEvent> awards);
    static std::vector<AwardEvent> GetLegacyAwards(core::IDataProvider* provider);
    static void SetLegacyAwards(core::IDataProvider* provider, const std::vector<AwardEvent>* awards);
    /// The stored copies go; what is in memory stays.
    void Clear();
    void RemoveAwards(Action onDone);

    Event<> OnInitialized;
    Event<> OnDataActualized;
    Event<> OnShowChallengesAwardsRetry;
    Event<bool> OnCatalogUpdated;
    Event<> AwardsCountChanged;
    Event<> UnwatchedCountChanged;
    Event<AwardType, uint32_t> AwardLoadFail;

    // For the claim poster and the synchronisation.

    void OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& answered);
    void OnAwardsCountChanged() { AwardsCountChanged.Raise(); }

private:
    struct SpriteRequest {
        std::vector<Callback<const SpritePtr&>> onSuccess;
        std::vector<Action> onFailed;
        int subscribers = 0;
    };
    using SpriteRequestPtr = std::shared_ptr<SpriteRequest>;

    /// The steps of `Init` after the settings; throws what stops the module.
    void Start();
    bool ClaimAwardInternal(uint32_t id, AwardType type, AwardPtr& award, bool isSyncRequired, AwardSeconds timestamp,
                            bool isWatched, const AwardParams* additionalParams);
    bool ClaimAwardInternal(const ClaimAwardModel& claim, AwardPtr& award, bool isSyncRequired, AwardSeconds timestamp,
                            bool isWatched);
    static bool SetChallengeAwardValuesInternal(AwardChallengeModel* award, int32_t currentValue, int32_t requiredValue,
                                                bool disableWatchedFlag);
    AwardChallengePtr FindChallenge(uint32_t id) const;
    AwardEventPtr FindEvent(uint32_t id) const;
    void SaveData();

    void CatalogUpdated(bool success);
    void CacheRequestedAwards();
    bool AddAwardsToCachedInternal(uint32_t id, AwardResourceType kind);
    void AddAwardsToCached(uint32_t id, AwardResourceType kind);
    void RemoveAwardsFromCached(uint32_t id);
    void StartCatalogCheck();
    Routine UpdateAwardsCatalogRoutine();

    void HandleMigrationCompleted(bool anyAwardMigrated);
    void DataActualizedConfirmed(bool anyAwardMigrated);
    void OnMigratedAwardsPosted(const std::vector<UserClaimedAwardModel>& answered);
    Routine SyncAwards();
    /// A player back in the game synchronises again while claims wait to be posted.
    void OnSessionStateChanged(platform::QuilSessionState state);
    void OnUserAwardsReceived(const std::string& url, const std::vector<UserAwardsResponseAwardModel>& awards);
    void OnGetUserAwardsFailed(const struct AwardsRequestFailedResult& result);
    void OnAwardsNotModified();
    bool SyncRemoteAwardsToLocal(const OrderedMap<uint32_t, const UserAwardsResponseAwardModel*>& remote,
                                 const std::map<uint32_t, AwardPtr>& snapshot);
    void SyncLocalAwardsToRemote(const std::map<uint32_t, AwardPtr>& awards);
    void RerunMigrationAfterSync(bool anyAwardMigrated);

    template <class Award>
    std::vector<std::shared_ptr<Award>> HighestWeightFilter(const std::vector<std::shared_ptr<Award>>& awards) const;
    const AwardsCatalogResponseAwardModel* CatalogEntry(uint32_t awardId) const;
    std::optional<std::string> ContentPath(uint32_t awardId, AwardResourceType kind) const;
    /// True when a download went out, false when the picture was whole in the cache.
    bool CachePicture(const std::string& path, uint32_t crc, bool lastTry);
    void LoadSprite(uint32_t awardId, AwardResourceType kind, Callback<const SpritePtr&> onSuccess, Action onFailed);
    void OnSpriteLoaded(const std::string& path, const BundlePtr& bundle);
    /// To a waiter that is still there; else the use counted for it is given back.
    void Deliver(const Callback<const SpritePtr&>& onSuccess, const SpritePtr& sprite);
    void OnSpriteLoadFailed(const std::string& path);
    void FailSpriteRequest(const std::string& path);
    std::string Text(std::string_view key) const;

    std::optional<AwardsManagerSetup> _setup;
    AwardsManagerSettings _settings;
    std::unique_ptr<AwardsSoundManager> _sounds;
    std::unique_ptr<net::KVCSContentProvider> _kvcsContentProvider;
    std::unique_ptr<AwardsDataManager> _dataManager;
    std::unique_ptr<AwardsBackendController> _awardsBackend;
    std::unique_ptr<AwardsMetaManager> _awardsMetaManager;
    std::unique_ptr<awards::UserAwardsManager> _userAwardsManager;
    std::unique_ptr<AwardsMigrator> _migrator;
    bool _dataActualized = false;
    bool _isInitialized = false;
    bool _isSyncing = false;
    RoutineHandle _catalogCheck;
    /// Held awards whose full-screen picture was asked for before the catalog knew them: the pending list leaves held
    /// awards out, so the catalog's arrival fetches these from here.
    std::set<uint32_t> _heldFullscreenAsked;

    std::unordered_map<std::string, SpritePtr> _loadedSprites;
    std::unordered_map<const Sprite*, int> _loadedSpritesUsages;
    std::unordered_map<std::string, SpriteRequestPtr> _loadingSprites;
    /// Pictures whose caching gave up on every CDN: tried again at the next start, or when a screen shows them.
    std::set<std::string> _spritesGivenUp;
    AwardPicturesRoute _picturesRoute{[this](const std::string& path) { _spritesGivenUp.insert(path); }};
};

}  // namespace veltrix::awards
