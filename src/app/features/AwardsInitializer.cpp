/*
 * Starts the awards manager with the game's settings and lets features add their tabs to it. The
 * manager is created with the initializer and set up only in OnInitialize, so others can hold a
 * pointer to it before it has been initialized. Two small classes stand beside it: one opens the
 * awards window, the other relays the manager's count changes to the achievements.
 */
#include "app/features/AwardsInitializer.h"

#include "core/container/ProjectContext.h"
#include "core/data/IDataProvider.h"
#include "core/json/JsonProvider.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/screen/AwardsScreenVc.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "net/client/KNetwork.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using core::ProjectContext;
using namespace game_services;

// The options are bit flags joined with |, one for each tab. A null SceneSettings means that
// OnInitialize registers no templates for the Menu scene.
AwardsFeatureConfig AwardsFeatureConfig::Default() {
    return {.ManagerSettings = {.options = awards::ActiveOptions::Challenges | awards::ActiveOptions::Events,
                                .enabledSwipes = true,
                                .showProgressOnZero = true,
                                .showNewAwardsBadges = true,
                                .awardIconSettings = awards::DefaultAwardIconSettings(),
                                .clickSoundId = "ButtonClick"},
            .SceneSettings = nullptr};
}

AwardsInitializer::AwardsInitializer(AwardsFeatureConfig config)
    : _manager(std::make_shared<awards::AwardsManager>()), _config(std::move(config)) {
    // Waiting for IDailyChallengeFacade means that its IsEnabled can be asked during OnInitialize.
    // The facade in turn adds its option through a callback, because a dependency in both
    // directions would leave each waiting for the other.
    DependsOn<core::IDataProvider, SoundManager, core::IJsonProvider, platform::IQuilAppController, net::KNetwork,
              localization::LocalizationControllerBase, platform::IQuilAbController, IDailyChallengeFacade,
              ConfigurableSceneSettingsController, storage::LocalStorage>();
}

AwardsInitializer::~AwardsInitializer() = default;

void AwardsInitializer::OnInitialize() {
    auto& dailyChallenge = ProjectContext::Require<IDailyChallengeFacade>();
    // The daily challenge goes in as a pointer, null when the feature is off; the other services
    // go in as required references.
    const awards::AwardsManagerSetup setup(
        ProjectContext::Require<core::IDataProvider>(), ProjectContext::Require<core::IJsonProvider>(),
        ProjectContext::Require<platform::IQuilAppController>(), ProjectContext::Require<net::KNetwork>(),
        ProjectContext::Require<localization::LocalizationControllerBase>(),
        ProjectContext::Require<platform::IQuilAbController>(), ProjectContext::Require<storage::LocalStorage>(),
        dailyChallenge.IsEnabled() ? &dailyChallenge : nullptr);
    _manager->Init(setup, _config.ManagerSettings);
    // Registered for the Menu scene only, and only when the config brings templates.
    if (_config.SceneSettings) {
        ProjectContext::Require<ConfigurableSceneSettingsController>().RegisterSceneSettingsProvider(
            std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu}, _config.SceneSettings));
    }
    SetInitialized();
}

// The feature counts as enabled while at least one tab option is set.
bool AwardsInitializer::IsAwardsFeatureEnabled() const {
    return _manager->GetOptions() != awards::ActiveOptions::None;
}

void AwardsInitializer::Subscribe(Action callback) {
    _manager->UnwatchedCountChanged.Subscribe(std::move(callback));
}

void AwardsInitializer::Unsubscribe(const Action& callback) {
    _manager->UnwatchedCountChanged.Unsubscribe(callback);
}

int32_t AwardsInitializer::GetTotalUnwatched() const {
    return _manager->GetTotalUnwatched();
}

// Options are joined and not replaced: with Challenges set, a feature that brings Events leaves
// both, and adding Events a second time changes nothing.
void AwardsInitializer::AddFeatureOptions(const IAwardsFeature& feature) {
    // The manager saves only a set that changed.
    _manager->SetOptions(_manager->GetOptions() | feature.AwardsOption());
}

void AwardsScreenOpener::Open(ui::IWindowsManager& windows, ui::TransitionPtr transition, bool isPopup) {
    windows.Open<awards::AwardsScreenVc>(awards::AwardsScreenData{}, std::move(transition), isPopup);
}

AwardsAchievementSource::AwardsAchievementSource(awards::AwardsManager& manager) : _manager(manager) {
    // Subscribed under this object as owner, the key by which the destructor removes the handler.
    // The handler captures this, so it must not outlast the source, and the manager, held by
    // reference, has to outlive both.
    _manager.AwardsCountChanged.Subscribe(this, [this] { AwardsCountChanged.Raise(); });
}

AwardsAchievementSource::~AwardsAchievementSource() {
    _manager.AwardsCountChanged.UnsubscribeAll(this);
}

int32_t AwardsAchievementSource::GetAwardsCountByType(const std::function<bool(const std::string& type)>& test) const {
    // The manager offers the type as a string_view while the caller's test takes a std::string, so
    // each type is copied for the call. Capturing the test by reference is enough as long as the
    // manager runs it within this call.
    return _manager.GetAwardsCountByType([&test](std::string_view type) { return test(std::string(type)); });
}

}  // namespace veltrix::app
