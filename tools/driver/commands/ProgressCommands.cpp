/*
 * Puts the player at a chosen point of the level sequence and takes the game from the menu into a
 * level. `progress` rewrites the completed ids, the level count and the tutorial flags, then loads
 * the menu scene anew; `start` taps the menu's own button and runs until the board or a popup over
 * it takes input. Both clear whatever comes in between through DismissUntil. The level count and
 * inventory are reported as members of `state`.
 */
#include <nlohmann/json.hpp>

#include "app/features/EventsCoreFacade.h"
#include "core/container/ProjectContext.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/BoardPlay.h"
#include "driver/Command.h"
#include "driver/Interruptions.h"
#include "driver/StateReporter.h"
#include "driver/Windows.h"
#include "engine/base/Enum.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "game_services/Constants.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/SceneHelper.h"

namespace veltrix::driver {
namespace {

using namespace game_data;
using namespace game_services;
using constants::screen_id::kMainScreen;
using core::ProjectContext;

// Brings the tutorial flags in line with the given count. The zoom and booster flags are only ever
// set here, so a lower count does not take them back, whereas mechanic flags are written both
// ways.
void SetTutorialsSeen(int levelsCompleted) {
    if (levelsCompleted > constants::tutorial::kSecondTutorialLevelIndex) {
        ProjectContext::Require<GameProfileManager>().SetIsZoomTutorialCompleted(true);
    }
    for (const BoosterType booster : BoostersTutorialDataProvider::kBoostersWithTutorial) {
        const int64_t taughtAfter = ProjectContext::Require<BoostersLockDataProvider>().GetUnlockAfterLevel(booster);
        // A booster that unlocks after level 5 stays untaught at 5 completed levels, as its lesson
        // is still to come, and is marked from 6 on.
        if (taughtAfter < levelsCompleted)
            ProjectContext::Require<BoostersTutorialDataProvider>().SetTutorialCompleted(booster);
    }
    for (const MechanicMilestone& milestone : ProjectContext::Require<CoreLevelsWrapper>().Milestones()) {
        for (const levels::ArrowMechanic mechanic : milestone.mechanics) {
            // The index counts from the start of the sequence: a milestone at index 5 is still
            // ahead with 5 levels completed and behind with 6.
            ProjectContext::Require<MechanicTutorialDataProvider>().SetCompleted(
                mechanic, milestone.sequenceIndex < levelsCompleted);
        }
    }
}

void Progress(Driver& driver, Arguments& arguments, Json&) {
    const int count = RoundToInt(arguments.Number("number of levels"));
    if (count < 0) throw std::invalid_argument("the number of levels cannot be negative");
    WaitForStartUp(driver);
    const auto& supply = ProjectContext::Require<CoreLevelsWrapper>();
    // The sequence ids and milestones read below come from this supply, so it has to be ready
    // first.
    driver.WaitUntil([&] { return supply.IsReady(); }, "the levels");

    const std::vector<int32_t>& ids = supply.SequenceIds();
    // A count beyond the sequence takes every id: with 300 ids, 500 completes those 300, while the
    // profile below still gets 500.
    ProjectContext::Require<CoreGameGameProgress>().SetCompletedLevelsIds(
        {ids.begin(), ids.begin() + std::min<size_t>(count, ids.size())});
    ProjectContext::Require<GameProfileManager>().SetLevelsCompleted(GameMode::Default, count);
    SetTutorialsSeen(count);
    // An event waiting for that many levels starts now, as it would after the player's last win.
    if (auto* events = dynamic_cast<app::EventsCoreFacade*>(ProjectContext::TryGetInstance<IEventsCoreFacade>())) {
        events->RecountCompletedLevels();
    }

    // A fresh scene, so that nothing shows what was there before.
    SceneHelper::LoadScene(ProjectScenes::Menu, [] { ProjectContext::Require<GameModeController>().OpenMainScreen(); });
    DismissUntil(driver, kMainScreen, [] { return IsTopScreenReady() && TopScreen() == kMainScreen; });
}

void Start(Driver& driver, Arguments&, Json&) {
    WaitForStartUp(driver);
    // A first run goes straight to its level, with no menu on the way.
    if (SceneHelper::CurrentScene() == ProjectScenes::Menu) {
        std::optional<Vec2> button;
        // The button is looked up again at each check, so the tap goes to where it was when the
        // menu became ready.
        DismissUntil(driver, kMainScreen, [&] {
            button = FindTappable({"main_screen_button_new_game", "main_screen_button_continue_game"});
            return button && IsTopScreenReady();
        });
        driver.Tap(*button);
    }

    // A tutorial's popup is the caller's to read and close.
    const auto isPopupOverLevel = [] {
        return SceneHelper::CurrentScene() == ProjectScenes::Game && IsTopScreenReady() &&
               ui::WindowsManager::Current()->IsTopPopup();
    };
    const auto hasArrived = [&] { return IsBoardReady() || isPopupOverLevel(); };
    const auto hasOverlay = [] { return desktop::DesktopPlatform::Current().Overlays().IsOpen(); };
    // Several overlays may come one after another. Each round runs until the level has arrived or
    // an overlay is open, then dismisses until none is left; on arrival the dismissing has nothing
    // to wait for unless an overlay is open.
    while (!hasArrived()) {
        driver.WaitUntil([&] { return hasArrived() || hasOverlay(); }, "the board");
        DismissUntil(driver, TopScreen(), [&] { return !hasOverlay(); });
    }
}

void ReportProgress(Driver&, Json& answer) {
    const auto* profile = ProjectContext::TryGetInstance<GameProfileManager>();
    const auto* inventory = ProjectContext::TryGetInstance<UserInventoryManager>();
    answer["levelsCompleted"] =
        profile && profile->IsInitialized() ? profile->GetLevelsCompleted(GameMode::Default) : 0;
    Json& counts = answer["inventory"] = Json::object();
    // Before the inventory is initialized the member stays an empty object, just as the level
    // count above is given as 0.
    if (!inventory || !inventory->IsInitialized()) return;
    for (const auto currency : EnumValues<StoreFrontCurrencies>())
        counts[EnumName(currency)] = inventory->GetItemCount(currency);
}

const Command kCommands[] = {{"progress", Progress}, {"start", Start}};
const StateReporter kProgress("progress", ReportProgress);

}  // namespace
}  // namespace veltrix::driver
