/*
 * Holds the table that maps a mechanic to its icon and backings, together with the template made
 * from the widget's controller. The table is filled once in the constructor, and TryGetEntry
 * searches it by mechanic.
 */
#include "screens/win/mechanic/MechanicProgressWinScreenWidgetConfig.h"

#include <algorithm>

#include "screens/win/mechanic/MechanicProgressWidgetController.h"
#include "screens/win/widgets/CoreLevelWidgetProvider.h"

namespace veltrix::screens {

using levels::ArrowMechanic;

namespace {

// Portal with "portal" and "purple" gives the icon "win/mechanic_portal" and "win/backing_purple"
// for both the widget and the button.
MechanicEntry Entry(ArrowMechanic mechanic, const std::string& icon, const std::string& color) {
    const ui::Art backing("win/backing_" + color);
    return {mechanic, "win/mechanic_" + icon, backing, backing};
}

}  // namespace

MechanicProgressWinScreenWidgetConfig::MechanicProgressWinScreenWidgetConfig()
    : _template(ui::UiTemplate::Of<MechanicProgressWidgetController>()),
      _entries{Entry(ArrowMechanic::Portal, "portal", "purple"),
               Entry(ArrowMechanic::StopPoint, "stop_point", "pink"),
               Entry(ArrowMechanic::RedirectZone, "redirect", "green"),
               Entry(ArrowMechanic::LockedZone, "locked_zone", "purple"),
               Entry(ArrowMechanic::TwoSidedArrow, "two_sided", "purple"),
               Entry(ArrowMechanic::BindedArrows, "bound", "pink")} {}

widgets::WidgetDataPtr MechanicProgressWinScreenWidgetConfig::Data() const {
    return CoreLevelWidgetProvider::NewData();
}

const MechanicEntry* MechanicProgressWinScreenWidgetConfig::TryGetEntry(ArrowMechanic mechanic) const {
    const auto found = std::ranges::find(_entries, mechanic, &MechanicEntry::mechanic);
    // The pointer leads into _entries, so it is valid only while this config lives.
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace veltrix::screens
