#pragma once

#include <optional>

#include "core/container/ProjectContext.h"

namespace veltrix::platform {
class IQuilAppController;
class IQuilUtils;
}  // namespace veltrix::platform

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_data {
class ConfigGroups;
class ITimeTrackingService;
}  // namespace veltrix::game_data

namespace veltrix::game_services {
class IAwardsInitializer;
class IDailyChallengeFacade;
class IEventsCoreFacade;
class ITournamentsFacade;
}  // namespace veltrix::game_services

namespace veltrix::app {

struct AwardsFeatureConfig;
struct DailyChallengeFeatureConfig;
struct EventsCoreFeatureConfig;
struct TournamentsFeatureConfig;

/// The composition root: every service that lives for the whole run. Services start in the order in which they are
/// bound, unless they wait for others, so the order here is part of the behaviour.
class VeltrixContext final : public core::ProjectContext {
public:
    /// Which features have their settings; a feature without them is bound as its dummy. The game has all four. The
    /// daily challenge and the events need the awards (see `RequireAwardsFor`).
    struct FeatureSettings {
        bool tournaments = true;
        bool dailyChallenge = true;
        bool events = true;
        bool awards = true;
    };
    /// Read when the context binds its features.
    static FeatureSettings sFeatureSettings;

    /// For a service that a feature makes for itself.
    template <class T>
    void BindExternal(std::shared_ptr<T> service) {
        Bind<T>(std::move(service));
    }
    /// The same for one that the feature keeps owning.
    template <class T>
    void BindExternal(T* service) {
        Bind<T>(service);
    }

private:
    void InitContainer() override;
    void AddModuleContexts();
    void OnQuilAppControllerInitialize(platform::IQuilAppController& appController);
    void OnTimeTrackingServiceInitialized(game_data::ITimeTrackingService& timeTracking);

    // VeltrixContextPlayerData.cpp
    void OnIQuilUtilsInitialized(platform::IQuilUtils& utils);
    void BindAchievements(storage::LocalStorage& storage);

    // VeltrixContextFeatures.cpp
    void OnConfigGroupsInitialized(game_data::ConfigGroups& configGroups);
    struct BoundFeatures {
        const game_services::IDailyChallengeFacade& dailyChallenge;
        const game_services::IEventsCoreFacade& events;
    };
    /// The tournaments, the daily challenge and the events, in this order.
    BoundFeatures BindFeatures();
    /// Without a config, the dummy; the remote switch plays no part in the choice.
    const game_services::ITournamentsFacade& BindTournaments(std::optional<TournamentsFeatureConfig> config);
    /// Without a config, the dummy.
    const game_services::IDailyChallengeFacade& BindDailyChallenge(std::optional<DailyChallengeFeatureConfig> config);
    /// Without a config, the dummy; else the facade, and the framework behind it switches itself on or off.
    const game_services::IEventsCoreFacade& BindEvents(std::optional<EventsCoreFeatureConfig> config);
    /// Without a config, only the dummy initializer.
    const game_services::IAwardsInitializer& BindAwards(std::optional<AwardsFeatureConfig> config);

    // VeltrixContextStore.cpp
    void BindStore(game_data::ConfigGroups& configGroups);
};

}  // namespace veltrix::app
