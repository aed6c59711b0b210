#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/leaderboards/LeaderboardsSampleData.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/sound/BuiltInSounds.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

/// The tournaments module on the real back end, in a phone's UI, with its windows on the scene's manager.
class TournamentsScreensFixture : public BackendFixture {
public:
    struct AppState final : tournaments::ITournamentsAppStateSender {
        int32_t ScoreGroup() const override { return -1; }
        void PlayLevelRequested(Node* button) override {
            ++plays;
            played = button;
        }
        int plays = 0;
        Ref<Node> played;
    };

    struct UiAdapter final : tournaments::ITournamentsUiAdapter {
        ui::IWindowsManager* GetWindowsManager() override { return ui::WindowsManager::Current(); }
        void RequestShowPopUp(tournaments::TournamentsRequestedPopupType) override {}
        void CancelRequestShowPopup() override {}
        void OnLeaderboardsOpened() override { ++opened; }
        void OnLeaderboardsClosed() override { ++closed; }
        void OpenStartScreen() override {}
        void ReturnToWinScreen(ui::TransitionPtr) override {}
        int opened = 0;
        int closed = 0;
    };

    struct Sounds final : tournaments::ITournamentsSoundsAdapter {
        void SoundRequested(tournaments::TournamnetsSoundPlacement) override { ++clicks; }
        int clicks = 0;
    };

    void SetUp() override;
    void TearDown() override;

    tournaments::TournamentsController& Controller() { return *_controller; }
    ui::WindowsManager& Windows() { return *_windows; }
    /// A tournament of made-up rivals; the player last saw the total board from `seenPlace`.
    tournaments::TournamentEvent& Sample(tournaments::LeaderboardsSampleData data, int32_t seenPlace);
    tournaments::LeaderboardsSampleData SampleData(int32_t place, int32_t rows = 300) const;
    /// Runs until the server's tournament is there with its bundle.
    tournaments::TournamentEvent& WaitForTournament();
    /// Runs until the top window takes input.
    void Settle();
    std::string TopScreen() const;
    BuiltInStrings& Strings() { return *_strings; }

    AppState appState;
    UiAdapter uiAdapter;
    /// The module's settings asset; a test sets it before `SetUp`.
    tournaments::TournamentsSettings settings;
    /// The game's promo popup mode; a test sets it before `SetUp`.
    tournaments::TournamentPromoPopupShowMode promoPopupShowMode = tournaments::TournamentPromoPopupShowMode::Disabled;
    Sounds sounds;

private:
    std::optional<BuiltInStrings> _strings;
    std::optional<BuiltInSounds> _sounds;
    std::optional<UiKit> _kit;
    std::shared_ptr<core::EngineJsonProvider> _json;
    std::unique_ptr<core::PreferencesDataProvider> _prefs;
    std::unique_ptr<awards::AwardsManager> _awards;
    std::unique_ptr<tournaments::TournamentsController> _controller;
    std::vector<std::unique_ptr<tournaments::TournamentEvent>> _samples;
    Ref<ui::WindowsManager> _windows;
};

}  // namespace veltrix::test
