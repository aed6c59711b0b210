/*
 * Registers samples of the level screen in its variants and of the popups that belong to it. Most
 * openers start from OpenLevel and then alter what is on screen: they restart the level with a
 * limit of moves, swap the background and board fades, or replace the tap marker. Message is the
 * exception, as it puts its popup over whatever window is on top. The popups' callbacks just close
 * the popup, so a tap on them doesn't carry the sample on into another flow.
 */
#include "board/input/TapEffectsController.h"
#include "core/container/ProjectContext.h"
#include "driver/BoardPlay.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/windows/ISecondChancePopups.h"
#include "screens/game/look/GameBoardFade.h"
#include "screens/game/look/GameWindowBackground.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/window/GameWindowView.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::driver {
namespace {

using namespace screens;
using core::ProjectContext;
using game_services::ISecondChancePopups;

// No configuration leads to a moves level, but a saved attempt that has moves resumes as one.
void OpenMovesLevel(Driver& driver) {
    OpenLevel(driver);
    MakeCorrectMoves(driver, 1);
    ProjectContext::Require<game_data::GameSaveDataManager>().InitMoves(12);
    // Held so that the wait below can tell when this board is gone: the reference reads as empty
    // once the board is destroyed.
    const Ref<board::GameBoard> oldBoard = &RequireBoard();
    auto& modes = ProjectContext::Require<game_services::GameModeController>();
    // Starts the same level again from the mode's current data, now that the save has its 12
    // moves.
    modes.RequestGameStart(modes.GameData(), false, "");
    // Both halves are needed. Right after the request the old board may still be up and ready, so
    // readiness alone could end the wait too early.
    driver.WaitUntil([&] { return !oldBoard && IsBoardReady(); }, "the moves level");
}

/// The backgrounds that no theme asks for.
Sample::Opener LevelOn(GameWindowBackgroundType type) {
    // The type is captured by value and used for three sets of templates, the background, the edge
    // fade and the board's fades, so that all of them match.
    return [type](Driver& driver) {
        OpenLevel(driver);
        Node& window = *Windows(driver).GetTop()->GetView();
        Node* field = window.GetComponent<GameScreenLayoutController>()->parts.gameFieldContainer;
        // Builds the template under the named child of the window and lays it out at once around
        // the game field. Initialize comes first, as it hands over the nodes that the layout is
        // about.
        const auto add = [&](const char* root, const ThemeTemplates& templates) {
            auto* background = ui::Build<GameWindowBackground>(window.Find(root), templates.GetTemplate(type));
            background->Initialize(field, &window);
            background->UpdateLayout();
        };
        add("Background", GameWindowBackground::Backgrounds());
        add("EdgeFade", GameWindowBackground::Fades());

        // Counts the board's fade groups from 0 and is turned straight into the fade's type, so
        // the order of the groups has to match the order of the enumeration's values.
        int side = 0;
        for (const Ref<CanvasGroup>& root : RequireBoard().FadeCanvasGroups()) {
            // The fade that the level came with is the group's first child, and it makes way for
            // the one built next.
            Destroy(root->GetNode()->Child(0));
            ui::Build<GameBoardFade>(root->GetNode(), GameBoardFade::Templates().GetTemplate(type))
                ->Initialize(board::GameBoardFadeType{side++});
        }
    };
}

/// The board's taps show the particle marker in place of the ripple: the game holds it second and shows only its first.
void OpenLevelWithParticleTaps(Driver& driver) {
    OpenLevel(driver);
    Node& window = *Windows(driver).GetTop()->GetView();
    auto* taps = window.GetComponentInChildren<board::TapEffectsController>();
    // The level's own controller is switched off before the second one is added to the same node,
    // so that a tap isn't marked by both. The new one gets a list with the particle marker alone,
    // which makes it the first.
    taps->SetEnabled(false);
    taps->GetNode()->AddComponent<board::TapEffectsController>(
        RequireBoard().Gestures(), std::vector<board::TapEffectsController::Template>{&board::CreateParticlesTapView});
}

// Takes the function and not its result, so the popup's data is made when the sample opens, after
// start-up, and not while the table is being filled.
Sample::Opener Message(kit::QuilPopupData (*create)()) {
    return [create](Driver& driver) {
        WaitForStartUp(driver);
        // Start-up being over doesn't mean that a window is ready, so this is waited for
        // separately before the popup goes on top.
        driver.WaitUntil(IsTopScreenReady, "a window");
        Windows(driver).Open<kit::QuilPopupController>(create(), true);
    };
}

// Gives the same closing action to all three callbacks. The wrapper has no parameters, which is
// the form that Message accepts.
kit::QuilPopupData AreYouSure() {
    const Action close = &PopupHelper::ClosePopup;
    return PopupHelper::CreateAreYouSurePopupData(close, close, close,
                                                  game_services::constants::screen_id::kAreYouSure);
}

void OpenSecondChance(Driver& driver) {
    OpenLevel(driver);
    ProjectContext::Require<ISecondChancePopups>().OpenSecondChance({.onRestart = &PopupHelper::ClosePopup});
}

// The flag picks between the two forms of the popup, with in-app features and without. It needs a
// level with moves, so it opens that one instead of the plain level.
Sample::Opener OutOfMoves(bool isInApp) {
    return [isInApp](Driver& driver) {
        OpenMovesLevel(driver);
        ProjectContext::Require<ISecondChancePopups>().OpenOutOfMoves(
            {.isInAppFeaturesActive = isInApp, .onRestart = &PopupHelper::ClosePopup});
    };
}

// Functions that take the driver stand here by name, while the ones that need a setting are called
// here and return their opener. None of these samples has a closing step.
const Sample kSamples[] = {
    {"game_screen", OpenLevel},
    {"game_screen_moves", OpenMovesLevel},
    {"game_screen_particle_taps", OpenLevelWithParticleTaps},
    {"game_screen_ellipse", LevelOn(GameWindowBackgroundType::EllipseGradient)},
    {"game_screen_linear", LevelOn(GameWindowBackgroundType::LinearGradient)},
    {"second_chance_popup", OpenSecondChance},
    {"out_of_moves_popup", OutOfMoves(true)},
    {"out_of_moves_popup_no_inapps", OutOfMoves(false)},
    {"are_you_sure", Message(AreYouSure)},
    {"no_internet", Message(PopupHelper::CreateNoInternetPopupData)},
    {"restore_purchase_offline", Message(PopupHelper::CreateRestoreNoInternetPopupData)},
    {"something_wrong", Message(PopupHelper::CreateSmthWrongPopupData)},
    {"store_purchase_failed", Message(PopupHelper::CreateStorePurchaseFailedPopupData)},
};

}  // namespace
}  // namespace veltrix::driver
