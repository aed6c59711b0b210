/*
 * Plays the part of the device around the game: moves it to the background and back, switches the
 * network, opens links, sets up native modules and hands over analytics events. Commands whose
 * effect the game has to notice run one frame before they answer. The open overlay is also
 * reported as a member of `state`.
 */
#include <nlohmann/json.hpp>

#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Command.h"
#include "driver/StateReporter.h"
#include "engine/base/JsonParse.h"
#include "engine/scene/Application.h"

namespace veltrix::driver {
namespace {

using desktop::DesktopPlatform;

void Background(Driver& driver, Arguments&, Json&) {
    driver.GetHost().SetInBackground(true);
    driver.Step();
}

void Foreground(Driver& driver, Arguments&, Json&) {
    driver.GetHost().SetInBackground(false);
    driver.Step();
}

void Online(Driver&, Arguments& arguments, Json&) {
    const std::string word = arguments.Word("on or off");
    // Checked by hand, since the comparison below would take any other word for "off".
    if (word != "on" && word != "off") throw std::invalid_argument("neither on nor off: " + word);
    Application::SetOnline(word == "on");
}

void Link(Driver& driver, Arguments& arguments, Json&) {
    DesktopPlatform::Current().OpenLink(arguments.Rest("url"));
    driver.Step();
}

void Native(Driver& driver, Arguments& arguments, Json& answer) {
    desktop::NativeModule& module = DesktopPlatform::Current().Module(arguments.Word("module"));
    // Without settings the module is left as it is and its state and calls are just read.
    if (arguments.HasMore()) {
        module.Configure(engine::TryParseJson(arguments.Rest("settings")));
        // Some settings are announced to the game by a message.
        driver.Step();
    }
    answer["state"] = module.State();
    answer["calls"] = module.TakeCalls();
}

void Events(Driver& driver, Arguments&, Json& answer) {
    answer["events"] = Json::array();
    for (const desktop::AnalyticsEvent& event : driver.Analytics().Take()) {
        answer["events"].push_back({{"name", event.name}, {"params", event.Params()}});
    }
}

void ReportOverlay(Driver&, Json& answer) {
    const desktop::Overlay* top = DesktopPlatform::Current().Overlays().Top();
    // Null stands for no overlay, so the member is there either way.
    answer["overlay"] = top ? Json(top->id) : Json();
}

const Command kCommands[] = {{"background", Background}, {"foreground", Foreground}, {"online", Online}, {"link", Link},
                             {"native", Native},         {"events", Events}};
const StateReporter kOverlay("overlay", ReportOverlay);

}  // namespace
}  // namespace veltrix::driver
