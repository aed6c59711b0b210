/*
 * Builds the tournaments controller over a test fixture's services, with its own JSON provider,
 * preferences, strings and awards manager. Start makes the parts from the bottom up and hands them
 * on by reference or raw pointer, while this object keeps ownership. HasTournament then reads the
 * controller's state, and Stop takes the parts down again. The two small adapters stand in for the
 * game: one answers with constants, the other counts.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/tournaments/TournamentsController.h"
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

namespace veltrix::tournaments::testing_module {

// A request to play a level is dropped without a trace, so a test can't observe it here.
struct AppState final : ITournamentsAppStateSender {
    int32_t ScoreGroup() const override { return -1; }
    void PlayLevelRequested() override {}
};

struct Sounds final : ITournamentsSoundsAdapter {
    // Counts every request alike, whatever its placement. Neither Start nor Stop sets the count
    // back, so after a restart compare with the earlier value.
    void SoundRequested(TournamnetsSoundPlacement) override { ++clicks; }
    int clicks = 0;
};

/// The tournaments module as the game starts it, on a fixture's back end, with the awards it grants into.
struct TournamentsTestModule {
    // The fixture and `ui` are lent, not owned: keep both alive until Stop. Call Stop before a
    // second Start, because `prefs` and `awards` are replaced while an earlier controller would
    // still exist.
    TournamentsController& Start(test::BackendFixture& fixture, ITournamentsUiAdapter& ui,
                                 std::optional<widgets::QuilWidgetSetup> widgetSetup = {}) {
        net::ServerSettings::Init({{std::make_shared<TournamentsServerLink>()}});
        // Strings that a test has put in place before Start are kept, along with their language.
        if (!strings) strings.emplace();
        json = std::make_shared<core::EngineJsonProvider>();
        prefs = std::make_unique<core::PreferencesDataProvider>(json);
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
                                           .widgetSetup = std::move(widgetSetup)}),
            {});
        return *controller;
    }

    /// The answer's tournament is there with its bundle.
    bool HasTournament() const {
        // The null check comes first, so the answer is false before Start and after Stop; the
        // bundle is looked up only once there is a current tournament.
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

    // Members are destroyed in reverse order, so without Stop the controller still goes first and
    // the adapters it points to go last.
    AppState appState;
    Sounds sounds;
    std::optional<test::BuiltInStrings> strings;
    // Stop leaves this one in place; the next Start replaces it.
    std::shared_ptr<core::EngineJsonProvider> json;
    std::unique_ptr<core::PreferencesDataProvider> prefs;
    std::unique_ptr<awards::AwardsManager> awards;
    std::unique_ptr<TournamentsController> controller;
};

}  // namespace veltrix::tournaments::testing_module
