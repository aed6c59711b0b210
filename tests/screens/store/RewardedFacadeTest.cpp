/*
 * Tests how rewarded settings are chosen and how a reward request is answered when no video is
 * played. The facade picks one settings object by the mode in the config groups, and the manager
 * looks up a reward key in the settings it was initialised with. Callbacks collect the reports,
 * which the tests compare by state, count and free flag. The config must be loaded with
 * StartGameData before a test reads or changes its groups.
 */
#include <functional>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "core/diagnostics/FallbackData.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/feedback/SoundManager.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/store/rewarded/RewardedManager.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::screens {
namespace {

using game_data::ConfigGroupBase;
using game_data::ConfigGroups;

class RewardedFacadeTest : public test::GameServicesFixture {
protected:
    /// Validation keeps moves off whatever the server sends, so the switches are thrown here.
    static void Set(const ConfigGroupBase& group, std::string_view key, int32_t value) {
        // Writes through the parameter's pointer into the live group, so code that reads the
        // config later sees the new value. A key that matches no parameter changes nothing, and
        // one whose field is not an int32_t throws from std::get.
        for (const auto& parameter : const_cast<ConfigGroupBase&>(group).Parameters()) {
            if (parameter.key == key) *std::get<int32_t*>(parameter.field) = value;
        }
    }
};

TEST_F(RewardedFacadeTest, TheModeChoosesTheSettingsAndAModeWithoutThemThrows) {
    StartGameData();
    const auto& groups = Service<ConfigGroups>();
    const auto white = std::make_shared<RewardedManagerSettings>();
    const auto inApp = std::make_shared<RewardedManagerSettings>();
    const auto moves = std::make_shared<RewardedManagerSettings>();
    // InApp is listed twice with different settings, and the cases expect the first. White stands
    // third, so a facade that just took the front entry would fail.
    const RewardedFacade facade({{{RewardedSettingsType::Moves, moves},
                                  {RewardedSettingsType::InApp, inApp},
                                  {RewardedSettingsType::White, white},
                                  {RewardedSettingsType::InApp, white}}});

    // A noads_style other than 0 wins over the moves type, as {2, 1} gives inApp; with 0, type 1
    // gives moves and type 0 gives white. Pointers are compared, so the very same object must come
    // back.
    const struct {
        int32_t noAdsStyle;
        int32_t movesType;
        RewardedManagerSettingsPtr expected;
    } cases[] = {{0, 0, white}, {0, 1, moves}, {1, 0, inApp}, {2, 1, inApp}};
    for (const auto& each : cases) {
        Set(groups.InApps(), "noads_style", each.noAdsStyle);
        Set(groups.Moves(), "type", each.movesType);
        // The facade was built once, before the loop, so the mode has to be read at the call and
        // not kept from construction.
        EXPECT_EQ(facade.Settings(), each.expected) << each.noAdsStyle << " " << each.movesType;
    }

    // Both switches return to 0, which asks for White, the type named in the expected message.
    Set(groups.InApps(), "noads_style", 0);
    Set(groups.Moves(), "type", 0);
    // The first config has no White entry. The second has an empty one ahead of a filled one: the
    // empty entry is not skipped, so it throws as well.
    for (const RewardedSettingsConfig& config :
         {RewardedSettingsConfig{{{RewardedSettingsType::InApp, inApp}}},
          RewardedSettingsConfig{{{RewardedSettingsType::White, nullptr}, {RewardedSettingsType::White, white}}}}) {
        try {
            RewardedFacade(config).Settings();
            ADD_FAILURE() << "no settings, and no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "RewardedManagerSettings for type White not found in config");
        }
    }
}

TEST_F(RewardedFacadeTest, WithoutInAppsTheHintAndSecondChanceAreFreeOnlyWhileAdsAreOff) {
    StartGameData(R"({"inapps": {"noads_style": 0}})");
    Bind<game_services::SoundManager>();
    // The second chance key comes from the config, so the test follows whatever placement is set
    // there.
    const std::string secondChance = Service<ConfigGroups>().Ui().SecondChancePlacementId();
    const auto settings = std::make_shared<RewardedManagerSettings>();
    for (const std::string& key : {std::string("game_hint"), secondChance}) {
        RewardedItem& item = settings->rewardedItems.emplace_back();
        item.key = item.placement = key;
    }
    auto& facade = Bind<RewardedFacade>(RewardedSettingsConfig{{{RewardedSettingsType::White, settings}}});
    ASSERT_TRUE(RunUntil([&] { return facade.IsInitialized(); }));
    const auto freeKeys = [&] {
        std::vector<bool> isFree;
        for (const std::string& key : {std::string("game_hint"), secondChance}) {
            // Stays false unless a report says otherwise before the flag is read, so true needs a
            // callback within GetReward or Abort.
            bool isFreeKey = false;
            facade.GetReward(key, {this, [&](int32_t, RewardedAdditionalData data) { isFreeKey = data.isFreeKey; }},
                             {});
            // The callback writes to a local of this pass, so the request is dropped before the
            // next key is asked for.
            facade.Abort();
            isFree.push_back(isFreeKey);
        }
        return isFree;
    };

    EXPECT_EQ(freeKeys(), (std::vector{false, false}));
    Service<game_data::UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromSeconds(5));
    EXPECT_EQ(freeKeys(), (std::vector{true, true}));
    // 28 frames of 0.25 s make 7 s, 2 s past the end of the ad-free time. Nothing is called on the
    // facade meanwhile, so the keys must lose their free state without being told.
    for (int i = 0; i < 28; ++i) RunFrame(0.25f);
    EXPECT_EQ(freeKeys(), (std::vector{false, false}));
}

