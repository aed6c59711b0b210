#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "liveops/tournaments/data/TournamentsPaths.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;

enum class TournamentState : int32_t { Pending = 0, Active = 1, Finished = 2 };

/// The current tournament's stored progress: seen places, visits, once-only marks and flags. Every change is saved.
class TournamentEventData {
public:
    TournamentEventData(const TournamentEvent& tournament, TournamentsController& controller);
    ~TournamentEventData();

    TournamentsEventProgressData& Progress() { return _wrapper->Data(); }
    void OnProgressChanged() { _wrapper->Write(); }
    void DeleteProgress() { _wrapper->Delete(); }

    bool IsCustomValue(std::string_view key) { return Progress().IsCustomValue(key); }
    bool TryGetCustomValue(std::string_view key, std::optional<std::string>& value) {
        return Progress().TryGetCustomValue(key, value);
    }
    /// Saved, and true, when the value changed.
    bool TrySetCustomValue(std::string_view key, std::string_view value);

    // One-way marks: set only to true, read by presence.
    bool IsBannerShown() { return IsCustomValue(constants::custom::kBannerShowed); }
    void SetBannerShown() { SetMark(constants::custom::kBannerShowed); }
    bool IsPromoPopupShown() { return IsCustomValue(constants::custom::kIsPromoPopupShown); }
    void SetPromoPopupShown() { SetMark(constants::custom::kIsPromoPopupShown); }
    bool IsParticipant() { return IsCustomValue(constants::custom::kIsParticipant); }
    void SetParticipant() { SetMark(constants::custom::kIsParticipant); }
    bool IsPromotionShownTotal() { return IsCustomValue(constants::custom::kIsPromotionShownTotal); }
    void SetPromotionShownTotal() { SetMark(constants::custom::kIsPromotionShownTotal); }
    bool IsPromotionShownMax() { return IsCustomValue(constants::custom::kIsPromotionShownMax); }
    void SetPromotionShownMax() { SetMark(constants::custom::kIsPromotionShownMax); }
    bool AchievementsApplied() { return IsCustomValue(constants::custom::kRewardsApplied); }
    void SetAchievementsApplied() { SetMark(constants::custom::kRewardsApplied); }
    /// Holds the tournament's id while set.
    bool NeedShowCalibration();
    void SetNeedShowCalibration(bool value);

    bool WasCalibrationShown() { return Progress().WasCalibrationFinishedPopupShown; }
    void SetWasCalibrationShown(bool value);
    bool VisitedTournamentScreen() { return Progress().VisitedTournamentScreen; }
    void SetVisitedTournamentScreen(bool value);
    bool VisitedLeaderboards() { return Progress().VisitedLeaderboards; }
    /// Each change adds a "never seen" entry for every current board to both seen lists.
    void SetVisitedLeaderboards(bool value);
    void AddCalibrationScore(int32_t score);

private:
    void SetMark(std::string_view key) { TrySetCustomValue(key, "True"); }

    const TournamentEvent& _tournament;
    std::unique_ptr<TournamentsEventProgressDataWrapper> _wrapper;
};

/// The tournament the player takes part in now, built from the server's answers and the player's own results that the
/// server has not counted yet. Times are unix seconds on the server's clock. Screens hold it by `Ref`: a finish
/// destroys it while they are still open.
class TournamentEvent final : public Object {
public:
    /// Opens the stored progress of the answer's tournament and sends "tournaments_new" once.
    TournamentEvent(const TournamentsResponseData& response, TournamentsController& controller);
    ~TournamentEvent();

    static uint32_t HashId(std::string_view id);

    void UpdateWithResponse(const TournamentsResponseTournamentData* record, bool fromServer);
    void UpdateWithResponse_Finished(const TournamentsResponseTournamentData* record);
    void TryCalculateState(bool ignored = false);
    void CalculateState();
    void LockState(bool locked) { _stateLocked = locked; }
    bool IsStateLocked() const { return _stateLocked; }
    void SetState(TournamentState state) { State = state; }
    /// A level was won; the back end has stored its result just before.
    void AddPendingScore(int32_t score);
    /// Drops the listeners and deletes the stored progress.
    void OnDestroyed();

