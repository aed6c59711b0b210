/*
 * Checks that RequireAwardsFor throws std::logic_error when a daily challenge or an events facade
 * other than the dummy meets the dummy awards initializer. Two stub facades play the built-in
 * features and answer with false, None, null or zero. The test passes them in one at a time beside
 * a dummy for the other, so each failure can come from one feature alone.
 */
#include <gmock/gmock.h>

#include "app/context/FeatureRequirements.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"

namespace veltrix::app {

namespace {

using namespace game_services;
using testing::HasSubstr;

// Built in, as a real facade is: only the type tells it from the dummy, whatever IsEnabled says.
struct BuiltInDailyChallenge : Object, IDailyChallengeFacade {
    // A check that asked IsEnabled would take this facade for a switched-off one and let it
    // through, so the false makes the test catch such a check.
    bool IsEnabled() const override { return false; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }
    daily_challenge::DailyChallengeController* DailyChallengeController() const override { return nullptr; }
    IDailyChallengeLevelReporter* DailyChallengeAppStateSender() const override { return nullptr; }
    IDailyChallengeLevelsProvider* LevelsProvider() const override { return nullptr; }
    std::shared_ptr<ui::UiSceneSettingsBase> SceneSettingsGame() const override { return nullptr; }
    TypeKey CalendarWindowType() const override { return {}; }
    bool OpenCalendar(int, int) override { return false; }
    void OpenCalendar(daily_challenge::ShowCalendarPlacement) override {}
    void OpenCalendar(daily_challenge::ShowCalendarPlacement, DateTime) override {}
    std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() override { return nullptr; }
};

// It reports itself disabled as well, so that only its type can make the requirement fail.
struct BuiltInEvents : Object, IEventsCoreFacade {
    bool IsEnabled() const override { return false; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }
    events::SubControllerPublicApi* PublicApi() const override { return nullptr; }
    IEventsGameApi* GameApi() const override { return nullptr; }
    events::EventsController* EventsController() const override { return nullptr; }
    IEventsLevelReporter* AppStateSender() const override { return nullptr; }
    events::IGradualController* GradualController() const override { return nullptr; }
    events::ModifierController* ModifierController() const override { return nullptr; }
    uint32_t UiSystemId() const override { return 0; }
    std::shared_ptr<IPopUpProvider> TryCreateMainScreenPopUpProvider(Action) override { return nullptr; }
    std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(Action) override { return nullptr; }
};

// Both would wait for an awards manager that never comes, and the splash would never show.
TEST(FeatureRequirementsTest, TheDailyChallengeOrTheEventsWithoutAwardsFailAtOnce) {
    const DummyDailyChallengeFacade noDaily;
    const DummyEventsCoreFacade noEvents;
    const BuiltInDailyChallenge daily;
    const BuiltInEvents events;
    const DummyAwardsInitializer noAwards;

    // The base case: nothing here needs the awards, and each failing call below differs from it by
    // one argument.
    EXPECT_NO_THROW(RequireAwardsFor(noDaily, noEvents, noAwards));
    // Gives the message, since both cases throw the same type and only the text names the feature.
    // Without a throw it gives "no failure", which matches neither expected text.
    const auto failure = [&](const IDailyChallengeFacade& dc, const IEventsCoreFacade& ev) {
        try {
            RequireAwardsFor(dc, ev, noAwards);
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_THAT(failure(daily, noEvents), HasSubstr("daily challenge cannot be switched on without the awards"));
    EXPECT_THAT(failure(noDaily, events), HasSubstr("events cannot be switched on without the awards"));
}

}  // namespace

}  // namespace veltrix::app
