/*
 * Tests the cards that the game adds to the win screen's widget registry, one for the progress
 * towards a mechanic and one for coins, and plays the mechanic card's closing animation. The
 * fixture's Start sets config, in-app state and level count first, then binds the registry, the
 * milestone data and the two facades in that order. The tests then read the registry's list per
 * game mode. Tests that loop over cases restart the platform after each round, as Start binds
 * everything anew.
 */
#include <gmock/gmock.h>

#include "engine/base/Enum.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/coins/VeltrixWidgetFacade.h"
#include "screens/win/layout/WinScreenNextButtonRightPoint.h"
#include "screens/win/mechanic/MechanicProgressWidgetController.h"
#include "screens/win/mechanic/MechanicProgressWidgetFacade.h"
#include "support/core/TestContext.h"
#include "support/game_data/GameDataFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"

namespace veltrix::screens {
namespace {

using game_data::GameMode;
using game_services::WidgetData;
using game_services::WinScreenWidgetsProvidersRegistry;

// A single mechanic, so the tests can expect one mechanic card at most. It is absent after 0 or 3
// levels and present after 8 or 10.
struct FixedMilestones : Object, game_data::IMechanicMilestones {
    const std::vector<levels::MechanicMilestone>& Milestones() const override { return milestones; }

    std::vector<levels::MechanicMilestone> milestones{{10, 11, {levels::ArrowMechanic::Portal}}};
};

class GameWidgetProvidersTest : public test::GameDataFixture {
protected:
    /// The registry with both of the game's facades, after `levelsWon` default levels.
    WinScreenWidgetsProvidersRegistry& Start(std::string_view config, bool inAppsActive, uint32_t levelsWon) {
        StartGameData(config);
        // In-app state and level count are in place before the facades are built below.
        Service<game_data::ConfigGroups>().InApps().SetFeaturesActive(inAppsActive);
        Service<game_data::GameProfileManager>().SetLevelsCompleted(GameMode::Default, levelsWon);
        test::TestContext& context = test::TestContext::Get();
        auto& registry = *context.BindNew<WinScreenWidgetsProvidersRegistry>();
        context.Bind<game_data::IMechanicMilestones>(std::make_shared<FixedMilestones>());
        context.BindNew<game_data::MechanicProgressDataProvider>();
        context.BindNew<MechanicProgressWidgetFacade>(*context.BindNew<MechanicProgressWinScreenWidgetConfig>());
        coins = context.BindNew<VeltrixWidgetFacade>(VeltrixWinScreenWidgetConfig::BuiltIn());
        return registry;
    }

    /// Of each entry: its priority, and whether its template makes a coins widget.
    static std::vector<std::pair<int32_t, bool>> Offered(const std::vector<WidgetData>& list) {
        std::vector<std::pair<int32_t, bool>> offered;
        for (const WidgetData& data : list) {
            const auto& pair = *data.widgetDataPair;
            const auto* base = dynamic_cast<const widgets::QuilBaseWidgetData*>(pair.data.get());
            // Both kinds of card must carry analytics data and the default id, but no timer or
            // button data. This is an EXPECT because an ASSERT cannot be used in a function that
            // returns a value; a null base ends the condition before it is read.
            EXPECT_TRUE(base && base->id == widgets::QuilWidgetId{} && base->analyticsData && !base->timerData &&
                        !base->buttonData);
            // The template is asked for the coins controller, so false stands for the mechanic
            // card.
            offered.emplace_back(data.priority,
                                 pair.widgetTemplate.Matches(TypeKey::Of<CoinsProgressWidgetController>()));
        }
        return offered;
    }

