/*
 * Defines the data the tournaments module exchanges and keeps: plain structs, with a compile-time
 * `Schema` that binds their members to numbers for the storage code. Server texts and enumeration
 * numbers stay raw in the structs; `IsValid` judges them, and `TournamentsHelper` turns them into
 * enumerations. `IsValid` is about the content of one item or body, `IsSound` about a stored
 * record as a whole. Optional parts of a response are lists of 0 or 1 item, reached through
 * accessors that return null when the list is empty.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/tournaments/TournamentsConstants.h"
#include "storage/Schema.h"

/// The tournaments server's bodies and the module's stored records. The back end writes the bodies with the same
/// schemas.
namespace veltrix::tournaments {

// None is what parsing gives for an unknown text, and the validity checks refuse it.
enum class LeaderboardType : int32_t { None = 0, total_score = 1, max_score = 2 };
enum class TrophyType : int32_t { None = 0, Gold = 1, Silver = 2, Bronze = 3, Copper = 4 };
// The server's bodies hold these as numbers. `IsAvatarGiveTypeValid` accepts 1 to 3, so a new
// value needs that range widened or it is read as None.
enum class TournamentsAvatarGiveType : int32_t { None = 0, FirstPlace = 1, PrizePlace = 2, MinScore = 3 };
// Each flag is one bit, so several fit in one number: 1 and 4 together are 5. A further flag takes
// the next free bit, 8, not the next number.
enum class TournamentFlags : uint64_t {
    GradualConditionsPassed = 1,
    GradualAnimationShown = 2,
    GradualBannerAnimationShown = 4
};

// Named ahead because the helper's signatures use them before they are defined. References and
// declared return types accept an incomplete type; code that calls these methods needs the full
// definitions.
struct LeaderboardData;
struct AchievementInfo;
struct TournamentsAchievementAvatarInfo;
struct TournamentsResponseTournamentLeaderboardData;
struct TournamentsResponseTournamentAchievementData;
struct TournamentsResponseAchievementAvatarData;
struct TournamentsSavedGameResultData;

/// Server texts to enumerations (unknown texts give None), and the boards and prizes built from a response.
struct TournamentsHelper {
    static LeaderboardType ParseLeaderboardType(std::string_view text);
    static TrophyType ParseTrophyType(std::string_view text);
    // Asks the parser instead of keeping its own list of texts, so the two can't disagree when a
    // board is added.
    static bool IsLeaderboardTypeValid(std::string_view text) {
        return ParseLeaderboardType(text) != LeaderboardType::None;
    }
    static bool IsTrophyTypeValid(std::string_view text) { return ParseTrophyType(text) != TrophyType::None; }
    static TournamentsAvatarGiveType ParseAvatarGiveType(int32_t value);
    // 0 is refused, as it is None and the default of the raw `GiveType` fields.
    static bool IsAvatarGiveTypeValid(int32_t value) { return value >= 1 && value <= 3; }
    static std::string_view LeaderboardTypeName(LeaderboardType type);

    /// A board of every row in the server's order, or false and none when the board is not wanted.
    static bool TryCreateTotalLeaderboard(const std::vector<TournamentsResponseTournamentLeaderboardData>& rows,
                                          bool wanted, std::optional<LeaderboardData>& board);
    static bool TryCreateMaxLeaderboard(const std::vector<TournamentsResponseTournamentLeaderboardData>& rows,
                                        bool wanted, std::optional<LeaderboardData>& board);
    /// Whether the player's row took any of the results; false without a player row.
    static bool TryUpdatePlayerScores(LeaderboardData& board,
                                      const std::vector<TournamentsSavedGameResultData>& results);
    /// Sorted by board type; none for no items.
    static std::optional<std::vector<AchievementInfo>> RetrieveAchievementsFromResponse(
        const std::vector<TournamentsResponseTournamentAchievementData>& items);
    static std::optional<std::vector<TournamentsAchievementAvatarInfo>> RetrieveAchievedAvatarsFromResponse(
        const std::vector<TournamentsResponseAchievementAvatarData>& items);

    /// By board type ascending.
    struct AchievementComparer {
        bool operator()(const AchievementInfo& a, const AchievementInfo& b) const;
    };
    struct AchievedAvatarsComparer {
        bool operator()(const TournamentsAchievementAvatarInfo& a, const TournamentsAchievementAvatarInfo& b) const;
    };
};

// ---- Request body ------------------------------------------------------------------------------------------------

struct TournamentsRequestGameData {
    int64_t Time = 0;
    int32_t Score = 0;

    // A game may end with a score of 0, unlike an extra score.
    bool IsValid() const { return Time >= 1 && Score >= 0; }
    bool operator==(const TournamentsRequestGameData&) const = default;

    // The numbers tie members to the schema shared with the back end, so changing one here alone
    // would make the two sides disagree about which member is which.
    static constexpr auto Schema = storage::Record<constants::kTournamentsRequestGameDataClassId>(
        "TournamentsRequestGameData", storage::Field<1>(&TournamentsRequestGameData::Time),
        storage::Field<2>(&TournamentsRequestGameData::Score));
};

struct TournamentsRequestExtraScoreData {
    int64_t Time = 0;
    int32_t Score = 0;
    // Not looked at by `IsValid`, which judges `Score` alone with the time.
    int32_t OriginalScore = 0;

    // Stricter than `TournamentsSavedExtraScoresData::IsSound`, which lets a time or score of 0
    // through: a sound stored record may still hold items that fail here.
    bool IsValid() const { return Time >= 1 && Score > 0; }
    bool operator==(const TournamentsRequestExtraScoreData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsRequestExtraScoreDataClassId>(
        "TournamentsRequestExtraScoreData", storage::Field<1>(&TournamentsRequestExtraScoreData::Time),
        storage::Field<2>(&TournamentsRequestExtraScoreData::Score),
        storage::Field<3>(&TournamentsRequestExtraScoreData::OriginalScore));
};

struct TournamentsRequestData {
    int32_t TimeZone = 0;
    int32_t ScoreGroup = 0;
    std::vector<TournamentsRequestGameData> Games;
    std::vector<TournamentsRequestExtraScoreData> ExtraScores;

    bool operator==(const TournamentsRequestData&) const = default;

    // Has a container id beside the class id, while the games and extra scores inside it have a
    // class id only.
    static constexpr auto Schema =
        storage::Record<constants::kTournamentsRequestDataClassId, constants::kTournamentsRequestDataContainerId>(
            "TournamentsRequestData", storage::Field<1>(&TournamentsRequestData::TimeZone),
            storage::Field<2>(&TournamentsRequestData::ScoreGroup),
            storage::ArrayField<3>(&TournamentsRequestData::Games),
            storage::ArrayField<4>(&TournamentsRequestData::ExtraScores));
};

// ---- Response body -----------------------------------------------------------------------------------------------

struct TournamentsResponseTournamentTrophyData {
    // 0 means no award resource, and the trophy is then invalid.
    uint32_t AwardResourceId = 0;
    // Kept as the server's text, `max_score` or `total_score`; anything else is held as it came
    // and fails `IsValid`.
    std::string Type;
    std::string Medal;
    int32_t MaxPlace = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseTournamentTrophyData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseTournamentTrophyDataClassId>(
        "TournamentsResponseTournamentTrophyData",
        storage::Field<1>(&TournamentsResponseTournamentTrophyData::AwardResourceId),
        storage::Field<2>(&TournamentsResponseTournamentTrophyData::Type),
        storage::Field<3>(&TournamentsResponseTournamentTrophyData::Medal),
        storage::Field<4>(&TournamentsResponseTournamentTrophyData::MaxPlace));
};

struct TournamentsResponseAvatarData {
    uint32_t Id = 0;
    std::string BoardType;
    // 0 is allowed for this and `MinScore`, so a check for a set limit must compare the value
    // itself, not call `IsValid`.
    int32_t MaxPlace = 0;
    int32_t MinScore = 0;
    // A raw number: `ParseAvatarGiveType` maps 1 to 3 to the enumeration. The default 0 is
    // invalid, so an avatar whose type was left unset fails `IsValid`.
    int32_t GiveType = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseAvatarData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseAvatarDataClassId>(
        "TournamentsResponseAvatarData", storage::Field<1>(&TournamentsResponseAvatarData::Id),
        storage::Field<2>(&TournamentsResponseAvatarData::BoardType),
        storage::Field<3>(&TournamentsResponseAvatarData::MaxPlace),
        storage::Field<4>(&TournamentsResponseAvatarData::MinScore),
        storage::Field<5>(&TournamentsResponseAvatarData::GiveType));
};

struct TournamentsResponseTournamentInfoData {
    std::string Name;
    /// The asset-service id of the tournament's resources.
    std::string Kgas;
    bool IsSilent = false;
    // Both times are in one unit, as `IsValid` compares them directly.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    // Not checked against the trophies' board types: `IsValid` accepts a `max_score` trophy with
    // this false.
    bool HasMaxScore = false;
    std::vector<TournamentsResponseTournamentTrophyData> Trophies;
    std::vector<TournamentsResponseAvatarData> Avatars;
    bool HasTotalScore = false;

    bool IsValid() const;
    bool IsNotValid() const { return !IsValid(); }
    bool operator==(const TournamentsResponseTournamentInfoData&) const = default;
    // The result fails `IsValid`, as it has no name, times or trophies, so it works as a
    // placeholder but not as a real tournament's info.
    static TournamentsResponseTournamentInfoData Empty() { return {}; }

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseTournamentInfoDataClassId>(
        "TournamentsResponseTournamentInfoData", storage::Field<1>(&TournamentsResponseTournamentInfoData::Name),
        storage::Field<2>(&TournamentsResponseTournamentInfoData::Kgas),
        storage::Field<3>(&TournamentsResponseTournamentInfoData::IsSilent),
        storage::Field<4>(&TournamentsResponseTournamentInfoData::StartTime),
        storage::Field<5>(&TournamentsResponseTournamentInfoData::EndTime),
        storage::Field<6>(&TournamentsResponseTournamentInfoData::HasMaxScore),
        storage::ArrayField<7>(&TournamentsResponseTournamentInfoData::Trophies),
        storage::ArrayField<8>(&TournamentsResponseTournamentInfoData::Avatars),
        storage::Field<9>(&TournamentsResponseTournamentInfoData::HasTotalScore));
};

struct TournamentsResponseTournamentLeaderboardData {
    std::string U;
    // A valid tournament that has rows has at least one with `P` set.
    bool P = false;
    int32_t Ms = 0;
    int64_t Mt = 0;
    int32_t Ts = 0;
    int64_t Tt = 0;
    uint32_t AvatarId = 0;

    // Zeros pass for all four numbers, so a row with no results yet is valid as long as `U` is
    // filled. `AvatarId` is not checked.
    bool IsValid() const { return !U.empty() && Ms >= 0 && Mt >= 0 && Ts >= 0 && Tt >= 0; }
    bool operator==(const TournamentsResponseTournamentLeaderboardData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseTournamentLeaderboardDataClassId>(
        "TournamentsResponseTournamentLeaderboardData",
        storage::Field<1>(&TournamentsResponseTournamentLeaderboardData::U),
        storage::Field<2>(&TournamentsResponseTournamentLeaderboardData::P),
        storage::Field<3>(&TournamentsResponseTournamentLeaderboardData::Ms),
        storage::Field<4>(&TournamentsResponseTournamentLeaderboardData::Mt),
        storage::Field<5>(&TournamentsResponseTournamentLeaderboardData::Ts),
        storage::Field<6>(&TournamentsResponseTournamentLeaderboardData::Tt),
        storage::Field<7>(&TournamentsResponseTournamentLeaderboardData::AvatarId));
};

struct TournamentsResponseTournamentAchievementData {
    std::string Trophy;
    // May be 0 in a valid achievement, unlike a trophy's `AwardResourceId`.
    uint32_t Award = 0;
    std::string Type;
    std::string Medal;
    bool IsSilent = false;
    int64_t ClaimedAt = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseTournamentAchievementData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseTournamentAchievementDataClassId>(
        "TournamentsResponseTournamentAchievementData",
        storage::Field<1>(&TournamentsResponseTournamentAchievementData::Trophy),
        storage::Field<2>(&TournamentsResponseTournamentAchievementData::Award),
        storage::Field<3>(&TournamentsResponseTournamentAchievementData::Type),
        storage::Field<4>(&TournamentsResponseTournamentAchievementData::Medal),
        storage::Field<5>(&TournamentsResponseTournamentAchievementData::IsSilent),
        storage::Field<6>(&TournamentsResponseTournamentAchievementData::ClaimedAt));
};

struct TournamentsResponseAchievementAvatarData {
    uint32_t Id = 0;
    std::string BoardType;
    int64_t ClaimedAt = 0;
    int32_t GiveType = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseAchievementAvatarData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseAchievementAvatarDataClassId>(
        "TournamentsResponseAchievementAvatarData", storage::Field<1>(&TournamentsResponseAchievementAvatarData::Id),
        storage::Field<2>(&TournamentsResponseAchievementAvatarData::BoardType),
        storage::Field<3>(&TournamentsResponseAchievementAvatarData::ClaimedAt),
        storage::Field<4>(&TournamentsResponseAchievementAvatarData::GiveType));
};

// Used for both the current tournament and the result, so code that is handed one can't tell from
// the type which slot it came from.
struct TournamentsResponseTournamentData {
    std::string Uuid;
    std::string Status;
    int32_t GamesLeft = 0;
    // From -12 to 12 in a valid tournament, both ends included; 13 is refused.
    int32_t TimeZone = 0;
    int32_t ScoreGroup = 0;
    /// 0 or 1 item.
    std::vector<TournamentsResponseTournamentInfoData> InfoOptionalField;
    std::vector<TournamentsResponseTournamentLeaderboardData> Scores;
    // Not covered by the tournament's `IsValid`, nor are the avatars below: each item has to be
    // asked itself.
    std::vector<TournamentsResponseTournamentAchievementData> Achievements;
    std::vector<TournamentsResponseAchievementAvatarData> AchievedAvatars;

    // The pointer leads into the list, so it is good only until the list changes, for instance by
    // `SetInfo`. An item past the first would be ignored.
    const TournamentsResponseTournamentInfoData* Info() const {
        return InfoOptionalField.empty() ? nullptr : &InfoOptionalField.front();
    }
    // Null removes the info. Afterwards the list holds 0 or 1 item, whatever it held before.
    void SetInfo(const TournamentsResponseTournamentInfoData* info) {
        // Copied first: `SetInfo(Info())` would otherwise read the item that `clear` has just destroyed.
        std::optional<TournamentsResponseTournamentInfoData> copy;
        if (info) copy = *info;
        InfoOptionalField.clear();
        if (copy) InfoOptionalField.push_back(std::move(*copy));
    }
    bool IsValid() const;
    bool IsNotValid() const { return !IsValid(); }
    bool operator==(const TournamentsResponseTournamentData&) const = default;

    static constexpr auto Schema = storage::Record<constants::kTournamentsResponseTournamentDataClassId,
                                                   constants::kTournamentsResponseTournamentDataContainerId>(
        "TournamentsResponseTournamentData", storage::Field<1>(&TournamentsResponseTournamentData::Uuid),
        storage::Field<2>(&TournamentsResponseTournamentData::Status),
        storage::Field<3>(&TournamentsResponseTournamentData::GamesLeft),
        storage::Field<4>(&TournamentsResponseTournamentData::TimeZone),
        storage::Field<5>(&TournamentsResponseTournamentData::ScoreGroup),
        storage::ArrayField<6>(&TournamentsResponseTournamentData::InfoOptionalField),
        storage::ArrayField<7>(&TournamentsResponseTournamentData::Scores),
        storage::ArrayField<8>(&TournamentsResponseTournamentData::Achievements),
        storage::ArrayField<9>(&TournamentsResponseTournamentData::AchievedAvatars));
};

struct TournamentsResponseData {
    std::vector<TournamentsResponseTournamentData> TournamentOptionalField;
    // Its presence alone makes the response finished; the two slots are independent and may both
    // be filled.
    std::vector<TournamentsResponseTournamentData> TournamentResultOptionalField;
    /// Taken from a server answer in this run rather than read from disk; not stored.
    bool IsUpdatedFromServer = false;

    // Compares `IsUpdatedFromServer` as well, so a response read from disk isn't equal to the same
    // response taken from the server.
    bool operator==(const TournamentsResponseData&) const = default;

    const TournamentsResponseTournamentData* Tournament() const { return First(TournamentOptionalField); }
    // Gives write access to the held item; the pointer must not be used after the slot is set or
    // cleared.
    TournamentsResponseTournamentData* Tournament() { return First(TournamentOptionalField); }
    const TournamentsResponseTournamentData* TournamentResult() const { return First(TournamentResultOptionalField); }
    TournamentsResponseTournamentData* TournamentResult() { return First(TournamentResultOptionalField); }
    // Null empties the slot. A value from either slot may be passed:
    // `SetTournament(TournamentResult())` copies the result and leaves it in place.
    void SetTournament(const TournamentsResponseTournamentData* value) { Set(TournamentOptionalField, value); }
    void SetTournamentResult(const TournamentsResponseTournamentData* value) {
        Set(TournamentResultOptionalField, value);
    }

    // Looks at the slot and not at `Status`, so a force-killed tournament counts as finished too.
    bool IsFinished() const { return TournamentResult() != nullptr; }
    bool IsForceKill() const;
    // A copy, so it outlives changes to the response. The result's id isn't used even when there
    // is no current tournament.
    std::optional<std::string> GetLastTournamentUuid() const {
        return Tournament() ? std::optional(Tournament()->Uuid) : std::nullopt;
    }
    // The result wins while both slots are filled, and after `ClearFinish` the current tournament
    // shows again. Null when both are empty.
    const TournamentsResponseTournamentData* GetActualTournamentResponse() const {
        return TournamentResult() ? TournamentResult() : Tournament();
    }
    // The current tournament stays; `IsFinished` and `IsForceKill` turn false.
    void ClearFinish() { TournamentResultOptionalField.clear(); }
    static TournamentsResponseData Empty() { return {}; }

    // Only members listed here are stored: a new one without an entry would be lost on the next
    // run.
    static constexpr auto Schema =
        storage::Record<constants::kTournamentsResponseDataClassId, constants::kTournamentsResponseDataContainerId>(
            "TournamentsResponseData", storage::ArrayField<1>(&TournamentsResponseData::TournamentOptionalField),
            storage::ArrayField<2>(&TournamentsResponseData::TournamentResultOptionalField));

private:
    // `data` of an empty vector may be null or not, so emptiness is asked first to give a clear
    // null.
    static const TournamentsResponseTournamentData* First(const std::vector<TournamentsResponseTournamentData>& items) {
        return items.empty() ? nullptr : items.data();
    }
    static TournamentsResponseTournamentData* First(std::vector<TournamentsResponseTournamentData>& items) {
        return items.empty() ? nullptr : items.data();
    }
    static void Set(std::vector<TournamentsResponseTournamentData>& items,
                    const TournamentsResponseTournamentData* value) {
        if (value) {
            TournamentsResponseTournamentData copy = *value;  // the value may live in `items`
            items = {std::move(copy)};
        } else {
            items.clear();
        }
    }
};

// ---- Stored records ----------------------------------------------------------------------------------------------

struct CommonPersistentData {
    std::string ModuleVersion;
    bool ShouldUpgradeEvent = false;
    std::string UserNickname;
    // This flag and the popup flags are independent: nothing in the record clears one when another
    // changes, so each must be set on its own.
    bool IsOnMaintenance = false;
    bool WasMaintenancePopupShown = false;
    bool WasPromoPopupShown = false;

    static constexpr auto Schema =
        storage::Record<constants::kCommonPersistentDataClassId, constants::kCommonPersistentDataContainerId>(
            "CommonPersistentData", storage::Field<1>(&CommonPersistentData::ModuleVersion),
            storage::Field<2>(&CommonPersistentData::ShouldUpgradeEvent),
            storage::Field<3>(&CommonPersistentData::UserNickname),
            storage::Field<4>(&CommonPersistentData::IsOnMaintenance),
            storage::Field<5>(&CommonPersistentData::WasMaintenancePopupShown),
            storage::Field<6>(&CommonPersistentData::WasPromoPopupShown));
};

struct CachedResourcesData {
    // `CachedResourcesDataWrapper::Add` and `Remove` leave this as it is; they change the id list
    // alone.
    std::string CachedAppVersion;
    // Ids in the order they were added, each once as long as they come through `Add`. Being a
    // vector, it is searched from the front at each change.
    std::vector<std::string> CachedResources;

    static constexpr auto Schema =
        storage::Record<constants::kCachedResourcesDataClassId, constants::kCachedResourcesDataContainerId>(
            "CachedResourcesData", storage::Field<1>(&CachedResourcesData::CachedAppVersion),
            storage::ListField<2>(&CachedResourcesData::CachedResources));
};

struct LastRequestData {
    int32_t TimeZone = 0;
    // -1 rather than 0 at the start, so a first request for group 0 differs from no request.
    int32_t ScoreGroup = -1;
    std::string ServerState;

    static LastRequestData CreateEmpty() { return {}; }
    /// -1 is the group of no request yet.
    bool IsSound() const { return ScoreGroup >= -1; }

    static constexpr auto Schema =
        storage::Record<constants::kLastRequestDataClassId, constants::kLastRequestDataContainerId>(
            "LastRequestData", storage::Field<1>(&LastRequestData::TimeZone),
            storage::Field<2>(&LastRequestData::ScoreGroup), storage::Field<3>(&LastRequestData::ServerState));
};

/// The user id that the server knows the player by. Kept in an owner-only folder and never logged.
struct UserTokenData {
    std::string Value;

    static constexpr auto Schema =
        storage::Record<constants::kUserTokenDataClassId, constants::kUserTokenDataContainerId>(
            "UserTokenData", storage::Field<1>(&UserTokenData::Value));
};

// The saved form wraps the request's own `TournamentsRequestGameData`, so `GameInfo` can go into a
// request as it is, while the timestamp flag stays outside it.
struct SavedGameInfoData {
    TournamentsRequestGameData GameInfo;
    bool HasServerTimeStamp = false;

    // The same test as `GameInfo.IsValid()`, as a whole-number time above 0 is one from 1. A rule
    // changed in one should change in the other.
    bool IsValid() const { return GameInfo.Time > 0 && GameInfo.Score >= 0; }

    static constexpr auto Schema =
        storage::Record<constants::kSavedGameInfoDataClassId, constants::kSavedGameInfoDataContainerId>(
            "SavedGameInfoData", storage::Field<1>(&SavedGameInfoData::GameInfo),
            storage::Field<2>(&SavedGameInfoData::HasServerTimeStamp));
};

struct TournamentsSavedGameResultData {
    // Ids start at 1, and no two results in one sound list share one; 0 means none was given.
    int64_t ResultId = 0;
    // An empty one makes the result invalid but doesn't fail `IsSound` of the list, so one such
    // result doesn't spoil the whole record.
    std::string Token;
    SavedGameInfoData Result;

    bool IsValid() const { return !Token.empty() && ResultId >= 1 && Result.IsValid(); }

    static constexpr auto Schema = storage::Record<constants::kTournamentsSavedGameResultDataClassId>(
        "TournamentsSavedGameResultData", storage::Field<1>(&TournamentsSavedGameResultData::ResultId),
        storage::Field<2>(&TournamentsSavedGameResultData::Token),
        storage::Field<3>(&TournamentsSavedGameResultData::Result));
};

struct TournamentsSavedGameResultsData {
    std::vector<TournamentsSavedGameResultData> GameResults;

    static TournamentsSavedGameResultsData Empty() { return {}; }
    /// Each result has an id of its own, from 1, and no time or score below 0.
    bool IsSound() const;

    static constexpr auto Schema = storage::Record<constants::kTournamentsSavedGameResultsDataClassId,
                                                   constants::kTournamentsSavedGameResultsDataContainerId>(
        "TournamentsSavedGameResultsData", storage::ListField<1>(&TournamentsSavedGameResultsData::GameResults));
};

struct TournamentsSavedExtraScoresData {
    // Uses the request's own type, so saved items can go into
    // `TournamentsRequestData::ExtraScores` without conversion.
    std::vector<TournamentsRequestExtraScoreData> ExtraScores;

    static TournamentsSavedExtraScoresData Empty() { return {}; }
    /// No time or score below 0.
    bool IsSound() const;

    static constexpr auto Schema = storage::Record<constants::kTournamentsSavedExtraScoresDataClassId,
                                                   constants::kTournamentsSavedExtraScoresDataContainerId>(
        "TournamentsSavedExtraScoresData", storage::ListField<1>(&TournamentsSavedExtraScoresData::ExtraScores));
};

struct TournamentsUiData {
    bool IsBannerShown = false;
    bool IsTutorialShown = false;

    static constexpr auto Schema =
        storage::Record<constants::kTournamentsUiDataClassId, constants::kTournamentsUiDataContainerId>(
            "TournamentsUiData", storage::Field<1>(&TournamentsUiData::IsBannerShown),
            storage::Field<2>(&TournamentsUiData::IsTutorialShown));
};

struct TournamentsKdmData {
    // A value alone doesn't tell whether it was set, since false is also its default; the flags
    // named `Override` are stored beside the values, not applied here.
    bool OverrideLeaderboardsSettings = false;
    bool HasTotalLeaderboard = false;
    bool HasMaxLeaderboard = false;
    bool OverrideKdmSettingsValues = false;
    bool UseStars = false;
    std::string WidgetSecondRowTotalCustomKey;
    std::string WidgetSecondRowMaxCustomKey;
    std::string DefaultResourcesBundleName;
    bool IsNicknameChangeEnabled = false;
    bool IsRankOnBannerEnabled = false;
    bool OverrideMaintenanceValue = false;
    bool IsOnMaintenance = false;

    // Numbers run from 1 to 5 and from 7 to 13, so a member's position doesn't give its number:
    // `UseStars` is 5 and the next one 7. Counting the 12 members to number a new one would give
    // 13, which `IsOnMaintenance` already has.
    static constexpr auto Schema =
        storage::Record<constants::kTournamentsKdmDataClassId, constants::kTournamentsKdmDataContainerId>(
            "TournamentsKdmData", storage::Field<1>(&TournamentsKdmData::OverrideLeaderboardsSettings),
            storage::Field<2>(&TournamentsKdmData::HasTotalLeaderboard),
            storage::Field<3>(&TournamentsKdmData::HasMaxLeaderboard),
            storage::Field<4>(&TournamentsKdmData::OverrideKdmSettingsValues),
            storage::Field<5>(&TournamentsKdmData::UseStars),
            storage::Field<7>(&TournamentsKdmData::WidgetSecondRowTotalCustomKey),
            storage::Field<8>(&TournamentsKdmData::WidgetSecondRowMaxCustomKey),
            storage::Field<9>(&TournamentsKdmData::DefaultResourcesBundleName),
            storage::Field<10>(&TournamentsKdmData::IsNicknameChangeEnabled),
            storage::Field<11>(&TournamentsKdmData::IsRankOnBannerEnabled),
            storage::Field<12>(&TournamentsKdmData::OverrideMaintenanceValue),
            storage::Field<13>(&TournamentsKdmData::IsOnMaintenance));
};

namespace api_migration {

struct TournamentInfoData {
    std::string Id;

    static constexpr auto Schema =
        storage::Record<constants::kTournamentInfoDataClassId, constants::kTournamentInfoDataContainerId>(
            "TournamentInfoData", storage::Field<1>(&TournamentInfoData::Id));
};

struct TournamentsMigrationData {
    // The two steps are recorded apart, so one can be done while the other is still to do; a new
    // record says neither is done.
    bool AreGamesMigrated = false;
    bool IsDataMigratedToLocalStorage = false;

    static constexpr auto Schema =
        storage::Record<constants::kTournamentsMigrationDataClassId, constants::kTournamentsMigrationDataContainerId>(
            "TournamentsMigrationData", storage::Field<1>(&TournamentsMigrationData::AreGamesMigrated),
            storage::Field<2>(&TournamentsMigrationData::IsDataMigratedToLocalStorage));
};

}  // namespace api_migration

}  // namespace veltrix::tournaments
