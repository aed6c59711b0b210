/*
 * Gathers the fixed values the tournaments module shares: identity, backend names and limits,
 * record ids, interface timings, log tags and configuration keys. Everything is a compile-time
 * constant without behaviour, so the header can be included anywhere without extra definitions or
 * start-up order. Some values are purely local tuning, while others are names or numbers that
 * stored data, the server or remote configuration must agree on; those cannot be changed on this
 * side alone.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::tournaments::constants {

// The text constants are views of literals, so they stay valid for the whole run and allocate
// nothing. `append` and `+=` on a `std::string` take such a view directly, but a function that
// wants a `std::string` needs an explicit conversion.
inline constexpr std::string_view kModuleName = "Tournaments";
inline constexpr std::string_view kVersion = "2.13.0";
// The banner code joins this and the subsystem id with a hash of the tournament's id to name a
// banner to hide. With either number changed, the request would name a different banner.
inline constexpr uint32_t kSystemId = 100003;
inline constexpr uint32_t kSubsystemId = 117;

inline constexpr std::string_view kBackendEndpoint = "/2.0";
inline constexpr std::string_view kEndPointTimeStamp = "/timestamp";

inline constexpr std::string_view kTimeHeader = "X-Quil-Time";
inline constexpr std::string_view kTimestampTimeHeader = "X-Quil-Timestamp";
inline constexpr std::string_view kNextUpdateTimeHeader = "X-Quil-Update-Time";
inline constexpr std::string_view kStateHeader = "X-Quil-State";
inline constexpr std::string_view kResponseCodeHeaderKey = "responseCode";

inline constexpr int32_t kSuccessCode = 200;
// Both ends belong to the range, which is HTTP's class of server errors: 500, 503 and 599 are
// inside, 499 and 600 outside. A check against the last code therefore has to include it.
inline constexpr int32_t kMaintenanceCodeFirst = 500;
inline constexpr int32_t kMaintenanceCodeLast = 599;
inline constexpr int32_t kMaxRetryCount = 3;
// Of type `size_t`, so it compares with a string's size without mixing signed and unsigned.
inline constexpr size_t kMaxErrorMessageLength = 256;
/// A request field that repeats what the server already has.
inline constexpr int32_t kDefaultIntValue = -100;

inline constexpr std::string_view kForceKillStatus = "not.found";

/// The stored and exchanged records' class ids; 19 to 22 are not used.
inline constexpr uint8_t kCommonPersistentDataClassId = 1;
// An id identifies the kind of a record in data already written, so a number in use must keep its
// meaning: renumbering would make older data read as another record or as none. A new record needs
// a number that no other class has, and the type leaves room up to 255.
inline constexpr uint8_t kCachedResourcesDataClassId = 2;
inline constexpr uint8_t kLastRequestDataClassId = 3;
inline constexpr uint8_t kUserTokenDataClassId = 4;
inline constexpr uint8_t kTournamentsResponseTournamentDataClassId = 5;
inline constexpr uint8_t kSavedGameInfoDataClassId = 6;
inline constexpr uint8_t kTournamentsSavedGameResultsDataClassId = 7;
inline constexpr uint8_t kTournamentsUiDataClassId = 8;
inline constexpr uint8_t kTournamentsResponseDataClassId = 9;
inline constexpr uint8_t kTournamentsRequestGameDataClassId = 10;
inline constexpr uint8_t kTournamentsResponseTournamentTrophyDataClassId = 11;
inline constexpr uint8_t kTournamentsResponseTournamentAchievementDataClassId = 12;
inline constexpr uint8_t kTournamentsSavedGameResultDataClassId = 13;
inline constexpr uint8_t kTournamentsResponseTournamentInfoDataClassId = 14;
inline constexpr uint8_t kTournamentsResponseTournamentLeaderboardDataClassId = 15;
inline constexpr uint8_t kTournamentInfoDataClassId = 16;
inline constexpr uint8_t kTournamentsMigrationDataClassId = 17;
inline constexpr uint8_t kTournamentsEventProgressDataClassId = 18;
inline constexpr uint8_t kTournamentsRequestDataClassId = 23;
inline constexpr uint8_t kTournamentsResponseAvatarDataClassId = 24;
inline constexpr uint8_t kTournamentsResponseAchievementAvatarDataClassId = 25;
inline constexpr uint8_t kTournamentsKdmDataClassId = 26;
inline constexpr uint8_t kTournamentsRequestExtraScoreDataClassId = 27;
inline constexpr uint8_t kTournamentsSavedExtraScoresDataClassId = 28;

/// The ids of the records that stand alone in a container; all but two are their class ids.
inline constexpr uint16_t kCommonPersistentDataContainerId = 1;
// Container ids are a separate list with a wider type. A class id converts to it silently, so the
// compiler does not notice when one is passed in place of the other.
inline constexpr uint16_t kCachedResourcesDataContainerId = 2;
inline constexpr uint16_t kLastRequestDataContainerId = 3;
inline constexpr uint16_t kUserTokenDataContainerId = 4;
inline constexpr uint16_t kTournamentsResponseTournamentDataContainerId = 5;
inline constexpr uint16_t kSavedGameInfoDataContainerId = 6;
inline constexpr uint16_t kTournamentsSavedGameResultsDataContainerId = 7;
inline constexpr uint16_t kTournamentsUiDataContainerId = 8;
inline constexpr uint16_t kTournamentsResponseDataContainerId = 9;
// The numbers jump from 9 to 16 because the classes 10 to 15 have no container of their own.
inline constexpr uint16_t kTournamentInfoDataContainerId = 16;
inline constexpr uint16_t kTournamentsMigrationDataContainerId = 17;
inline constexpr uint16_t kTournamentsEventProgressDataContainerId = 18;
// One of the two exceptions: the container is 22 while the class is 23.
inline constexpr uint16_t kTournamentsRequestDataContainerId = 22;
inline constexpr uint16_t kTournamentsKdmDataContainerId = 26;
// The other exception: the container is 27 and the class 28. Since 27 is also the class id of the
// extra score request, the two lists cannot stand in for each other.
inline constexpr uint16_t kTournamentsSavedExtraScoresDataContainerId = 27;

/// The screens' texts and timings; durations in seconds.
inline constexpr std::string_view kNicknamePopupInputPlaceholderDefault = "Me";
inline constexpr std::string_view kPlayerNamePostfix = "...";
inline constexpr std::string_view kBadgeSymbol = "!";
// The opening and closing tags form a pair around the label's text: if one is renamed, the other
// has to follow, or the markup no longer closes.
inline constexpr std::string_view kWidgetCalibrationLabelStartingTag = "<c_desc_h>";
inline constexpr std::string_view kWidgetCalibrationLabelEndingTag = "</c_desc_h>";
inline constexpr int32_t kWidgetProgressLoadingTimeout = 7;
inline constexpr int32_t kPlayerEntryAvatarMarginsDefault = 0;
inline constexpr int32_t kPlayerEntryAvatarMarginsPlayer = 1;
inline constexpr float kAvatarsLeaderboardPopoverShowDuration = 5;
inline constexpr float kAvatarsLeaderboardPopoverAnimationDuration = 0.3f;
inline constexpr float kAvatarsLeaderboardPopoverAnimationDistance = 8;
inline constexpr float kAvatarsLeaderboardGiftLoaderRetryDelay = 5;
inline constexpr float kRankChangeStartDelay = 0.3f;
// A factor on the size, not an amount added to it: at 1.02 a row 100 units high grows to 102.
inline constexpr float kRankChangeScaleMultiplier = 1.02f;
inline constexpr float kRankChangeScaleUpDuration = 0.4f;
inline constexpr float kRankChangeScaleUpDurationGiftBox = 0.3f;
// A move to a nearby place takes 0.6 seconds and one to a distant place a full second, so the
// longer way does not look hurried.
inline constexpr float kRankChangeMovementDurationNearbyPlace = 0.6f;
inline constexpr float kRankChangeMovementDurationDistantPlaces = 1.0f;
inline constexpr float kRankChangeScaleDownDuration = 0.3f;
inline constexpr float kRankChangeAnimationDeltaTime = 0.25f;
inline constexpr float kRankChangeCountUpDuration = 2.0f;
inline constexpr float kRankChangeVerticalMoveDuration = 1.0f;
inline constexpr float kRankChangeDelta = 0.001f;
inline constexpr float kRankChangeGiftBoxScaleFade = 0.8f;
inline constexpr float kRankChangeGiftBoxScaleUnFade = 1.0f;
inline constexpr float kFlyGiftAnimationMinDuration = 0.3f;
inline constexpr float kFlyGiftAnimationDurationDiff = 0.1f;
inline constexpr float kFlyGiftAnimationTargetScaleMultiplier = 0.2f;
inline constexpr float kFlyGiftAnimationFadeDuration = 0.1f;
inline constexpr float kFlyGiftAnimationTargetSize = 97;
inline constexpr float kFlyGiftAnimationSizeDuration = 0.3f;
inline constexpr float kFlyGiftAnimationPreDelay = 0.3f;
inline constexpr float kFlyGiftAnimationScaleStart = 0.5f;
inline constexpr float kFlyGiftAnimationScaleDuration = 0.3f;

/// The module's log tags.
struct Logs {
    static constexpr std::string_view Tag = "[tournaments]";
};
// Has the same member name as `Logs`, so the tag is chosen by naming the type, as in
// `LogsBanner::Tag`. Neither type holds data or needs an instance.
struct LogsBanner {
    static constexpr std::string_view Tag = "[tournaments.banner]";
};

/// Custom values of a tournament's progress, read by presence.
namespace custom {
// Since presence alone counts, storing "0" or "false" under one of these keys still reads as set;
// to clear it, the key has to be removed. The text is the key itself, so after a rename a value
// saved under the old name reads as absent.
inline constexpr std::string_view kBannerShowed = "BannerShowed";
inline constexpr std::string_view kIsPromoPopupShown = "IsPromoPopupShown";
inline constexpr std::string_view kIsParticipant = "IsParticipant";
inline constexpr std::string_view kIsPromotionShownTotal = "IsPromotionShownTotal";
inline constexpr std::string_view kIsPromotionShownMax = "IsPromotionShownMax";
inline constexpr std::string_view kRewardsApplied = "RewardsApplied";
inline constexpr std::string_view kNeedShowCalibration = "NeedShowCalibration";
}  // namespace custom

/// Remote configuration; exactly 1 is on.
namespace config {
// A switch set to 2 is as much off as one set to 0.
inline constexpr std::string_view kTournamentsEnabled = "tournaments_enabled";
inline constexpr std::string_view kRankOnBannerEnabled = "tournaments_rank_on_banner_enabled";
inline constexpr std::string_view kChangeNicknameEnabled = "tournaments_change_nickname_enabled";
// Not a switch like the three above: its value is a number of hours, so here 1 means one hour and
// not "on".
inline constexpr std::string_view kNextUpdateConfigKey = "tournaments_next_update_h";
// Zero is off under the rule above, so rank on the banner and nickname changes stay off until the
// configuration turns them on.
inline constexpr int32_t kTournamentsRankOnBannerEnabledDefaultValue = 0;
inline constexpr int32_t kTournamentsChangeNicknameEnabledDefaultValue = 0;
// In hours, so code that counts in seconds has to multiply by 3600: 6 hours are 21600 seconds.
inline constexpr int32_t kNextUpdateDefaultHours = 6;
}  // namespace config

}  // namespace veltrix::tournaments::constants
