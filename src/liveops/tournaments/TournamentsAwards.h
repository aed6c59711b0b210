#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/data/LeaderboardData.h"

namespace veltrix::awards {
class ClaimAwardModel;
}

namespace veltrix::tournaments {

/// Trophies won become awards; the leaderboard's medal images are fetched ahead.
class TournamentsAwardsController final : public TournamentsSubControllerBase {
public:
    using TournamentsSubControllerBase::TournamentsSubControllerBase;

    void Initialize(Callback<const awards::AwardEvent&> rewardApplied) { _rewardApplied = std::move(rewardApplied); }
    void ApplyAchievements(const std::vector<AchievementInfo>& achievements);
    /// Claimed through the game's avatar service, when the game gives the module one.
    void ApplyAchievedAvatars(const std::vector<TournamentsAchievementAvatarInfo>& avatars);
    void TryLoadTrophyAssets(const TournamentsResponseTournamentData* record);
    /// The medal's picture from the awards; null in the callback when it cannot be had. Give it back with
    /// `UnloadMedalSprite`.
    void LoadMedalSprite(uint32_t medalId, awards::AwardResourceType kind,
                         awards::AwardsManager::SpriteCallback loaded);
    void UnloadMedalSprite(const SpritePtr& sprite);

    static awards::ClaimAwardModel GetClaimAwardModel(uint32_t awardResourceId);
    /// The claim is of the resource id alone; the achievement adds nothing to it.
    static awards::ClaimAwardModel GetClaimAwardModel(const AchievementInfo& achievement, uint32_t awardResourceId);
    static awards::AwardEvent CreateAward(const AchievementInfo& achievement, uint32_t awardResourceId);

private:
    Callback<const awards::AwardEvent&> _rewardApplied;
};

/// The player's chosen leaderboard name, in "persistent_data".
class TournamentsNicknameProvider final : public TournamentsSubControllerBase {
public:
    TournamentsNicknameProvider(TournamentsController& controller, const TournamentsInitializationData& data,
                                CommonPersistentDataWrapper& persistent, bool enabled)
        : TournamentsSubControllerBase(controller, data), _persistent(persistent), _enabled(enabled) {}

    bool CanChangeNickname() const { return _enabled; }
    bool TryGetNickname(std::string& nickname) const;
    void SaveNickname(const std::string& nickname);
    /// The change-nickname popup, which opens only over an open tournaments screen.
    void OnChangeNicknameButtonClicked();

    Event<> Changed;

private:
    CommonPersistentDataWrapper& _persistent;
    bool _enabled;
};

/// Income modifiers on a won level's score, with what each added for the win screen's wallet. The game hands the
/// module no modifier controller, so there the score passes as it is and is still remembered.
class TournamentsModifiersApplier {
public:
    TournamentsModifiersApplier(events::IModifierController* modifiers, bool canCountExtraScores)
        : _modifierController(modifiers), _canCountExtraScores(canCountExtraScores) {}

    int32_t ApplyScore(int32_t score, const core::QuilId& moduleId);
    /// As `ApplyScore`, remembering nothing.
    int32_t CalculateScore(int32_t score, const core::QuilId& moduleId) const;
    const std::vector<widgets::QuilWalletModifierData>& GetWalletModifiersData() const { return _lastWalletModifiers; }
    /// (initial, modified) of the last `ApplyScore`.
    std::pair<int32_t, int32_t> GetLastEarnedScore() const { return {_lastInitial, _lastModified}; }
    bool CanCountExtraScores() const { return _canCountExtraScores; }

private:
    /// None when the modifiers do not apply.
    std::optional<events::ModifierApplyResult> Modified(int32_t score, const core::QuilId& moduleId) const;

    events::IModifierController* _modifierController;
    bool _canCountExtraScores;
    std::vector<widgets::QuilWalletModifierData> _lastWalletModifiers;
    int32_t _lastInitial = 0;
    int32_t _lastModified = 0;
};

}  // namespace veltrix::tournaments
