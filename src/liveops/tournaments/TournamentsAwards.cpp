/*
 * Turns tournament results into claims on the game's award and avatar services, keeps the player's
 * leaderboard name and works out a level's score under income modifiers. Achievements pass through
 * a filter, are claimed by resource id, and are then reported as finished award events through the
 * callback set at initialization. The nickname lives in the shared persistent data, and a real
 * change is written before listeners are told. Score modification is one const calculation used by
 * two methods: one just returns the number, the other also remembers it for the win screen.
 */
#include "liveops/tournaments/TournamentsAwards.h"

#include <algorithm>
#include <limits>

#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/ClaimAwardModel.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/tournaments/avatars/TournamentsAvatars.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"

namespace veltrix::tournaments {

// ---- TournamentsAwardsController ---------------------------------------------------------------------------------

awards::ClaimAwardModel TournamentsAwardsController::GetClaimAwardModel(uint32_t awardResourceId) {
    return awards::ClaimAwardModel(awardResourceId, awards::AwardType::Event, true);
}

awards::ClaimAwardModel TournamentsAwardsController::GetClaimAwardModel(const AchievementInfo&,
                                                                        uint32_t awardResourceId) {
    return GetClaimAwardModel(awardResourceId);
}

// Builds the event that reports an award already claimed, so both states start at their final
// values, accepted and collected. `ApplyAchievements` claims first and calls this afterwards;
// calling it alone claims nothing. The award keeps two ids: `id` is the achievement's own,
// `award_id` the resource's.
awards::AwardEvent TournamentsAwardsController::CreateAward(const AchievementInfo& achievement,
                                                            uint32_t awardResourceId) {
    awards::AwardEvent award;
    award.award_type = awards::AwardType::Event;
    award.id = achievement.Id;
    award.received_timestamp = Optimize::FromLocalTimeToUnixTimeStamp(achievement.ClaimedDate);
    award.state = awards::AwardState::Accepted;
    award.IsPostcard = false;
    award.EventState = awards::AwardEventState::Collected;
    award.EventType = awards::AwardEventType::Tournaments;
    award.award_id = awardResourceId;
    return award;
}

void TournamentsAwardsController::ApplyAchievements(const std::vector<AchievementInfo>& achievements) {
    for (const AchievementInfo& achievement : achievements) {
        // Without a resource there is nothing to claim, and without a medal nothing was won; such
        // an entry is passed over and the rest of the list still goes through.
        if (achievement.AwardResourceId == 0 || achievement.Medal == TrophyType::None) continue;
        Data.AwardsManager.ClaimAward(GetClaimAwardModel(achievement, achievement.AwardResourceId));
        // The callback is empty until `Initialize` is called, and the claim above does not depend
        // on it. Nothing here remembers earlier claims, so a second call with the same list passes
        // them on again.
        if (_rewardApplied) _rewardApplied(CreateAward(achievement, achievement.AwardResourceId));
    }
}

void TournamentsAwardsController::ApplyAchievedAvatars(const std::vector<TournamentsAchievementAvatarInfo>& avatars) {
    TournamentsAvatarController* service = Controller.AvatarController();
    // With no avatar service the whole list is dropped without a claim, and nothing is queued for
    // later.
    if (!service) return;
    for (const TournamentsAchievementAvatarInfo& avatar : avatars) {
        if (avatar.Id != 0 && avatar.GiveType != TournamentsAvatarGiveType::None) service->ClaimAvatar(avatar.Id);
    }
}

void TournamentsAwardsController::TryLoadTrophyAssets(const TournamentsResponseTournamentData* record) {
    if (!record || !record->Info() || record->Info()->Trophies.empty()) return;
    const TournamentEvent* tournament = Controller.CurrentTournament();
    // A silent tournament fetches no medal images ahead, and neither does a record without info or
    // trophies.
    if (!tournament || tournament->Silent) return;
    for (const TournamentsResponseTournamentTrophyData& trophy : record->Info()->Trophies) {
        if (trophy.AwardResourceId == 0) continue;
        Data.AwardsManager.CacheSprite(trophy.AwardResourceId, awards::AwardResourceType::Thumbnail, false);
    }
}

void TournamentsAwardsController::LoadMedalSprite(uint32_t medalId, awards::AwardResourceType kind,
                                                  awards::AwardsManager::SpriteCallback loaded) {
    Data.AwardsManager.ProvideSprite(medalId, kind, std::move(loaded));
}

void TournamentsAwardsController::UnloadMedalSprite(const SpritePtr& sprite) {
    // Null is accepted, so a caller can give back whatever the load callback handed it, a failed
    // load included.
    if (sprite) Data.AwardsManager.ReleaseSprite(sprite);
}

// ---- TournamentsNicknameProvider ---------------------------------------------------------------------------------

bool TournamentsNicknameProvider::TryGetNickname(std::string& nickname) const {
    // The output is overwritten even when the answer is false: it is then empty, so a default name
    // must be put in after the call, not before.
    nickname = _persistent.Data().UserNickname;
    return !nickname.empty();
}

void TournamentsNicknameProvider::SaveNickname(const std::string& nickname) {
    // Saving the same name again neither writes nor raises `Changed`. For a new name the order
    // below matters: the data is updated first, so a listener that calls `TryGetNickname` already
    // reads the new one.
    if (nickname == _persistent.Data().UserNickname) return;
    _persistent.Data().UserNickname = nickname;
    _persistent.Write();
    Changed.Raise();
}

void TournamentsNicknameProvider::OnChangeNicknameButtonClicked() {
    if (TournamentsUiController* ui = Controller.UiController()) ui->OpenChangeNicknamePopup("tr_screen");
}

// ---- TournamentsModifiersApplier ---------------------------------------------------------------------------------

namespace {

/// The modified amount as a score, held at the int maximum: past it the score would turn negative.
int32_t ToScore(uint32_t amount) {
    // The comparison is made unsigned, before the cast: 150 stays 150, while 3000000000 becomes
    // 2147483647.
    return static_cast<int32_t>(std::min<uint32_t>(amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::optional<events::ModifierApplyResult> TournamentsModifiersApplier::Modified(int32_t score,
                                                                                 const core::QuilId& moduleId) const {
    // A negative score would wrap to a huge unsigned amount: it is left as it is.
    if (!_canCountExtraScores || !_modifierController || score < 0) return std::nullopt;
    return events::ModifiersApplier::ApplyModifiers(static_cast<uint32_t>(score),
                                                    _modifierController->GetModifiers(moduleId));
}

int32_t TournamentsModifiersApplier::CalculateScore(int32_t score, const core::QuilId& moduleId) const {
    const std::optional<events::ModifierApplyResult> result = Modified(score, moduleId);
    return result ? ToScore(result->resultAmount) : score;
}

// Gives the same number as `CalculateScore`, then records it beside the initial score. If 100 is
// modified to 150, the remembered pair is (100, 150); when modifiers do not apply it is (100,
// 100).
int32_t TournamentsModifiersApplier::ApplyScore(int32_t score, const core::QuilId& moduleId) {
    std::optional<events::ModifierApplyResult> result = Modified(score, moduleId);
    _lastInitial = score;
    _lastModified = result ? ToScore(result->resultAmount) : score;
    if (result) _lastWalletModifiers = std::move(result->modifierDataList);
    return _lastModified;
}

}  // namespace veltrix::tournaments
