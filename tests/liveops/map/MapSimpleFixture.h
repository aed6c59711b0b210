#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/container/ProjectContext.h"
#include "liveops/map/MapSimpleController.h"
#include "platform/utils/IQuilUtils.h"
#include "support/liveops/events/EventTypeFixture.h"

namespace veltrix::map::test {

/// Registers nothing of its own, and the Banner package alone when the test says so.
struct ManualRegistrar final
    : veltrix::test::ManualEventRegistrar<IMapSimpleEventPackagesRegistrar, MapSimpleEventBalanceData> {
    bool IsRegistered(events::EventPackageType type) const override {
        return registered || (bannerOnly && type == events::EventPackageType::Banner);
    }
    void RegisterBanner() {
        bannerOnly = true;
        callbacks.tryLaunch();
    }

    bool bannerOnly = false;
};

using ManualPackages =
    veltrix::test::ManualEventPackages<IMapSimplePackages, MapSimpleEvent, MapSimpleEventPackagesData, ManualRegistrar>;
using RecordingBanner = veltrix::test::RecordingEventBanner<IMapSimpleBanner, MapSimpleEvent>;

struct RecordingUi final : veltrix::test::RecordingEventUi<IMapSimpleUi, MapSimpleEvent, MapSimpleEventBalanceReward> {
    void CloseWelcomePopup(bool) override { closed.push_back("tutorial"); }
    void CloseRewardPopup(bool) override { closed.push_back("reward"); }
};

struct MapSimpleType {
    using Controller = MapSimpleController;
    using InitializationData = MapSimpleControllerInitializationData;
    using Event = MapSimpleEvent;
    using Balance = MapSimpleEventBalanceData;
    using Packages = ManualPackages;
    using Banner = RecordingBanner;
    using Ui = RecordingUi;
    using Registrar = ManualRegistrar;
    static constexpr uint32_t kEventTypeId = Constants::Common::EventTypeId;
    static constexpr uint32_t kEventId = 8001;
    static constexpr uint32_t kDuration = 3 * 86400;
    static constexpr uint32_t kStages = 3;
    static constexpr std::string_view kAnalyticsPrefix = "map_";
    static constexpr std::string_view kModuleDirectory = Constants::Path::ModuleDirectory;
    /// As the game does, so that the events' free-space checks ask the device.
    static void Configure(InitializationData& data) {
        data.quilUtils = &core::ProjectContext::Require<platform::IQuilUtils>();
    }
};

/// The map type on the events framework: its events come from the test, its packages register when it says so.
class MapSimpleFixture : public veltrix::test::EventTypeFixture<MapSimpleType> {
protected:
    /// Stages of the given level counts, levels named "s{stage}_{index}", a medal of value s closing stage s at the
    /// running level total.
    static std::shared_ptr<MapSimpleEventBalanceData> Balance(std::vector<uint32_t> counts,
                                                              std::vector<MapSimpleEventBalanceReward> rewards = {}) {
        auto balance = std::make_shared<MapSimpleEventBalanceData>();
        uint32_t total = 0;
        for (uint32_t stage = 0; stage < counts.size(); ++stage) {
            MapSimpleEventBalanceStage& levels = balance->stages.emplace_back();
            for (uint32_t i = 0; i < counts[stage]; ++i) {
                levels.levels.push_back(
                    {.levelId = "s" + std::to_string(stage) + "_" + std::to_string(i), .difficulty = 1});
            }
            total += counts[stage];
            balance->awards.push_back({.awardValue = stage, .level = total});
        }
        balance->rewards = std::move(rewards);
        return balance;
    }
    static MapSimpleEventBalanceReward Reward(events::EventsRewardType type, uint32_t level, uint32_t amount) {
        return {.rewardType = static_cast<uint8_t>(type), .level = level, .amount = amount};
    }

    /// Wins `count` levels in a row.
    static void Win(MapSimpleEvent& event, int count = 1) {
        for (int i = 0; i < count; ++i) event.Progress().LevelCompleted(30);
    }
};

}  // namespace veltrix::map::test
