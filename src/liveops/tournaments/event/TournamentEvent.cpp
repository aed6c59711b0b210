/*
 * Turns server records, plus game results stored on the device, into the current tournament's
 * dates, state, score boards and player place, and reports its milestones to analytics. A record
 * first refreshes the general info, then calibration, boards and state, and listeners are told
 * last, when the fields agree with each other. Between records, a won level changes the boards or
 * the calibration score locally. Seen places and once-only marks live in a saved progress record
 * that is opened by tournament id, so the id has to be known before the progress object is built.
 * The saved marks keep the new, calibration and finish events from repeating after a restart.
 */
#include "liveops/tournaments/event/TournamentEvent.h"

#include <algorithm>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"

namespace veltrix::tournaments {

// ---- TournamentEventData -----------------------------------------------------------------------------------------

TournamentEventData::TournamentEventData(const TournamentEvent& tournament, TournamentsController& controller)
    : _tournament(tournament) {
    storage::LocalStorage& storage = controller.Data()->LocalStorage;
    const TournamentsController* root = &controller;
    const GetEventProgressData legacy = [root](const std::string& id) { return root->GetProgressDataFromLegacy(id); };
    _wrapper = TournamentsEventProgressDataWrapper::Create(storage, tournament.Id, legacy);
    // Only one tournament's progress is kept: another's record makes room for a new one.
    if (_wrapper->IsExistsOnDisk() && _wrapper->Data().TournamentId != tournament.Id) {
        _wrapper->Delete();
        _wrapper = TournamentsEventProgressDataWrapper::Create(storage, tournament.Id, legacy);
    }
    // Stamped in memory on each construction and written with the next `Write`. The check above
    // relies on this id to recognise another tournament's record.
    Progress().TournamentId = tournament.Id;
    Progress().TryPopulateSeen();
}

TournamentEventData::~TournamentEventData() = default;

bool TournamentEventData::TrySetCustomValue(std::string_view key, std::string_view value) {
    if (!Progress().TrySetCustomValue(key, value)) return false;
    OnProgressChanged();
    return true;
}

bool TournamentEventData::NeedShowCalibration() {
    std::optional<std::string> value;
    // Read by content, unlike the one-way marks: a present but empty value counts as not set,
    // which is how `SetNeedShowCalibration(false)` clears it.
    return TryGetCustomValue(constants::custom::kNeedShowCalibration, value) && value && !value->empty();
}

void TournamentEventData::SetNeedShowCalibration(bool value) {
    TrySetCustomValue(constants::custom::kNeedShowCalibration, value ? _tournament.Id : std::string());
}

void TournamentEventData::SetWasCalibrationShown(bool value) {
    if (Progress().WasCalibrationFinishedPopupShown == value) return;
    Progress().WasCalibrationFinishedPopupShown = value;
    OnProgressChanged();
}

void TournamentEventData::SetVisitedTournamentScreen(bool value) {
    if (Progress().VisitedTournamentScreen == value) return;
    Progress().VisitedTournamentScreen = value;
    OnProgressChanged();
}

void TournamentEventData::SetVisitedLeaderboards(bool value) {
    if (Progress().VisitedLeaderboards == value) return;
    Progress().VisitedLeaderboards = value;
    // Without boards there is nothing to size the seen lists by, so only the visit flag is saved.
    // `LeaderboardProgressDiffers` reports no change while the list of seen ranks is empty.
    if (_tournament.Leaderboards) {
        Progress().CreateSeenData(static_cast<int32_t>(_tournament.Leaderboards->size()));
    }
    OnProgressChanged();
}

void TournamentEventData::AddCalibrationScore(int32_t score) {
    // The record decides whether the score changes anything; the file is written only if it did.
    if (Progress().TryAddCalibrationScore(score)) OnProgressChanged();
}

// ---- TournamentEvent ---------------------------------------------------------------------------------------------

uint32_t TournamentEvent::HashId(std::string_view id) {
    // FNV-1a: the same on every run and platform.
    uint32_t hash = 2166136261u;
    for (const char c : id) {
        // The cast matters where `char` is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and flip the upper 24 bits, giving non-ASCII ids a different hash per
        // platform. An empty id returns the starting value unchanged, and "a" gives 0xE40C292C.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

TournamentEvent::TournamentEvent(const TournamentsResponseData& response, TournamentsController& controller)
    : _controller(controller) {
    // Without a record the id stays empty and `FinishDate` stays 0, so `SendNewTournamentEvent`
    // sees a finished tournament and sends nothing.
    const TournamentsResponseTournamentData* record = response.GetActualTournamentResponse();
    if (record) Id = record->Uuid;
    IdHash = HashId(Id);
    WidgetId = QuilId = QuilBannerId = core::QuilId(constants::kSystemId, constants::kSubsystemId, IdHash);
    if (record) ApplyInfo(*record);
    // Has to follow the id, which selects the stored progress, and precede
    // `SendNewTournamentEvent`, which reads and sets a mark in it. The boards stay empty and the
    // state `Pending` until a later update or state calculation.
    Data = std::make_unique<TournamentEventData>(*this, controller);
    SendNewTournamentEvent();
}

TournamentEvent::~TournamentEvent() = default;

int64_t TournamentEvent::Now() const {
    return _controller.TimeStamps()->ServerTimeStamp();
}

void TournamentEvent::ApplyInfo(const TournamentsResponseTournamentData& record) {
    const TournamentsResponseTournamentInfoData* info = record.Info();
    // A record without info keeps the earlier dates, name and score flags.
    if (!info) return;
    StartDate = info->StartTime;
    FinishDate = info->EndTime;
    Silent = info->IsSilent;
    Name = info->Name;
    _hasMaxScore = info->HasMaxScore;
    _hasTotalScore = info->HasTotalScore;
    // An empty list keeps the trophies already known. A filled one replaces the whole map, so a
    // board type missing from it loses its old trophies.
    if (!info->Trophies.empty()) {
        std::map<LeaderboardType, std::vector<TrophyInfo>> trophies;
        for (const auto& trophy : info->Trophies) {
            trophies[TournamentsHelper::ParseLeaderboardType(trophy.Type)].push_back(TrophyInfo::Create(trophy));
        }
        // Best places come first, in ascending `MaxPlace`; trophies with equal limits keep the
        // server's order.
        for (auto& [type, list] : trophies) std::ranges::stable_sort(list, {}, &TrophyInfo::MaxPlace);
        AvailableTrophies = std::move(trophies);
    }
    if (!info->Avatars.empty()) {
        std::map<LeaderboardType, std::vector<TournamentsAvatarInfo>> avatars;
        for (const auto& avatar : info->Avatars) {
            const TournamentsAvatarInfo converted = TournamentsAvatarInfo::Create(avatar);
            avatars[converted.BoardType].push_back(converted);
        }
        AvailableAvatars = std::move(avatars);
    }
}

void TournamentEvent::UpdateWithResponse(const TournamentsResponseTournamentData* record, bool fromServer) {
    if (!record) return;
    // Data that did not come from the server leaves the tournament waiting for a real answer.
    WaitingForUpdate = !fromServer;
    // Runs before the boards are built because `UpdateLeaderboards` reads the total and max flags
    // set here.
    ApplyInfo(*record);
    UpdateCalibration(*record);
    UpdateLeaderboards(record->Scores, fromServer);
    ScoreGroup = record->ScoreGroup;
    TimeZone = record->TimeZone;
    UpdateState();
    OnTournamentUpdated.Raise();
    _controller.StatsEvents()->ProceedTournamentUpdated(this);
}

void TournamentEvent::UpdateCalibration(const TournamentsResponseTournamentData& record) {
    CalibrationGamesLeft = record.GamesLeft;
    TournamentsEventProgressData& progress = Data->Progress();
    // The first non-zero count is kept as the calibration length. If answers bring 5, 3 and 0
    // games left, 5 is stored, 3 changes nothing, and 0 takes the branch below. If the first
    // answer is already 0, the length stays 0 and no popup is requested.
    if (CalibrationGamesLeft != 0 && progress.InitialGamesToCalibrate == 0) {
        progress.InitialGamesToCalibrate = CalibrationGamesLeft;
        Data->OnProgressChanged();
    } else if (CalibrationGamesLeft == 0 && progress.InitialGamesToCalibrate > 0 && !Data->WasCalibrationShown()) {
        // The state from before this update: a calibration that ends as the tournament ends shows no popup.
        Data->SetNeedShowCalibration(State == TournamentState::Active);
    }
    ScoreGroup = record.ScoreGroup;
    TimeZone = record.TimeZone;
    // Comes last because the event reports the calibration length stored above.
    SendCalibrationEvent(record);
}

void TournamentEvent::UpdateWithResponse_Finished(const TournamentsResponseTournamentData* record) {
    if (!record) return;
    WaitingForUpdate = false;
    IsFinished = true;
    ApplyInfo(*record);
    // Set directly, without `UpdateCalibration`: a final record neither stores a calibration
    // length nor requests the popup.
    CalibrationGamesLeft = record->GamesLeft;
    SendCalibrationEvent(*record);
    ScoreGroup = record->ScoreGroup;
    TimeZone = record->TimeZone;
    UpdateLeaderboards(record->Scores, true);
    Achievements = TournamentsHelper::RetrieveAchievementsFromResponse(record->Achievements);
    AchievedAvatars = TournamentsHelper::RetrieveAchievedAvatarsFromResponse(record->AchievedAvatars);
    // Set outright, without asking the clock, so the tournament is finished even if `FinishDate`
    // has not been reached.
    State = TournamentState::Finished;
    // Needs the boards and achievements assigned above, since the finish event reports places and
    // medals from them.
    Finish();
    OnTournamentUpdated.Raise();
}

void TournamentEvent::UpdateLeaderboards(const std::vector<TournamentsResponseTournamentLeaderboardData>& scores,
                                         bool fromServer) {
    // Nothing to build from, so the previous boards and player data stay as they are.
    if (scores.empty() || (!_hasTotalScore && !_hasMaxScore)) return;
    std::vector<LeaderboardData> boards;
    std::optional<LeaderboardData> board;
    // The total board is added first, so with both present index 0 is total and index 1 is max.
    // `GetPlayerRank`, `OnLeaderboardVisited` and the seen lists use these positions, so changing
    // the order would mismatch saved ranks.
    if (TournamentsHelper::TryCreateTotalLeaderboard(scores, _hasTotalScore, board))
        boards.push_back(std::move(*board));
    if (TournamentsHelper::TryCreateMaxLeaderboard(scores, _hasMaxScore, board)) boards.push_back(std::move(*board));
    // With two boards the server's order is right for one of them at most: unsorted, the other board would show its
    // rows, and read the player's place, in the wrong order.
    for (LeaderboardData& built : boards) built.Sort();
    if (!fromServer) {
        if (const auto results = _controller.BackendController()->GetLocalGameResults()) {
            // Results kept on the device are put back on boards that were not built from a fresh
            // server answer. Recalculation is off because it runs once below for both cases.
            ApplyLocalResults(results->GameResults, boards, false);
        }
    }
    RecalculatePointsAndRanks(boards);
    Leaderboards = std::move(boards);
}

void TournamentEvent::ApplyLocalResults(const std::vector<TournamentsSavedGameResultData>& results,
                                        std::vector<LeaderboardData>& boards, bool recalculate) {
    if (results.empty() || boards.empty()) return;
    for (const LeaderboardType type : {LeaderboardType::total_score, LeaderboardType::max_score}) {
        const auto board = std::ranges::find(boards, type, &LeaderboardData::type);
        // A board is sorted again only if the player's scores changed, since the new score may
        // move the row.
        if (board != boards.end() && TournamentsHelper::TryUpdatePlayerScores(*board, results)) board->Sort();
    }
    if (recalculate) RecalculatePointsAndRanks(boards);
}

void TournamentEvent::RecalculatePointsAndRanks(const std::vector<LeaderboardData>& boards) {
    auto first = std::ranges::find(boards, LeaderboardType::total_score, &LeaderboardData::type);
    // The total board is preferred; the max board supplies the player's score only when there is
    // no total one.
    if (first == boards.end()) first = std::ranges::find(boards, LeaderboardType::max_score, &LeaderboardData::type);
    if (first != boards.end()) {
        const auto player = std::ranges::find_if(first->data, &LeaderboardUserData::IsPlayer);
        // If the player has no row, `HasPoints` and the calibrated score keep their last values.
        if (player != first->data.end()) {
            HasPoints = player->GetActualScore() > 0;
            _calibratedScore = player->GetActualScore();
        }
    }
    // The old entry is moved into a local because `emplace` destroys the held value before
    // building the new one, which still reads the old through the pointer. On the first call there
    // is none and null is passed.
    const std::optional<PlayerEntryData> previous = std::move(_playerData);
    _playerData.emplace(boards, previous ? &*previous : nullptr);
}

void TournamentEvent::AddPendingScore(int32_t score) {
    if (State == TournamentState::Pending) return;
    // Set before the result is looked up, so the tournament waits for the server even when no
    // valid local result is found.
    WaitingForUpdate = true;
    if (IsCalibrated() && HasLeaderboards()) {
        const auto last = _controller.BackendController()->GetLastLocalGameResult();
        if (!last || !last->IsValid()) return;
        ApplyLocalResults({*last}, *Leaderboards, true);
        return;
    }
    // Also reached by a calibrated tournament that has no boards yet.
    Data->AddCalibrationScore(score);
}

void TournamentEvent::TryCalculateState(bool) {
    // The lock holds back only this call; `CalculateState` and `UpdateWithResponse` recompute the
    // state regardless. Listeners are notified even when it is locked.
    if (!_stateLocked) UpdateState();
    OnTournamentUpdated.Raise();
}

void TournamentEvent::CalculateState() {
    UpdateState();
    OnTournamentUpdated.Raise();
}

void TournamentEvent::UpdateState() {
    const int64_t now = Now();
    // The end is checked first and is inclusive, while the start is exclusive. With a start of 100
    // and an end of 200, time 100 is pending, 101 to 199 active, and 200 finished.
    if (now >= FinishDate) {
        State = TournamentState::Finished;
    } else if (StartDate < now) {
        State = TournamentState::Active;
    } else {
        State = TournamentState::Pending;
    }
}

void TournamentEvent::OnDestroyed() {
    OnTournamentUpdated.Clear();
    // The once-only marks are deleted with the record.
    Data->DeleteProgress();
}

std::pair<int32_t, int32_t> TournamentEvent::GetPlaces() const {
    int32_t total = -1;
    int32_t max = -1;
    if (Leaderboards) {
        for (size_t i = 0; i < Leaderboards->size(); ++i) {
            const int32_t rank = GetPlayerRank(static_cast<int32_t>(i));
            // Ranks count from 0 and places from 1: rank 0 becomes place 1. A negative rank, as
            // for a board where the player has none, stays -1.
            const int32_t place = rank >= 0 ? rank + 1 : -1;
            ((*Leaderboards)[i].type == LeaderboardType::total_score ? total : max) = place;
        }
    }
    return {total, max};
}

int32_t TournamentEvent::GetLocalCalibrationGamesLeft() const {
    // Subtracts games the server has not counted, stopping at 0: 3 left with 5 played locally
    // gives 0. `CalibrationGamesLeft` itself is untouched, so `IsCalibrated` still waits for a
    // record.
    return std::max(0, CalibrationGamesLeft - _controller.BackendController()->GetLocalPlayedGamesCount());
}

int32_t TournamentEvent::GetCalibrationScoreForOneLeaderboard() {
    // With both boards the total score wins.
    if (_hasTotalScore) return static_cast<int32_t>(Data->Progress().CalibrationScoreTotal);
    if (_hasMaxScore) return static_cast<int32_t>(Data->Progress().CalibrationScoreMax);
    return 0;
}

int32_t TournamentEvent::GetCalibratedScore() const {
    // Extra scores add to the total only, never to a best single score: 120 on the board with 30
    // extra gives 150.
    if (_hasTotalScore && _controller.CanCountExtraScores()) {
        return _calibratedScore + _controller.ExtraScores()->GetSummaryScore();
    }
    return _calibratedScore;
}

bool TournamentEvent::LeaderboardProgressDiffers(int32_t position) {
    if (!Data->VisitedLeaderboards()) return false;
    const std::vector<int32_t>& seen = Data->Progress().SeenPlayerRanks;
    if (seen.empty() || !_playerData) return false;
    // A different number of boards makes the positions incomparable, so it counts as a change.
    if (static_cast<int32_t>(seen.size()) != _playerData->Count()) return true;
    const auto differs = [&](size_t i) {
        // A seen rank of -1 means never seen and does not count as a change. With seen ranks {4,
        // -1} and current ranks {3, 7}, board 0 differs and board 1 does not.
        return seen[i] >= 0 && seen[i] != _playerData->GetPlayerRank(static_cast<int32_t>(i));
    };
    // A position outside the list, such as the -1 from `NeedShowBannerBadge`, asks about all
    // boards at once.
    if (position >= 0 && position < static_cast<int32_t>(seen.size())) return differs(static_cast<size_t>(position));
    for (size_t i = 0; i < seen.size(); ++i) {
        if (differs(i)) return true;
    }
    return false;
}

void TournamentEvent::OnLeaderboardVisited(int32_t index) {
    if (!_playerData) return;
    const int32_t rank = _playerData->GetPlayerRank(index);
    const int32_t score = _playerData->GetPlayerScore(index);
    TournamentsEventProgressData& progress = Data->Progress();
    std::vector<int32_t>& ranks = progress.SeenPlayerRanks;
    std::vector<int32_t>& scores = progress.SeenPlayerScores;
    // An unknown current rank or score does not erase what was seen: the stored value is written
    // back, or -1 if the list has no such entry.
    progress.ModifySeenData(index, rank >= 0 ? rank : (index < std::ssize(ranks) ? ranks[index] : -1),
                            score >= 0 ? score : (index < std::ssize(scores) ? scores[index] : -1));
    Data->OnProgressChanged();
}

void TournamentEvent::Finish() {
    if (Data->Progress().FinishEventSend) return;
    _controller.StatsEvents()->ProceedTournamentFinished(this);
    SendFinishEvent();
    // Marked after sending, so if the app stops in between, the events are repeated rather than
    // lost.
    Data->Progress().FinishEventSend = true;
    Data->OnProgressChanged();
}

// ---- Analytics ---------------------------------------------------------------------------------------------------

void TournamentEvent::SendNewTournamentEvent() {
    const int64_t now = Now();
    if (now >= FinishDate || Data->Progress().NewTournamentEventSend) return;
    TournamentsAnalytics::NewTournament(Name, now < StartDate ? "wait" : "active");
    Data->Progress().NewTournamentEventSend = true;
    Data->OnProgressChanged();
}

void TournamentEvent::SendCalibrationEvent(const TournamentsResponseTournamentData& record) {
    if (CalibrationGamesLeft != 0 || Data->Progress().CalibrationEventSend) return;
    TournamentsAnalytics::TournamentCalibrationFinish(Name, Data->Progress().InitialGamesToCalibrate, record.ScoreGroup,
                                                      record.TimeZone);
    Data->Progress().CalibrationEventSend = true;
    Data->OnProgressChanged();
}

void TournamentEvent::SendFinishEvent() {
    std::string awardSum;
    std::string placeSum;
    std::string awardBest;
    std::string placeBest;
    // Without calibration or boards the event still goes out, with all four fields empty.
    if (IsCalibrated() && HasLeaderboards()) {
        const auto [total, max] = GetPlaces();
        if (total >= 0) placeSum = std::to_string(total);
        if (max >= 0) placeBest = std::to_string(max);
        if (Achievements) {
            for (const AchievementInfo& achievement : *Achievements) {
                // Anything that is not a total achievement is reported as best. If one board has
                // several, the last in the list is kept.
                std::string& medal = achievement.Type == LeaderboardType::total_score ? awardSum : awardBest;
                medal = TournamentsAnalytics::MedalName(achievement.Medal);
            }
        }
    }
    TournamentsAnalytics::TournamentFinish(Name, awardSum, placeSum, awardBest, placeBest);
}

void TournamentEvent::OnBannerShown() {
    // The interface is told once per tournament, guarded by the saved mark.
    // `OnBannerShown_Analytics` leaves that mark alone, so it does not use up this notification.
    if (!Data->IsBannerShown()) {
        Data->SetBannerShown();
        if (TournamentsUiController* ui = _controller.UiController()) ui->OnBannerShown();
    }
    _shown = true;
    TrySendBannerEvent();
}

void TournamentEvent::OnBannerShown_Analytics() {
    _shown = true;
    TrySendBannerEvent();
}

void TournamentEvent::OnFocusChanged(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    TrySendBannerEvent();
}

void TournamentEvent::ResetSessionFlag() {
    // Without focus only the flag is cleared, and the next gain of focus sends the event. With
    // focus no such change will come, so a shown banner is reported again at once.
    if (!_focused) {
        _bannerFocusSent = false;
        return;
    }
    if (_shown) {
        _bannerFocusSent = false;
        TrySendBannerEvent();
    }
}

void TournamentEvent::TrySendBannerEvent() {
    // Showing and focus may come in either order; whichever arrives second sends the event, once
    // until `ResetSessionFlag`.
    if (_bannerFocusSent || !_shown || !_focused) return;
    _bannerFocusSent = true;
    const bool passed = Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed);
    TournamentsAnalytics::ShowBannerFirst(Name, passed ? "active" : "locked");
}

}  // namespace veltrix::tournaments