    bool IsCalibrated() const { return CalibrationGamesLeft == 0; }
    bool HasAchievements() const { return Achievements && !Achievements->empty(); }
    bool HasAchievedAvatars() const { return AchievedAvatars && !AchievedAvatars->empty(); }
    bool HasLeaderboards() const { return Leaderboards && !Leaderboards->empty(); }
    bool HasMaxScore() const { return _hasMaxScore; }
    bool HasTotalScore() const { return _hasTotalScore; }
    int32_t GetPlayerRank(int32_t index) const { return _playerData ? _playerData->GetPlayerRank(index) : -1; }
    int32_t GetPlayerScore(int32_t index) const { return _playerData ? _playerData->GetPlayerScore(index) : -1; }
    int32_t GetRankDelta(int32_t index) const { return _playerData ? _playerData->GetRankDelta(index) : -1; }
    void ResetRanksDelta() {
        if (_playerData) _playerData->ResetRanksDelta();
    }
    /// 1-based (total, max); -1 for a board that does not exist.
    std::pair<int32_t, int32_t> GetPlaces() const;
    int32_t GetLocalCalibrationGamesLeft() const;
    int32_t GetCalibrationScoreForOneLeaderboard();
    int32_t GetCalibratedScore() const;
    bool NeedShowBannerBadge() { return LeaderboardProgressDiffers(-1); }
    bool LeaderboardProgressDiffers(int32_t position);
    void OnLeaderboardVisited(int32_t index);

    void OnBannerShown();
    void OnBannerShown_Analytics();
    void OnFocusChanged(bool focused);
    void ResetSessionFlag();

    std::string Id;
    uint32_t IdHash = 0;
    std::string Name;
    int64_t StartDate = 0;
    int64_t FinishDate = 0;
    bool Silent = false;
    bool ForceShowFinishPopUp = false;
    bool SkipTournamentUpdate = false;
    bool IsFinished = false;
    core::QuilId WidgetId;
    core::QuilId QuilId;
    core::QuilId QuilBannerId;
    Event<> OnTournamentUpdated;
    int32_t CalibrationGamesLeft = 0;
    bool HasPoints = false;
    TournamentState State = TournamentState::Pending;
    std::optional<std::vector<LeaderboardData>> Leaderboards;
    std::optional<std::vector<AchievementInfo>> Achievements;
    std::optional<std::vector<TournamentsAchievementAvatarInfo>> AchievedAvatars;
    std::map<LeaderboardType, std::vector<TrophyInfo>> AvailableTrophies;
    std::map<LeaderboardType, std::vector<TournamentsAvatarInfo>> AvailableAvatars;
    bool WaitingForUpdate = false;
    int32_t ScoreGroup = 0;
    int32_t TimeZone = 0;
    /// Null only during construction.
    std::unique_ptr<TournamentEventData> Data;

private:
    void ApplyInfo(const TournamentsResponseTournamentData& record);
    void UpdateCalibration(const TournamentsResponseTournamentData& record);
    void UpdateLeaderboards(const std::vector<TournamentsResponseTournamentLeaderboardData>& scores, bool fromServer);
    void ApplyLocalResults(const std::vector<TournamentsSavedGameResultData>& results,
                           std::vector<LeaderboardData>& boards, bool recalculate);
    void RecalculatePointsAndRanks(const std::vector<LeaderboardData>& boards);
    void UpdateState();
    void Finish();
    void SendNewTournamentEvent();
    void SendCalibrationEvent(const TournamentsResponseTournamentData& record);
    void SendFinishEvent();
    void TrySendBannerEvent();
    int64_t Now() const;

    TournamentsController& _controller;
    std::optional<PlayerEntryData> _playerData;
    bool _hasMaxScore = false;
    bool _hasTotalScore = false;
    bool _stateLocked = false;
    int32_t _calibratedScore = 0;
    bool _bannerFocusSent = false;
    bool _focused = false;
    bool _shown = false;
};

}  // namespace veltrix::tournaments