    // Kept by Start so that a test can call TryActivate again after it changes the in-app state.
    Ref<VeltrixWidgetFacade> coins;
};

// The mechanic card (0) comes before the coins card (1); the coins card needs the in-app features, outside the soft
// variant, and only a core level shows either.
TEST_F(GameWidgetProvidersTest, TheGamesCardsComeInTheirOrderOnlyAfterCoreLevels) {
    using Offer = std::vector<std::pair<int32_t, bool>>;
    // Each row after the first takes away one condition. After 3 wins the mechanic card is
    // missing; with in-apps off, the soft variant on or an empty config, the coins card is.
    const struct {
        const char* config;
        bool inAppsActive;
        uint32_t levelsWon;
        Offer offered;
    } cases[] = {
        {R"({"inapps": {"noads_style": 1}})", true, 8, {{0, false}, {1, true}}},
        {R"({"inapps": {"noads_style": 1}})", true, 3, {{1, true}}},
        {R"({"inapps": {"noads_style": 1}})", false, 8, {{0, false}}},
        {R"({"inapps": {"noads_style": 1, "ab_soft_enable": 1}})", true, 8, {{0, false}}},
        {"{}", true, 8, {{0, false}}},
    };
    for (const auto& [config, inAppsActive, levelsWon, offered] : cases) {
        WinScreenWidgetsProvidersRegistry& registry = Start(config, inAppsActive, levelsWon);
        coins->TryActivate();
        EXPECT_EQ(Offered(registry.GetWinScreenWidgetsList(GameMode::Default)), offered) << config << levelsWon;
        // Going through the enum's values means that a mode added later is checked as well.
        for (const GameMode mode : EnumValues<GameMode>()) {
            if (mode != GameMode::Default) EXPECT_TRUE(registry.GetWinScreenWidgetsList(mode).empty()) << int(mode);
        }
        RestartPlatform();
    }
}

TEST_F(GameWidgetProvidersTest, InAppsThatComeOnLaterAddTheCoinsCardOnceWithDataOfItsOwn) {
    // With 0 levels won there is no mechanic card either, so the list stays empty until the
    // in-apps come on.
    WinScreenWidgetsProvidersRegistry& registry = Start(R"({"inapps": {"noads_style": 1}})", false, 0);
    EXPECT_TRUE(registry.GetWinScreenWidgetsList(GameMode::Default).empty());
    Service<game_data::ConfigGroups>().InApps().SetFeaturesActive(true);
    coins->TryActivate();
    // The repeated call must leave the list with a single coins card.
    coins->TryActivate();
    EXPECT_EQ(Offered(registry.GetWinScreenWidgetsList(GameMode::Default)), (std::vector{std::pair{1, true}}));

    const VeltrixWinScreenWidgetConfig config = VeltrixWinScreenWidgetConfig::BuiltIn();
    // Each call must build new data, analytics part included; a shared object would let a change
    // for one card show up in another.
    EXPECT_NE(config.Data(), config.Data());
    EXPECT_NE(config.Data()->analyticsData, config.Data()->analyticsData);
}

// Ten of ten levels towards the only mechanic: with the Next button there, the icon flies to it and the card fades and
// folds away; without it nothing flies and the card keeps its full bar.
TEST_F(GameWidgetProvidersTest, TheLastMechanicsCardFoldsAwayOnceItsIconHasFlownToNext) {
    for (const bool hasNextButton : {true, false}) {
        WinScreenWidgetsProvidersRegistry& registry = Start("{}", false, 10);
        const test::BuiltInStrings strings;
        const std::vector<WidgetData> list = registry.GetWinScreenWidgetsList(GameMode::Default);
        // An empty config and inactive in-apps leave only the mechanic card, and the code below
        // reads the first entry.
        ASSERT_EQ(list.size(), 1u);
        Node& next = *Node::Create("Next");
        // The node exists in both rounds and only the component makes it a target, so the two
        // child counts can be compared.
        if (hasNextButton) next.AddComponent<WinScreenNextButtonRightPoint>();
        const auto& [widgetTemplate, data] = *list[0].widgetDataPair;
        auto* card = widgetTemplate.Instantiate<widgets::AbstractWidgetController>(Node::Create("List"));
        ASSERT_TRUE(card);
        card->Initialize(data);
        card->Show();
        int completions = 0;
        card->LaunchAnimation({card, [&] { ++completions; }});
        RunFor(3);

        // The callback has to come exactly once in both rounds, also when nothing flies.
        EXPECT_EQ(completions, 1) << hasNextButton;
        EXPECT_EQ(next.ChildCount(), hasNextButton ? 1 : 0);
        EXPECT_EQ(card->GetNode()->IsActiveSelf(), !hasNextButton);
        // By now the card is inactive if there was a Next button, and its layout element has to be
        // found all the same.
        const auto* height = card->GetNode()->GetComponentInChildren<LayoutElement>(true);
        ASSERT_TRUE(height);
        EXPECT_EQ(height->PreferredHeight() == 0, hasNextButton);
        EXPECT_EQ(card->Group()->Alpha() == 0, hasNextButton);
        RestartPlatform();
    }
}

}  // namespace
}  // namespace veltrix::screens
