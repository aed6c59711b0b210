/*
 * Assembles the tournaments module by hand on the local back end: strings, sounds and UI kit
 * first, then the awards module, the tournaments controller and finally the window root. Each step
 * uses objects made by the ones before it, and `TearDown` takes the main ones apart from the
 * windows down. Tests then either wait for the server's tournament or make samples of their own,
 * and call `Settle` before they touch a window.
 */
#include "support/liveops/tournaments/TournamentsScreensFixture.h"

#include "core/container/SceneContext.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Clock.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "net/http/ServerSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/storage/StorageFixture.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::test {

using namespace tournaments;

namespace {

/// Binds the scene's manager as the windows read it.
class WindowsContext final : public core::SceneContext {
    // Looks for the manager on its own node, so this context has to be added to the node that
    // carries the `WindowsManager`.
    void InitContainer() override {
        BindWithImplementation<ui::IWindowsManager>(GetNode()->GetComponent<ui::WindowsManager>());
    }
};

}  // namespace

// The base comes first, since the services bound below need its platform and back end. `settings`
// and `promoPopupShowMode` are read during this call, so changing `promoPopupShowMode` afterwards
// has no effect on the module.
void TournamentsScreensFixture::SetUp() {
    BackendFixture::SetUp();
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    // The tournaments server link is registered before the controller that talks to that server is
    // made.
    net::ServerSettings::Init({{std::make_shared<TournamentsServerLink>()}});
    _strings.emplace();
    _sounds.emplace();
    _kit.emplace();
    _json = std::make_shared<core::EngineJsonProvider>();
    _prefs = std::make_unique<core::PreferencesDataProvider>(_json);
    _awards = std::make_unique<awards::AwardsManager>();
    // Takes the strings' controller, the preferences and the JSON provider by dereferencing them,
    // so all three must exist by now.
    _awards->Init(awards::AwardsManagerSetup(*_prefs, *_json, Service<platform::IQuilAppController>(), Network(),
                                             *_strings->controller, Service<platform::IQuilAbController>(),
                                             StorageFixture::Storage(), nullptr),
                  {.options = awards::ActiveOptions::Events, .showNewAwardsBadges = true});
    _controller = std::make_unique<TournamentsController>();
    // Receives addresses of the fixture's members and of bound services, and owns none of them.
    // The window root does not exist yet; `uiAdapter` looks up the current manager at each call,
    // so it finds the one made below.
    _controller->Initialize(TournamentsInitializationData({.appStateSender = &appState,
                                                           .uiAdapter = &uiAdapter,
                                                           .soundsAdapter = &sounds,
                                                           .dataProvider = _prefs.get(),
                                                           .localStorage = &StorageFixture::Storage(),
                                                           .requestsProvider = &WebRequests(),
                                                           .abController = &Service<platform::IQuilAbController>(),
                                                           .resourcesProvider = &Resources(),
                                                           .awardsManager = _awards.get(),
                                                           .appController = &Service<platform::IQuilAppController>(),
                                                           .configController = &Service<platform::IConfigController>(),
                                                           .zendesk = &Service<platform::IQuilZendesk>(),
                                                           .promoPopupShowMode = promoPopupShowMode}),
                            settings);
    ui::WindowsManager& windows = ui::CreateUiRoot();
    windows.Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
    windows.GetNode()->AddComponent<WindowsContext>();
    _windows = &windows;
    // Lets the new root and its context run for two frames before the test body begins.
    RunFrames(2);
}

// Goes from the users to the used: windows, then samples, which were created from the controller,
// then the controller, and last the back end whose services it points at.
void TournamentsScreensFixture::TearDown() {
    // Null when `SetUp` ended before the root was made, as `TearDown` still runs then.
    if (_windows) _windows->Unload();
    _samples.clear();
    _controller.reset();
    BackendFixture::TearDown();
}

TournamentEvent& TournamentsScreensFixture::WaitForTournament() {
    // The tournament can be there before its bundle, so both are awaited. A screen opened between
    // the two would lack its resources.
    RunUntil([this] {
        return _controller->CurrentTournament() &&
               _controller->EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    });
    EXPECT_NE(_controller->CurrentTournament(), nullptr);
    return *_controller->CurrentTournament();
}

LeaderboardsSampleData TournamentsScreensFixture::SampleData(int32_t place, int32_t rows) const {
    // Server time, not the device's, places the sample. With `now` at 1,000,000 it starts at
    // 996,400 and ends at 1,086,400: an hour in, with a day left.
    const int64_t now = _controller->TimeStamps()->ServerTimeStamp();
    return {.rows = rows, .playerPlace = place, .start = now - 3600, .end = now + 86400};
}

TournamentEvent& TournamentsScreensFixture::Sample(LeaderboardsSampleData data, int32_t seenPlace) {
    // The fixture keeps ownership. The vector holds pointers, so references returned earlier stay
    // valid as more samples are added, until `TearDown` clears them.
    _samples.push_back(data.Create(*_controller, seenPlace));
    return *_samples.back();
}

void TournamentsScreensFixture::Settle() {
    // Two frames first, so that a window just asked for can reach the top; otherwise the previous
    // one, already subscribed, could end the wait at once.
    RunFrames(2);
    RunUntil([this] { return _windows->GetTop() && _windows->GetTop()->IsSubscribed(); }, 5);
}

std::string TournamentsScreensFixture::TopScreen() const {
    // Empty when no window is open, so a test can compare the result without a null check.
    return _windows->GetTop() ? _windows->GetTop()->ScreenId() : std::string();
}

}  // namespace veltrix::test
