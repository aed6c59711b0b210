#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/postcard/Constants.h"
#include "storage/Schema.h"
#include "storage/SerializerFacade.h"

/// What the postcard event keeps on disk, reads from its Levels package and exchanges with another device. The field
/// indices and class ids are the stored format: an index keeps its type for ever.
namespace veltrix::postcard {

namespace ids = Constants::DataModel;

using PostcardGeneralState = events::CommonEventGeneralState;
using PostcardFinishReason = events::CommonEventFinishReason;
enum class PostcardLevelState : uint8_t { Locked, Unlocked, Played, Complete };

constexpr bool IsActive(PostcardGeneralState state) {
    return state == PostcardGeneralState::Active;
}
constexpr bool IsFinished(PostcardGeneralState state) {
    return state == PostcardGeneralState::Finished;
}

/// Bits of an event's metadata `flags`; the unnamed bits are carried unchanged. The framework's shared life reads the
/// common ones.
namespace PostcardEventFlags {
using namespace events::CommonEventFlags;
inline constexpr uint64_t BalanceApplied = 0x80;
inline constexpr uint64_t AvatarPromotionShown = 0x400000;
inline constexpr uint64_t PromoPopupShown = 0x800000;
inline constexpr uint64_t GradualConditionsPassed = 0x1000000;
inline constexpr uint64_t GradualAnimationShown = 0x2000000;
inline constexpr uint64_t GradualBannerAnimationShown = 0x4000000;
/// What a sync merge keeps of the local flags whatever the other device says.
inline constexpr uint64_t KeptBySync = GradualConditionsPassed | GradualAnimationShown | GradualBannerAnimationShown;
}  // namespace PostcardEventFlags

/// Bits of the module record's `flags`.
namespace PostcardCommonFlags {
/// The event screen opened its tutorial by itself once, for every postcard event.
inline constexpr uint64_t TutorialShown = 0x1;
/// Some postcard event's promo popup opened.
inline constexpr uint64_t PromoPopupShown = 0x2;
}  // namespace PostcardCommonFlags

// The balance, as the Levels package carries it.

struct PostcardEventBalanceMeta {
    bool isUniversal = false;
    bool isPreview = false;
    /// 1: through-progress, levels bought with keys won elsewhere; anything else: the event's own levels.
    uint32_t levelsMode = 0;
    uint32_t keysPerRewarded = 0;
    uint32_t initialKeysValue = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceMetaClassId>(
        "PostcardEventBalanceMeta", storage::Field<1>(&PostcardEventBalanceMeta::isUniversal),
        storage::Field<2>(&PostcardEventBalanceMeta::isPreview),
        storage::Field<3>(&PostcardEventBalanceMeta::levelsMode),
        storage::Field<4>(&PostcardEventBalanceMeta::keysPerRewarded),
        storage::Field<5>(&PostcardEventBalanceMeta::initialKeysValue));
};

struct PostcardEventBalanceAward {
    /// Matches the `value` of a configured award.
    uint32_t awardValue = 0;
    /// Completed levels over all stages at which it is granted: the end of its stage.
    uint32_t level = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceAwardClassId>(
        "PostcardEventBalanceAward", storage::Field<1>(&PostcardEventBalanceAward::awardValue),
        storage::Field<2>(&PostcardEventBalanceAward::level));
};

struct PostcardEventBalanceReward {
    /// An `events::EventsRewardType`, as one byte.
    uint8_t rewardType = 0;
    uint32_t level = 0;
    uint32_t amount = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceRewardClassId>(
        "PostcardEventBalanceReward", storage::Field<1>(&PostcardEventBalanceReward::rewardType),
        storage::Field<2>(&PostcardEventBalanceReward::level), storage::Field<3>(&PostcardEventBalanceReward::amount));
};

struct PostcardEventBalanceLevel {
    std::string levelId;
    uint32_t difficulty = 0;
    /// Passed with the difficulty to the level preview.
    uint32_t meta = 0;
    uint32_t backgroundId = 0;
    /// Keys that unlock it in the through-progress mode.
    uint32_t unlock = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceLevelClassId>(
        "PostcardEventBalanceLevel", storage::Field<1>(&PostcardEventBalanceLevel::levelId),
        storage::Field<2>(&PostcardEventBalanceLevel::difficulty), storage::Field<3>(&PostcardEventBalanceLevel::meta),
        storage::Field<4>(&PostcardEventBalanceLevel::backgroundId),
        storage::Field<5>(&PostcardEventBalanceLevel::unlock));
};

struct PostcardEventBalanceStage {
    /// A square number of them, in their order on the card.
    std::vector<PostcardEventBalanceLevel> levels;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceStageClassId>(
        "PostcardEventBalanceStage", storage::ArrayField<1>(&PostcardEventBalanceStage::levels));
};

struct PostcardEventBalanceAvatar {
    uint32_t avatarValue = 0;
    uint32_t level = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventBalanceAvatarClassId>(
        "PostcardEventBalanceAvatar", storage::Field<1>(&PostcardEventBalanceAvatar::avatarValue),
        storage::Field<2>(&PostcardEventBalanceAvatar::level));
};

/// Keys for a level won elsewhere in the game; mode 0 doubles as the fallback row.
struct PostcardPaymentItem {
    int32_t mode = 0;
    int32_t difficulty = 0;
    uint32_t value = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardPaymentDataClassId>(
        "PostcardPaymentItem", storage::Field<1>(&PostcardPaymentItem::mode),
        storage::Field<2>(&PostcardPaymentItem::difficulty), storage::Field<3>(&PostcardPaymentItem::value));
};

struct PostcardEventBalanceData {
    static constexpr std::string_view kFullName = "Tolvane.Events.Postcard.PostcardEventBalanceData";

