/*
 * Builds the game's achievements, each fed by a counter or source of its own, and passes the
 * wrapper's calls on to them. Most kinds read their source themselves once constructed; the
 * released arrows are pushed in through IncrementCoreActions. Everything is created in
 * OnInitialize, after the declared dependencies are ready, and calls made before that do nothing.
 */
#include "app/features/AchievementsWrapper.h"

#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/ITournamentsFacade.h"
#include "platform/config/IConfigController.h"
#include "platform/game_service/AchievementSeries.h"
#include "screens/win/achievements/QuilAchievements.h"
#include "screens/win/achievements/kinds/AwardAchievements.h"
#include "screens/win/achievements/kinds/ClockAchievements.h"
#include "screens/win/achievements/kinds/EventParticipateAchievement.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace game_services;
using namespace platform::achievement_series;
using namespace screens;
using core::ProjectContext;
using game_data::GameProfileManager;
using std::make_shared;

namespace {

/// The levels won in all game modes.
class LevelsCompleteAchievement final : public KAchievementBase {
public:
    // Takes the current total first, since the subscription reports later changes only. The event
    // carries the new total and not a difference, so it is set and not added.
    LevelsCompleteAchievement(AchievementIdList ids, GameProfileManager& profile) : KAchievementBase(std::move(ids)) {
        SetValue(profile.TotalLevelsCompleted());
        profile.LevelsCompletedCountChanged.Subscribe(this, [this](uint32_t total) { SetValue(total); });
    }

    std::string TypeId() const override { return "ach_levels_complete"; }
};

/// The arrows released without a mistake.
class CoreActionsAchievement final : public KAchievementBase {
public:
    explicit CoreActionsAchievement(AchievementIdList ids) : KAchievementBase(std::move(ids), kArrowsPerStep) {}

    std::string TypeId() const override { return "ach_core_actions"; }
};

}  // namespace

AchievementsWrapper::AchievementsWrapper(storage::LocalStorage& storage, AchievementsClock& clock)
    : _storage(storage), _clock(clock) {
    DependsOn<platform::IConfigController, IAwardsInitializer, IEventsCoreFacade, ITournamentsFacade,
              GameProfileManager>();
}

// Defined here, where QuilAchievements is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
AchievementsWrapper::~AchievementsWrapper() = default;

void AchievementsWrapper::OnInitialize() {
    auto* const awards = ProjectContext::GetInstance<IAchievementAwardsSource>();
    // The features bind their sources beside their facades; one switched off is not followed, as when unbound.
    const bool eventsOn = ProjectContext::Require<IEventsCoreFacade>().IsEnabled();
    // IsEnabled is asked once, here, so the choice of sources holds for as long as these
    // achievements live.
    const bool tournamentsOn = ProjectContext::Require<ITournamentsFacade>().IsEnabled();
    const EventParticipateAchievement::Sources sources{
        awards, eventsOn ? ProjectContext::GetInstance<IAchievementEventsSource>() : nullptr,
        tournamentsOn ? ProjectContext::GetInstance<IAchievementTournamentsSource>() : nullptr};
    std::vector<std::shared_ptr<IKAchievement>> kinds{
        make_shared<DCAchievement>(kDailyCups.Ids(), awards),
        make_shared<EventParticipateAchievement>(kEventsJoined.Ids(), sources, *_storage),
        make_shared<EventRewardsAchievement>(kEventRewards.Ids(), awards),
        make_shared<LoginDaysAchievement>(kLoginDays.Ids(), *_clock),
        make_shared<PlaytimeMinutesAchievement>(kPlayMinutes.Ids(), *_clock),
        make_shared<LevelsCompleteAchievement>(kLevels.Ids(), ProjectContext::Require<GameProfileManager>()),
        make_shared<CoreActionsAchievement>(kArrows.Ids()),
    };
    _achievements = std::make_unique<QuilAchievements>(std::move(kinds), *_storage,
                                                       ProjectContext::Require<platform::IConfigController>());
    // Comes last, so that whoever waits for the wrapper finds the achievements already built.
    SetInitialized();
}

// False until OnInitialize has built the achievements, then whatever they report.
bool AchievementsWrapper::AchievementsEnabled() const {
    return _achievements && _achievements->IsAchievementsActive();
}

// One call counts one arrow. The achievement is found by its class, so it has to be in the list
// that OnInitialize builds.
void AchievementsWrapper::IncrementCoreActions() {
    if (_achievements) _achievements->Get<CoreActionsAchievement>().IncrementValue(1);
}

void AchievementsWrapper::ShowAchievementsUI() {
    if (_achievements) _achievements->ShowAchievementsUI();
}

}  // namespace veltrix::app
