/*
 * Holds the booster settings as small tables and answers lookups over them: which boosters a mode
 * offers, whether one is a button or a toggle, and what to build it from. BuiltIn fills the
 * tables, and each lookup scans its table from the front, so the first matching row wins. For a
 * control, DetermineVariant picks the look from the config groups and the theme, GetTemplate finds
 * the row of that look, and the row's function composes the view around the icon. A missing
 * definition or template throws, while a missing booster list or icon falls back to a default.
 */
#include "screens/game/boosters/BoostersContentConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "screens/game/boosters/BoosterControlViews.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {
namespace {

using game_data::BoosterType;
using enum BoosterButtonVariantType;

// The view and button classes are template arguments, so each instance is a plain function that
// fits the BoosterControlTemplate pointer in the tables.
template <class TView, class TButton>
ui::Element ControlOf(const std::string& icon) {
    // The icon is captured by copy because GetTemplate passes a temporary, which is gone once the
    // element has been returned.
    return TView::Template(ui::View<TButton>([icon](TButton& button) { return button.Compose(icon); }));
}

}  // namespace

BoostersContentConfig::Contents BoostersContentConfig::BuiltIn() {
    namespace art = kit::art;
    const std::vector<BoosterType> all{BoosterType::Hint, BoosterType::Grid, BoosterType::Eraser,
                                       BoosterType::MagicStick};
    return {
        // Without in-app boosters only the free ones are offered.
        .defaultContentConfigItem = {.isAnApp = false, .boosters = {BoosterType::Hint, BoosterType::Grid}},
        .boostersContentConfigItems = {{.isAnApp = true, .boosters = all}},
        .boosterTypeDefinitions = {{BoosterType::Hint, false, false},
                                   {BoosterType::MagicStick, false, false},
                                   {BoosterType::Eraser, true, true},
                                   {BoosterType::Grid, true, true}},
        .buttonConfigItems = {{Default, &ControlOf<BoosterButtonContentView, QuilBoosterButtonStandard>},
                              {InApp, &ControlOf<BoosterButtonContentView, QuilBoosterButtonInApps>}},
        .toggleConfigItems = {{Default, &ControlOf<BoosterToggleContentView, QuilToggleButtonColored>},
                              {InApp, &ControlOf<BoosterToggleContentView, QuilToggleButtonCounterColored>}},
        .boosterIcons = {{BoosterType::Hint, art::kHint.icon},
                         {BoosterType::Eraser, art::kEraser.icon},
                         {BoosterType::MagicStick, art::kWand.icon},
                         {BoosterType::Grid, art::kGrid.icon}},
        .magicWandSettings = board::MagicWandSettings::Game(),
        .eraserSettings = board::EraserSettings::Game(),
    };
}

const BoostersContentConfigItem& BoostersContentConfig::GetBoostersContentConfig(bool isInApp) const {
    // With the built-in contents, true finds the row with all four boosters. False matches no row
    // and gets the default item, Hint and Grid. The result refers into this object, so it must not
    // be kept longer than the config.
    const auto& items = _contents.boostersContentConfigItems;
    const auto found = std::ranges::find(items, isInApp, &BoostersContentConfigItem::isAnApp);
    return found != items.end() ? *found : _contents.defaultContentConfigItem;
}

const BoosterTypeDefinition& BoostersContentConfig::GetBoosterTypeDefinition(BoosterType type) const {
    const auto& definitions = _contents.boosterTypeDefinitions;
    const auto found = std::ranges::find(definitions, type, &BoosterTypeDefinition::type);
    if (found == definitions.end()) {
        throw std::invalid_argument(fmt::format("BoosterTypeDefinition for {} is not found", EnumName(type)));
    }
    return *found;
}

ui::Element BoostersContentConfig::GetButtonTemplate(BoosterType type, bool isInApp) const {
    return GetTemplate(_contents.buttonConfigItems, "BoosterButtonContentView", type, isInApp);
}

ui::Element BoostersContentConfig::GetToggleTemplate(BoosterType type, bool isInApp) const {
    return GetTemplate(_contents.toggleConfigItems, "BoosterToggleContentView", type, isInApp);
}

ui::Element BoostersContentConfig::GetTemplate(const std::vector<BoosterButtonConfigItem>& items, const char* kind,
                                               BoosterType type, bool isInApp) const {
    const BoosterButtonVariantType variant = DetermineVariant(type, isInApp);
    auto found = std::ranges::find(items, variant, &BoosterButtonConfigItem::type);
    // The in-app row stands in for a look that has no row of its own, so a table with just that
    // row serves both looks. The error below still names the look that was asked for.
    if (found == items.end()) found = std::ranges::find(items, InApp, &BoosterButtonConfigItem::type);
    // An item without its template counts as none: calling it would crash.
    if (found == items.end() || !found->buildTemplate) {
        throw std::invalid_argument(fmt::format("{} for variant {} is not found", kind, EnumName(variant)));
    }
    return found->buildTemplate(GetBoosterIcon(type));
}

std::string BoostersContentConfig::GetBoosterIcon(BoosterType type) const {
    const auto& icons = _contents.boosterIcons;
    const auto found = std::ranges::find(icons, type, &BoosterIconItem::type);
    // A missing icon is not an error here, unlike a missing definition: the control is still
    // built, with an empty icon name.
    return found != icons.end() ? found->icon : std::string();
}

bool BoostersContentConfig::IsCustomComposition() {
    return core::ProjectContext::Require<game_data::ConfigGroups>().BoosterButtons().IsCustomComposition();
}

BoosterButtonVariantType BoostersContentConfig::DetermineVariant(BoosterType type, bool treatAsInApp) {
    // A custom composition takes the in-app look for any booster, whatever the caller passed, so
    // this test has to come first.
    if (IsCustomComposition()) return InApp;
    if (type == BoosterType::Eraser || type == BoosterType::MagicStick || type == BoosterType::Grid) {
        return treatAsInApp ? InApp : Default;
    }
    const auto& configs = core::ProjectContext::Require<game_data::ConfigGroups>();
    // The remaining types, such as Hint, also depend on the theme: with treatAsInApp true they get
    // InApp on other themes but Default on the white one, where an Eraser would still get InApp.
    return treatAsInApp && !game_data::GameScreenThemeProvider::IsWhiteTheme(configs) ? InApp : Default;
}

}  // namespace veltrix::screens
