/*
 * Assembles the built-in tutorial table, one entry per mechanic, pairing two localization keys
 * with a demonstration builder. No demonstration is built here: each entry holds a function that
 * makes one when called.
 */
#include "screens/game/tutorials/MechanicTutorialContent.h"

#include "game_services/analytics/AnalyticsHelper.h"
#include "screens/game/tutorials/demos/MechanicDemo.h"

namespace veltrix::screens {
namespace {

using levels::ArrowMechanic;

// Fixing the mechanic as a template argument gives each one its own plain function, which
// MechanicAnimationTemplate needs because a function pointer cannot carry captured state.
template <ArrowMechanic Mechanic>
ui::Element Demo() {
    return MechanicDemoTemplate(Mechanic);
}

template <ArrowMechanic Mechanic>
game_data::MechanicTutorialContentItem<MechanicAnimationTemplate> Item() {
    // The keys follow the mechanics' analytics names.
    const std::string name = "mechanic_tutorial_" + game_services::AnalyticsHelper::GetMechanicName(Mechanic);
    return {.mechanic = Mechanic,
            .titleLocKey = name + "_title",
            .textLocKey = name + "_text",
            .animationTemplate = &Demo<Mechanic>};
}

}  // namespace

std::shared_ptr<MechanicTutorialContent> MechanicTutorialContent::BuiltIn() {
    auto content = std::make_shared<MechanicTutorialContent>();
    content->items = {Item<ArrowMechanic::Portal>(),        Item<ArrowMechanic::StopPoint>(),
                      Item<ArrowMechanic::RedirectZone>(),  Item<ArrowMechanic::LockedZone>(),
                      Item<ArrowMechanic::TwoSidedArrow>(), Item<ArrowMechanic::BindedArrows>()};
    return content;
}

}  // namespace veltrix::screens
