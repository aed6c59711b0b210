#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "storage/Schema.h"
#include "storage/SerializerFacade.h"

/// What the preparation event keeps on disk and reads from its Levels package. The field indices are the stored
/// format: a missing number is a retired field, and every index keeps its type for ever.
namespace veltrix::preparation {

enum class PreparationEventState : uint8_t {
    New,
    Wait,
    Active,
    Completed,
    Finished,
    FullyFinished,
    DisappearedFromConfig
};

enum class LevelsMode : uint8_t { Default, AnyLevel, ScorePoints, Currency };
enum class FinishEventMode : uint8_t { Default, ByTime };

/// Bits of the event record's `additionalFlags`; the unnamed gaps are carried unchanged.
namespace EventFlags {
inline constexpr uint64_t NeedWidgetAnimation = 1;
inline constexpr uint64_t IsWidgetCompleted = 2;
inline constexpr uint64_t NeedBadgeOnWidget = 4;
inline constexpr uint64_t IsWin = 8;
inline constexpr uint64_t IsBannerHidden = 16;
inline constexpr uint64_t IsWidgetShown = 1024;
inline constexpr uint64_t IsSegmentSet = 2048;
inline constexpr uint64_t IsAvatarPromotionPopupShown = 4096;
inline constexpr uint64_t IsAvatarRewardPopupShown = 8192;
inline constexpr uint64_t IsPromoPopupShown = 16384;
inline constexpr uint64_t GradualConditionsPassed = 0x8000;
inline constexpr uint64_t GradualAnimationShown = 0x10000;
inline constexpr uint64_t GradualBannerAnimationShown = 0x20000;
inline constexpr uint64_t IsLastAwardedEventProgressMigrated = 0x40000;
/// Stored with the finish's first mark, for a start that finds the finish cut short: an end that sends no "lo_finish",
/// and the reason "skipped", which nothing else keeps.
inline constexpr uint64_t IsFinishWithoutReport = 0x80000;
inline constexpr uint64_t IsFinishSkipped = 0x100000;
/// `startTime` and `finishTime` of an event on UTC count UTC seconds; before, they counted local ones.
inline constexpr uint64_t DatesOnUtc = 0x1'0000'0000;
}  // namespace EventFlags

namespace VariantFlags {
inline constexpr uint64_t NeedWidgetAnimation = 1;
inline constexpr uint64_t NeedBadgeOnWidget = 2;
inline constexpr uint64_t IsLastAwardedEventProgressMigrated = 4;
}  // namespace VariantFlags

namespace PackagesFlags {
inline constexpr uint64_t BannerLoaded = 1;
inline constexpr uint64_t ResourcesLoaded = 2;
/// Legacy: only the levels-mode migration reads it.
inline constexpr uint64_t IsBalanceSet = 4;
inline constexpr uint64_t NeedCustomActionSheet = 16;
inline constexpr uint64_t IsLevelsModeMigrated = 64;
}  // namespace PackagesFlags

namespace ModuleFlags {
inline constexpr uint64_t IsPromoPopupShown = 2;
}

// The balance, as the Levels package carries it.

struct EventBalance {
    LevelsMode levelsMode = LevelsMode::Default;
    FinishEventMode finishEventMode = FinishEventMode::Default;
    uint8_t parallelAnimations = 0;

    bool IsParallelAnimation() const { return parallelAnimations == 1; }
    /// Collects "wrong_..." texts, comma-separated.
    bool IsDataValid(std::string& error) const;

    bool operator==(const EventBalance&) const = default;

    static constexpr auto Schema = storage::Record<10>("EventBalance", storage::Field<2>(&EventBalance::levelsMode),
                                                       storage::Field<3>(&EventBalance::finishEventMode),
                                                       storage::Field<5>(&EventBalance::parallelAnimations));
};

struct LevelBalance {
    std::string levelId;
    uint32_t difficulty = 0;
    std::vector<uint32_t> hideItemIds;
    std::vector<uint32_t> showItemIds;
    std::vector<uint32_t> finalHideItemIds;

