/*
 * Lets a script wait for a screen by its id, and adds the top screen, the window stack and
 * readiness to `state`.
 */
#include <nlohmann/json.hpp>

#include "driver/Command.h"
#include "driver/StateReporter.h"
#include "driver/Windows.h"

namespace veltrix::driver {
namespace {

void Until(Driver& driver, Arguments& arguments, Json&) {
    const std::string screenId = arguments.Word("id");
    if (arguments.HasMore()) {
        WaitForScreen(driver, screenId, arguments.Seconds());
    } else {
        WaitForScreen(driver, screenId);
    }
}

void ReportWindows(Driver&, Json& answer) {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    // Null means that there is no top window, which TopScreen alone would give as an empty string.
    answer["screen"] = windows && windows->GetTop() ? Json(TopScreen()) : Json();
    answer["stack"] = windows ? windows->ScreenIds() : std::vector<std::string>();
    answer["ready"] = IsTopScreenReady();
}

const Command kUntil("until", Until);
const StateReporter kWindows("windows", ReportWindows);

}  // namespace
}  // namespace veltrix::driver
