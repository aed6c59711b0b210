/*
 * Plays the win screen's coins card and coins wallet through wins with known settings and checks
 * what the player would see: the texts, the bar, the chest and the input lock. The tests that go
 * through a table of wins start the game data for each case, build the widget on a bare layer, run
 * the clock so that texts and animations settle, and restart the platform before the next case.
 * The others fix how the wallet counts and rounds, and what a soft set-up does when its services
 * are not there.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/ui/Ui.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "screens/win/wallet/CoinsWalletInitializers.h"
#include "screens/win/wallet/InAppAbSoftController.h"
#include "support/game_data/GameDataFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::screens {
namespace {

using game_data::GameMode;
using game_data::StoreFrontCurrencies;

class WinScreenCoinsTest : public test::GameDataFixture {
protected:
    /// The game data after `levelsWon` core levels, with a reward of 10 coins a level every `levelsForReward`, and
    /// no coins to start with.
    void Start(int levelsForReward, uint32_t levelsWon, bool soft = false) {
        // The doubled braces are fmt's escapes for the braces of the JSON, so only the two single
        // pairs are filled: Start(3, 6, true) gives a levels_for_reward of 3 and an ab_soft_enable
        // of 1.
        StartGameData(fmt::format(R"({{"inapps": {{"noads_style": 1, "win_reward": 10, "levels_for_reward": {},
                                  "start_balance": 0, "ab_soft_enable": {}}}}})",
                                  levelsForReward, soft ? 1 : 0));
        Service<game_data::GameProfileManager>().SetLevelsCompleted(GameMode::Default, levelsWon);
        // emplace destroys the strings of the start before, then makes new ones, so a test may
        // call Start once for each of its cases.
        strings.emplace();
    }

    // Takes the first label whose node has the given name, or simply the first label when no name
    // is given. Without a match it returns words that no expectation uses, so the test fails with
    // a readable message.
    static std::string TextOf(const Node& node, std::string_view name = {}) {
        for (const Label* label : node.GetComponentsInChildren<Label>(true)) {
            if (name.empty() || label->GetNode()->Name() == name) return label->PlainText();
        }
        return "no text";
    }

    /// Made anew with each start, since a restart clears the context.
    std::optional<test::BuiltInStrings> strings;
};

// The card's cycles: where it starts, where it ends, and whether the chest opens; then the double-coins
// window's reset after a reward.
TEST_F(WinScreenCoinsTest, TheCoinsCardShowsTheCycleAdvancesByTheWinAndOpensTheChestOnTheLast) {
    // The win is already counted in levelsWon, so the card starts one level behind it: from
    // (levelsWon - 1) % levelsForReward to one more. With 5 wins and a reward every 3 levels, 4 %
    // 3 gives 1, so the card goes from 1 to 2; with 6 wins, 5 % 3 gives 2, and the third level
    // fills the cycle. A cycle of one level begins empty and is full after any win.
    const struct {
        int levelsForReward;
        uint32_t levelsWon;
        float from;
        const char* fromText;
        float to;
        const char* toText;
        bool rewarded;
    } cases[] = {
        {3, 5, 1.0f / 3, "1 of 3", 2.0f / 3, "2 of 3", false},
        {3, 6, 2.0f / 3, "2 of 3", 1, "3 of 3", true},
        {1, 4, 0, "0 of 1", 1, "1 of 1", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.levelsWon << " of " << each.levelsForReward);
        Start(each.levelsForReward, each.levelsWon);
        auto* const card =
            ui::Build<CoinsProgressWidgetController>(nullptr, ui::Layer(0, CoinsProgressWidgetController::Template()));
        const Slider& bar = *card->GetNode()->GetComponentInChildren<Slider>(true);
        card->Initialize({});
        card->Show();
        RunFor(0.1);
        EXPECT_FLOAT_EQ(bar.Value(), each.from);
        EXPECT_EQ(TextOf(*card->GetNode(), "Count"), each.fromText);

        // Both animations report to this one counter, so 1 after the filling and 2 after the reset
        // show that each callback ran exactly once.
        int completions = 0;
        card->LaunchAnimation({card, [&] { ++completions; }});
        RunFor(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(bar.Value(), each.to);
        EXPECT_EQ(TextOf(*card->GetNode(), "Count"), each.toText);
        EXPECT_EQ(card->WalletTransform()->IsActiveSelf(), !each.rewarded)
            << "the closed chest gives way to the open one";

        // Only a full cycle is reset. The label goes back to zero while the bar keeps its value of
        // 1; the bar looks empty because its fill has become transparent.
        if (each.rewarded) {
            card->PlayResetAnimation({card, [&] { ++completions; }});
            RunFor(0.5);
            EXPECT_EQ(completions, 2);
            EXPECT_EQ(TextOf(*card->GetNode(), "Count"), fmt::format("0 of {}", each.levelsForReward));
            EXPECT_FLOAT_EQ(bar.FillNode()->GetComponent<Graphic>()->Alpha(), 0);
            EXPECT_FLOAT_EQ(bar.Value(), 1) << "only the fill fades";
            EXPECT_TRUE(card->WalletTransform()->IsActiveSelf());
        }
        RestartPlatform();
    }
}

// The wallet holds back the coins that the level has already paid, and gives them back as the initializer says.
TEST_F(WinScreenCoinsTest, TheWalletStartsShortOfTheRewardAndOnlyTheRegularOneHoldsTheInput) {
    // The regular reward is 10 coins a level over 3 levels, so 30, and falls due when the wins are
    // a multiple of 3: 1250 - 30 shows 1,220, and 20 - 30 stops at 0. The soft one pays 10 at each
    // level, so 125 starts as 115 even after 5 wins and counts back up to 125.
    const struct {
        bool soft;
        uint32_t levelsWon;
        int coins;
        const char* shown;
        bool locks;
        const char* landed;
    } cases[] = {
        {false, 6, 1250, "1,220", true, "1,220"},  // the double-coins window counts it up later
        {false, 5, 125, "125", true, "125"},       // no reward due
        {false, 6, 20, "0", true, "0"},            // fewer coins than the reward
        {true, 5, 125, "115", false, "125"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.soft << " " << each.levelsWon << " " << each.coins);
        Start(3, each.levelsWon, each.soft);
        kit::InputLocker::Template().Build(nullptr);
        auto& inventory = Service<game_data::UserInventoryManager>();
        // Adds the difference, not the amount itself, so the inventory shows the case's coins
        // whatever it held after the start.
        inventory.AddItem(StoreFrontCurrencies::Coins,
                          each.coins - inventory.GetShownCount(StoreFrontCurrencies::Coins));
        auto* const wallet = ui::Build<CoinsWalletController>(
            nullptr, ui::Layer(0, CoinsWalletController::Template({.updateValueOnStart = false})));
        RunFrames();

        std::unique_ptr<IWinScreenCoinsWalletInitializer> initializer;
        if (each.soft) {
            initializer = std::make_unique<SoftWinScreenCoinsWalletInitializer>();
        } else {
            initializer = std::make_unique<RegularWinScreenCoinsWalletInitializer>();
        }
        initializer->Show(*wallet);
        RunFrames();
        EXPECT_EQ(TextOf(*wallet->GetNode()), each.shown);
        EXPECT_EQ(kit::InputLocker::IsLocked(), each.locks);
        // The second call checks that releasing again changes nothing. In the soft case not even
        // the first call has a lock to give back, since Show took none.
        initializer->Release();
        initializer->Release();
        EXPECT_FALSE(kit::InputLocker::IsLocked());

        initializer->PlayRewardAnimation(*wallet, 0.6f);
        // At 0.05 s a count of 0.6 s is still under way; the 0.7 s that follow take it past its
        // end. The regular wallet stays at its starting amount throughout.
        RunFor(0.05);
        if (each.soft) EXPECT_NE(TextOf(*wallet->GetNode()), each.landed) << "it counts, it does not jump";
        RunFor(0.7);
        EXPECT_EQ(TextOf(*wallet->GetNode()), each.landed);
        RestartPlatform();
    }
}

TEST_F(WinScreenCoinsTest, TheWalletCountsOnlyToANewPositiveAmountAndNoticesMoveOnlyItsText) {
    Start(3, 5);
    auto* const wallet = ui::Build<CoinsWalletController>(
        nullptr, ui::Layer(0, CoinsWalletController::Template({.updateValueOnStart = false})));
    RunFrames();
    const auto shown = [&] { return TextOf(*wallet->GetNode()); };
    wallet->Show(40);
    // Zero and -5 are not positive, and 40 is where the wallet already stands. The wait is longer
    // than the 0.3 s asked for, so a count begun by mistake would have shown by then.
    for (const int ignored : {0, -5, 40}) {
        wallet->AnimateCoinToAmount(ignored, 0.3f);
        RunFor(0.4);
        EXPECT_EQ(shown(), "40") << ignored;
    }

    Service<game_data::UserInventoryManager>().AddItem(StoreFrontCurrencies::Coins, 7);
    RunFrames();
    EXPECT_EQ(shown(),
              std::to_string(Service<game_data::UserInventoryManager>().GetShownCount(StoreFrontCurrencies::Coins)));
    // The notice moved the text only: the count goes on from where the wallet stood.
    wallet->AnimateCoinToAmount(41, 1);
    // A few frames into a count of one second from 40 to 41, the number still rounds to 40. A
    // count begun from the amount in the notice would show that amount here instead.
    RunFrames();
    EXPECT_EQ(shown(), "40");
    RunFor(1.1);
    EXPECT_EQ(shown(), "41");
}

// A counting number on a half shows the even neighbour, whichever way it counts.
TEST_F(WinScreenCoinsTest, TheCountingWalletRoundsHalvesToEven) {
    // Rounding halves away from zero would turn 12.5 into 13 and 0.5 into 1. The two amounts just
    // off a half show that only exact halves go by evenness, the rest to the nearest number.
    const struct {
        float amount;
        int shown;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {12.49f, 12}, {13.51f, 14}, {0.5f, 0}, {1.5f, 2}};
    for (const auto& each : cases) EXPECT_EQ(CoinsWalletController::ShownCount(each.amount), each.shown) << each.amount;
}

// The soft variant's set-up takes its services first; one missing is logged, and the screen goes on without the
// rest of the set-up rather than failing.
TEST_F(WinScreenCoinsTest, ASoftSetUpWithoutItsServicesIsLoggedAndLeftOff) {
    Start(3, 5, true);
    std::vector<std::string> errors;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The cast gives the null the type of a view pointer; a bare nullptr would be passed on as
    // std::nullptr_t.
    auto* const soft = ui::Build<InAppAbSoftController>(
        nullptr, ui::Element("Soft").With<InAppAbSoftController>(static_cast<WinScreenView*>(nullptr)));
    RunFrames();
    // The handler writes to a local vector, so it is taken off before the assertion below, which
    // leaves the test at once when it fails and would end the vector's life with the handler still
    // subscribed.
    Log::Received().UnsubscribeAll(this);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("[WinScreen] Soft coins set-up failed: "));
    EXPECT_NE(soft, nullptr);
}

}  // namespace
}  // namespace veltrix::screens