    bool HasReward() const { return !hideItemIds.empty() || !showItemIds.empty() || !finalHideItemIds.empty(); }

    static constexpr auto Schema = storage::Record<12>(
        "LevelBalance", storage::Field<1>(&LevelBalance::levelId), storage::Field<2>(&LevelBalance::difficulty),
        storage::ArrayField<3>(&LevelBalance::hideItemIds), storage::ArrayField<4>(&LevelBalance::showItemIds),
        storage::ArrayField<5>(&LevelBalance::finalHideItemIds));
};

struct StepBalance {
    std::vector<uint32_t> hideItemIds;
    std::vector<uint32_t> showItemIds;
    std::vector<uint32_t> finalHideItemIds;
    uint32_t points = 0;

    static constexpr auto Schema = storage::Record<13>("StepBalance", storage::ArrayField<1>(&StepBalance::hideItemIds),
                                                       storage::ArrayField<2>(&StepBalance::showItemIds),
                                                       storage::ArrayField<3>(&StepBalance::finalHideItemIds),
                                                       storage::Field<4>(&StepBalance::points));
};

struct BalancePaymentItem {
    int32_t mode = 0;
    int32_t difficulty = 0;
    uint32_t value = 0;

    static constexpr auto Schema = storage::Record<14>(
        "BalancePaymentItem", storage::Field<1>(&BalancePaymentItem::mode),
        storage::Field<2>(&BalancePaymentItem::difficulty), storage::Field<3>(&BalancePaymentItem::value));
};

struct BalanceMeta {
    uint32_t currencyStartValue = 0;

    static constexpr auto Schema =
        storage::Record<15>("BalanceMeta", storage::Field<1>(&BalanceMeta::currencyStartValue));
};

/// One reward of a prepared segment: the inclusive progress range it covers and what it does to the scene.
struct RewardInfo {
    int32_t index = 0;
    int32_t eventProgressFrom = 0;
    int32_t eventProgressTo = 0;
    std::vector<uint32_t> hideItemIds;
    std::vector<uint32_t> showItemIds;
    std::vector<uint32_t> finalHideItemIds;
};

struct SegmentBalance {
    std::vector<uint32_t> startItemIds;
    std::vector<LevelBalance> levels;
    std::vector<StepBalance> steps;
    std::vector<BalancePaymentItem> payments;
    BalanceMeta meta;

    // Filled by `Prepare`, never stored.
    std::vector<RewardInfo> rewardsInfo;
    std::vector<uint32_t> preparedStartItemIds;
    bool isPrepared = false;

    /// Against the levels modes that the event may run in.
    bool IsDataValid(const std::vector<LevelsMode>& levelsModes, std::string& error) const;
    /// Every item id against the screen's item and lighting ids.
    bool IsDataValid(const std::vector<uint32_t>& itemIds, const std::vector<uint32_t>& lightingIds,
                     std::string& error) const;

    void Prepare(LevelsMode levelsMode);
    /// -1 for none, an empty id or no levels.
    int32_t GetLevelIndexById(const std::string& levelId) const;
    /// The reward holding that progress and whether it is the last; the last one past the end.
    const RewardInfo* GetRewardInfo(int32_t eventProgress, bool& isLast) const;
    std::vector<RewardInfo> GetRewardsInfo(int32_t from, int32_t to) const;
    const RewardInfo* LastReward() const { return rewardsInfo.empty() ? nullptr : &rewardsInfo.back(); }

    static constexpr auto Schema = storage::Record<11>(
        "SegmentBalance", storage::ArrayField<1>(&SegmentBalance::startItemIds),
        storage::ArrayField<2>(&SegmentBalance::levels), storage::ArrayField<3>(&SegmentBalance::steps),
        storage::ArrayField<4>(&SegmentBalance::payments), storage::Field<5>(&SegmentBalance::meta));
};

// The stored records.

struct CachedEventPersistantData {
    uint32_t eventId = 0;
    PreparationEventState state = PreparationEventState::New;