    PostcardEventBalanceMeta meta;
    /// One per stage, in stage order.
    std::vector<PostcardEventBalanceAward> awards;
    std::vector<PostcardEventBalanceReward> rewards;
    std::vector<PostcardEventBalanceStage> stages;
    std::vector<PostcardEventBalanceAvatar> avatars;
    std::vector<PostcardPaymentItem> payments;

    bool IsThroughProgress() const { return meta.levelsMode == 1; }

    static constexpr auto Schema =
        storage::Record<ids::PostcardEventBalanceDataClassId, ids::PostcardEventBalanceDataContainerId>(
            "PostcardEventBalanceData", storage::Field<1>(&PostcardEventBalanceData::meta),
            storage::ArrayField<2>(&PostcardEventBalanceData::awards),
            storage::ArrayField<3>(&PostcardEventBalanceData::rewards),
            storage::ArrayField<4>(&PostcardEventBalanceData::stages),
            storage::ArrayField<5>(&PostcardEventBalanceData::avatars),
            storage::ArrayField<6>(&PostcardEventBalanceData::payments));
};

// The module's records.

struct PostcardEventPackagesData {
    /// The package versions the event runs on.
    std::vector<events::MasterConfigEventPackage> current;
    /// Newer versions waiting to replace entries of `current`.
    std::vector<events::MasterConfigEventPackage> update;

    static constexpr auto Schema = storage::Record<ids::PostcardEventPackagesDataClassId>(
        "PostcardEventPackagesData", storage::ArrayField<1>(&PostcardEventPackagesData::current),
        storage::ListField<2>(&PostcardEventPackagesData::update));
};

/// What one event is, wherever it is kept: the stored metadata and the sync blob share it.
struct PostcardEventMetaBase {
    uint32_t eventId = 0;
    /// Unix seconds when its start conditions were met; 0 before.
    uint32_t startDate = 0;
    uint32_t duration = 0;
    PostcardGeneralState generalState = PostcardGeneralState::Idle;
    uint64_t flags = 0;
    PostcardFinishReason finishReason = PostcardFinishReason::None;
    /// Unix seconds when it was marked removed from the configuration; 0 otherwise.
    uint32_t markedFinishedDate = 0;
    /// Empty for an event that came by sync until its configuration arrives.
    std::string analyticsId;
    uint8_t segment = 0;

