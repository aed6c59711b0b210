/*
 * Starts a tournaments controller for tests, with hand-driven fakes in place of the game's app
 * state, UI, sounds and gradual launch. TournamentsTestModule builds the parts the controller
 * borrows, hands it plain pointers to them and owns them until Stop or destruction.
 * TournamentsModuleFixture puts that module on a back-end fixture: Start comes first, then
 * WaitForTournament, and after that Win and SecondsLeft work on the running controller. The fakes
 * keep public counters and flags that a test sets and reads directly.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/base/Clock.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events/gradual/IGradualController.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "net/http/ServerSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::tournaments::test_support {

/// One event's gradual launch, moved by hand.
struct FakePersonalGradual final : events::IGradualPersonalController {
    bool IsBannerShowConditionReached() const override { return bannerReached; }
    bool IsEventUnlockConditionsReached() const override { return unlockReached; }
    std::vector<events::GradualConditionsProgress> GetCurrentConditions() const override { return conditions; }

    // The flag is set before the event is raised, so a listener that asks
    // IsEventUnlockConditionsReached from inside its handler already gets true. The conditions
    // list is left alone and still reads 3 of 10 afterwards.
    void Reach() {
        unlockReached = true;
        EventUnlockConditionsReached.Raise();
    }

    // Starts with the banner allowed and the event locked, so a test sees a launch in progress
    // until it calls Reach.
    bool bannerReached = true;
    bool unlockReached = false;
    std::vector<events::GradualConditionsProgress> conditions{{.conditionId = 7, .currentValue = 3, .targetValue = 10}};
};

struct FakeGradual final : events::IGradualController {
    bool IsControllerActive() const override { return true; }
    // Counts the question even when it refuses it. On refusal the out pointer is set to null, so
    // no earlier value survives; otherwise it points at this object's own member, which is why the
    // fake must live as long as whoever keeps the pointer. The second id is ignored.
    bool TryGetGradualPersonalController(uint32_t subId, uint32_t,
                                         events::IGradualPersonalController*& controller) override {
        ++asked;
        lastSubId = subId;
        controller = hasConditions ? &personal : nullptr;
        return hasConditions;
    }

    FakePersonalGradual personal;
    bool hasConditions = true;
    int asked = 0;
    uint32_t lastSubId = 0;
};

struct AppState final : ITournamentsAppStateSender {
    int32_t ScoreGroup() const override { return -1; }
    void PlayLevelRequested(Node*) override {}
};

struct UiAdapter final : ITournamentsUiAdapter {
    ui::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void RequestShowPopUp(TournamentsRequestedPopupType type) override { requested.push_back(type); }
    // A cancel leaves requested as it is, so the list tells what was asked for, not what is still
    // waiting.
    void CancelRequestShowPopup() override {}
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    void OpenStartScreen() override {}
    void ReturnToWinScreen(ui::TransitionPtr) override {}

    std::vector<TournamentsRequestedPopupType> requested;
};

struct Sounds final : ITournamentsSoundsAdapter {
    void SoundRequested(TournamnetsSoundPlacement) override { ++clicks; }
    int clicks = 0;
};

/// The tournaments module as the game starts it, on a fixture's back end, with the awards it grants into and a
/// gradual launch of the test's own when asked.
struct TournamentsTestModule {
    // Builds from the bottom up, since later parts are given references or pointers to earlier
    // ones: strings and JSON, then preferences, then awards, then the controller. The controller
    // also receives the addresses of appState and sounds, so this object must stay where it is
    // while the controller lives.
    TournamentsController& Start(test::BackendFixture& fixture, ITournamentsUiAdapter& ui,
                                 std::optional<widgets::QuilWidgetSetup> widgetSetup = {},
                                 events::IGradualController* gradual = nullptr) {
        net::ServerSettings::Init({{std::make_shared<TournamentsServerLink>()}});
        if (!strings) strings.emplace();
        json = std::make_shared<core::EngineJsonProvider>();
        // A test's factory gets the same JSON provider the awards use, and the store it returns is
        // owned here.
        prefs = makePrefs ? makePrefs(json) : std::make_unique<core::PreferencesDataProvider>(json);
        awards = std::make_unique<awards::AwardsManager>();
        awards->Init(awards::AwardsManagerSetup(*prefs, *json, fixture.Service<platform::IQuilAppController>(),
                                                fixture.Network(), *strings->controller,
                                                fixture.Service<platform::IQuilAbController>(),
                                                test::StorageFixture::Storage(), nullptr),
                     {.options = awards::ActiveOptions::Events, .showNewAwardsBadges = true});
        controller = std::make_unique<TournamentsController>();
        controller->Initialize(
            TournamentsInitializationData({.appStateSender = &appState,
                                           .uiAdapter = &ui,
                                           .soundsAdapter = &sounds,
                                           .dataProvider = prefs.get(),
                                           .localStorage = &test::StorageFixture::Storage(),
                                           .requestsProvider = &fixture.WebRequests(),
                                           .abController = &fixture.Service<platform::IQuilAbController>(),
                                           .resourcesProvider = &fixture.Resources(),
                                           .awardsManager = awards.get(),
                                           .appController = &fixture.Service<platform::IQuilAppController>(),
                                           .configController = &fixture.Service<platform::IConfigController>(),
                                           .zendesk = &fixture.Service<platform::IQuilZendesk>(),
                                           .widgetSetup = std::move(widgetSetup),
                                           .gradualController = gradual,
                                           .modifierController = modifiers,
                                           .bannerType = bannerType,
                                           .promoPopupShowMode = promoShowMode}),
            settings);
        return *controller;
    }

    /// The answer's tournament is there with its bundle.
    bool HasTournament() const {
        // Tests from left to right, so it can be asked before Start, when controller is null, and
        // while the bundle is still on its way after the tournament is known.
        return controller && controller->CurrentTournament() &&
               controller->EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    }

    /// In the order that lets each part go before what it uses.
    void Stop() {
        controller.reset();
        awards.reset();
        prefs.reset();
        strings.reset();
    }

    AppState appState;
    Sounds sounds;
    /// Set before `Start`: the settings asset and the game's income modifiers, none by default.
    TournamentsSettings settings;
    events::IModifierController* modifiers = nullptr;
    /// Off, as in the game.
    TournamentPromoPopupShowMode promoShowMode = TournamentPromoPopupShowMode::Disabled;
    /// The game's banner type; empty for the bundle's default banner.
    std::string bannerType;
    /// Set before `Start`: the preference store the module reads, the game's own by default.
    std::function<std::unique_ptr<core::PreferencesDataProvider>(std::shared_ptr<core::EngineJsonProvider>)> makePrefs;
    // Members from here on are declared in the order they depend on each other. Destruction runs
    // in reverse, so without a Stop the controller still goes before the awards, and those before
    // the preferences. Keep this when adding a part.
    std::optional<test::BuiltInStrings> strings;
    std::shared_ptr<core::EngineJsonProvider> json;
    std::unique_ptr<core::PreferencesDataProvider> prefs;
    std::unique_ptr<awards::AwardsManager> awards;
    std::unique_ptr<TournamentsController> controller;
};

/// The module on the real back end, with the test's own gradual launch when asked.
class TournamentsModuleFixture : public test::BackendFixture {
protected:
    TournamentsModuleFixture() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }

    TournamentsController& Start(events::IGradualController* gradual = nullptr) {
        _controller = &_module.Start(*this, _ui, {}, gradual);
        return *_controller;
    }

    // Needs Start first, as it reads _controller. Waits for the bundle too, not just the
    // tournament, so themed assets can be looked up right after it.
    TournamentEvent& WaitForTournament() {
        RunUntil([this] { return _module.HasTournament(); });
        EXPECT_NE(_controller->CurrentTournament(), nullptr);
        return *_controller->CurrentTournament();
    }

    // Goes in through the sender's event, so the module's own subscription does the work, and
    // gives it three frames to react before the test looks at the result.
    void Win(int32_t arrows) {
        _module.appState.OnLevelCompleted.Raise(arrows);
        RunFrames(3);
    }

    /// Server seconds until the tournament's end.
    int64_t SecondsLeft(const TournamentEvent& tournament) const {
        // Negative once the end has passed. Device time would give a wrong count here when the two
        // clocks differ.
        return tournament.FinishDate - _controller->TimeStamps()->ServerTimeStamp();
    }

    /// Outlives the module, which listens to it.
    FakeGradual _gradual;
    UiAdapter _ui;
    TournamentsTestModule _module;
    // Borrowed from _module: null until Start, and not to be used after the module's Stop.
    TournamentsController* _controller = nullptr;
};

}  // namespace veltrix::tournaments::test_support