    static constexpr auto Schema =
        storage::Record<4>("CachedEventPersistantData", storage::Field<1>(&CachedEventPersistantData::eventId),
                           storage::Field<2>(&CachedEventPersistantData::state));
};

/// The module record: every event id ever seen and the module version that last ran.
struct EventsPersistantData {
    static constexpr std::string_view kFullName = "Tolvane.Event.Preparation.EventsPersistantData";

    bool isTutorialPopUpShown = false;
    std::vector<CachedEventPersistantData> cachedEvents;
    bool isPlayButtonPressed = false;
    std::string version;
    uint64_t additionalFlags = 0;

    bool IsSound() const;

    static constexpr auto Schema = storage::Record<2>(
        "EventsPersistantData", storage::Field<1>(&EventsPersistantData::isTutorialPopUpShown),
        storage::ListField<2>(&EventsPersistantData::cachedEvents),
        storage::Field<3>(&EventsPersistantData::isPlayButtonPressed),
        storage::Field<4>(&EventsPersistantData::version), storage::Field<5>(&EventsPersistantData::additionalFlags));
};

/// What one balance variant keeps; the base balance keeps the same in the event record itself.
struct EventVariantPersistantData {
    std::string currentLevelId;
    int32_t eventProgress = 0;
    int32_t lastAwardedEventProgress = -1;
    float currentLevelProgress = 0;
    int32_t lastAwardedOnWidgetEventProgress = -1;
    LevelsMode levelsMode = LevelsMode::Default;
    bool isLevelsModeSet = false;
    uint64_t flags = 0;
    uint32_t currency = 0;
    uint32_t currencyEarnedTotal = 0;
    uint32_t currencySpentTotal = 0;

    bool IsSound() const;

    static constexpr auto Schema =
        storage::Record<5>("EventVariantPersistantData", storage::Field<1>(&EventVariantPersistantData::currentLevelId),
                           storage::Field<3>(&EventVariantPersistantData::eventProgress),
                           storage::Field<4>(&EventVariantPersistantData::lastAwardedEventProgress),
                           storage::Field<5>(&EventVariantPersistantData::currentLevelProgress),
                           storage::Field<6>(&EventVariantPersistantData::lastAwardedOnWidgetEventProgress),
                           storage::Field<7>(&EventVariantPersistantData::levelsMode),
                           storage::Field<8>(&EventVariantPersistantData::isLevelsModeSet),
                           storage::Field<9>(&EventVariantPersistantData::flags),
                           storage::Field<10>(&EventVariantPersistantData::currency),
                           storage::Field<11>(&EventVariantPersistantData::currencyEarnedTotal),
                           storage::Field<12>(&EventVariantPersistantData::currencySpentTotal));
};

/// One event's state and progress.
struct EventPersistantData {
    static constexpr std::string_view kFullName = "Tolvane.Event.Preparation.EventPersistantData";

    PreparationEventState state = PreparationEventState::New;
    uint32_t startTime = 0;
    uint32_t finishTime = 0;
    bool isBannerShown = false;
    float currentLevelProgress = 0;
    std::string currentLevelId;
    std::string lastAwardedLevelId;
    uint32_t contentSegment = 0;
    uint32_t onboardingValue = 0;
    bool needSkipFinishPopup = false;
    bool isEventScreenShown = false;
    /// -1 until derived from `currentLevelId`.
    int32_t eventProgress = -1;
    int32_t lastAwardedEventProgress = -1;
    uint64_t additionalFlags = 0;
    std::vector<uint32_t> vipModeItemsIndices;
    uint32_t variantIndex = 0;
    uint32_t balanceIndex = 0;
    std::map<uint32_t, EventVariantPersistantData> variants;
    int32_t lastAwardedOnWidgetEventProgress = -1;
    LevelsMode levelsMode = LevelsMode::Default;
    bool isLevelsModeSet = false;
    /// Per gradual-launch condition id, the count last shown to the player.
    std::optional<std::map<uint32_t, uint32_t>> gradualLaunchShownValues;
    uint32_t currency = 0;
    uint32_t currencyEarnedTotal = 0;
    uint32_t currencySpentTotal = 0;