    uint32_t FinishDate() const { return startDate + duration; }
    bool HasFlag(uint64_t bits) const { return (flags & bits) == bits; }
    void SetFlag(uint64_t bits) { flags |= bits; }
    void ClearFlag(uint64_t bits) { flags &= ~bits; }

    bool operator==(const PostcardEventMetaBase&) const = default;

    static constexpr auto Schema = storage::Record<ids::PostcardEventMetaBaseClassId>(
        "PostcardEventMetaBase", storage::Field<1>(&PostcardEventMetaBase::eventId),
        storage::Field<2>(&PostcardEventMetaBase::startDate), storage::Field<3>(&PostcardEventMetaBase::duration),
        storage::Field<4>(&PostcardEventMetaBase::generalState), storage::Field<5>(&PostcardEventMetaBase::flags),
        storage::Field<6>(&PostcardEventMetaBase::finishReason),
        storage::Field<7>(&PostcardEventMetaBase::markedFinishedDate),
        storage::Field<8>(&PostcardEventMetaBase::analyticsId), storage::Field<9>(&PostcardEventMetaBase::segment));
};

struct PostcardCurrentEventSyncData;

struct PostcardEventMetaData : PostcardEventMetaBase {
    PostcardEventPackagesData packagesData;
    std::vector<events::MasterConfigEventAvatar> avatars;

    PostcardEventMetaData() = default;
    /// From another device: the nine shared fields, no packages and no avatars.
    explicit PostcardEventMetaData(const PostcardEventMetaBase& base) : PostcardEventMetaBase(base) {}

    /// Marks it as gone from the configuration when asked, and stamps the moment now.
    void TransformToFinished(bool removedFromConfig);
    /// Back in the configuration.
    void TransformToActual();
    void FillSyncData(PostcardCurrentEventSyncData& data) const;

    // The added fields come first in the description, as the stored format has them.
    static constexpr auto Schema = storage::Record<ids::PostcardEventMetaDataClassId>(
        "PostcardEventMetaData", storage::Field<10>(&PostcardEventMetaData::packagesData),
        storage::ArrayField<11>(&PostcardEventMetaData::avatars), storage::Field<1>(&PostcardEventMetaData::eventId),
        storage::Field<2>(&PostcardEventMetaData::startDate), storage::Field<3>(&PostcardEventMetaData::duration),
        storage::Field<4>(&PostcardEventMetaData::generalState), storage::Field<5>(&PostcardEventMetaData::flags),
        storage::Field<6>(&PostcardEventMetaData::finishReason),
        storage::Field<7>(&PostcardEventMetaData::markedFinishedDate),
        storage::Field<8>(&PostcardEventMetaData::analyticsId), storage::Field<9>(&PostcardEventMetaData::segment));
};

/// The module record: the events it holds and the module-wide marks.
struct PostcardCommonData {
    static constexpr std::string_view kFullName = "Tolvane.Events.Postcard.PostcardCommonData";

    /// The module version that last started on it.
    std::string version;
    /// Live events and those waiting for their finish popup, in the order first seen.
    std::vector<PostcardEventMetaData> cachedEvents;
    /// Finished or gone from the configuration, terminated at the next start.
    std::vector<PostcardEventMetaData> preRemovedEvents;
    uint64_t flags = 0;
    bool migrationComplete = false;

    bool IsSound() const {
        return events::AreStoredLivesSound(cachedEvents) && events::AreStoredLivesSound(preRemovedEvents);
    }

    static constexpr auto Schema = storage::Record<ids::PostcardCommonDataClassId, ids::PostcardCommonDataContainerId>(
        "PostcardCommonData", storage::Field<1>(&PostcardCommonData::version),
        storage::ListField<2>(&PostcardCommonData::cachedEvents),
        storage::ListField<3>(&PostcardCommonData::preRemovedEvents), storage::Field<4>(&PostcardCommonData::flags),
        storage::Field<5>(&PostcardCommonData::migrationComplete));
};

/// Terminated events, kept for good so that none runs twice.
struct PostcardFinishData {
    static constexpr std::string_view kFullName = "Tolvane.Events.Postcard.PostcardFinishData";

    std::vector<PostcardEventMetaData> finishedEvents;

