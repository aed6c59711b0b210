// What depends on the remote configuration: the game screen's look and the live-ops features.
#include "app/context/FeatureRequirements.h"
#include "app/context/VeltrixContext.h"
#include "app/features/AwardsInitializer.h"
#include "app/features/DailyChallengeFacade.h"
#include "app/features/EventsCoreFacade.h"
#include "app/features/TournamentsFacade.h"
#include "board/moves/MovesStartBalance.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/ITournamentsFacade.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "screens/game/look/GameCamera.h"

namespace veltrix::app {

using namespace game_services;
using std::make_shared;

VeltrixContext::FeatureSettings VeltrixContext::sFeatureSettings;

namespace {

template <class Config>
std::optional<Config> IfGiven(bool given, Config config) {
    return given ? std::optional<Config>(std::move(config)) : std::nullopt;
}

}  // namespace

void VeltrixContext::OnConfigGroupsInitialized(game_data::ConfigGroups& configGroups) {
    BindNew<game_data::GameScreenThemeProvider>(configGroups);
    BindWithImplementation<board::IMovesStartBalance>(make_shared<board::DummyMovesStartBalance>());
    screens::CameraController::Create()->OnConfigGroupsInitialized();

    const auto [dailyChallenge, events] = BindFeatures();
    RequireAwardsFor(dailyChallenge, events,
                     BindAwards(IfGiven(sFeatureSettings.awards, AwardsFeatureConfig::Default())));

    BindStore(configGroups);
}

VeltrixContext::BoundFeatures VeltrixContext::BindFeatures() {
    BindTournaments(IfGiven(sFeatureSettings.tournaments, TournamentsFeatureConfig()));
    const auto& dailyChallenge =
        BindDailyChallenge(IfGiven(sFeatureSettings.dailyChallenge, DailyChallengeFeatureConfig::Default()));
    return {dailyChallenge, BindEvents(IfGiven(sFeatureSettings.events, EventsCoreFeatureConfig::Default()))};
}

const IDailyChallengeFacade& VeltrixContext::BindDailyChallenge(std::optional<DailyChallengeFeatureConfig> config) {
    if (!config) return *Bind<IDailyChallengeFacade>(make_shared<DummyDailyChallengeFacade>());
    // The one object answers both the module's and the game modes' side of the daily challenge.
    const auto facade = make_shared<DailyChallengeFacade>(std::move(*config));
    Bind<IDailyChallengeScreens>(facade);
    facade->BindExternal = [this](daily_challenge::DailyChallengeController& controller) { BindExternal(&controller); };
    return *Bind<IDailyChallengeFacade>(facade);
}

const ITournamentsFacade& VeltrixContext::BindTournaments(std::optional<TournamentsFeatureConfig> config) {
    // Built in, the facade starts whatever the remote says: its controller reads "tournaments_enabled" and stays idle
    // unless it is 1, so a switch turned on later takes effect at the next launch without a different binding.
    if (!config) return *Bind<ITournamentsFacade>(make_shared<DummyTournamentsFacade>());
    const auto facade = make_shared<TournamentsFacade>(std::move(*config));
    // Bound before the achievements start, which follow it only once the facade says that the module runs.
    Bind<IAchievementTournamentsSource>(make_shared<TournamentsAchievementSource>(facade->Module()));
    return *Bind<ITournamentsFacade>(facade);
}

const IEventsCoreFacade& VeltrixContext::BindEvents(std::optional<EventsCoreFeatureConfig> config) {
    if (!config) return *Bind<IEventsCoreFacade>(make_shared<DummyEventsCoreFacade>());
    // The events are built in: the framework reads "events_core_enabled" itself and stays idle unless it is 1, while
    // the facade still starts, so the awards keep their events tab and the features after it keep their order.
    const auto facade = make_shared<EventsCoreFacade>(std::move(*config));
    Bind<IAchievementEventsSource>(make_shared<EventsAchievementSource>(facade->PublicApi()->Events()));
    return *Bind<IEventsCoreFacade>(facade);
}

const IAwardsInitializer& VeltrixContext::BindAwards(std::optional<AwardsFeatureConfig> config) {
    if (!config) return *Bind<IAwardsInitializer>(make_shared<DummyAwardsInitializer>());
    const auto initializer = make_shared<AwardsInitializer>(std::move(*config));
    Bind<IAwardsInitializer>(initializer);
    Bind<awards::AwardsManager>(initializer->SharedManager());
    Bind<IAwardsScreenOpener>(make_shared<AwardsScreenOpener>());
    Bind<IAchievementAwardsSource>(make_shared<AwardsAchievementSource>(*initializer->AwardsManager()));
    return *initializer;
}

}  // namespace veltrix::app