TEST_F(RewardedFacadeTest, AMissingKeyIsAnErrorThatNamesItAndAFreeKeyPaysItsOwnCountWithoutAVideo) {
    StartGameData();
    const auto settings = std::make_shared<RewardedManagerSettings>();
    RewardedItem& item = settings->rewardedItems.emplace_back();
    item.key = item.placement = "game_hint";
    item.countRewards = 3;
    // No ads manager: a video asked for would fail the test.
    RewardedManager manager;
    manager.Init({}, settings);
    std::vector<widgets::RewardReport> reports;
    const widgets::RewardCallback callback{this,
                                           [&](const widgets::RewardReport& report) { reports.push_back(report); }};

    // No frame runs between the request and the checks, so the error must be reported within the
    // call, and just once.
    manager.GetReward("game_coins", callback);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, RewardedState::Error);
    const auto* message = dynamic_cast<const core::MessageFallbackData*>(reports[0].fallbackData.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->message, "[Rewarded] reward key \"game_coins\" not exist in settings");

    reports.clear();
    manager.SetFreeStatus("game_hint", true);
    // A count of 0 means the item's own countRewards, so 3 is paid. A free key still goes through
    // the same states as a watched ad, in this order, and all within the call.
    manager.GetReward("game_hint", callback, {.count = 0});
    std::vector<RewardedState> states;
    for (const widgets::RewardReport& report : reports) states.push_back(report.state);
    EXPECT_EQ(states, (std::vector{RewardedState::CompletedAd, RewardedState::ClosedAd, RewardedState::FinallyDone}));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].count, 3);
    ASSERT_TRUE(reports[0].additionalData);
    EXPECT_TRUE(reports[0].additionalData->isFreeKey);

    // The shorter call forms reach the same count and count text.
    using Call = std::function<void()>;
    for (const auto& [call, count, text] : {
             // Neither the true nor the 4 of this form is a count, so the item's own 3 is paid. In
             // the others 0 also falls back to 3, while 5 and 2 replace it.
             std::tuple{Call{[&] { manager.GetReward("game_hint", callback, true, 4); }}, 3, ""},
             {Call{[&] { manager.GetReward("game_hint", 0, callback); }}, 3, ""},
             {Call{[&] { manager.GetReward("game_hint", 5, callback); }}, 5, ""},
             {Call{[&] { manager.GetReward("game_hint", 2, "x2", callback); }}, 2, "x2"},
         }) {
        // Without this, reports[0] would still be the one from the call before.
        reports.clear();
        call();
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports[0].count, count) << text;
        EXPECT_EQ(manager.CountRewardsFormatted(), text);
        // The flag is expected just for the form that passes a text; an empty text means that the
        // plain count is used.
        EXPECT_EQ(manager.UseCountRewardsFormatted(), *text != 0);
    }
}

}  // namespace
}  // namespace veltrix::screens
