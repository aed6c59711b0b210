/*
 * Registers samples of the popups that offer a booster and of the level's booster bar with the
 * in-app store off. The popup samples open a level, look up the controller behind the booster's
 * control and pass it to the popup. The bar samples change configuration values before they open
 * the level, and note the old ones in the engine's state. RestoreParameters, given to the table as
 * their closing step, puts those back.
 */
#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "engine/scene/Engine.h"
#include "game_data/config/ConfigGroups.h"
#include "screens/game/boosters/BoosterControllerBase.h"
#include "screens/game/popups/get_booster/GetBoosterPopupController.h"
#include "screens/game/window/GameWindowController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::driver {
namespace {

using core::ProjectContext;
using game_data::BoosterType;
using namespace screens;

/// The controller of the level's control of that booster, so that a video from the popup uses one.
IGameWindowBoosterController* FindController(Driver& driver, BoosterType type) {
    // The cast gives null both when there is no window and when another kind is on top, so the
    // level has to be open with nothing over it.
    auto* window = dynamic_cast<GameWindowController*>(Windows(driver).GetTop());
    if (!window) throw std::runtime_error("no game window");
    BoostersContentView& bar = *window->GetView()->GetComponent<GameWindowView>()->BoostersContent();
    // A booster is shown as a button or as a toggle. The button is tried first, and a booster with
    // neither leaves the node null.
    Node* control = bar.GetButtonView(type) ? bar.GetButtonView(type)->GetNode()
                                            : (bar.GetToggleView(type) ? bar.GetToggleView(type)->GetNode() : nullptr);
    for (const ContentControllerPtr& content : window->ContentControllers()) {
        auto* booster = dynamic_cast<IGameWindowBoosterController*>(content.get());
        // The match is by scene node: the controller sought is the one whose button sits on the
        // very node found above. Content that isn't a booster controller fails the cast and is
        // passed over.
        if (booster && booster->BoosterButton() && booster->BoosterButton()->SceneObject() == control) return booster;
    }
    return nullptr;
}

Sample::Opener GetBoosterPopup(BoosterType type) {
    return [type](Driver& driver) {
        // The level comes first, because the lookup reads the window on top. The lookup is an
        // argument of Open, so it is finished before the popup takes that place.
        OpenLevel(driver);
        Windows(driver).Open<GetBoosterPopupController>(GetBoosterPopupSettings{type, FindController(driver, type)},
                                                        true);
    };
}

/// The configuration values that the samples below changed, with what they held before.
struct ChangedParameters {
    // Each entry points at the live field in the configuration and holds the value from before
    // that change, oldest change first.
    std::vector<std::pair<int32_t*, int32_t>> values;
};

// Goes through the whole group and sets whatever parameter has this key; if none has it, nothing
// changes and nothing is noted. The parameter must hold a 32-bit integer field, as std::get throws
// on another kind.
void SetParameter(game_data::ConfigGroupBase& group, std::string_view key, int32_t value) {
    for (const game_data::ConfigParameter& parameter : group.Parameters()) {
        if (parameter.key != key) continue;
        int32_t* field = std::get<int32_t*>(parameter.field);
        // The old value is noted before the field is overwritten, or there would be nothing to go
        // back to.
        Engine::State<ChangedParameters>().values.emplace_back(field, *field);
        *field = value;
    }
}

/// The samples after these would otherwise run without the store.
void RestoreParameters() {
    auto& changed = Engine::State<ChangedParameters>().values;
    // Undone from the newest to the oldest, so a field that was changed twice ends at its first
    // value. If 5 became 0 and then 2, the entries hold 5 and 0, and going backwards writes 0 and
    // then 5. The list is cleared afterwards, so a second call changes nothing.
    for (auto it = changed.rbegin(); it != changed.rend(); ++it) *it->first = it->second;
    changed.clear();
}

/// A level with the in-app store off and that composition of boosters, which the configuration would ask for.
Sample::Opener BarWithoutInApps(game_data::Booster2Type composition) {
    return [composition](Driver& driver) {
        auto& groups = ProjectContext::Require<game_data::ConfigGroups>();
        // Both values are set before the level opens, so that its bar is built from them.
        SetParameter(groups.InApps(), "noads_style", int32_t(game_data::InAppsType::Off));
        SetParameter(groups.BoosterButtons(), "booster2_type", int32_t(composition));
        OpenLevel(driver);
    };
}

// The popup samples leave the configuration alone and so have no closing step; a new sample that
// calls SetParameter needs RestoreParameters as its third entry.
const Sample kSamples[] = {
    {"hint_popup", GetBoosterPopup(BoosterType::Hint)},
    {"eraser_popup", GetBoosterPopup(BoosterType::Eraser)},
    {"magic_stick_popup", GetBoosterPopup(BoosterType::MagicStick)},
    {"grid_popup", GetBoosterPopup(BoosterType::Grid)},
    {"boosters_no_inapps_default", BarWithoutInApps(game_data::Booster2Type::Default), RestoreParameters},
    {"boosters_no_inapps_grid", BarWithoutInApps(game_data::Booster2Type::Grid), RestoreParameters},
    {"boosters_no_inapps_magic", BarWithoutInApps(game_data::Booster2Type::Magic), RestoreParameters},
    {"boosters_no_inapps_eraser", BarWithoutInApps(game_data::Booster2Type::Eraser), RestoreParameters},
};

}  // namespace
}  // namespace veltrix::driver
