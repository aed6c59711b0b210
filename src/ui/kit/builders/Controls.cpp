/*
 * Wraps the kit's badge, switch, booster and toggle components as elements, handing each control
 * its starting values when its view is composed.
 */
#include "ui/kit/builders/Controls.h"

namespace veltrix::kit {

ui::Element Badge(BadgeSize size) {
    return QuilBadge::Template(size);
}

ui::Element Badge(std::string text, BadgeSize size) {
    // The template starts hidden, so a badge with a fixed text has to be revealed explicitly.
    return Badge(size).Hidden(false).Set<QuilBadge>([text](QuilBadge& badge) {
        badge.ShowContent({.isShown = true, .text = text});
        badge.Subscribe();
    });
}

ui::Element Switch(bool isOn, bool flipsItself) {
    return ui::View<QuilSwitchThemed>([=](QuilSwitchThemed& control) {
               // Stored before composing, so that `Compose` already finds the starting value.
               control.StoreValue(isOn);
               return control.Compose(flipsItself);
           })
        .Name("Switch");
}

ui::Element BoosterButton(const std::string& icon, const Words& caption) {
    return ui::View<QuilBoosterButton>([=](QuilBoosterButton& button) { return button.Compose(icon, caption); });
}

ui::Element ToggleButton(const std::string& icon, const Words& caption) {
    return ui::View<QuilToggleButton>([=](QuilToggleButton& button) { return button.Compose(icon, caption); });
}

}  // namespace veltrix::kit