    bool IsSound() const { return events::AreStoredLivesSound(finishedEvents); }

    static constexpr auto Schema = storage::Record<ids::PostcardFinishDataClassId, ids::PostcardFinishDataContainerId>(
        "PostcardFinishData", storage::ListField<1>(&PostcardFinishData::finishedEvents));
};

struct PostcardLevelProgressData {
    uint32_t stageIndex = 0;
    uint32_t localLevelIndex = 0;
    std::string levelId;
    /// Share of the level done, 0 to 1; at least 1 once won or bought.
    float levelProgress = 0;
    uint32_t difficulty = 0;
    PostcardLevelState state = PostcardLevelState::Locked;
    uint32_t globalLevelIndex = 0;
    uint32_t backgroundId = 0;
    uint32_t unlockPrice = 0;

    bool operator==(const PostcardLevelProgressData&) const = default;

    static constexpr auto Schema = storage::Record<ids::PostcardLevelProgressDataClassId>(
        "PostcardLevelProgressData", storage::Field<1>(&PostcardLevelProgressData::stageIndex),
        storage::Field<2>(&PostcardLevelProgressData::localLevelIndex),
        storage::Field<3>(&PostcardLevelProgressData::levelId),
        storage::Field<4>(&PostcardLevelProgressData::levelProgress),
        storage::Field<5>(&PostcardLevelProgressData::difficulty), storage::Field<6>(&PostcardLevelProgressData::state),
        storage::Field<7>(&PostcardLevelProgressData::globalLevelIndex),
        storage::Field<8>(&PostcardLevelProgressData::backgroundId),
        storage::Field<9>(&PostcardLevelProgressData::unlockPrice));
};

struct PostcardEventProgressData {
    bool isCompleted = false;
    /// The balance's level count when the records were last laid out; 0 before.
    uint32_t levelsTotalCached = 0;
    uint32_t currentStageCompletedCounter = 0;
    uint32_t currentStageIndex = 0;
    /// Completed levels over all stages: the count that the balance's rewards are keyed by.
    uint32_t completedLevelGlobalCounter = 0;
    /// A completion that the screen has not played back yet.
    bool hasUnwatchedStep = false;
    /// One record per level shown or played, in the order added; never removed.
    std::vector<PostcardLevelProgressData> levelsProgress;
    /// Keys held.
    uint32_t currency = 0;
    uint32_t currencyEarnedTotal = 0;
    uint32_t currencySpent = 0;
    uint32_t currencySpentTotal = 0;

    static constexpr auto Schema = storage::Record<ids::PostcardEventProgressDataClassId>(
        "PostcardEventProgressData", storage::Field<1>(&PostcardEventProgressData::isCompleted),
        storage::Field<2>(&PostcardEventProgressData::levelsTotalCached),
        storage::Field<3>(&PostcardEventProgressData::currentStageCompletedCounter),
        storage::Field<4>(&PostcardEventProgressData::currentStageIndex),
        storage::Field<5>(&PostcardEventProgressData::completedLevelGlobalCounter),
        storage::Field<6>(&PostcardEventProgressData::hasUnwatchedStep),
        storage::ListField<7>(&PostcardEventProgressData::levelsProgress),
        storage::Field<8>(&PostcardEventProgressData::currency),
        storage::Field<9>(&PostcardEventProgressData::currencyEarnedTotal),
        storage::Field<10>(&PostcardEventProgressData::currencySpent),
        storage::Field<11>(&PostcardEventProgressData::currencySpentTotal));
};

/// One event's player-side record.
struct PostcardEventData {
    static constexpr std::string_view kFullName = "Tolvane.Events.Postcard.PostcardEventData";

    /// Packed onboarding bytes, lowest first: general step, welcome step, tutorial slide, 0.
    uint32_t onboarding = 0;
    PostcardEventProgressData progressData;
    /// Stages of the balance last applied; 0 before.
    uint32_t stagesCount = 0;
    /// By gradual-launch condition id, the value the player was last shown.
    std::map<uint32_t, uint32_t> gradualLaunchShownValues;
    /// 1 marks the through-progress mode.
    uint32_t levelsMode = 0;