    /// States, modes, shares and progress counts that the event writes, in the event's own fields and each
    /// variant's.
    bool IsSound() const;

    static constexpr auto Schema = storage::Record<3>(
        "EventPersistantData", storage::Field<1>(&EventPersistantData::state),
        storage::Field<2>(&EventPersistantData::startTime), storage::Field<3>(&EventPersistantData::finishTime),
        storage::Field<4>(&EventPersistantData::isBannerShown),
        storage::Field<5>(&EventPersistantData::currentLevelProgress),
        storage::Field<6>(&EventPersistantData::currentLevelId),
        storage::Field<7>(&EventPersistantData::lastAwardedLevelId),
        storage::Field<8>(&EventPersistantData::contentSegment),
        storage::Field<9>(&EventPersistantData::onboardingValue),
        storage::Field<10>(&EventPersistantData::needSkipFinishPopup),
        storage::Field<11>(&EventPersistantData::isEventScreenShown),
        storage::Field<12>(&EventPersistantData::eventProgress),
        storage::Field<13>(&EventPersistantData::lastAwardedEventProgress),
        storage::Field<14>(&EventPersistantData::additionalFlags),
        storage::ListField<15>(&EventPersistantData::vipModeItemsIndices),
        storage::Field<16>(&EventPersistantData::variantIndex), storage::Field<17>(&EventPersistantData::balanceIndex),
        storage::Field<18>(&EventPersistantData::variants),
        storage::Field<19>(&EventPersistantData::lastAwardedOnWidgetEventProgress),
        storage::Field<20>(&EventPersistantData::levelsMode), storage::Field<21>(&EventPersistantData::isLevelsModeSet),
        storage::Field<22>(&EventPersistantData::gradualLaunchShownValues),
        storage::Field<23>(&EventPersistantData::currency),
        storage::Field<24>(&EventPersistantData::currencyEarnedTotal),
        storage::Field<25>(&EventPersistantData::currencySpentTotal));
};

/// The packages an event runs on and the newer versions waiting to replace them.
struct EventPackagesPersistantData {
    static constexpr std::string_view kFullName = "Tolvane.Event.Preparation.EventPackagesPersistantData";

    /// Legacy copy, read only by the levels-mode migration.
    EventBalance balance;
    std::vector<events::MasterConfigEventPackage> packagesCurrent;
    std::vector<events::MasterConfigEventPackage> packagesUpdate;
    uint64_t flags = 0;

    static constexpr auto Schema =
        storage::Record<5>("EventPackagesPersistantData", storage::Field<2>(&EventPackagesPersistantData::balance),
                           storage::ArrayField<3>(&EventPackagesPersistantData::packagesCurrent),
                           storage::ListField<4>(&EventPackagesPersistantData::packagesUpdate),
                           storage::Field<5>(&EventPackagesPersistantData::flags));
};

/// The last configuration entry of an event, so that it can be finished after it leaves the configuration.
struct EventConfigData {
    static constexpr std::string_view kFullName = "Tolvane.Event.Preparation.EventConfigData";

    events::MasterConfigEvent config;

    static constexpr auto Schema = storage::Record<1>("EventConfigData", storage::Field<1>(&EventConfigData::config));
};

// The root records by the module's entries: the balance reader takes the Levels package's records through the first.
using EventBalanceSerializer = storage::SerializerFacade<"EventBalanceSerializer", EventBalance, SegmentBalance>;
using EventConfigDataSerializer = storage::SerializerFacade<"EventConfigDataSerializer", EventConfigData>;
using EventPackagesPersistantDataSerializer =
    storage::SerializerFacade<"EventPackagesPersistantDataSerializer", EventPackagesPersistantData>;
using EventPersistantDataSerializer = storage::SerializerFacade<"EventPersistantDataSerializer", EventPersistantData>;
using EventsPersistantDataSerializer =
    storage::SerializerFacade<"EventsPersistantDataSerializer", EventsPersistantData>;

}  // namespace veltrix::preparation
