#include "screens/game/popups/failure/FailurePopupFit.h"
#include "screens/game/popups/providers/DcPopUpProvider.h"
#include "screens/game/popups/providers/EventsCorePopupProviders.h"
#include "screens/game/popups/providers/PopUpsProvidersController.h"
#include "screens/game/popups/providers/TournamentsPopUpProvider.h"
#include "screens/game/stats/GameStatsBarResponsiveLayout.h"
#include "screens/game/stats/counter/GameWindowProgressBarWithPercentView.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"

namespace veltrix::screens {
namespace {

using PopupType = liveops::TournamentsRequestedPopupType;

template <int Number>
struct BlankWindow : ui::AbstractWindowViewController {
    static ui::Element Template() { return ui::Box().With<BlankWindow>(); }
    std::string ScreenId() const override { return std::to_string(Number); }
};

struct FakeEvents : Object, game_services::IEventsPopupSource {
    bool TryShowPopup(Action) override { return ++asked < 0; }
    bool TryShowPopupOnWinScreen(Action) override { return false; }
    Event<>& ShowPopupRequest() override { return request; }

    Event<> request;
    int asked = 0;
};

struct FakeTournaments : game_services::TournamentsScreenPopupProvider {
    std::optional<PopupType> PendingPopupType() const override { return pending; }
    bool TryShowPendingPopup() override { return std::exchange(pending, {}).has_value(); }
    bool CurrentTournamentHasAchievements() const override { return hasAchievements; }

    std::optional<PopupType> pending;
    bool hasAchievements = false;
};

using GameScreenPartsTest = test::WindowTest;

TEST_F(GameScreenPartsTest, ProvidersShowOnePopupAtATimeInOrder) {
    FakeEvents events;
    const auto daily = std::make_shared<DcPopUpProvider>();
    PopUpsProvidersController providers(
        {daily, nullptr, std::make_shared<EventsCorePopupProviderMainScreen>(&events, Action())});
    int shown = 0;
    const auto request = [&] { daily->AddRequestToShowPopUp(daily.get(), [&] { return ++shown > 0; }); };

    request();
    request();
    EXPECT_TRUE(providers.TryShowPopUp());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(providers.TryShowPopUp());
    EXPECT_EQ(events.asked, 0);
    EXPECT_FALSE(providers.TryShowPopUp());

    providers.Subscribe();
    providers.Subscribe();
    request();
    events.request.Raise();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(events.asked, 2);

    providers.Dispose();
    request();
    events.request.Raise();
    EXPECT_FALSE(daily->TryShowPopUp());
    EXPECT_EQ(events.asked, 2);
}

TEST_F(GameScreenPartsTest, TournamentPopupsNeedTheirRewardAndWaitForTheirScreen) {
    ui::WindowsManager& windows = Windows();
    FakeTournaments tournaments;
    TournamentsPopUpProvider provider(tournaments, windows, *windows.Open<BlankWindow<1>>(),
                                      std::vector{PopupType::EventEnded}, true);
    for (const PopupType refused : {PopupType::Promo, PopupType::EventEnded}) {
        tournaments.pending = refused;
        EXPECT_FALSE(provider.TryShowPopUp());
    }

    tournaments.hasAchievements = true;
    provider.Subscribe();
    windows.Open<BlankWindow<2>>(true);
    tournaments.OnRequestToShowPopup(PopupType::EventEnded);
    EXPECT_TRUE(tournaments.pending);
    windows.Back();
    EXPECT_FALSE(tournaments.pending);
}

TEST_F(GameScreenPartsTest, StatsBarTightensAsItNarrowsAndGrowsBack) {
    Ref<Label> label;
    Node* bar = ui::Row(ui::Text("1", {.size = 20}).Into(label))
                    .Size(500, 40)
                    .With<GameStatsBarResponsiveLayout>()
                    .Build(nullptr);
    const std::tuple<float, float, float> cases[] = {{440, 24, 20}, {375, 16, 20}, {320, 8, 17.2f}, {321, 8, 20}};
    for (const auto& [width, spacing, fontSize] : cases) {
        bar->SetWidth(width);
        EXPECT_EQ(bar->GetComponent<HorizontalLayoutGroup>()->Spacing(), spacing) << width;
        EXPECT_FLOAT_EQ(label->FontSize(), fontSize) << width;
    }
}

TEST_F(GameScreenPartsTest, OnlyALevelThatCrossesTheHalfGetsItsBurst) {
    for (const auto& [start, isBurstDue] : {std::pair{0.29f, true}, std::pair{0.6f, false}}) {
        auto* bar = ui::Build<GameWindowProgressBarWithPercentView>(
            nullptr, GameWindowProgressBarWithPercentView::Template({0.5f}).Size(200, 20));
        bar->Prepare();
        bar->SetProgress(start);
        bar->SetRawProgress(start);
        EXPECT_EQ(bar->GetNode()->GetComponentInChildren<Label>()->Text(), isBurstDue ? "29%" : "60%");
        bar->SetRawProgress(0.7f);
        EXPECT_EQ(bar->GetNode()->GetComponentInChildren<ParticleSystem>()->IsPlaying(), isBurstDue);
    }
}

TEST(FailurePopupFitTest, ShrinksOnlyOnPhonesThatAreTooShort) {
    EXPECT_EQ(FailurePopupFit::Compute(true, 400, 400, true).scale, 1);
    EXPECT_EQ(FailurePopupFit::Compute(false, 812, 652 + 23 + 16, true).scale, 1);
    EXPECT_EQ(FailurePopupFit::Compute(false, 600, 482 + 23, false).scale, 1);
    const auto tight = FailurePopupFit::Compute(false, 600, 600 + 23 + 12, true);
    EXPECT_EQ(tight.spacing, 12);
    EXPECT_NEAR(tight.scale, 0.920, 0.001);
}

}  // namespace
}  // namespace veltrix::screens