    /// The counters agree with each other and with the stages last applied, and each level's state and share are
    /// ones that a level takes.
    bool IsSound() const;

    static constexpr auto Schema = storage::Record<ids::PostcardEventDataClassId, ids::PostcardEventDataContainerId>(
        "PostcardEventData", storage::Field<1>(&PostcardEventData::onboarding),
        storage::Field<2>(&PostcardEventData::progressData), storage::Field<3>(&PostcardEventData::stagesCount),
        storage::Field<4>(&PostcardEventData::gradualLaunchShownValues),
        storage::Field<5>(&PostcardEventData::levelsMode));
};

// The sync blob.

struct PostcardCurrentEventSyncData {
    uint32_t eventId = 0;
    uint8_t segment = 0;
    uint32_t startDate = 0;
    uint32_t duration = 0;
    PostcardGeneralState generalState = PostcardGeneralState::Idle;
    uint64_t flags = 0;
    PostcardFinishReason finishReason = PostcardFinishReason::None;
    uint32_t onboarding = 0;
    bool isCompleted = false;
    /// Only the levels played or complete.
    std::vector<PostcardLevelProgressData> levelsProgress;
    uint32_t currentStageIndex = 0;
    bool hasUnwatchedStep = false;
    uint32_t currency = 0;
    uint32_t levelsMode = 0;

    bool HasFlag(uint64_t bits) const { return (flags & bits) == bits; }

    static constexpr auto Schema = storage::Record<ids::PostcardCurrentEventSyncDataClassId>(
        "PostcardCurrentEventSyncData", storage::Field<1>(&PostcardCurrentEventSyncData::eventId),
        storage::Field<2>(&PostcardCurrentEventSyncData::segment),
        storage::Field<3>(&PostcardCurrentEventSyncData::startDate),
        storage::Field<4>(&PostcardCurrentEventSyncData::duration),
        storage::Field<5>(&PostcardCurrentEventSyncData::generalState),
        storage::Field<6>(&PostcardCurrentEventSyncData::flags),
        storage::Field<7>(&PostcardCurrentEventSyncData::finishReason),
        storage::Field<8>(&PostcardCurrentEventSyncData::onboarding),
        storage::Field<9>(&PostcardCurrentEventSyncData::isCompleted),
        storage::ListField<10>(&PostcardCurrentEventSyncData::levelsProgress),
        storage::Field<11>(&PostcardCurrentEventSyncData::currentStageIndex),
        storage::Field<12>(&PostcardCurrentEventSyncData::hasUnwatchedStep),
        storage::Field<13>(&PostcardCurrentEventSyncData::currency),
        storage::Field<14>(&PostcardCurrentEventSyncData::levelsMode));
};

/// The module's state for another device; the host's channel assembles and carries it.
struct PostcardSyncData {
    static constexpr std::string_view kFullName = "Tolvane.Events.Postcard.SyncData.PostcardSyncData";

    bool tutorialShown = false;
    std::vector<PostcardEventMetaBase> finishedEvents;
    std::vector<PostcardCurrentEventSyncData> currentEvents;

    static constexpr auto Schema = storage::Record<ids::PostcardSyncDataClassId, ids::PostcardSyncDataContainerId>(
        "PostcardSyncData", storage::Field<1>(&PostcardSyncData::tutorialShown),
        storage::ListField<2>(&PostcardSyncData::finishedEvents),
        storage::ListField<3>(&PostcardSyncData::currentEvents));
};

using PostcardBalanceSerializer = storage::SerializerFacade<"PostcardBalanceSerializer", PostcardEventBalanceData>;
using PostcardEventDataSerializer = storage::SerializerFacade<"PostcardEventDataSerializer", PostcardEventData>;
using PostcardCommonDataSerializer =
    storage::SerializerFacade<"PostcardCommonDataSerializer", PostcardCommonData, PostcardFinishData>;
using PostcardSyncDataSerializer = storage::SerializerFacade<"PostcardSyncDataSerializer", PostcardSyncData>;

}  // namespace veltrix::postcard
