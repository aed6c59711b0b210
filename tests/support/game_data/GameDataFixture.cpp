/*
 * Builds the game's data services by hand and binds them in the shared test context. The order
 * follows the constructors: the configuration and the three profiles come first, because the
 * inventory, segmentation, rewards and tutorials are given references to them. A restart renews
 * the platform and then goes through the same bindings again.
 */
#include "support/game_data/GameDataFixture.h"

#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/rewards/CoinsRewardProcessors.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "game_data/time/TimeTrackingService.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"

namespace veltrix::test {

using namespace game_data;

void GameDataFixture::StartGameData(std::string_view config) {
    TestContext& context = TestContext::Get();
    storage::LocalStorage& storage = Storage();
    auto& groups = *context.BindNew<ConfigGroups>(config);
    auto& gameProfile = *context.BindNew<GameProfileManager>(storage);
    auto& systemProfile = *context.BindNew<SystemProfileManager>(storage);
    auto& userProfile = *context.BindNew<UserProfileManager>(storage);
    context.BindWithImplementation<ICurrenciesController>(
        std::make_shared<UserInventoryManager>(userProfile, gameProfile, systemProfile, groups));
    context.BindNew<GameSaveRegistry>(storage);
    // Needs the configuration bound above for its segmentation group, and is initialised at once
    // with the current UTC time.
    context.BindNew<SegmentationDataManager>(storage, groups.Segmentation())->Init(DateTime::UtcNow());
    context.Bind<ITimeTrackingService>(TimeTrackingService::Create());

    auto& coinsReward = *context.BindNew<CoinsRewardProvider>(groups);
    // The interface type is spelled out because the vector below takes its element type from this
    // variable; with auto it would be a vector of pointers to the wrapper.
    const std::shared_ptr<ILevelRewardProcessor> coins = std::make_shared<CoinsRewardProcessorWrapper>(coinsReward);
    context.Bind<ILevelRewardService>(std::make_shared<LevelRewardService>(std::vector{coins}));

    auto& boosterLocks = *context.BindNew<BoostersLockDataProvider>(gameProfile);
    context.BindNew<BoostersTutorialDataProvider>(gameProfile, boosterLocks);
    context.BindNew<MechanicTutorialDataProvider>(gameProfile);
}

// The configuration of the earlier start is not kept: a test that needs the same one must pass it
// again, or the services start with the empty default.
void GameDataFixture::RestartGameData(std::string_view config) {
    RestartPlatform();
    StartGameData(config);
}

}  // namespace veltrix::test
